/*
 * Turns a string into laid-out glyphs and then into quads, redoing each stage only when its inputs
 * changed. layout() compares a LayoutKey of the current settings with the one last laid out, and
 * fills layout_, elements_ and drawnSize_ together. PrepareDrawing compares that key, the colour
 * and the material with what the mesh was built from and calls ForceMeshUpdate on a difference.
 * WriteDrawing reads the stored layout and mesh without refreshing them, so PrepareDrawing has to
 * come first.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/fx/material.h"
#include "engine/text/color_gradient.h"
#include "engine/text/font_material.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_state.h"

namespace engine {

namespace {

// Steps of the auto-size search: the size is found to within (max - min) / 2^steps.
constexpr int kAutoSizeSteps = 12;

// Height is tested for the whole label but width line by line, so one line that is too long is
// enough to fail.
bool Fits(const LabelLayout& layout, Vector2 box) {
    if (layout.preferredSize.y > box.y) return false;
    return std::all_of(layout.lines.begin(), layout.lines.end(),
                       [&](const LabelLine& line) { return line.width <= box.x; });
}

}  // namespace

Text::Text() = default;

void Text::MarkLayoutDirty() {
    // Setters may run before the component sits on an object; there is no rectangle to mark then.
    if (gameObject() == nullptr) return;
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// The material instance is copied deeply, so changing the copy's material leaves the source alone,
// while font, sprite asset and shared material stay shared. Layout and mesh caches are left out,
// and the copy builds its own. A new setting has to be added to this list, or copies lose it.
Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      autoSizing_(other.autoSizing_),
      fontSizeMin_(other.fontSizeMin_),
      fontSizeMax_(other.fontSizeMax_),
      fontStyle_(other.fontStyle_),
      alignment_(other.alignment_),
      wrap_(other.wrap_),
      characterSpacing_(other.characterSpacing_),
      wordSpacing_(other.wordSpacing_),
      lineSpacing_(other.lineSpacing_),
      paragraphSpacing_(other.paragraphSpacing_),
      overflow_(other.overflow_),
      richText_(other.richText_),
      parseEscapes_(other.parseEscapes_),
      kerning_(other.kerning_),
      extraPadding_(other.extraPadding_),
      orthographic_(other.orthographic_),
      margin_(other.margin_),
      font_(other.font_),
      spriteAsset_(other.spriteAsset_),
      sharedMaterial_(other.sharedMaterial_),
      materialInstance_(other.materialInstance_ ? std::make_shared<Material>(*other.materialInstance_)
                                                : nullptr) {}

const std::shared_ptr<Font>& Text::font() const {
    if (font_) return font_;
    // Bold is tested as a bit, so it also counts in combination with other styles. An explicitly
    // set font wins whatever the style.
    const bool bold = (static_cast<int>(fontStyle_) & static_cast<int>(FontStyles::Bold)) != 0;
    return bold ? Font::DefaultBold() : Font::Default();
}

const std::shared_ptr<const Material>& Text::fontSharedMaterial() const {
    // The function returns a reference, so the null answer needs an object that outlives the call.
    static const std::shared_ptr<const Material> none;
    if (sharedMaterial_) return sharedMaterial_;
    return font() != nullptr ? font()->material() : none;
}

void Text::SetFontSharedMaterial(std::shared_ptr<const Material> material) {
    sharedMaterial_ = std::move(material);
    // material() prefers the instance to the shared material, so an old instance would hide the
    // new one.
    materialInstance_.reset();
}

const std::shared_ptr<Material>& Text::fontMaterial() {
    // The private copy is made on the first request and returned from then on, so edits to it
    // touch this text only. Without any material to copy the result is null.
    if (!materialInstance_ && fontSharedMaterial() != nullptr) {
        materialInstance_ = std::make_shared<Material>(*fontSharedMaterial());
        materialInstance_->SetName(fontSharedMaterial()->name() + " (Instance)");
    }
    return materialInstance_;
}

const Material* Text::material() const {
    // Looked up from the most specific: a material set on the graphic, then this text's instance,
    // then the shared one.
    if (const Material* own = Graphic::material()) return own;
    if (materialInstance_) return materialInstance_.get();
    return fontSharedMaterial().get();
}

float Text::drawnFontSize() const {
    (void)layout();
    // drawnSize_ is a by-product of the layout, which is why layout() is called first.
    return drawnSize_;
}

Text::LayoutKey Text::CurrentKey() const {
    const RectTransform* rect = rectTransform();
    const Rect area = rect != nullptr ? rect->rect() : Rect{};
    // Whatever affects the layout has to be in this key, or a change to it would leave the old
    // layout in use. The text is the raw one, before the preprocessor. The origin only shifts the
    // mesh, but PrepareDrawing compares the same key.
    LayoutKey key;
    key.text = text_;
    key.font = font().get();
    key.richText = richText_;
    key.parseEscapes = parseEscapes_;
    key.autoSizing = autoSizing_;
    key.sizeMin = fontSizeMin_;
    key.sizeMax = fontSizeMax_;
    key.margin = margin_;
    key.origin = area.min();
    LabelLayoutSettings& settings = key.settings;
    settings.fontSize = fontSize_;
    settings.alignment = alignment_;
    settings.wrap = wrap_;
    // The margin holds left, top, right and bottom in x, y, z, w: a 200 x 50 rectangle with
    // margins 10, 5, 10, 5 leaves 180 x 40. Margins larger than the rectangle give 0, not a
    // negative size.
    settings.boxSize =
        glm::max(Vector2{0.0f}, area.size() - Vector2{margin_.x + margin_.z, margin_.y + margin_.w});
    settings.characterSpacing = characterSpacing_;
    settings.wordSpacing = wordSpacing_;
    settings.lineSpacing = lineSpacing_;
    settings.paragraphSpacing = paragraphSpacing_;
    settings.kerning = kerning_;
    settings.spriteAsset = spriteAsset_.get();
    return key;
}

const LabelLayout& Text::layout() const {
    LayoutKey key = CurrentKey();
    if (laidOut_ && key == laidOutFor_) return layout_;
    // Stored before LayOut runs, because LayOut reads its settings from laidOutFor_.
    laidOutFor_ = std::move(key);
    laidOut_ = true;
    return LayOut();
}

// Lays out laidOutFor_ (text preprocessed at each layout: the preprocessor may read state of its own).
const LabelLayout& Text::LayOut() const {
    Font* drawingFont = font().get();
    drawnSize_ = laidOutFor_.settings.fontSize;
    // Without a font the elements and glyphs are emptied together, so BuildMesh produces no quads.
    if (drawingFont == nullptr) {
        elements_.clear();
        layout_ = {};
        return layout_;
    }
    const std::string source = preprocessor_ ? preprocessor_->PreprocessText(text_) : text_;
    std::u32string codepoints = DecodeUtf8(source);
    // Escapes are resolved before the rich text is parsed, so the tag parser sees their result.
    if (laidOutFor_.parseEscapes) codepoints = ParseEscapes(codepoints);
    elements_ = ParseRichText(codepoints, laidOutFor_.richText);
    LabelLayoutSettings settings = laidOutFor_.settings;
    if (laidOutFor_.autoSizing) {
        // The largest size that fits, searched by halving; the smallest when none fits.
        float low = std::min(laidOutFor_.sizeMin, laidOutFor_.sizeMax);
        float high = std::max(laidOutFor_.sizeMin, laidOutFor_.sizeMax);
        // The upper bound is tried by itself first, since halving only approaches it and would
        // never return it exactly.
        settings.fontSize = high;
        if (!Fits(LayOutRichLabel(*drawingFont, elements_, settings), settings.boxSize)) {
            for (int step = 0; step < kAutoSizeSteps; ++step) {
                // Between 10 and 50, with 23 the largest size that fits, the tries go 30, 20, 25,
                // 22.5 and on. Twelve steps narrow the span of 40 to about 0.01.
                settings.fontSize = (low + high) / 2;
                if (Fits(LayOutRichLabel(*drawingFont, elements_, settings), settings.boxSize)) {
                    low = settings.fontSize;
                } else {
                    high = settings.fontSize;
                }
            }
            // The last size tried may have been one that did not fit; low is the last that did, or
            // the minimum.
            settings.fontSize = low;
        }
        drawnSize_ = settings.fontSize;
    }
    layout_ = LayOutRichLabel(*drawingFont, elements_, settings);
    return layout_;
}

Bounds Text::textBounds() const {
    const LabelLayout& laidOut = layout();
    const RectTransform* rect = rectTransform();
    const Rect area = rect != nullptr ? rect->rect() : Rect{};
    if (laidOut.glyphs.empty()) return Bounds(Vector3{area.center(), 0.0f}, Vector3{0.0f});
    // Glyph positions count from the lower left corner of the box inside the margins, the same
    // origin as in BuildMesh.
    const Vector2 origin = area.min() + Vector2{margin_.x, margin_.w};
    Vector2 low = laidOut.glyphs.front().min;
    Vector2 high = laidOut.glyphs.front().max;
    for (const LabelGlyph& glyph : laidOut.glyphs) {
        low = glm::min(low, glyph.min);
        high = glm::max(high, glyph.max);
    }
    return Bounds(Vector3{origin + (low + high) / 2.0f, 0.0f}, Vector3{high - low, 0.0f});
}

int Text::characterCount() const {
    (void)layout();
    // Counts the parsed elements and not the characters of the string, so tags do not count;
    // elements of kind Space are skipped.
    return static_cast<int>(std::count_if(elements_.begin(), elements_.end(), [](const RichElement& element) {
        return element.kind != RichElement::Kind::Space;
    }));
}

float Text::MaterialPadding() const {
    const Material* drawn = material();
    // The material's padding is relative to the font size: 0.1 at size 40 gives 4, and extra
    // padding makes it 5. It reads drawnSize_, so the layout must be current.
    const float fromMaterial = drawn != nullptr ? font_material::Padding(*drawn) * drawnSize_ : 0.0f;
    return fromMaterial + (extraPadding_ ? 1.0f : 0.0f);
}

void Text::ForceMeshUpdate() {
    // Cleared first, so a change flagged during the update, such as by an onPreRender listener,
    // still causes a rebuild at the next PrepareDrawing.
    changed_ = false;
    (void)layout();
    // What the mesh is built from is recorded here for PrepareDrawing to compare. The padding
    // comes after layout() because it depends on the drawn size.
    meshKey_ = laidOutFor_;
    meshColor_ = color();
    meshMaterial_ = material();
    meshMaterialVersion_ = meshMaterial_ != nullptr ? meshMaterial_->version() : 0;
    meshPadding_ = MaterialPadding();
    BuildMesh();
    // Raised after the mesh is complete, so listeners find finished vertices.
    onPreRender.Raise(*this);
}

void Text::PrepareDrawing(const UiModifiers& modifiers, const Rect& area) {
    Graphic::PrepareDrawing(modifiers, area);
    const Material* drawn = material();
    // The version catches edits made inside the same material object, which the pointer comparison
    // cannot see.
    const bool materialChanged =
        drawn != meshMaterial_ || (drawn != nullptr && drawn->version() != meshMaterialVersion_);
    if (changed_ || materialChanged || color() != meshColor_ || !(CurrentKey() == meshKey_))
        ForceMeshUpdate();
}

void Text::BuildMesh() {
    // Sub-mesh 0 holds font glyphs and 1 holds sprites. Any glyph creates sub-mesh 0, even if it
    // stays empty because there are only sprites.
    subMeshes_.assign(layout_.glyphs.empty() ? 0 : 1, {});
    const Vector2 origin = laidOutFor_.origin + Vector2{margin_.x, margin_.w};
    const Vector4 base = color();
    for (const LabelGlyph& glyph : layout_.glyphs) {
        const RichElement& element = elements_[static_cast<size_t>(glyph.element)];
        const size_t index = glyph.isSprite ? 1 : 0;
        // Growing the vector can move its elements, so the reference below is taken only
        // afterwards.
        if (subMeshes_.size() <= index) subMeshes_.resize(index + 1);
        TextSubMesh& mesh = subMeshes_[index];
        // The padding grows the quad and its atlas rectangle alike (font glyphs only).
        const float pad = glyph.isSprite ? 0.0f : meshPadding_;
        const Vector2 boxSize = glyph.max - glyph.min;
        const Vector2 atlasSize = glyph.atlasMax - glyph.atlasMin;
        // Converts the padding into atlas units: a glyph 20 wide that covers 40 in the atlas turns
        // a pad of 5 into 10. A box without extent gets no atlas padding, which avoids dividing by
        // zero.
        const Vector2 atlasPad{boxSize.x > 0 ? pad * atlasSize.x / boxSize.x : 0.0f,
                               boxSize.y > 0 ? pad * atlasSize.y / boxSize.y : 0.0f};
        const Vector2 low = origin + glyph.min - Vector2{pad};
        const Vector2 high = origin + glyph.max + Vector2{pad};
        const Vector2 atlasLow = glyph.atlasMin - atlasPad;
        const Vector2 atlasHigh = glyph.atlasMax + atlasPad;
        // Corners run bottom left, top left, top right, bottom right. The atlas coordinates and
        // colours below follow the same order, and WriteDrawing picks corners by it.
        mesh.vertices.insert(mesh.vertices.end(), {Vector3{low, 0.0f}, Vector3{low.x, high.y, 0.0f},
                                                   Vector3{high, 0.0f}, Vector3{high.x, low.y, 0.0f}});
        // The atlas's y runs downwards, so the bottom corners take atlasHigh.y.
        mesh.uv0.insert(mesh.uv0.end(), {Vector2{atlasLow.x, atlasHigh.y}, atlasLow,
                                         Vector2{atlasHigh.x, atlasLow.y}, atlasHigh});
        Vector4 tint = base;
        // A colour tag replaces the base colour but multiplies its alpha: 0.5 under a base of 0.5
        // gives 0.25, so fading the text fades tagged parts too.
        if (element.color) tint = Vector4{Vector3{*element.color}, element.color->a * base.a};
        if (glyph.isSprite)
            tint = element.spriteColor ? *element.spriteColor * Vector4{1, 1, 1, base.a} : base;
        std::array<Vector4, 4> corners{tint, tint, tint, tint};
        if (element.gradient != nullptr && !glyph.isSprite) {
            const ColorGradient& gradient = *element.gradient;
            corners = {gradient.bottomLeft, gradient.topLeft, gradient.topRight, gradient.bottomRight};
            // A gradient without tinting keeps its own colours and takes only the base alpha.
            for (Vector4& corner : corners) corner *= element.gradientTint ? tint : Vector4{1, 1, 1, base.a};
        }
        for (const Vector4& corner : corners) mesh.colors.push_back(Color32::From(corner));
    }
}

void Text::WriteDrawing(UiDrawWriter& writer) const {
    if (const Material* drawn = material()) {
        writer.item().outlineWidth = font_material::OutlineWidth(*drawn, drawnSize_);
        writer.item().outlineColor = Color32::From(drawn->GetColor(font_material::kOutlineColor));
    }
    // A writer that wants no glyphs still receives the outline fields above.
    if (!writer.WantsGlyphs() || font() == nullptr) return;
    writer.item().glyphAtlas = &font()->atlas();
    writer.item().font = font().get();
    if (spriteAsset_) writer.item().spriteAtlas = spriteAsset_->texture;
    // The font glyphs' quads are the laid-out glyphs in order, unless a modifier re-cut the mesh.
    const size_t fontGlyphs =
        static_cast<size_t>(std::count_if(layout_.glyphs.begin(), layout_.glyphs.end(),
                                          [](const LabelGlyph& glyph) { return !glyph.isSprite; }));
    for (size_t index = 0; index < subMeshes_.size(); ++index) {
        const TextSubMesh& mesh = subMeshes_[index];
        // Four vertices per font glyph are expected: four letters and one sprite give 16 here.
        // With any other count the quads cannot be matched to glyphs, and their codepoints stay 0.
        const bool knowsCodepoints = index == 0 && mesh.vertices.size() == fontGlyphs * 4;
        auto glyph = layout_.glyphs.begin();
        // The bound of v + 3 skips an incomplete quad at the end.
        for (size_t v = 0; v + 3 < mesh.vertices.size(); v += 4) {
            char32_t codepoint = 0;
            // Sprites are passed over because their quads lie in the other sub-mesh; the matching
            // count guarantees that a font glyph is left for each quad.
            if (knowsCodepoints) {
                while (glyph->isSprite) ++glyph;
                codepoint = (glyph++)->codepoint;
            }
            // uv0 entries 1 and 3 are the top left and bottom right corners, the low and high ends
            // of the atlas rectangle as BuildMesh wrote them.
            writer.AddGlyphQuad({Vector2{mesh.vertices[v]}, Vector2{mesh.vertices[v + 1]},
                                 Vector2{mesh.vertices[v + 2]}, Vector2{mesh.vertices[v + 3]}},
                                mesh.uv0[v + 1], mesh.uv0[v + 3],
                                {mesh.colors[v], mesh.colors[v + 1], mesh.colors[v + 2], mesh.colors[v + 3]},
                                index == 1, codepoint);
        }
    }
}

}  // namespace engine
