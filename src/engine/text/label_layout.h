#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/math.h"
#include "engine/text/rich_text.h"

namespace engine {

class Font;
struct TextSpriteAsset;

// Where the block of lines sits in its box: vertically upper, middle or lower, horizontally left,
// centre or right (each line on its own).
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct LabelLayoutSettings {
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;
    // Breaks lines at spaces so they fit the box's width; a word wider than the box keeps a line of its own.
    bool wrap = true;
    Vector2 boxSize{0.0f};
    // Extra advance of every element, of spaces, of every line and of every paragraph, in hundredths of
    // an em (negative pulls together).
    float characterSpacing = 0;
    float wordSpacing = 0;
    float lineSpacing = 0;
    float paragraphSpacing = 0;
    bool kerning = true;
    // Where inline sprites are found; none draws no sprite.
    const TextSpriteAsset* spriteAsset = nullptr;

    friend bool operator==(const LabelLayoutSettings&, const LabelLayoutSettings&) = default;
};

// One glyph with ink or inline sprite, in the box's space (origin at its bottom-left, y up); atlas
// rectangle as in FontGlyph (a sprite's in its sprite atlas).
struct LabelGlyph {
    char32_t codepoint = 0;
    // Its index among the elements laid out (the codepoints of plain text).
    int element = 0;
    bool isSprite = false;
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 atlasMin{0.0f};
    Vector2 atlasMax{0.0f};
};

struct LabelLine {
    // The line's elements (codepoints of plain text; the space it broke at and the "\n" or "\r\n" left out).
    int firstCodepoint = 0;
    int codepointCount = 0;
    // From the pen's start to its end, trailing spaces left out.
    float width = 0;
    // Where the line starts and its baseline, in the box's space.
    float left = 0;
    float baseline = 0;
};

struct LabelLayout {
    std::vector<LabelLine> lines;
    std::vector<LabelGlyph> glyphs;
    // Width of the widest line when only "\n" breaks lines; height of the lines as laid out.
    Vector2 preferredSize{0.0f};
};

// Lays out UTF-8 text (invalid bytes read as U+FFFD) in a box: lines broken at "\n" ("\r\n") and, with wrap,
// at spaces; kerning between neighbours; each line aligned. Draws the glyphs it needs into the font's atlas.
LabelLayout LayOutLabel(Font& font, std::string_view text, const LabelLayoutSettings& settings);
// The same for elements read from markup: each at its own size, spacing, offset and line height; a line
// indented by its first element's indent, aligned in the box's width right of the indent.
LabelLayout LayOutRichLabel(Font& font, const std::vector<RichElement>& elements,
                            const LabelLayoutSettings& settings);

// The codepoints of UTF-8 text, U+FFFD for each byte that does not start a well-formed sequence.
std::u32string DecodeUtf8(std::string_view text);
// UTF-8 of codepoints; one that is no scalar value (a surrogate, above U+10FFFF) is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view codepoints);

}  // namespace engine
