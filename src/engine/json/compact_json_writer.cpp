/*
 * Builds JSON text by appending straight to one string, with no tree in between. Values and keys
 * first pass through BeforeValue, which settles the comma from a stack holding one flag per open
 * container; Key then sets afterKey_ so that its value gets none. Strings and doubles go through
 * free functions whose false result sets failed_. Nothing clears that flag and later calls go on
 * appending, so one check after the last call is enough.
 */
#include "engine/json/compact_json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/json/utf8_text.h"

namespace engine::json {

namespace {

bool NeedsNoJsonEscape(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

// Whether any of the eight bytes is a control character, non-ASCII, '"' or '\\' (the bit tricks of "has
// a byte less than n" and "has a zero byte").
bool AnyByteNeedsAttention(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    const auto hasZeroByte = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    // Taking 0x20 off a smaller byte wraps it: 0x1F becomes 0xFF, with its high bit set, while
    // 0x41 gives 0x21. The borrow may also mark the byte above, but only after a lower byte has
    // truly matched, so the answer for the whole word stays right.
    const uint64_t control = (word - kOnes * 0x20) & ~word & kHighs;
    // The XOR turns a byte equal to the wanted character into zero, which the zero-byte test then
    // finds.
    return ((word & kHighs) | control | hasZeroByte(word ^ (kOnes * '"')) |
            hasZeroByte(word ^ (kOnes * '\\'))) != 0;
}

}  // namespace

std::size_t PlainPrefixLength(std::string_view value) {
    std::size_t at = 0;
    while (value.size() - at >= sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, value.data() + at, sizeof(word));
        // The word only tells that some byte stopped the scan, not which; the loop below finds the
        // place and also takes a tail shorter than eight bytes. With a quote at index 9 of 11
        // bytes, one word passes and the loop stops at 9.
        if (AnyByteNeedsAttention(word)) break;
        at += sizeof(word);
    }
    while (at < value.size() && NeedsNoJsonEscape(value[at])) ++at;
    return at;
}

bool AppendJsonString(std::string& text, std::string_view value) {
    // Most texts (keys, ids, names) are printable ASCII without quotes or backslashes: one scan, one copy.
    const std::size_t plainPrefix = PlainPrefixLength(value);
    if (plainPrefix == value.size()) {
        text.push_back('"');
        text.append(value);
        text.push_back('"');
        return true;
    }
    // The plain prefix is whole ASCII characters, so the rest is checked on its own.
    if (!IsWellFormedUtf8(value.substr(plainPrefix))) return false;
    static constexpr char kHexDigits[] = "0123456789abcdef";
    text.push_back('"');
    // Characters that need no escape are copied a run at a time.
    std::size_t runStart = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        const char c = value[at];
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there
        // and pass for a control character.
        const bool plain = c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
        if (plain) continue;
        text.append(value.substr(runStart, at - runStart));
        // The next run starts after the escaped character. For a"b the loop appends a, then the
        // escape, and the copy after the loop adds b.
        runStart = at + 1;
        switch (c) {
            case '"':
                text.append("\\\"");
                break;
            case '\\':
                text.append("\\\\");
                break;
            case '\b':
                text.append("\\b");
                break;
            case '\f':
                text.append("\\f");
                break;
            case '\n':
                text.append("\\n");
                break;
            case '\r':
                text.append("\\r");
                break;
            case '\t':
                text.append("\\t");
                break;
            default:
                // Only controls below 0x20 get here, so the first two hex digits are zero: 0x1F
                // ends in 1f.
                text.append("\\u00");
                text.push_back(kHexDigits[(c >> 4) & 0xF]);
                text.push_back(kHexDigits[c & 0xF]);
        }
    }
    text.append(value.substr(runStart));
    text.push_back('"');
    return true;
}

bool AppendJsonDouble(std::string& text, double value) {
    if (!std::isfinite(value)) return false;
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), value);
    if (error != std::errc()) return false;
    const std::string_view written(digits, static_cast<std::size_t>(end - digits));
    text.append(written);
    // 3.0 comes out as "3" and gets the suffix; 1e+300 has an exponent and stays as it is.
    if (written.find_first_of(".e") == std::string_view::npos) text.append(".0");
    return true;
}

// In an array of 1 and 2, the first call finds the flag false and only sets it; the second writes
// the comma.
void CompactJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (needsComma_.empty()) return;
    if (needsComma_.back()) text_.push_back(',');
    needsComma_.back() = true;
}

void CompactJsonWriter::BeginObject() {
    BeforeValue();
    text_.push_back('{');
    // Pushed only after BeforeValue, which must still see the flag of the enclosing container.
    needsComma_.push_back(false);
}

// Needs an open container, since pop_back on an empty vector is undefined. The enclosing flag was
// set at the opening, so a following sibling gets its comma.
void CompactJsonWriter::EndObject() {
    text_.push_back('}');
    needsComma_.pop_back();
}

void CompactJsonWriter::BeginArray() {
    BeforeValue();
    text_.push_back('[');
    needsComma_.push_back(false);
}

void CompactJsonWriter::EndArray() {
    text_.push_back(']');
    needsComma_.pop_back();
}

void CompactJsonWriter::Key(std::string_view key) {
    BeforeValue();
    if (!AppendJsonString(text_, key)) failed_ = true;
    text_.push_back(':');
    afterKey_ = true;
}

void CompactJsonWriter::String(std::string_view value) {
    BeforeValue();
    if (!AppendJsonString(text_, value)) failed_ = true;
}

void CompactJsonWriter::Integer(int64_t value) {
    BeforeValue();
    // The longest int64_t takes 20 characters with its sign, so the conversion cannot run out of
    // room.
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), value);
    text_.append(digits, end);
}

void CompactJsonWriter::Double(double value) {
    BeforeValue();
    if (!AppendJsonDouble(text_, value)) failed_ = true;
}

void CompactJsonWriter::Boolean(bool value) {
    BeforeValue();
    text_.append(value ? "true" : "false");
}

void CompactJsonWriter::Null() {
    BeforeValue();
    text_.append("null");
}

}  // namespace engine::json
