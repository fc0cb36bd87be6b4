/*
 * Turns text into positioned glyph and sprite boxes. Plain text is decoded to codepoints and
 * parsed into elements, then takes the same path as markup. MeasureSteps first works out the
 * advance and kerning of the elements; LineBreaker sums these into lines; a last pass sets
 * baselines, aligns each line and walks the pen along it to place the boxes. Measuring and placing
 * share the same Steps, so line widths and drawn positions agree. Lines refer to elements by
 * index, so the element list must stay unchanged between the passes. The UTF-8 conversions put
 * U+FFFD in place of invalid input.
 */
#include "engine/text/label_layout.h"

#include <algorithm>
#include <string>

#include "engine/text/font.h"
#include "engine/text/text_sprite_asset.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the well-formed sequence starting at text[at], or 0.
size_t SequenceLength(std::string_view text, size_t at, char32_t& codepoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes. Anything below it is an overlong form and is
    // rejected: C0 80 would decode to 0, which is under 0x80.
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
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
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

// The pen's moves of each element: its advance (spacing included) and its kerning with the element
// before it, which only counts when both are on one line.
struct Steps {
    std::vector<float> advance;
    std::vector<float> kerning;
};

float ElementSize(const RichElement& element, const LabelLayoutSettings& settings) {
    // A size in pixels wins over the scale; without one, a scale of 0.5 at font size 36 gives 18.
    return element.sizePixels > 0 ? element.sizePixels : settings.fontSize * element.sizeScale;
}

// Only a plain space glyph allows a break; tabs, no-break spaces, sprites and Space elements stay
// inside their word.
bool IsBreak(const RichElement& element) {
    return element.kind == RichElement::Kind::Glyph && element.codepoint == U' ';
}

// Fills one advance and one kerning entry per element, so both arrays share the elements' indices.
// An entry left at 0 means no move, as for a sprite that is not found.
Steps MeasureSteps(const Font& font, const std::vector<RichElement>& elements,
                   const LabelLayoutSettings& settings, const TextSpriteAsset* sprites) {
    Steps steps;
    steps.advance.resize(elements.size());
    steps.kerning.resize(elements.size());
    const float em = settings.fontSize / 100.0f;
    for (size_t i = 0; i < elements.size(); ++i) {
        const RichElement& element = elements[i];
        const float size = ElementSize(element, settings);
        // The cspaceEm part scales with the element's own size, while the settings' part is in
        // hundredths of the label's font size: 10 at size 36 adds 3.6.
        const float spacing = element.cspaceEm * size + element.cspacePixels + settings.characterSpacing * em;
        float advance = 0;
        switch (element.kind) {
            case RichElement::Kind::Glyph:
                advance = font.Advance(element.codepoint, size) + spacing;
                if (element.codepoint == U' ') advance += settings.wordSpacing * em;
                break;
            case RichElement::Kind::Sprite:
                if (const TextSprite* sprite = sprites != nullptr ? sprites->Find(element.sprite) : nullptr) {
                    const Vector2 pixels = sprite->atlasMax - sprite->atlasMin;
                    const float height = font.LineMetrics(size).ascent;
                    // Scales the sprite to the height of the font's ascent and keeps its
                    // proportions: 64 by 32 atlas pixels at an ascent of 30 become 60 wide. A
                    // rectangle without height counts as zero wide, which avoids the division.
                    advance = (pixels.y > 0 ? height * pixels.x / pixels.y : 0.0f) + spacing;
                }
                break;
            case RichElement::Kind::Space:
                advance = element.spaceEm * size;
                break;
        }
        steps.advance[i] = advance;
        const bool glyphs = i > 0 && element.kind == RichElement::Kind::Glyph &&
                            elements[i - 1].kind == RichElement::Kind::Glyph;
        if (settings.kerning && glyphs)
            steps.kerning[i] = font.Kerning(elements[i - 1].codepoint, element.codepoint, size);
    }
    return steps;
}

// Breaks lines greedily over the measured steps. It holds references only, so the elements, steps
// and settings must outlive it.
class LineBreaker {
public:
    LineBreaker(const std::vector<RichElement>& elements, const Steps& steps,
                const LabelLayoutSettings& settings)
        : elements_(elements), steps_(steps), settings_(settings) {}

    // The width of elements_[begin, end) without its trailing spaces.
    float Width(size_t begin, size_t end) const {
        while (end > begin && IsBreak(elements_[end - 1])) --end;
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += Step(begin, i);
        return width;
    }

    // Appends the lines of the paragraph elements_[begin, end) (no "\n" inside).
    void BreakParagraph(size_t begin, size_t end, std::vector<LabelLine>& lines) const {
        size_t lineBegin = begin;
        size_t lastSpace = end;
        float width = 0;
        for (size_t i = begin; i < end; ++i) {
            if (IsBreak(elements_[i])) lastSpace = i;
            width += Step(lineBegin, i);
            // A space never triggers a break itself, so trailing spaces may hang past the box's
            // edge, in keeping with Width, which leaves them out.
            const bool overflows = settings_.wrap && !IsBreak(elements_[i]) && width > Room(lineBegin, end);
            // Without an earlier space the word runs on past the edge. A space at the very start
            // of the line is refused, because breaking there would give an empty line.
            if (overflows && lastSpace != end && lastSpace > lineBegin) {
                lines.push_back(Line(lineBegin, lastSpace));
                lineBegin = lastSpace + 1;
                lastSpace = end;
                width = 0;
                // Sums the elements carried over afresh, since the first of them loses its
                // kerning. With steps of 10 and room for 45, "ab cd" overflows at "d" with 50,
                // leaves "ab" on the first line and restarts at 20. The carried part holds no
                // space, so one break per element is enough.
                for (size_t k = lineBegin; k <= i; ++k) width += Step(lineBegin, k);
            }
        }
        lines.push_back(Line(lineBegin, end));
    }

private:
    // The pen's move for elements_[i] on a line starting at begin.
    float Step(size_t begin, size_t i) const {
        return (i > begin ? steps_.kerning[i] : 0.0f) + steps_.advance[i];
    }

    // The width a line starting at begin may fill: the box right of its indent.
    float Room(size_t begin, size_t end) const {
        return settings_.boxSize.x - (begin < end ? elements_[begin].indent : 0.0f);
    }

    LabelLine Line(size_t begin, size_t end) const {
        LabelLine line;
        line.firstCodepoint = static_cast<int>(begin);
        line.codepointCount = static_cast<int>(end - begin);
        line.width = Width(begin, end);
        return line;
    }

    const std::vector<RichElement>& elements_;
    const Steps& steps_;
    const LabelLayoutSettings& settings_;
};

// The style a line takes from its first element (for an empty line, the element that ends it).
const RichElement* LineStyle(const std::vector<RichElement>& elements, const LabelLine& line) {
    const auto first = static_cast<size_t>(line.firstCodepoint);
    if (first < elements.size()) return &elements[first];
    return elements.empty() ? nullptr : &elements.back();
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t codepoint = kReplacement;
        const size_t length = SequenceLength(text, at, codepoint);
        decoded.push_back(length == 0 ? kReplacement : codepoint);
        // An invalid or cut-off sequence skips a single byte, so decoding resumes at the next
        // possible lead and the loop cannot stall: a lone E2 82 gives two U+FFFD.
        at += std::max<size_t>(length, 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view codepoints) {
    std::string encoded;
    encoded.reserve(codepoints.size());
    for (char32_t c : codepoints) {
        // Replaced before the length is chosen, as U+FFFD itself takes three bytes.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        const auto byte = [&](char32_t value) { encoded.push_back(static_cast<char>(value)); };
        if (c < 0x80) {
            byte(c);
        } else if (c < 0x800) {
            byte(0xC0 | (c >> 6));
            byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte(0xE0 | (c >> 12));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | (c >> 18));
            byte(0x80 | ((c >> 12) & 0x3F));
            byte(0x80 | ((c >> 6) & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

LabelLayout LayOutLabel(Font& font, std::string_view text, const LabelLayoutSettings& settings) {
    const std::u32string codepoints = DecodeUtf8(text);
    return LayOutRichLabel(font, ParseRichText(codepoints, false), settings);
}

LabelLayout LayOutRichLabel(Font& font, const std::vector<RichElement>& elements,
                            const LabelLayoutSettings& settings) {
    LabelLayout layout;
    if (elements.empty()) return layout;

    const Steps steps = MeasureSteps(font, elements, settings, settings.spriteAsset);
    const LineBreaker breaker(elements, steps, settings);
    const auto isNewline = [&](size_t i) {
        return elements[i].kind == RichElement::Kind::Glyph && elements[i].codepoint == U'\n';
    };
    const auto isReturn = [&](size_t i) {
        return elements[i].kind == RichElement::Kind::Glyph && elements[i].codepoint == U'\r';
    };
    float widestParagraph = 0;
    // Lines that start a paragraph after the first, which get the paragraph spacing above them.
    std::vector<bool> opensParagraph;
    for (size_t begin = 0;;) {
        size_t newline = begin;
        while (newline < elements.size() && !isNewline(newline)) ++newline;
        // The test against begin keeps the look back inside this paragraph. A carriage return with
        // no newline after it stays an ordinary element.
        const bool crlf = newline > begin && newline < elements.size() && isReturn(newline - 1);
        const size_t end = crlf ? newline - 1 : newline;
        // Measured before wrapping, so the preferred width does not depend on the box, while the
        // preferred height does once lines wrap.
        widestParagraph = std::max(widestParagraph, breaker.Width(begin, end));
        const size_t before = layout.lines.size();
        breaker.BreakParagraph(begin, end, layout.lines);
        opensParagraph.resize(layout.lines.size(), false);
        if (before > 0) opensParagraph[before] = true;
        // Tested after the paragraph is added, so text ending in a newline gets an empty last
        // line.
        if (newline == elements.size()) break;
        begin = newline + 1;
    }

    const FontLineMetrics metrics = font.LineMetrics(settings.fontSize);
    const float em = settings.fontSize / 100.0f;
    // Each line's baseline below the first's.
    std::vector<float> drop(layout.lines.size(), 0.0f);
    for (size_t index = 1; index < layout.lines.size(); ++index) {
        const RichElement* style = LineStyle(elements, layout.lines[index]);
        // A positive percentage scales the line height at the label's font size: 150 percent of 40
        // gives 60. Zero or less keeps the font's own.
        const float percent = style != nullptr ? style->lineHeightPercent : 0.0f;
        float step = percent > 0 ? metrics.lineHeight * percent / 100.0f : metrics.lineHeight;
        step += settings.lineSpacing * em + (opensParagraph[index] ? settings.paragraphSpacing * em : 0.0f);
        drop[index] = drop[index - 1] + step;
    }
    // Descent is zero or negative, so subtracting it adds the part below the last baseline. A
    // paragraph adds at least one line even when empty, so drop has a last entry here.
    const float blockHeight = drop.back() + metrics.ascent - metrics.descent;
    layout.preferredSize = {widestParagraph, blockHeight};
    const Vector2 box = settings.boxSize;
    float top = box.y;
    // With a box 100 high and a block of 40, the top lands at 70 and the block fills 30 to 70.
    if (IsMiddle(settings.alignment)) top = (box.y + blockHeight) / 2;
    if (IsLower(settings.alignment)) top = blockHeight;

    for (size_t index = 0; index < layout.lines.size(); ++index) {
        LabelLine& line = layout.lines[index];
        const RichElement* style = LineStyle(elements, line);
        const float indent = style != nullptr && line.codepointCount > 0 ? style->indent : 0.0f;
        line.baseline = top - metrics.ascent - drop[index];
        line.left = indent;
        // Centres between the indent and the right edge: box width 200, indent 20 and line width
        // 80 give 70, with 50 free on either side.
        if (IsCentre(settings.alignment)) line.left = (box.x + indent - line.width) / 2;
        if (IsRight(settings.alignment)) line.left = box.x - line.width;
        float pen = line.left;
        const auto first = static_cast<size_t>(line.firstCodepoint);
        for (size_t i = first; i < first + static_cast<size_t>(line.codepointCount); ++i) {
            const RichElement& element = elements[i];
            if (i > first) pen += steps.kerning[i];
            const float size = ElementSize(element, settings);
            const Vector2 origin{pen, line.baseline + element.voffsetEm * size};
            if (element.kind == RichElement::Kind::Glyph) {
                const FontGlyph& glyph = font.Glyph(element.codepoint);
                if (glyph.hasInk) {
                    layout.glyphs.push_back({element.codepoint, static_cast<int>(i), false,
                                             origin + glyph.boxMin * size, origin + glyph.boxMax * size,
                                             glyph.atlasMin, glyph.atlasMax});
                }
            } else if (element.kind == RichElement::Kind::Sprite && steps.advance[i] > 0) {
                // A positive advance means MeasureSteps found this sprite, which is why neither
                // the asset nor the result is tested for null.
                const TextSprite* sprite = settings.spriteAsset->Find(element.sprite);
                const float height = font.LineMetrics(size).ascent;
                // Takes the spacing back out of the advance to get the drawn width. This must
                // mirror the spacing in MeasureSteps, or the sprite would be stretched.
                const float width = steps.advance[i] - (element.cspaceEm * size + element.cspacePixels +
                                                        settings.characterSpacing * em);
                layout.glyphs.push_back({0, static_cast<int>(i), true, origin,
                                         origin + Vector2{width, height}, sprite->atlasMin,
                                         sprite->atlasMax});
            }
            // Runs for every kind, so elements that draw nothing, such as spaces, still take up
            // their width.
            pen += steps.advance[i];
        }
    }
    return layout;
}

}  // namespace engine
