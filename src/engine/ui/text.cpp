#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_state.h"

namespace engine {

const std::shared_ptr<Font>& Text::font() const {
    return font_ ? font_ : Font::Default();
}

const LabelLayout& Text::layout() const {
    const RectTransform* rect = rectTransform();
    return LayoutFor(rect != nullptr ? rect->rect().size() : Vector2{0.0f});
}

const LabelLayout& Text::LayoutFor(Vector2 boxSize) const {
    Font* drawingFont = font().get();
    const LabelLayoutSettings& was = laidOutFor_.settings;
    const bool unchanged = laidOutFor_.font == drawingFont && was.fontSize == fontSize_ &&
                           was.alignment == alignment_ && was.wrap == wrap_ && was.boxSize == boxSize &&
                           laidOutFor_.text == text_;
    if (unchanged) return layout_;
    laidOutFor_ = {text_, {fontSize_, alignment_, wrap_, boxSize}, drawingFont};
    layout_ = drawingFont != nullptr ? LayOutLabel(*drawingFont, text_, laidOutFor_.settings) : LabelLayout{};
    return layout_;
}

const Material* Text::material() const {
    if (const Material* own = Graphic::material()) return own;
    const Font* drawingFont = font().get();
    return drawingFont != nullptr ? drawingFont->material().get() : nullptr;
}

void Text::WriteDrawing(UiDrawWriter& writer) const {
    if (!writer.WantsGlyphs() || font() == nullptr) return;
    writer.item().glyphAtlas = &font()->atlas();
    // Laid out in the rectangle, placed from its bottom-left.
    const Rect& local = writer.placement().local;
    const Vector2 offset = local.min();
    for (const LabelGlyph& glyph : LayoutFor(local.size()).glyphs)
        writer.AddGlyph(offset + glyph.min, offset + glyph.max, glyph.atlasMin, glyph.atlasMax);
}

}  // namespace engine
