/*
 * Builds label font materials and converts outline widths between text units and the field units a
 * material stores. The keywords decide what counts: a stored width or offset adds nothing to the
 * padding while its keyword is off.
 */
#include "engine/text/font_material.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/material.h"

namespace engine::font_material {

std::shared_ptr<Material> Make(std::string name, std::string atlasTexture) {
    auto material = std::make_shared<Material>(std::move(name), std::move(atlasTexture));
    material->SetFloat(kOutlineWidth, 0.0f);
    material->SetColor(kOutlineColor, {0, 0, 0, 1});
    material->SetColor(kUnderlayColor, {0, 0, 0, 0.5f});
    material->SetFloat(kUnderlayOffsetX, 0.0f);
    material->SetFloat(kUnderlayOffsetY, 0.0f);
    material->SetFloat(kUnderlayDilate, 0.0f);
    material->SetFloat(kUnderlaySoftness, 0.0f);
    return material;
}

float Padding(const Material& material) {
    float reach = 0;
    if (material.IsKeywordEnabled(kOutlineOn)) reach = std::max(reach, material.GetFloat(kOutlineWidth));
    if (material.IsKeywordEnabled(kUnderlayOn)) {
        // The larger of the two axes stands for the offset. Offsets of 0.3 and -0.5 with dilation
        // 0.2 and softness 0.1 reach 0.8, so the padding is 0.08 of the font size.
        const float offset = std::max(std::abs(material.GetFloat(kUnderlayOffsetX)),
                                      std::abs(material.GetFloat(kUnderlayOffsetY)));
        reach = std::max(reach,
                         offset + material.GetFloat(kUnderlayDilate) + material.GetFloat(kUnderlaySoftness));
    }
    return std::max(0.0f, reach) * kFieldSpread;
}

float OutlineWidth(const Material& material, float fontSize) {
    if (!material.IsKeywordEnabled(kOutlineOn)) return 0.0f;
    return std::max(0.0f, material.GetFloat(kOutlineWidth)) * kFieldSpread * fontSize;
}

void SetOutline(Material& material, Vector4 color, float width, float fontSize) {
    const bool on = width > 0 && fontSize > 0;
    material.SetKeyword(kOutlineOn, on);
    // The inverse of OutlineWidth: 2 units at font size 40 are stored as 2 / (0.1 * 40) = 0.5. The
    // test above also keeps a zero font size out of the division.
    material.SetFloat(kOutlineWidth, on ? width / (kFieldSpread * fontSize) : 0.0f);
    material.SetColor(kOutlineColor, color);
}

}  // namespace engine::font_material
