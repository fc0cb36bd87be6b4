/*
 * Turns typed text into numbers and a float back into text with the standard character
 * conversions, which ignore the locale. The parsers trim the text first and accept it only when
 * the whole remainder is a number; the float parser also drops infinity and NaN.
 */
#include "development_tool/development_tool_number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace game {
namespace {

// The text without surrounding white space and without a leading '+'; empty when nothing is left.
std::string_view NumberPart(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus has to go here.
    if (text.front() == '+') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = NumberPart(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12abc" yields 12 but stops before the 'a', and
    // "2.5" read as an int stops at the point.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> ParseDevelopmentFloat(std::string_view text) {
    const std::optional<float> value = ParseWhole<float>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> ParseDevelopmentInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<int64_t> ParseDevelopmentInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::string DevelopmentFloatText(float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace game
