/*
 * Takes one of two routes, depending on what sits on the object. Without a label, ModifyMesh turns
 * the side widths into a list of offsets and rewrites the triangle list as shadow copies, outline
 * copies and finally the source mesh. With a label, ApplyTmp saves the material's settings once
 * and overwrites them, and RestoreTmp writes them back. Refresh starts both routes, and each
 * returns early when the object is not its kind.
 */
#include "ui/text/ui_outline_shadow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/fx/material.h"
#include "engine/scene/game_object.h"
#include "engine/text/font_material.h"
#include "engine/ui/text.h"

namespace game {

namespace fm = engine::font_material;

namespace {

// The four diagonals come first because Fast uses just the first four entries. They are not
// normalised: with a width of 2 on each side, a diagonal copy moves by 2 on both axes.
constexpr std::array<engine::Vector2, 8> kDirections{
    {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr int kMostRings = 3;

// The two triangle lists of a mesh update, shared by every instance (main thread only) and kept between
// updates so their storage is reused.
struct MeshPool {
    std::vector<engine::UiVertex> source;
    std::vector<engine::UiVertex> output;
};

MeshPool& Pool() {
    static MeshPool pool;
    return pool;
}

}  // namespace

void UIOutlineShadow::BuildOutlineOffsets() {
    // Clearing comes before the early returns, so a disabled or zero-width outline leaves an empty
    // list, which ModifyMesh reads as no outline.
    offsets_.clear();
    if (!outlineEnabled) return;
    // A negative extra can thin a side down to nothing but not past it: width 2 with an extra of
    // -3 gives 0.
    const float left = std::max(0.0f, outlineWidth + outlineExtraLeft);
    const float right = std::max(0.0f, outlineWidth + outlineExtraRight);
    const float top = std::max(0.0f, outlineWidth + outlineExtraTop);
    const float bottom = std::max(0.0f, outlineWidth + outlineExtraBottom);
    const float widest = std::max({left, right, top, bottom});
    if (widest <= 0) return;
    // One ring for each 3 units of the widest side, up to three, so that wide outlines show no
    // gaps: a width of 2 gives one ring, 7 gives three, at 1/3, 2/3 and the full width.
    const int rings = std::clamp(static_cast<int>(std::ceil(widest / 3.0f)), 1, kMostRings);
    const size_t directions = outlineQuality == OutlineQuality::Fast ? 4 : 8;
    for (int ring = 1; ring <= rings; ++ring) {
        const float share = static_cast<float>(ring) / static_cast<float>(rings);
        for (size_t d = 0; d < directions; ++d) {
            const engine::Vector2 direction = kDirections[d];
            // A zero component picks left or bottom, but the product is 0 either way.
            offsets_.push_back({share * direction.x * (direction.x > 0 ? right : left),
                                share * direction.y * (direction.y > 0 ? top : bottom)});
        }
    }
}

void UIOutlineShadow::AppendCopy(const std::vector<engine::UiVertex>& source, engine::Vector2 offset,
                                 engine::Vector4 color, std::vector<engine::UiVertex>& output) {
    const engine::Color32 tint = engine::Color32::From(color);
    for (engine::UiVertex vertex : source) {
        vertex.position += engine::Vector3{offset, 0.0f};
        // The copy takes the tint's colour and multiplies the alphas, so a faded vertex gets a
        // faded copy: 128 and 128 give 128 * 128 / 255 = 64.
        vertex.color = {tint.r, tint.g, tint.b, static_cast<uint8_t>(vertex.color.a * tint.a / 255)};
        vertex.uv1.z = 1;
        output.push_back(vertex);
    }
}

void UIOutlineShadow::ModifyMesh(std::vector<engine::UiVertex>& triangles) {
    // Labels are left out because their outline comes from the material instead.
    if (!isActiveAndEnabled() || triangles.empty() || gameObject()->GetComponent<engine::Text>() != nullptr)
        return;
    BuildOutlineOffsets();
    if (offsets_.empty() && !shadowEnabled) return;
    MeshPool& pool = Pool();
    // From here the pool owns the source mesh, and triangles holds leftovers until the result is
    // swapped in.
    pool.source.swap(triangles);
    // The list still holds vertices from an earlier update, which would otherwise be drawn again.
    pool.output.clear();
    if (shadowEnabled) {
        AppendCopy(pool.source, shadowOffset, shadowColor, pool.output);
        if (shadowFollowsOutline) {
            for (const engine::Vector2 offset : offsets_)
                AppendCopy(pool.source, shadowOffset + offset, shadowColor, pool.output);
        }
    }
    // List order is drawing order: shadows lie lowest, the outline covers them and the source goes
    // on top. With the default settings the mesh grows 18-fold (1 + 8 shadow, 8 outline, 1
    // source), so a quad of 6 vertices becomes 108.
    for (const engine::Vector2 offset : offsets_) AppendCopy(pool.source, offset, outlineColor, pool.output);
    pool.output.insert(pool.output.end(), pool.source.begin(), pool.source.end());
    triangles.swap(pool.output);
    // The graphic's old list goes back to the pool, its storage kept for the next update.
    pool.output.swap(pool.source);
}

engine::Text* UIOutlineShadow::OutlinedLabel() {
    auto* label = gameObject()->GetComponent<engine::Text>();
    if (label == nullptr) return nullptr;
    const std::shared_ptr<engine::Material>& material = label->fontMaterial();
    return material != nullptr && material->HasProperty(fm::kOutlineWidth) ? label : nullptr;
}

void UIOutlineShadow::ApplyTmp() {
    if (!isActiveAndEnabled()) return;
    engine::Text* label = OutlinedLabel();
    if (label == nullptr) return;
    engine::Material& material = *label->fontMaterial();
    // Taken once per enabling. A second Refresh would otherwise record the effect's own values as
    // the material's original ones.
    if (!snapshotTaken_) {
        // Filled by position, so the order must match the fields of TmpSnapshot.
        snapshot_ = {material.IsKeywordEnabled(fm::kOutlineOn), material.GetFloat(fm::kOutlineWidth),
                     material.GetColor(fm::kOutlineColor),      material.IsKeywordEnabled(fm::kUnderlayOn),
                     material.GetColor(fm::kUnderlayColor),     material.GetFloat(fm::kUnderlayOffsetX),
                     material.GetFloat(fm::kUnderlayOffsetY),   material.GetFloat(fm::kUnderlayDilate),
                     material.GetFloat(fm::kUnderlaySoftness)};
        snapshotTaken_ = true;
    }
    material.SetKeyword(fm::kOutlineOn, outlineEnabled);
    material.SetFloat(fm::kOutlineWidth, outlineEnabled ? tmpOutlineWidth : 0.0f);
    material.SetColor(fm::kOutlineColor, outlineColor);
    material.SetKeyword(fm::kUnderlayOn, shadowEnabled);
    material.SetColor(fm::kUnderlayColor, shadowColor);
    material.SetFloat(fm::kUnderlayOffsetX, tmpShadowOffset.x);
    material.SetFloat(fm::kUnderlayOffsetY, tmpShadowOffset.y);
    material.SetFloat(fm::kUnderlayDilate, tmpShadowDilate);
    material.SetFloat(fm::kUnderlaySoftness, tmpShadowSoftness);
    // The label recomputes its padding from the changed material and lays out again.
    label->MarkChanged();
}

void UIOutlineShadow::RestoreTmp() {
    if (!snapshotTaken_) return;
    engine::Text* label = OutlinedLabel();
    if (label == nullptr) return;
    engine::Material& material = *label->fontMaterial();
    material.SetKeyword(fm::kOutlineOn, snapshot_.outlineOn);
    material.SetFloat(fm::kOutlineWidth, snapshot_.outlineWidth);
    material.SetColor(fm::kOutlineColor, snapshot_.outlineColor);
    material.SetKeyword(fm::kUnderlayOn, snapshot_.underlayOn);
    material.SetColor(fm::kUnderlayColor, snapshot_.underlayColor);
    material.SetFloat(fm::kUnderlayOffsetX, snapshot_.underlayX);
    material.SetFloat(fm::kUnderlayOffsetY, snapshot_.underlayY);
    material.SetFloat(fm::kUnderlayDilate, snapshot_.underlayDilate);
    material.SetFloat(fm::kUnderlaySoftness, snapshot_.underlaySoftness);
    // Lets the next ApplyTmp take a fresh snapshot, including changes made to the material while
    // the effect was off.
    snapshotTaken_ = false;
    label->MarkChanged();
}

void UIOutlineShadow::MarkVerticesDirty() {
    if (auto* graphic = gameObject()->GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void UIOutlineShadow::Refresh() {
    ApplyTmp();
    MarkVerticesDirty();
}

void UIOutlineShadow::OnEnable() {
    Refresh();
}

void UIOutlineShadow::OnDisable() {
    // Unlike ApplyTmp, this does not ask whether the component is active, since it runs while the
    // component is being switched off. The rebuild requested next then finds ModifyMesh inactive
    // and keeps the plain mesh.
    RestoreTmp();
    MarkVerticesDirty();
}

}  // namespace game
