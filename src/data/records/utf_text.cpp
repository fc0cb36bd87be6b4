/*
 * Checks, repairs and measures UTF-8 and converts UTF-16 to it. SequenceAt decides where a
 * character or a malformed piece ends, and both the length count and the repair step through the
 * text with it, so they agree on what is malformed. It returns at least one byte, which is what
 * makes those loops end.
 */
#include "data/records/utf_text.h"

namespace game {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The sequence at `index`: a well-formed character, or else the longest start of one that breaks off (at
// least one byte), which stands for one U+FFFD. Overlong forms, surrogates and values past U+10FFFF are
// ill-formed.
struct Sequence {
    size_t length;
    bool wellFormed;
};

// Needs index < text.size(). For the bytes E2 82 41 the lead asks for three bytes, 82 fits and 41
// does not, so the result is {2, false} and 41 is then read as a character of its own.
Sequence SequenceAt(std::string_view text, size_t index) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
    const auto byteAt = [text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(index);
    if (lead < 0x80) return {1, true};
    size_t length = 0;
    // The range of the second byte; later bytes are any continuation byte.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 A0 starts at U+0800, the first code that needs three bytes; ED 9F ends at U+D7FF,
        // just below the surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 90 starts at U+10000, and F4 8F ends at U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        // A stray continuation byte or a byte that can start no character is consumed alone.
        return {1, false};
    }
    for (size_t i = 1; i < length; ++i) {
        // The text ends inside the character; the length covers just the bytes that are there, so
        // the caller stops exactly at the end.
        if (index + i >= text.size()) return {i, false};
        const unsigned char next = byteAt(index + i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {i, false};
    }
    return {length, true};
}

// Expects a code up to 0x10FFFF that is not a surrogate, which the callers ensure. U+FFFD, for
// example, becomes EF BF BD.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

int64_t Utf16Length(std::string_view utf8) {
    int64_t units = 0;
    for (size_t index = 0; index < utf8.size();) {
        const Sequence sequence = SequenceAt(utf8, index);
        if (!sequence.wellFormed) {
            units += static_cast<int64_t>(sequence.length);
        } else {
            // Four-byte characters lie above U+FFFF and take a surrogate pair in UTF-16.
            units += sequence.length == 4 ? 2 : 1;
        }
        index += sequence.length;
    }
    return units;
}

std::optional<std::string> ReplaceInvalidUtf8(std::string_view text) {
    size_t index = 0;
    while (index < text.size()) {
        const Sequence sequence = SequenceAt(text, index);
        if (!sequence.wellFormed) break;
        index += sequence.length;
    }
    // The loop leaves index short of the end only when it met a malformed sequence. Empty text
    // also returns here.
    if (index == text.size()) return std::nullopt;
    std::string out(text.substr(0, index));
    while (index < text.size()) {
        const Sequence sequence = SequenceAt(text, index);
        if (sequence.wellFormed) {
            out.append(text.substr(index, sequence.length));
        } else {
            AppendUtf8(out, kReplacement);
        }
        index += sequence.length;
    }
    return out;
}

std::string Utf16LeToUtf8(const uint8_t* bytes, size_t units) {
    std::string out;
    out.reserve(units);
    // Joining the two bytes by hand works at any alignment and on any host byte order.
    auto unitAt = [bytes](size_t i) { return static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)); };
    for (size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < units && unitAt(i + 1) >= 0xDC00 && unitAt(i + 1) <= 0xDFFF) {
            const char16_t next = unitAt(++i);
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i above has consumed
            // the low half, so it is not seen again as unpaired.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (next - 0xDC00));
        } else {
            AppendUtf8(out, high || low ? kReplacement : unit);
        }
    }
    return out;
}

}  // namespace game
