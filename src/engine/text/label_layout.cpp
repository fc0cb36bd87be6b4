#include "engine/text/label_layout.h"

#include <algorithm>
#include <string>

#include "engine/text/font.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence starting at text[at], or 0.
size_t SequenceLength(std::string_view text, size_t at, char32_t& codepoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        codepoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(at + i) & 0x3Fu);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    codepoint = value;
    return length;
}

bool IsRight(TextAlignment alignment) {
    return alignment == TextAlignment::UpperRight || alignment == TextAlignment::MiddleRight ||
           alignment == TextAlignment::LowerRight;
}

bool IsCentre(TextAlignment alignment) {
    return alignment == TextAlignment::UpperCenter || alignment == TextAlignment::MiddleCenter ||
           alignment == TextAlignment::LowerCenter;
}

bool IsLower(TextAlignment alignment) {
    return alignment == TextAlignment::LowerLeft || alignment == TextAlignment::LowerCenter ||
           alignment == TextAlignment::LowerRight;
}

bool IsMiddle(TextAlignment alignment) {
    return alignment == TextAlignment::MiddleLeft || alignment == TextAlignment::MiddleCenter ||
           alignment == TextAlignment::MiddleRight;
}

class LineBreaker {
public:
    LineBreaker(const Font& font, const std::u32string& text, const LabelLayoutSettings& settings)
        : font_(font), text_(text), settings_(settings) {}

    // The width of text_[begin, end) without its trailing spaces.
    float Width(size_t begin, size_t end) const {
        while (end > begin && text_[end - 1] == U' ') --end;
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += Step(begin, i);
        return width;
    }

    // Appends the lines of the paragraph text_[begin, end) (no "\n" inside).
    void BreakParagraph(size_t begin, size_t end, std::vector<LabelLine>& lines) const {
        size_t lineBegin = begin;
        size_t lastSpace = end;
        float width = 0;
        for (size_t i = begin; i < end; ++i) {
            if (text_[i] == U' ') lastSpace = i;
            width += Step(lineBegin, i);
            const bool overflows = settings_.wrap && text_[i] != U' ' && width > settings_.boxSize.x;
            if (overflows && lastSpace != end && lastSpace > lineBegin) {
                lines.push_back(Line(lineBegin, lastSpace));
                lineBegin = lastSpace + 1;
                lastSpace = end;
                width = 0;
                for (size_t k = lineBegin; k <= i; ++k) width += Step(lineBegin, k);
            }
        }
        lines.push_back(Line(lineBegin, end));
    }

private:
    // The pen's move for text_[i] on a line starting at begin: kerning with its left neighbour and advance.
    float Step(size_t begin, size_t i) const {
        const float kerning = i > begin ? font_.Kerning(text_[i - 1], text_[i], settings_.fontSize) : 0.0f;
        return kerning + font_.Advance(text_[i], settings_.fontSize);
    }

    LabelLine Line(size_t begin, size_t end) const {
        LabelLine line;
        line.firstCodepoint = static_cast<int>(begin);
        line.codepointCount = static_cast<int>(end - begin);
        line.width = Width(begin, end);
        return line;
    }

    const Font& font_;
    const std::u32string& text_;
    const LabelLayoutSettings& settings_;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t codepoint = kReplacement;
        const size_t length = SequenceLength(text, at, codepoint);
        decoded.push_back(length == 0 ? kReplacement : codepoint);
        at += std::max<size_t>(length, 1);
    }
    return decoded;
}

LabelLayout LayOutLabel(Font& font, std::string_view text, const LabelLayoutSettings& settings) {
    const std::u32string codepoints = DecodeUtf8(text);
    LabelLayout layout;
    if (codepoints.empty()) return layout;

    const LineBreaker breaker(font, codepoints, settings);
    float widestParagraph = 0;
    for (size_t begin = 0;;) {
        const size_t newline = std::min(codepoints.find(U'\n', begin), codepoints.size());
        const bool crlf = newline > begin && newline < codepoints.size() && codepoints[newline - 1] == U'\r';
        const size_t end = crlf ? newline - 1 : newline;
        widestParagraph = std::max(widestParagraph, breaker.Width(begin, end));
        breaker.BreakParagraph(begin, end, layout.lines);
        if (newline == codepoints.size()) break;
        begin = newline + 1;
    }

    const FontLineMetrics metrics = font.LineMetrics(settings.fontSize);
    const float blockHeight =
        static_cast<float>(layout.lines.size() - 1) * metrics.lineHeight + metrics.ascent - metrics.descent;
    layout.preferredSize = {widestParagraph, blockHeight};
    const Vector2 box = settings.boxSize;
    float top = box.y;
    if (IsMiddle(settings.alignment)) top = (box.y + blockHeight) / 2;
    if (IsLower(settings.alignment)) top = blockHeight;

    for (size_t index = 0; index < layout.lines.size(); ++index) {
        LabelLine& line = layout.lines[index];
        line.baseline = top - metrics.ascent - static_cast<float>(index) * metrics.lineHeight;
        if (IsCentre(settings.alignment)) line.left = (box.x - line.width) / 2;
        if (IsRight(settings.alignment)) line.left = box.x - line.width;
        float pen = line.left;
        const auto first = static_cast<size_t>(line.firstCodepoint);
        for (size_t i = first; i < first + static_cast<size_t>(line.codepointCount); ++i) {
            const char32_t codepoint = codepoints[i];
            if (i > first) pen += font.Kerning(codepoints[i - 1], codepoint, settings.fontSize);
            const FontGlyph& glyph = font.Glyph(codepoint);
            if (glyph.hasInk) {
                const Vector2 origin{pen, line.baseline};
                layout.glyphs.push_back({codepoint, origin + glyph.boxMin * settings.fontSize,
                                         origin + glyph.boxMax * settings.fontSize, glyph.atlasMin,
                                         glyph.atlasMax});
            }
            pen += font.Advance(codepoint, settings.fontSize);
        }
    }
    return layout;
}

}  // namespace engine
