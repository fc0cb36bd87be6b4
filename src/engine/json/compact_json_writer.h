#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// Compact JSON text (no white space), members in the order they are written. One escaping: '"' and '\'
// escaped, \b \f \n \r \t for those controls, every other control character below 0x20 as lower-case
// \u00XX, everything else (non-ASCII included) kept as its UTF-8 bytes. Doubles in the shortest form that
// reads back to the same value, with ".0" added to a whole number so it reads back as a double.
// A string that is not well-formed UTF-8 or a non-finite double cannot be written: the writer then fails,
// and its text must not be used. The caller keeps keys and values paired and containers balanced.
class CompactJsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void String(std::string_view value);
    void Integer(int64_t value);
    void Double(double value);
    void Boolean(bool value);
    void Null();

    // Room for this many bytes of text, so a text of about that size is written without regrowing.
    void Reserve(std::size_t bytes) { text_.reserve(bytes); }

    bool Failed() const { return failed_; }
    const std::string& Text() const { return text_; }
    std::string TakeText() { return std::move(text_); }

private:
    void BeforeValue();

    std::string text_;
    // Per open container: whether the next entry needs a comma.
    std::vector<bool> needsComma_;
    bool afterKey_ = false;
    bool failed_ = false;
};

// Appends value as a quoted JSON string with the escaping above; false (text unchanged) for invalid UTF-8.
bool AppendJsonString(std::string& text, std::string_view value);
// The length of the leading run of value that needs no escape (printable ASCII but '"' and '\\'), read
// eight bytes at a time.
std::size_t PlainPrefixLength(std::string_view value);
// Appends a finite double as above; false (text unchanged) for NaN or an infinity.
bool AppendJsonDouble(std::string& text, double value);

}  // namespace engine::json
