/*
 * Adds up the length of JSON text in bytes_ while storing none of it. Its calls mirror those of
 * CompactJsonWriter step by step, so a change to commas, escapes or number forms there must be
 * repeated here. The comma flags are the bits of needsComma_, which Open and Close shift as
 * containers nest.
 */
#include "engine/json/json_size_counter.h"

#include <charconv>
#include <cmath>

#include "engine/json/compact_json_writer.h"
#include "engine/json/utf8_text.h"

namespace engine::json {

std::optional<std::size_t> JsonStringSize(std::string_view value) {
    const std::size_t at = PlainPrefixLength(value);
    // Starts from one byte per input byte plus the two quotes; the loop adds only what escapes
    // cost beyond that. For a"b this gives 3 + 2 + 1 = 6.
    std::size_t size = value.size() + 2;
    bool nonAscii = false;
    for (const char c : value.substr(at)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            nonAscii = true;
        } else if (c == '"' || c == '\\' || c == '\b' || c == '\f' || c == '\n' || c == '\r' || c == '\t') {
            size += 1;
        } else if (byte < 0x20) {
            size += 5;  // \u00XX
        }
    }
    // The plain prefix is whole ASCII characters, so the rest is checked on its own.
    if (nonAscii && !IsWellFormedUtf8(value.substr(at))) return std::nullopt;
    return size;
}

void JsonSizeCounter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ == 0) return;
    if ((needsComma_ & 1u) != 0) ++bytes_;
    needsComma_ |= 1u;
}

void JsonSizeCounter::Open() {
    BeforeValue();
    ++bytes_;
    // With 64 containers open all bits are in use, and the shift below would drop the outermost
    // flag, so deeper nesting counts as a failure.
    if (depth_ == 64) failed_ = true;
    ++depth_;
    // The shift brings in a zero, so the new container starts without a comma; it must follow
    // BeforeValue, which works on the enclosing container's bit.
    needsComma_ <<= 1;
}

void JsonSizeCounter::Close() {
    ++bytes_;
    --depth_;
    // Puts the enclosing container's flag back in the lowest bit.
    needsComma_ >>= 1;
}

void JsonSizeCounter::BeginObject() {
    Open();
}

void JsonSizeCounter::EndObject() {
    Close();
}

void JsonSizeCounter::BeginArray() {
    Open();
}

void JsonSizeCounter::EndArray() {
    Close();
}

void JsonSizeCounter::Key(std::string_view key) {
    BeforeValue();
    const std::optional<std::size_t> size = JsonStringSize(key);
    if (!size) failed_ = true;
    // A key that failed adds only its colon; the total is then meaningless, as failed_ tells.
    bytes_ += size.value_or(0) + 1;  // and ':'
    afterKey_ = true;
}

void JsonSizeCounter::String(std::string_view value) {
    BeforeValue();
    const std::optional<std::size_t> size = JsonStringSize(value);
    if (!size) failed_ = true;
    bytes_ += size.value_or(0);
}

void JsonSizeCounter::Integer(int64_t value) {
    BeforeValue();
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), value);
    bytes_ += static_cast<std::size_t>(end - digits);
}

void JsonSizeCounter::Double(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        failed_ = true;
        return;
    }
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), value);
    if (error != std::errc()) {
        failed_ = true;
        return;
    }
    const std::string_view written(digits, static_cast<std::size_t>(end - digits));
    // The 2 is for the ".0" the writer adds: 3.0 counts as 1 + 2 bytes.
    bytes_ += written.size() + (written.find_first_of(".e") == std::string_view::npos ? 2 : 0);
}

void JsonSizeCounter::Boolean(bool value) {
    BeforeValue();
    bytes_ += value ? 4 : 5;
}

void JsonSizeCounter::Null() {
    BeforeValue();
    bytes_ += 4;
}

}  // namespace engine::json
