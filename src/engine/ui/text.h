#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/color32.h"
#include "engine/signal.h"
#include "engine/text/font.h"
#include "engine/text/label_layout.h"
#include "engine/text/text_sprite_asset.h"
#include "engine/ui/graphic.h"

namespace engine {

class Material;
class Text;

// Bit flags of a label's font style. A bold label without a font of its own draws in the default bold
// font; the other flags are kept for the views and copies that mirror a label, drawn upright and regular.
enum class FontStyles : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};

// What a label does with text that does not fit its rectangle. Kept for the copies that mirror a label;
// text is always drawn whole (Overflow).
enum class TextOverflowModes { Overflow, Ellipsis, Masking, Truncate, ScrollRect, Page, Linked };

// Rewrites a label's text into what is laid out (markup added) each time the label lays out; the text
// the label holds stays as it was set.
class TextPreprocessor {
public:
    virtual ~TextPreprocessor() = default;
    virtual std::string PreprocessText(const std::string& text) = 0;
};

// The vertices of one material of a label: four a glyph quad, in the order bottom-left, top-left,
// top-right, bottom-right, in the rectangle's space (origin at the pivot). uv0 are atlas pixels (rows
// from the top). Pre-render handlers may move and recolour them; the counts stay.
struct TextSubMesh {
    std::vector<Vector3> vertices;
    std::vector<Color32> colors;
    std::vector<Vector2> uv0;
};

// A label: rich text laid out in its rectangle in one font. Without a font set it uses Font::Default(),
// or Font::DefaultBold() when bold; with no font at all it draws nothing (the missing font is logged).
// Sub-mesh 0 holds the font's glyphs, sub-mesh 1 the inline sprites. Main thread only.
class Text final : public Graphic {
public:
    Text();
    // A copy shares no preprocessor or pre-render handler connection with the source; it draws with a copy
    // of the source's material instance when there is one (an outline set on a template stays on its
    // copies), else with the source's shared material.
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void SetText(std::string text) { SetSizing(text_, std::move(text)); }
    // Copies the characters into the text's own storage: no new string while it has the room.
    void SetCharacters(std::string_view chars) {
        if (text_ == chars) return;
        text_.assign(chars);
        MarkLayoutDirty();
    }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { SetSizing(fontSize_, size > 0 ? size : fontSize_); }
    // With auto-sizing the label takes the largest size in [fontSizeMin, fontSizeMax] whose text fits its
    // rectangle (the smallest when none does) and fontSize is ignored.
    bool enableAutoSizing() const { return autoSizing_; }
    void SetEnableAutoSizing(bool on) { SetSizing(autoSizing_, on); }
    float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float size) { SetSizing(fontSizeMin_, size); }
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float size) { SetSizing(fontSizeMax_, size); }
    // The size laid out: fontSize, or the auto size.
    float drawnFontSize() const;
    FontStyles fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyles style) { SetSizing(fontStyle_, style); }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { SetSizing(wrap_, wrap); }
    // Spacings in hundredths of an em, as LabelLayoutSettings.
    float characterSpacing() const { return characterSpacing_; }
    void SetCharacterSpacing(float value) { SetSizing(characterSpacing_, value); }
    float wordSpacing() const { return wordSpacing_; }
    void SetWordSpacing(float value) { SetSizing(wordSpacing_, value); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value) { SetSizing(lineSpacing_, value); }
    float paragraphSpacing() const { return paragraphSpacing_; }
    void SetParagraphSpacing(float value) { SetSizing(paragraphSpacing_, value); }
    TextOverflowModes overflowMode() const { return overflow_; }
    void SetOverflowMode(TextOverflowModes mode) { overflow_ = mode; }
    // Markup is read only with richText on.
    bool richText() const { return richText_; }
    void SetRichText(bool on) { SetSizing(richText_, on); }
    // "\n" written as two characters breaks the line.
    bool parseCtrlCharacters() const { return parseEscapes_; }
    void SetParseCtrlCharacters(bool on) { SetSizing(parseEscapes_, on); }
    bool enableKerning() const { return kerning_; }
    void SetEnableKerning(bool on) { SetSizing(kerning_, on); }
    // Glyph quads grow by one more pixel on each side.
    bool extraPadding() const { return extraPadding_; }
    void SetExtraPadding(bool on) { extraPadding_ = on; }
    bool isOrthographic() const { return orthographic_; }
    void SetIsOrthographic(bool on) { orthographic_ = on; }
    // Left, top, right, bottom: the layout box is the rectangle less these.
    Vector4 margin() const { return margin_; }
    void SetMargin(Vector4 margin) { SetSizing(margin_, margin); }
    // The font set, else the default one; may be nullptr.
    const std::shared_ptr<Font>& font() const;
    void SetFont(std::shared_ptr<Font> font) { SetSizing(font_, std::move(font)); }
    // The atlas of inline sprites; none draws no sprite.
    const std::shared_ptr<const TextSpriteAsset>& spriteAsset() const { return spriteAsset_; }
    void SetSpriteAsset(std::shared_ptr<const TextSpriteAsset> asset) {
        SetSizing(spriteAsset_, std::move(asset));
    }

    // The material shared with every label of its font (or the one set); nullptr without a font.
    const std::shared_ptr<const Material>& fontSharedMaterial() const;
    void SetFontSharedMaterial(std::shared_ptr<const Material> material);
    // This label's own copy of its shared material, made on first use and drawn from then on; changes to
    // it reach no other label. nullptr without a font.
    const std::shared_ptr<Material>& fontMaterial();

    std::shared_ptr<TextPreprocessor> textPreprocessor() const { return preprocessor_; }
    // Lays out again with the new preprocessor.
    void SetTextPreprocessor(std::shared_ptr<TextPreprocessor> preprocessor) {
        preprocessor_ = std::move(preprocessor);
        MarkChanged();
        MarkLayoutDirty();
    }

    // Raised after every mesh rebuild, before the draw state reads the label: handlers may rewrite
    // subMeshes() in place.
    Signal<Text&> onPreRender{"Label pre-render handler"};

    // Lays out and rebuilds the mesh before the next drawing even when nothing it reads changed.
    void MarkChanged() {
        changed_ = true;
        laidOut_ = false;
    }
    // Lays out now when anything changed and rebuilds the mesh (raising onPreRender).
    void ForceMeshUpdate();
    std::vector<TextSubMesh>& subMeshes() { return subMeshes_; }
    const std::vector<TextSubMesh>& subMeshes() const { return subMeshes_; }
    // Padding the glyph quads grow by, in pixels at the drawn size: from the material's outline and
    // underlay, recomputed whenever the material changes.
    float meshPadding() const { return meshPadding_; }

    // The lines and glyphs for the current text (preprocessed, markup read), settings and rectangle size,
    // in the rectangle's space with the origin at its bottom-left; laid out again only when one changed.
    const LabelLayout& layout() const;
    // The size the text wants: its widest line unwrapped by the rectangle, the height of its lines.
    Vector2 preferredSize() const { return layout().preferredSize; }
    // The box around the glyphs and sprites, in the rectangle's space (origin at the pivot); empty at the
    // rectangle's centre without any.
    Bounds textBounds() const;
    // Glyphs, spaces and sprites laid out (markup not counted).
    int characterCount() const;

    // The per-label instance when made, else the shared material or the one set.
    const Material* material() const override;
    void PrepareDrawing(const UiModifiers& modifiers, const Rect& area) override;
    void WriteDrawing(UiDrawWriter& writer) const override;

protected:
    // Labels draw their glyphs, not the rectangle.
    void PopulateMesh(std::vector<UiVertex>& /*triangles*/) const override {}

private:
    // Stores a setting the preferred size depends on; a change marks the layout placing this label.
    template <class T>
    void SetSizing(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkLayoutDirty();
    }
    void MarkLayoutDirty();

    // Everything a layout is made from.
    struct LayoutKey {
        std::string text;
        LabelLayoutSettings settings;
        Vector2 origin{0.0f};
        const Font* font = nullptr;
        bool richText = true;
        bool parseEscapes = false;
        bool autoSizing = false;
        float sizeMin = 0;
        float sizeMax = 0;
        Vector4 margin{0.0f};
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    LayoutKey CurrentKey() const;
    const LabelLayout& LayOut() const;
    void BuildMesh();
    float MaterialPadding() const;

    std::string text_;
    float fontSize_ = 36.0f;
    bool autoSizing_ = false;
    float fontSizeMin_ = 18.0f;
    float fontSizeMax_ = 72.0f;
    FontStyles fontStyle_ = FontStyles::Normal;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wrap_ = true;
    float characterSpacing_ = 0;
    float wordSpacing_ = 0;
    float lineSpacing_ = 0;
    float paragraphSpacing_ = 0;
    TextOverflowModes overflow_ = TextOverflowModes::Overflow;
    bool richText_ = true;
    bool parseEscapes_ = true;
    bool kerning_ = true;
    bool extraPadding_ = false;
    bool orthographic_ = false;
    Vector4 margin_{0.0f};
    std::shared_ptr<Font> font_;
    std::shared_ptr<const TextSpriteAsset> spriteAsset_;
    std::shared_ptr<const Material> sharedMaterial_;
    std::shared_ptr<Material> materialInstance_;
    std::shared_ptr<TextPreprocessor> preprocessor_;

    bool changed_ = true;
    // What the mesh was built from.
    LayoutKey meshKey_;
    Vector4 meshColor_{-1.0f};
    const Material* meshMaterial_ = nullptr;
    uint64_t meshMaterialVersion_ = 0;
    float meshPadding_ = 0;
    std::vector<TextSubMesh> subMeshes_;

    mutable LayoutKey laidOutFor_;
    mutable bool laidOut_ = false;
    mutable std::vector<RichElement> elements_;
    mutable float drawnSize_ = 36.0f;
    mutable LabelLayout layout_;
};

}  // namespace engine
