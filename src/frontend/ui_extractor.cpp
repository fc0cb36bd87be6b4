/*
 * Turns the UI draw state into textured quads and triangles in a draw list, item by item. Extract
 * makes two passes: the first decides which glyphs come from a font's sheet for their exact pixel
 * size and has them drawn there, the second adds the geometry, because texture coordinates depend
 * on the final sheet size. Both passes set placement_ for the item at hand before the helpers read
 * it. An item shown through a camera's partial view is mapped into place after its vertices are in
 * the list.
 */
#include "frontend/ui_extractor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_placement.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "frontend/glyph_run.h"
#include "frontend/preview_art.h"
#include "frontend/text_outline.h"

namespace frontend {

namespace {

constexpr SortKey kUiKey{DrawLayer::Ui, 0};

// Rounds to nearest: alpha 200 at factor 0.5 gives 100. The clamp comes before the cast, since a
// factor above 1 could take the value past a byte.
engine::Color32 WithAlpha(engine::Color32 color, float factor) {
    color.a =
        static_cast<uint8_t>(std::lround(std::clamp(static_cast<float>(color.a) * factor, 0.0f, 255.0f)));
    return color;
}

// Adding 127 before the division rounds to nearest, so white leaves a colour unchanged: (200 * 255
// + 127) / 255 is 200.
engine::Color32 MultiplyColor(engine::Color32 a, engine::Color32 b) {
    const auto channel = [](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>((static_cast<unsigned>(x) * static_cast<unsigned>(y) + 127u) / 255u);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// The point at (u, v) across the item's rectangle, from its bottom-left corner.
engine::Vector2 Across(const engine::ScreenCorners& corners, engine::Vector2 at) {
    // Corners run bottom-left, top-left, top-right, bottom-right. Corner 2 is not read: the item
    // is taken as a parallelogram, and values outside 0..1 land outside it.
    return corners[0] + at.x * (corners[3] - corners[0]) + at.y * (corners[1] - corners[0]);
}

// Where the ray from the centre at that angle leaves the unit square.
engine::Vector2 SquareExit(engine::Vector2 center, float radians) {
    const engine::Vector2 direction{std::cos(radians), std::sin(radians)};
    float reach = 4.0f;
    // Components near zero are left out. The float cosine of 90 degrees is a tiny negative number,
    // and from a centre at x = 0 the left bound would then give a reach of 0, collapsing the exit
    // onto the centre instead of (0, 1).
    if (direction.x > 1e-6f) reach = std::min(reach, (1.0f - center.x) / direction.x);
    if (direction.x < -1e-6f) reach = std::min(reach, -center.x / direction.x);
    if (direction.y > 1e-6f) reach = std::min(reach, (1.0f - center.y) / direction.y);
    if (direction.y < -1e-6f) reach = std::min(reach, -center.y / direction.y);
    return center + direction * reach;
}

// A sector of the unit square: from the centre, sweeping from startDegrees by sweepDegrees (negative
// is clockwise), bounded by the square.
size_t Sector(engine::Vector2 center, float startDegrees, float sweepDegrees,
              std::array<engine::Vector2, 8>& polygon) {
    // At most seven points are written: the centre, two exits and up to four corners. From (0.5,
    // 0.5) at -90 degrees, a sweep of -180 gives the centre, (0.5, 0), (0, 0), (0, 1) and (0.5,
    // 1).
    size_t count = 0;
    polygon[count++] = center;
    const float start = startDegrees * engine::Mathf::Deg2Rad;
    const float sweep = sweepDegrees * engine::Mathf::Deg2Rad;
    polygon[count++] = SquareExit(center, start);
    // The square's corners the sweep passes, in the order it passes them.
    std::array<std::pair<float, engine::Vector2>, 4> passed;
    size_t passedCount = 0;
    for (const engine::Vector2 corner : {engine::Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        const engine::Vector2 offset = corner - center;
        if (engine::VectorMath::Magnitude(offset) < 1e-6f) continue;
        float turn = std::atan2(offset.y, offset.x) - start;
        const float full = 2.0f * engine::Mathf::PI;
        if (sweep >= 0) {
            // The two fmod calls bring the turn into one positive circle: -90 degrees becomes 270.
            // The small margins drop a corner lying on the start or end ray, because SquareExit
            // already supplies that point.
            turn = std::fmod(std::fmod(turn, full) + full, full);
            if (turn > 1e-5f && turn < sweep - 1e-5f) passed[passedCount++] = {turn, corner};
        } else {
            turn = std::fmod(std::fmod(-turn, full) + full, full);
            if (turn > 1e-5f && turn < -sweep - 1e-5f) passed[passedCount++] = {turn, corner};
        }
    }
    // At most four: an insertion sort (GCC's std::sort here trips a false -Warray-bounds in optimised
    // builds).
    for (size_t i = 1; i < passedCount; ++i)
        for (size_t j = i; j > 0 && passed[j].first < passed[j - 1].first; --j)
            std::swap(passed[j], passed[j - 1]);
    for (size_t i = 0; i < passedCount; ++i) polygon[count++] = passed[i].second;
    polygon[count++] = SquareExit(center, start + sweep);
    return count;
}

// The part of a glyph quad its glyph's own atlas rectangle covers. A label's mesh pads its quads (and their
// atlas rectangles) with room for a distance-field material's effects; this front end draws those itself,
// and the padding would show the atlas's neighbouring glyphs.
engine::UiGlyphQuad Unpadded(const engine::UiGlyphQuad& glyph, const engine::FontGlyph& own) {
    constexpr float kSame = 1e-3f;
    const engine::Vector2 span = glyph.atlasMax - glyph.atlasMin;
    // The span is divided by below, and a glyph without ink has no rectangle to cut to. The
    // negated tests also turn away NaN.
    if (!own.hasInk || !(span.x > 0) || !(span.y > 0)) return glyph;
    if (glm::all(glm::lessThan(glm::abs(own.atlasMin - glyph.atlasMin), engine::Vector2{kSame})) &&
        glm::all(glm::lessThan(glm::abs(own.atlasMax - glyph.atlasMax), engine::Vector2{kSame})))
        return glyph;
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = glyph.corners;
    // The point of the quad at that atlas pixel: across its columns from the left, down its rows from the
    // top.
    const auto at = [&](engine::Vector2 atlas) {
        // For a quad over atlas columns 10 to 30 whose own glyph covers 12 to 28, t.x runs from
        // 0.1 to 0.9. Interpolating between the quad's edges keeps a slanted or turned glyph in
        // shape.
        const engine::Vector2 t = (atlas - glyph.atlasMin) / span;
        const engine::Vector2 top = topLeft + (topRight - topLeft) * t.x;
        const engine::Vector2 bottom = bottomLeft + (bottomRight - bottomLeft) * t.x;
        return top + (bottom - top) * t.y;
    };
    engine::UiGlyphQuad inner = glyph;
    inner.corners = {at({own.atlasMin.x, own.atlasMax.y}), at(own.atlasMin),
                     at({own.atlasMax.x, own.atlasMin.y}), at(own.atlasMax)};
    inner.atlasMin = own.atlasMin;
    inner.atlasMax = own.atlasMax;
    return inner;
}

}  // namespace

// Straight fills cut a box from one side, radial fills become a sector. Returns the number of
// points written: Horizontal with origin 1 and amount 0.25 gives the four corners of the box from
// x = 0.75 to 1.
size_t FillPolygon(engine::FillMethod method, int origin, bool clockwise, float amount,
                   std::array<engine::Vector2, 8>& polygon) {
    amount = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
    if (amount <= 0) return 0;
    const auto box = [&polygon](float left, float bottom, float right, float top) -> size_t {
        polygon[0] = {left, bottom};
        polygon[1] = {left, top};
        polygon[2] = {right, top};
        polygon[3] = {right, bottom};
        return 4;
    };
    switch (method) {
        case engine::FillMethod::Horizontal:
            return origin == 1 ? box(1 - amount, 0, 1, 1) : box(0, 0, amount, 1);
        case engine::FillMethod::Vertical:
            return origin == 1 ? box(0, 1 - amount, 1, 1) : box(0, 0, 1, amount);
        default:
            break;
    }
    // A full radial fill covers the square whatever its centre, while a 360 degree sweep through
    // Sector would start and end on the same ray.
    if (amount >= 1) return box(0, 0, 1, 1);
    // Per origin: the centre of the sweep and the direction a clockwise sweep starts in.
    struct Radial {
        engine::Vector2 center;
        float clockwiseStart;
    };
    float span = 360.0f;
    Radial radial{{0.5f, 0.5f}, -90.0f};
    const int at = std::clamp(origin, 0, 3);
    if (method == engine::FillMethod::Radial90) {
        span = 90.0f;
        // The centre is a corner of the square. Origin 0, clockwise at amount 0.5, starts straight
        // up at 90 degrees and stops at 45, giving the triangle (0, 0), (0, 1), (1, 1).
        constexpr std::array<Radial, 4> corners{
            Radial{{0, 0}, 90}, {{0, 1}, 0}, {{1, 1}, -90}, {{1, 0}, 180}};
        radial = corners[static_cast<size_t>(at)];
    } else if (method == engine::FillMethod::Radial180) {
        span = 180.0f;
        constexpr std::array<Radial, 4> edges{
            Radial{{0.5f, 0}, 180}, {{0, 0.5f}, 90}, {{0.5f, 1}, 0}, {{1, 0.5f}, -90}};
        radial = edges[static_cast<size_t>(at)];
    } else {
        constexpr std::array<float, 4> starts{-90, 180, 90, 0};
        radial.clockwiseStart = starts[static_cast<size_t>(at)];
    }
    if (clockwise) return Sector(radial.center, radial.clockwiseStart, -span * amount, polygon);
    // Counter-clockwise begins where the full clockwise sweep would end, so both directions fill
    // the same area: origin 0 of Radial90 starts at 0 degrees and turns up towards 90.
    return Sector(radial.center, radial.clockwiseStart - span, span * amount, polygon);
}

// The upward search is remembered per parent, a null result included, so siblings in a row cost
// one search. This holds while the hierarchy stays unchanged during Extract, which clears the
// remembered parent at its start.
const engine::Canvas* UiExtractor::CanvasOf(const engine::Graphic& graphic) {
    const engine::GameObject* object = graphic.gameObject();
    if (object->activeInHierarchy()) {
        // Canvas is final: an exact type compare spares a failed dynamic_cast per component of every item.
        const engine::Canvas* own = nullptr;
        object->ForEachComponent<engine::Component>([&own](engine::Component& component) {
            if (own == nullptr && typeid(component) == typeid(engine::Canvas))
                own = static_cast<const engine::Canvas*>(&component);
        });
        if (own != nullptr) return own;
    }
    const engine::Transform* parent = object->transform()->parent();
    if (parent == nullptr) return nullptr;
    if (parent != canvasParent_) {
        canvasParent_ = parent;
        parentCanvas_ = parent->gameObject()->GetComponentInParent<engine::Canvas>();
    }
    return parentCanvas_;
}

// Empty means no mapping is needed. On a 1920 by 1080 screen, a camera view 960 wide and 1080 high
// at x = 480 gives scale (0.5, 1) and offset (480, 0).
std::optional<UiExtractor::CanvasPlacement> UiExtractor::PlacementOf(const engine::UiDrawItem& item) {
    const engine::Canvas* canvas = CanvasOf(*item.graphic);
    const engine::Camera* camera = canvas != nullptr ? canvas->EventCamera() : nullptr;
    if (camera == nullptr) return std::nullopt;
    const engine::Rect view = camera->pixelRect();
    const engine::Vector2 screen = engine::Screen::size();
    // A full-screen view is reported as none, not as an identity placement, because
    // SheetPlacementOf refuses items that have a placement.
    if (view == engine::Rect{0, 0, screen.x, screen.y}) return std::nullopt;
    return CanvasPlacement{view.size() / screen, view.min()};
}

// Clips go into SetState already placed, while vertices are mapped later by Extract. With scale
// 0.5 and offset 480, a clip at x = 100 and 200 wide becomes x = 530 and 100 wide.
std::optional<engine::Rect> UiExtractor::Placed(const std::optional<engine::Rect>& clip) const {
    if (!clip || !placement_) return clip;
    const engine::Vector2 at = clip->min() * placement_->scale + placement_->offset;
    const engine::Vector2 size = clip->size() * placement_->scale;
    return engine::Rect{at.x, at.y, size.x, size.y};
}

// Records the atlas on its first use in a frame, so Extract can hand it to the store once more at
// the end.
TextureId UiExtractor::Atlas(const engine::GlyphAtlas& atlas) {
    if (std::find(atlases_.begin(), atlases_.end(), &atlas) == atlases_.end()) atlases_.push_back(&atlas);
    return textures_.AtlasTexture(atlas);
}

void UiExtractor::Extract(DrawList& list) {
    // The order matters: the remembered parent may be gone since the last frame, and sheet
    // placements are indexed by the glyph order Rebuild produces, so DrawSheetGlyphs has to follow
    // it.
    atlases_.clear();
    canvasParent_ = nullptr;
    state_.Rebuild();
    DrawSheetGlyphs();
    for (const engine::UiDrawItem& item : state_.items()) {
        if (!(item.color.a > 0)) continue;
        const float ownAlpha = item.graphic->color().a;
        // Dividing the drawn alpha by the graphic's own leaves the canvas groups' share: 0.4 over
        // 0.8 is 0.5. Glyph and mesh colours are multiplied by this share alone, so the graphic's
        // alpha is not applied twice.
        const float groupAlpha = ownAlpha > 0 ? item.color.a / ownAlpha : 0.0f;
        placement_ = PlacementOf(item);
        // Marks where this item's vertices begin, so the mapping below leaves the earlier items as
        // they are.
        const auto firstVertex = static_cast<uint32_t>(list.vertices().size());
        if (item.glyphAtlas != nullptr) {
            AddGlyphs(item, groupAlpha, list);
        } else {
            AddImage(item, groupAlpha, list);
        }
        if (placement_) list.MapVertices(firstVertex, placement_->scale, placement_->offset);
    }
    // New glyphs may have grown an atlas after its first use this frame.
    for (const engine::GlyphAtlas* atlas : atlases_) textures_.AtlasTexture(*atlas);
}

void UiExtractor::AddGlyphs(const engine::UiDrawItem& item, float groupAlpha, DrawList& list) {
    const std::span<const engine::UiGlyphQuad> glyphs = state_.GlyphsOf(item);
    if (glyphs.empty() || item.glyphAtlas->width <= 0 || item.glyphAtlas->height <= 0) return;
    const LabelDrawing label{
        Atlas(*item.glyphAtlas),
        item.spriteAtlas.empty() ? kNoTexture : textures_.SpriteTexture(item.spriteAtlas), Placed(item.clip)};
    const auto tint = [groupAlpha](engine::Color32 color) {
        return groupAlpha == 1.0f ? color : WithAlpha(color, groupAlpha);
    };
    // The outline first: every font glyph stamped around its place in the outline colour (its alpha times
    // the glyph's), so no stamp covers a neighbour's face.
    const float placementScale = placement_ ? placement_->scale.x : 1.0f;
    // Outline offsets count output pixels, while glyph corners are scaled by the placement and the
    // output scale afterwards. With an output scale of 2 and a placement of 0.5 the factor is 1:
    // an offset of 3 moves a corner 3 units, which ends as 1.5 screen pixels or 3 output pixels.
    const float outputPerScreen = outputScale_ * placementScale;
    if (const int outline = OutlinePixels(item, outputPerScreen); outline > 0 && outputPerScreen > 0) {
        for (const engine::Vector2 offset : OutlineOffsets(outline)) {
            for (size_t index = 0; index < glyphs.size(); ++index) {
                const engine::UiGlyphQuad& glyph = glyphs[index];
                if (glyph.isSprite) continue;
                const auto ink = [&](engine::Color32 corner) {
                    engine::Color32 color = item.outlineColor;
                    color.a = static_cast<uint8_t>((unsigned{color.a} * corner.a + 127u) / 255u);
                    return tint(color);
                };
                AddGlyph(
                    item, index, label,
                    {ink(glyph.colors[0]), ink(glyph.colors[1]), ink(glyph.colors[2]), ink(glyph.colors[3])},
                    offset / outputPerScreen, list);
            }
        }
    }
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const engine::UiGlyphQuad& glyph = glyphs[index];
        AddGlyph(item, index, label,
                 {tint(glyph.colors[0]), tint(glyph.colors[1]), tint(glyph.colors[2]), tint(glyph.colors[3])},
                 {0.0f, 0.0f}, list);
    }
}

// Draws from one of three sources: the font's sheet where the glyph has a placement, the sprite
// picture, or the label's atlas. DrawSheetGlyphs must have run on the same rebuilt state, or the
// index into sheetPlacements_ would not match.
void UiExtractor::AddGlyph(const engine::UiDrawItem& item, size_t index, const LabelDrawing& label,
                           const std::array<engine::Color32, 4>& colors, engine::Vector2 offset,
                           DrawList& list) {
    const engine::UiGlyphQuad& glyph = state_.GlyphsOf(item)[index];
    if (const std::optional<SheetPlacement>& at = sheetPlacements_[item.firstGlyph + index]) {
        list.SetState(kUiKey, Atlas(item.font->atlas(at->pixelSize)), label.clip);
        // A copy is moved, as the stored placement serves each outline stamp and then the face.
        SheetPlacement moved = *at;
        moved.pen += offset;
        AddSheetGlyph(glyph, moved, *item.font, colors, list);
        return;
    }
    engine::Vector2 size{static_cast<float>(item.glyphAtlas->width),
                         static_cast<float>(item.glyphAtlas->height)};
    TextureId texture = label.atlas;
    engine::UiGlyphQuad drawn = glyph;
    if (glyph.isSprite) {
        const Texture* picture = textures_.Find(label.sprites);
        // Without a picture there is no size to divide by, so the sprite is left out.
        if (picture == nullptr) return;
        texture = label.sprites;
        size = {static_cast<float>(picture->image.width), static_cast<float>(picture->image.height)};
    } else if (item.font != nullptr && glyph.codepoint != 0) {
        drawn = Unpadded(glyph, item.font->Glyph(glyph.codepoint));
    }
    for (engine::Vector2& corner : drawn.corners) corner += offset;
    const engine::Vector2 low = drawn.atlasMin / size;
    const engine::Vector2 high = drawn.atlasMax / size;
    list.SetState(kUiKey, texture, label.clip);
    list.AddQuad({drawn.corners[0], colors[0], {low.x, high.y}}, {drawn.corners[1], colors[1], low},
                 {drawn.corners[2], colors[2], {high.x, low.y}}, {drawn.corners[3], colors[3], high});
}

// Works back from the laid-out quad to the pixel size and pen behind it. It reads placement_,
// which must already be set for the item.
std::optional<UiExtractor::SheetPlacement> UiExtractor::SheetPlacementOf(const engine::UiGlyphQuad& glyph,
                                                                         engine::Font& font) const {
    if (glyph.isSprite || glyph.codepoint == 0 || placement_ || !(outputScale_ > 0)) return std::nullopt;
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = glyph.corners;
    constexpr float kFlat = 1e-3f;
    if (std::abs(topLeft.x - bottomLeft.x) > kFlat || std::abs(topRight.x - bottomRight.x) > kFlat ||
        std::abs(topLeft.y - topRight.y) > kFlat || std::abs(bottomLeft.y - bottomRight.y) > kFlat)
        return std::nullopt;
    const engine::Vector2 atlasSize = glyph.atlasMax - glyph.atlasMin;
    if (!(atlasSize.x > 0) || !(atlasSize.y > 0)) return std::nullopt;
    // Screen pixels per atlas pixel along the atlas's columns and down its rows.
    const float across = (topRight.x - topLeft.x) / atlasSize.x;
    // Negative where the quad's bottom has the smaller y, positive where it has the larger. Its
    // size may differ from across by one percent.
    const float down = (bottomLeft.y - topLeft.y) / atlasSize.y;
    if (!(across > 0) || std::abs(std::abs(down) - across) > across * 0.01f) return std::nullopt;

    // The layout glyph the quad was cut from tells its atlas pixels per unit of font size.
    const engine::FontGlyph& laidOut = font.Glyph(glyph.codepoint);
    const float boxWidth = laidOut.boxMax.x - laidOut.boxMin.x;
    if (!laidOut.hasInk || !(boxWidth > 0)) return std::nullopt;
    const float atlasPerSize = (laidOut.atlasMax.x - laidOut.atlasMin.x) / boxWidth;
    // A box 0.5 wide filling 16 atlas pixels has 32 per unit of size; at 0.75 screen pixels each
    // and an output scale of 2, the pixel size is 48.
    const auto pixelSize = static_cast<int>(std::lround(atlasPerSize * across * outputScale_));
    if (!engine::Font::HasSheet(pixelSize)) return std::nullopt;

    // Steps from the ink's top-left corner to the pen on the baseline. With atlasMin (100, 40),
    // boxMin.x 0.0625, boxMax.y 0.75 and 32 pixels per unit, the pen is at (98, 64).
    const engine::Vector2 penInAtlas{laidOut.atlasMin.x - laidOut.boxMin.x * atlasPerSize,
                                     laidOut.atlasMin.y + laidOut.boxMax.y * atlasPerSize};
    // Measured from the quad's atlasMin, not the ink's, so padding around the glyph cancels out.
    const engine::Vector2 pen{topLeft.x + (penInAtlas.x - glyph.atlasMin.x) * across,
                              topLeft.y + (penInAtlas.y - glyph.atlasMin.y) * down};
    // Snaps the pen to whole output pixels: 10.3 at a scale of 2 is 20.6, rounded to 21 and stored
    // as 10.5.
    return SheetPlacement{
        pixelSize,
        engine::Vector2{std::round(pen.x * outputScale_), std::round(pen.y * outputScale_)} / outputScale_,
        down > 0 ? 1.0f : -1.0f};
}

void UiExtractor::DrawSheetGlyphs() {
    sheetPlacements_.clear();
    for (const engine::UiDrawItem& item : state_.items()) {
        if (item.glyphAtlas == nullptr) continue;
        // Comes before the font check because AddGlyph looks up entries for labels without a font
        // too. It relies on glyph ranges ascending from item to item: a lower range later on would
        // cut off earlier entries.
        sheetPlacements_.resize(item.firstGlyph + item.glyphCount);
        if (item.font == nullptr) continue;
        placement_ = PlacementOf(item);
        const std::span<const engine::UiGlyphQuad> glyphs = state_.GlyphsOf(item);
        for (size_t index = 0; index < glyphs.size(); ++index) {
            std::optional<SheetPlacement>& at = sheetPlacements_[item.firstGlyph + index];
            at = SheetPlacementOf(glyphs[index], *item.font);
            // The result is dropped, as the call is made to get the glyph into the sheet. Texture
            // coordinates are divided by the sheet's size, so growth after the first quad would
            // leave them pointing elsewhere.
            if (at) item.font->Glyph(glyphs[index].codepoint, at->pixelSize);
        }
    }
    placement_.reset();
}

// Only the character is taken from the laid-out quad. Edges are rounded to whole output pixels
// from the pen: 0.0625 at size 48 is 3 output pixels, or 1.5 screen pixels at a scale of 2.
void UiExtractor::AddSheetGlyph(const engine::UiGlyphQuad& glyph, const SheetPlacement& at,
                                engine::Font& font, const std::array<engine::Color32, 4>& colors,
                                DrawList& list) {
    const engine::FontGlyph& drawn = font.Glyph(glyph.codepoint, at.pixelSize);
    if (!drawn.hasInk) return;
    const engine::GlyphAtlas& sheet = font.atlas(at.pixelSize);
    const auto pixels = static_cast<float>(at.pixelSize);
    // Whole output pixels from the pen, upwards from the baseline.
    const auto offset = [&](float boxUnits) { return std::round(boxUnits * pixels) / outputScale_; };
    const float left = at.pen.x + offset(drawn.boxMin.x);
    const float right = at.pen.x + offset(drawn.boxMax.x);
    const float top = at.pen.y - at.down * offset(drawn.boxMax.y);
    const float bottom = at.pen.y - at.down * offset(drawn.boxMin.y);
    const engine::Vector2 size{static_cast<float>(sheet.width), static_cast<float>(sheet.height)};
    const engine::Vector2 low = drawn.atlasMin / size;
    const engine::Vector2 high = drawn.atlasMax / size;
    list.AddQuad({{left, bottom}, colors[0], {low.x, high.y}}, {{left, top}, colors[1], low},
                 {{right, top}, colors[2], {high.x, low.y}}, {{right, bottom}, colors[3], high});
}

// An empty name, or one found in neither store, yields no texture and a white tint, so the item's
// own colour shows as it is.
UiExtractor::SpriteWindow UiExtractor::WindowOf(std::string_view sprite) {
    SpriteWindow window;
    if (sprite.empty()) return window;
    window.texture = textures_.SpriteTexture(sprite);
    if (window.texture != kNoTexture) return window;
    if (const IconFrame* icon = icons_.Find(sprite)) {
        window = {icon->texture, icon->iconMin, icon->iconMax, icon->tint};
    } else {
        icons_.WarnMissing(sprite);
    }
    return window;
}

void UiExtractor::AddImage(const engine::UiDrawItem& item, float groupAlpha, DrawList& list) {
    std::string_view sprite = item.sprite;
    // Declared at this level because sprite may become a view into it, which WindowOf reads
    // further down.
    std::optional<std::string> preview;
    if (dynamic_cast<const engine::RawImage*>(item.graphic) != nullptr) preview = PreviewArtOf(item.sprite);
    if (preview) {
        // A preview camera's picture: what it looks at, or nothing while it is off.
        if (preview->empty()) return;
        sprite = *preview;
    }
    const SpriteWindow window = WindowOf(sprite);
    // The item's colour already includes the group alpha. AddMesh receives groupAlpha as well,
    // because mesh vertices bring colours of their own.
    const engine::Color32 tint = MultiplyColor(engine::Color32::From(item.color), window.tint);
    const bool filled = item.imageType == engine::ImageType::Filled ||
                        (item.imageType == engine::ImageType::Sliced && item.fillAmount < 1.0f);
    if (filled) {
        AddFill(item, window, tint, list);
    } else {
        AddMesh(item, window, tint, groupAlpha, list);
    }
}

void UiExtractor::AddMesh(const engine::UiDrawItem& item, const SpriteWindow& window, engine::Color32 tint,
                          float groupAlpha, DrawList& list) {
    list.SetState(kUiKey, window.texture, Placed(item.clip));
    const engine::RectTransform* rect = item.graphic->rectTransform();
    const engine::Rect area = rect != nullptr ? rect->rect() : engine::Rect{};
    // The mesh path divides by the rectangle's width and height, so a rectangle without area falls
    // back to one quad.
    if (item.mesh.empty() || !(area.width > 0) || !(area.height > 0)) {
        list.AddQuad({item.corners[0], tint, window.Map({0, 1})}, {item.corners[1], tint, window.Map({0, 0})},
                     {item.corners[2], tint, window.Map({1, 0})},
                     {item.corners[3], tint, window.Map({1, 1})});
        return;
    }
    // The mesh after its modifiers, in the rectangle's space: mapped through the drawn corners.
    const uint32_t first = static_cast<uint32_t>(list.vertices().size());
    for (const engine::UiVertex& vertex : item.mesh) {
        // With the rectangle starting at x = -50 and 100 wide, a vertex at 25 is 0.75 across.
        // Vertices pushed past the edges give values outside 0..1, which Across extends beyond the
        // corners.
        const engine::Vector2 across{(vertex.position.x - area.x) / area.width,
                                     (vertex.position.y - area.y) / area.height};
        list.AddVertex({Across(item.corners, across),
                        MultiplyColor(WithAlpha(vertex.color, groupAlpha), window.tint),
                        window.Map({vertex.uv0.x, 1.0f - vertex.uv0.y})});
    }
    for (uint32_t i = 0; i + 2 < item.mesh.size(); i += 3)
        list.AddTriangle(first + i, first + i + 1, first + i + 2);
}

void UiExtractor::AddFill(const engine::UiDrawItem& item, const SpriteWindow& window, engine::Color32 tint,
                          DrawList& list) {
    std::array<engine::Vector2, 8> polygon;
    const size_t count =
        FillPolygon(item.fillMethod, item.fillOrigin, item.fillClockwise, item.fillAmount, polygon);
    if (count < 3) return;
    list.SetState(kUiKey, window.texture, Placed(item.clip));
    const uint32_t first = static_cast<uint32_t>(list.vertices().size());
    // Position and texture coordinate come from the same point, so a partial fill uncovers the
    // picture instead of squeezing it.
    for (size_t i = 0; i < count; ++i)
        list.AddVertex(
            {Across(item.corners, polygon[i]), tint, window.Map({polygon[i].x, 1.0f - polygon[i].y})});
    // The fan turns around polygon[0], the centre of a sector, so a sweep beyond 180 degrees is
    // covered without overlap. Five points give three triangles.
    for (uint32_t i = 1; i + 1 < count; ++i) list.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace frontend
