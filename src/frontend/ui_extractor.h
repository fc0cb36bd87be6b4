#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/ui_draw_state.h"
#include "frontend/draw_list.h"
#include "frontend/icon_atlas.h"
#include "frontend/texture_store.h"

namespace engine {
class Canvas;
class Font;
class Graphic;
class Transform;
}  // namespace engine

namespace frontend {

// Adds what the UI shows, in the draw state's order (canvases by sorting order, then hierarchy): images
// as their sprite's picture, else its icon art (tinted by the art and the image's colour), else a plain
// rectangle of the image's colour (the sprite has no art: logged once), whole, sliced or filled; no name
// is ever drawn; labels as glyph quads from their font's atlas, over their outline (the glyphs stamped
// around their places in its colour); masks as clip rectangles; canvas-group alpha multiplied in; a canvas
// rendered through a camera into that camera's pixel rectangle. It only reads the UI. Main thread only.
class UiExtractor {
public:
    // The textures and icons must outlive the extractor.
    UiExtractor(TextureStore& textures, IconAtlas& icons) : textures_(textures), icons_(icons) {}

    void Extract(DrawList& list);
    // The back end's output pixels per screen pixel, for drawing upright text on whole output pixels.
    void SetOutputScale(float outputPixelsPerScreenPixel) { outputScale_ = outputPixelsPerScreenPixel; }

private:
    // A label's outline (its glyphs stamped around their places in the outline colour), then its glyphs.
    void AddGlyphs(const engine::UiDrawItem& item, float groupAlpha, DrawList& list);
    // The textures and clip all glyphs of one label draw with.
    struct LabelDrawing {
        TextureId atlas = kNoTexture;
        TextureId sprites = kNoTexture;
        std::optional<engine::Rect> clip;
    };
    // The item's glyph at index in those colours, moved by offset (screen pixels).
    void AddGlyph(const engine::UiDrawItem& item, size_t index, const LabelDrawing& label,
                  const std::array<engine::Color32, 4>& colors, engine::Vector2 offset, DrawList& list);
    // An upright font glyph drawn from the sheet of its whole output pixel size: that size, its pen on a
    // whole output pixel (screen pixels) and the screen's direction of the atlas's rows (+1 or -1). None
    // for a sprite, a turned, bent or unevenly scaled quad, a size without a sheet, or a canvas drawn
    // through a camera.
    struct SheetPlacement {
        int pixelSize = 0;
        engine::Vector2 pen{0.0f};
        float down = 1.0f;
    };
    std::optional<SheetPlacement> SheetPlacementOf(const engine::UiGlyphQuad& glyph,
                                                   engine::Font& font) const;
    // Places every glyph of the frame (sheetPlacements_) and draws the sheet glyphs it needs before any
    // quad is added, so no sheet grows under them.
    void DrawSheetGlyphs();
    void AddSheetGlyph(const engine::UiGlyphQuad& glyph, const SheetPlacement& at, engine::Font& font,
                       const std::array<engine::Color32, 4>& colors, DrawList& list);
    void AddImage(const engine::UiDrawItem& item, float groupAlpha, DrawList& list);
    // The part of a texture a sprite covers (texture coordinates, rows from the top).
    struct SpriteWindow {
        TextureId texture = kNoTexture;
        engine::Vector2 min{0.0f};
        engine::Vector2 max{1.0f};
        engine::Color32 tint{255, 255, 255, 255};
        engine::Vector2 Map(engine::Vector2 uv) const { return min + uv * (max - min); }
    };
    // The sprite's own picture, else its icon, else no texture.
    SpriteWindow WindowOf(std::string_view sprite);
    void AddMesh(const engine::UiDrawItem& item, const SpriteWindow& window, engine::Color32 tint,
                 float groupAlpha, DrawList& list);
    void AddFill(const engine::UiDrawItem& item, const SpriteWindow& window, engine::Color32 tint,
                 DrawList& list);
    TextureId Atlas(const engine::GlyphAtlas& atlas);
    // A clip rectangle of the item's canvas where it shows on screen.
    std::optional<engine::Rect> Placed(const std::optional<engine::Rect>& clip) const;

    // How the current item's canvas reaches the screen: scaled and moved into its camera's pixel rectangle.
    struct CanvasPlacement {
        engine::Vector2 scale{1.0f};
        engine::Vector2 offset{0.0f};
    };
    std::optional<CanvasPlacement> PlacementOf(const engine::UiDrawItem& item);
    // The canvas nearest above the graphic (its own object's first); siblings share their parent's answer.
    const engine::Canvas* CanvasOf(const engine::Graphic& graphic);

    TextureStore& textures_;
    IconAtlas& icons_;
    engine::UiDrawState state_;
    // The atlases this frame's glyphs came from, refreshed in the store once every glyph is drawn.
    std::vector<const engine::GlyphAtlas*> atlases_;
    std::optional<CanvasPlacement> placement_;
    // By the draw state's glyph index: where each glyph of this frame comes from a sheet; kept across
    // frames so a steady one allocates nothing.
    std::vector<std::optional<SheetPlacement>> sheetPlacements_;
    float outputScale_ = 1.0f;
    // The parent CanvasOf last looked up from, and what it found, for this frame.
    const engine::Transform* canvasParent_ = nullptr;
    const engine::Canvas* parentCanvas_ = nullptr;
};

// Where the part of the rectangle (0..1 across it, from its bottom-left corner) shows for a Filled image:
// a convex polygon in that space, or none for nothing. Follows the method, origin, direction and amount
// the image carries.
size_t FillPolygon(engine::FillMethod method, int origin, bool clockwise, float amount,
                   std::array<engine::Vector2, 8>& polygon);

}  // namespace frontend
