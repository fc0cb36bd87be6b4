/*
 * Reads numbers by checking the text by hand and leaving the conversion to std::from_chars, which
 * ignores the locale. TryParseReal consumes its view from the front while building a plain copy
 * with the culture's symbols replaced, then converts that copy. TryParseInteger needs no culture
 * and converts the trimmed text directly. Both accept a result only if the whole text was used.
 */
#include "engine/text/number_parse.h"

#include <charconv>
#include <limits>
#include <string>

namespace engine {

namespace {

bool IsParseSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimParseSpace(std::string_view text) {
    while (!text.empty() && IsParseSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsParseSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leaves text untouched on failure. An empty prefix has to fail: if it matched, the group
// separator loop below would go round forever without consuming anything.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<double> TryParseReal(std::string_view text, const Culture& culture) {
    text = TrimParseSpace(text);
    if (text == culture.nanSymbol) return std::numeric_limits<double>::quiet_NaN();
    if (!culture.positiveInfinity.empty() && text == culture.positiveInfinity)
        return std::numeric_limits<double>::infinity();
    if (!culture.negativeInfinity.empty() && text == culture.negativeInfinity)
        return -std::numeric_limits<double>::infinity();

    // Rewritten in the one form from_chars reads: [-]digits[.digits][e[-]digits].
    std::string plain;
    if (TakePrefix(text, culture.negativeSign)) {
        plain.push_back('-');
    } else {
        // A plus sign is dropped rather than copied, since from_chars does not accept one.
        TakePrefix(text, "+");
    }
    bool digits = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            plain.push_back(text.front());
            text.remove_prefix(1);
            // A separator needs a digit somewhere before it, but group sizes are not checked:
            // "12,34" reads as 1234.
            digits = true;
        } else if (!digits || !TakePrefix(text, culture.groupSeparator)) {
            break;
        }
    }
    if (TakePrefix(text, culture.decimalSeparator)) {
        plain.push_back('.');
        while (!text.empty() && IsDigit(text.front())) {
            plain.push_back(text.front());
            text.remove_prefix(1);
            digits = true;
        }
    }
    // Digits on one side of the separator are enough, so "5." and ".5" pass while "-" and "." do
    // not.
    if (!digits) return std::nullopt;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        plain.push_back('e');
        if (TakePrefix(text, culture.negativeSign)) {
            plain.push_back('-');
        } else {
            TakePrefix(text, "+");
        }
        const size_t before = plain.size();
        while (!text.empty() && IsDigit(text.front())) {
            plain.push_back(text.front());
            text.remove_prefix(1);
        }
        if (plain.size() == before) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A value too large for a double, such as "1e999", ends here as an error and gives none.
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> TryParseInteger(std::string_view text) {
    text = TrimParseSpace(text);
    // Only a single plus is dropped. In "+-5" it stays, so that from_chars rejects the text
    // instead of reading -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
