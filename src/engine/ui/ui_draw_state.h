#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/fx/color32.h"
#include "engine/platform/math.h"
#include "engine/ui/image_fill.h"
#include "engine/ui/rect_placement.h"
#include "engine/ui/ui_mesh_modifier.h"

namespace engine {

class Font;
class Graphic;
class Material;
class Scene;
struct GlyphAtlas;

// A glyph of a label on screen; its atlas rectangle is in the pixels of its font's atlas (rows from the
// top, atlasMin at corners[1], the top-left), or of the label's sprite atlas for an inline sprite. The
// corners may be bent (a curved label); colors are those of the corners, in the same order.
struct UiGlyphQuad {
    ScreenCorners corners;
    Vector2 atlasMin{0.0f};
    Vector2 atlasMax{0.0f};
    std::array<Color32, 4> colors;
    bool isSprite = false;
    // The font glyph's codepoint; 0 when unknown (a sprite, or a mesh its modifiers re-cut).
    char32_t codepoint = 0;
};

// One visible graphic as it is drawn.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    ScreenCorners corners;
    // The graphic's colour with its alpha times the alphas of the canvas groups above it.
    Vector4 color{1.0f};
    // The image's sprite (empty for none), valid while the graphic is unchanged.
    std::string_view sprite;
    // How the sprite covers the corners; the fill fields count for Filled, and for a Sliced item whose
    // fillAmount is below 1 (its fill is Horizontal or Vertical).
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    // The rectangle outside which nothing of it shows; none when unclipped.
    std::optional<Rect> clip;
    // nullptr: the front end's default UI material. After the graphic's material modifiers.
    const Material* material = nullptr;
    // The graphic's triangle list after its mesh modifiers, in its rectangle space (origin at the pivot);
    // valid while the graphic is unchanged. Empty for labels (their glyphs) and in hit-test captures.
    std::span<const UiVertex> mesh;
    // A raycast target with every canvas group above letting raycasts through.
    bool raycastable = false;
    // A label's glyphs (UiDrawState::GlyphsOf) and the atlas their rectangles point into.
    uint32_t firstGlyph = 0;
    uint32_t glyphCount = 0;
    const GlyphAtlas* glyphAtlas = nullptr;
    // The font the glyph atlas is of, for drawing its glyphs at other sizes.
    Font* font = nullptr;
    // The texture of the label's inline sprites (empty for none), valid while the graphic is unchanged.
    std::string_view spriteAtlas;
    // A label's outline around its font glyphs, in its rectangle's units (0: none), and its colour.
    float outlineWidth = 0.0f;
    Color32 outlineColor;
};

// What the UI of the current world shows, in drawing order: canvases by rising sorting order, and inside
// one order by hierarchy (a parent before its children, earlier siblings and scenes first). Only active
// objects under enabled canvases, with enabled graphics and a RectTransform, are in it. Hit tests walk it
// backwards; a window front end draws it forwards and reads nothing else of the UI.
// A snapshot: its pointers are valid until the hierarchy changes, so read it at once. Main thread only.
class UiDrawState {
public:
    enum class Detail {
        Full,
        // Without the glyphs of labels.
        HitTestOnly,
    };

    // Pending layout rebuilds run first.
    static UiDrawState Capture(Detail detail = Detail::Full);
    // Captures again into the storage already held.
    void Rebuild(Detail detail = Detail::Full);

    std::span<const UiDrawItem> items() const { return items_; }
    std::span<const UiGlyphQuad> GlyphsOf(const UiDrawItem& item) const {
        return std::span<const UiGlyphQuad>(glyphs_).subspan(item.firstGlyph, item.glyphCount);
    }
    // The item of a graphic, or nullptr when it is not drawn.
    const UiDrawItem* Find(const Graphic* graphic) const;
    // The raycastable items whose corners, and clip when clipped, hold the point; top-most first.
    std::vector<const UiDrawItem*> HitsAt(Vector2 screenPoint) const;

private:
    friend class UiDrawWriter;
    class Builder;

    std::vector<UiDrawItem> items_;
    std::vector<UiGlyphQuad> glyphs_;
    // Scratch of Rebuild, kept so a steady frame allocates nothing: the scenes, and one object's graphics
    // and modifiers at a time.
    std::vector<Scene*> scenes_;
    std::vector<Graphic*> graphics_;
    UiModifiers modifiers_;
};

// Lets a graphic add what only its kind knows to its draw item (sprite, fill, material, glyphs).
class UiDrawWriter {
public:
    UiDrawWriter(UiDrawItem& item, const RectPlacement& placement, std::vector<UiGlyphQuad>* glyphs)
        : item_(item), placement_(placement), glyphs_(glyphs) {}

    UiDrawItem& item() { return item_; }
    const RectPlacement& placement() const { return placement_; }
    // False when the state is captured for hit tests only.
    bool WantsGlyphs() const { return glyphs_ != nullptr; }
    // A glyph quad whose corners (bottom-left, top-left, top-right, bottom-right) are in the graphic's
    // own rectangle space (origin at the pivot).
    void AddGlyphQuad(const std::array<Vector2, 4>& corners, Vector2 atlasMin, Vector2 atlasMax,
                      const std::array<Color32, 4>& colors, bool isSprite, char32_t codepoint = 0);

private:
    UiDrawItem& item_;
    const RectPlacement& placement_;
    std::vector<UiGlyphQuad>* glyphs_;
};

}  // namespace engine
