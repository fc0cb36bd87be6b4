#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/math.h"

namespace engine {

struct ColorGradient;

// One drawn or spacing element of a label's text after its markup was read, with the style in force.
// Lengths in em are multiples of the element's font size.
struct RichElement {
    enum class Kind {
        Glyph,
        // An inline sprite (<sprite name="x">) from the label's sprite atlas.
        Sprite,
        // Horizontal space without ink (<space=Nem>).
        Space,
    };
    Kind kind = Kind::Glyph;
    char32_t codepoint = 0;
    std::string sprite;
    // Sprite: its colour; unset draws it in the label's colour.
    std::optional<Vector4> spriteColor;
    // Space: its width.
    float spaceEm = 0;

    // Of the label's font size (<size=N%>, <size=Nem>); sizePixels, when above 0, replaces it (<size=N>).
    float sizeScale = 1.0f;
    float sizePixels = 0;
    // Extra advance after the element (<cspace=Nem>, <cspace=N>).
    float cspaceEm = 0;
    float cspacePixels = 0;
    // Raises the element over the baseline (<voffset=Nem>).
    float voffsetEm = 0;
    // Left indent of the line the element starts, in pixels (<indent=N>).
    float indent = 0;
    // Line height in percent of the font's (<line-height=N%>); 0 leaves it.
    float lineHeightPercent = 0;
    // Replaces the label's colour (<color=#RRGGBB[AA]>).
    std::optional<Vector4> color;
    // Colours the glyph's corners (<gradient="name">); with tint (tint=1) multiplied by the colour in force.
    const ColorGradient* gradient = nullptr;
    bool gradientTint = false;
};

// The elements of text. With markup on, the tags listed on RichElement (and their closing forms) are read
// and dropped; any other "<...>" is shown as written. Gradients are found among ColorGradientPresets; an
// unknown name draws without a gradient. Markup from outside (translations) is input: the reader is one
// linear pass that never recurses.
std::vector<RichElement> ParseRichText(std::u32string_view text, bool markup);

// "\n", "\r" and "\t" written as two characters become the control character (a label's escape parsing).
std::u32string ParseEscapes(std::u32string_view text);

// An "#RRGGBB" or "#RRGGBBAA" colour; nullopt when malformed.
std::optional<Vector4> ParseHexColor(std::u32string_view text);

}  // namespace engine
