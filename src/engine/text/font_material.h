#pragma once

#include <memory>
#include <string>

#include "engine/platform/math.h"

namespace engine {

class Material;

// The distance-field font material of labels: the names of its values and keywords, which the front end's
// font shader reads, and the padding they need around each glyph.
namespace font_material {

// The variant of the font shader that also draws a shine band.
inline constexpr const char* kShineShaderName = "Text/Mobile/Distance Field Shine";
inline constexpr const char* kOutlineOn = "OUTLINE_ON";
inline constexpr const char* kUnderlayOn = "UNDERLAY_ON";
// Outline width and underlay values are in distance-field units: 1 reaches the edge of the field.
inline constexpr const char* kOutlineWidth = "_OutlineWidth";
inline constexpr const char* kOutlineColor = "_OutlineColor";
inline constexpr const char* kUnderlayColor = "_UnderlayColor";
inline constexpr const char* kUnderlayOffsetX = "_UnderlayOffsetX";
inline constexpr const char* kUnderlayOffsetY = "_UnderlayOffsetY";
inline constexpr const char* kUnderlayDilate = "_UnderlayDilate";
inline constexpr const char* kUnderlaySoftness = "_UnderlaySoftness";
// How far the field spreads around a glyph, as a fraction of the font size.
inline constexpr float kFieldSpread = 0.1f;

// A material of the font shader sampling atlasTexture, outline and underlay off, every value at rest.
std::shared_ptr<Material> Make(std::string name, std::string atlasTexture);

// How far the drawn effects reach beyond the glyphs, as a fraction of the font size: the outline's
// width, and the underlay's offset plus its dilation and softness, where switched on.
float Padding(const Material& material);

// The outline the material draws around glyphs of that font size, in the same units as the size: its
// width where switched on, else 0.
float OutlineWidth(const Material& material, float fontSize);
// Switches the outline on in that colour, width units wide around glyphs of that font size (the units of
// the size); a width of 0 or less switches it off.
void SetOutline(Material& material, Vector4 color, float width, float fontSize);

}  // namespace font_material

}  // namespace engine
