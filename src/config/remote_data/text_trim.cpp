/*
 * Trims, compares and replaces text by ASCII rules, independent of the locale. The trim functions
 * return a part of the caller's text, so their result must not outlive it.
 */
#include "config/remote_data/text_trim.h"

#include <algorithm>

namespace game {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view TrimWhere(std::string_view text, bool (*drop)(char)) {
    while (!text.empty() && drop(text.front())) text.remove_prefix(1);
    while (!text.empty() && drop(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Empty text counts as blank, since all_of holds for an empty range.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsWhiteSpace);
}

std::string_view TrimWhiteSpace(std::string_view text) {
    return TrimWhere(text, IsWhiteSpace);
}

std::string_view TrimWhiteSpaceAndSlashes(std::string_view text) {
    // " /a/b/ " gives "a/b", but white space inside the slashes stays: "/ a /" gives " a ".
    return TrimWhere(TrimWhiteSpace(text), [](char c) { return c == '/'; });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace game
