#pragma once

#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/text/label_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// A label: text laid out in its rectangle in one font and size. Without a font set it uses
// Font::Default(); with no font at all it draws nothing (the missing font is logged).
class Text final : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : fontSize_; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // The font set, else the default one; may be nullptr.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font) { font_ = std::move(font); }

    // The lines and glyphs for the current text, settings and rectangle size, in the rectangle's space
    // with the origin at its bottom-left; laid out again only when one of them changed.
    const LabelLayout& layout() const;
    // The size the text wants: its widest line unwrapped by the rectangle, the height of its lines.
    Vector2 preferredSize() const { return layout().preferredSize; }

    // The font's material unless one was set.
    const Material* material() const override;
    void WriteDrawing(UiDrawWriter& writer) const override;

private:
    const LabelLayout& LayoutFor(Vector2 boxSize) const;

    // What layout_ was made from.
    struct LayoutKey {
        std::string text;
        LabelLayoutSettings settings;
        const Font* font = nullptr;
    };

    std::string text_;
    float fontSize_ = 36.0f;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrap_ = true;
    std::shared_ptr<Font> font_;
    mutable LayoutKey laidOutFor_;
    mutable LabelLayout layout_;
};

}  // namespace engine
