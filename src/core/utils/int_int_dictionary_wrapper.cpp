/*
 * Parses a short text of integer pairs into a map, all within the constructor. White space and
 * outer braces come off first, then the text is cut at commas, each piece at its colon, and both
 * halves are read as integers. The pieces are views into the caller's text, which therefore has to
 * stay alive only until the constructor returns.
 */
#include "core/utils/int_int_dictionary_wrapper.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // Without a further separator the rest of the text is the last piece, so an empty text
        // still gives one empty piece.
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// A 32-bit integer with an optional sign, white space allowed around it.
std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text, kWhiteSpace);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is removed by hand; without this test
        // "+-5" would read as -5.
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as is a number too
    // large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

IntIntDictionaryWrapper::IntIntDictionaryWrapper(std::string_view zipData) {
    std::string_view body = Trim(zipData, kWhiteSpace);
    // For a body of nothing but opening braces the search returns npos, and min turns that into
    // the full length, leaving an empty body.
    body.remove_prefix(std::min(body.size(), body.find_first_not_of('{')));
    const size_t last = body.find_last_not_of('}');
    body = last == std::string_view::npos ? std::string_view() : body.substr(0, last + 1);
    if (body.empty()) return;
    for (std::string_view piece : Split(body, ',')) {
        const std::vector<std::string_view> parts = Split(piece, ':');
        if (parts.size() != 2) continue;
        const auto key = ParseInt(Trim(Trim(parts[0], kWhiteSpace), "\""));
        const auto value = ParseInt(Trim(Trim(parts[1], kWhiteSpace), "\""));
        // A repeated key keeps its last value: 1:30,1:40 leaves 40.
        if (key && value) _entries[*key] = *value;
    }
}

}  // namespace game
