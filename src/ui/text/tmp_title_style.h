#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/material.h"
#include "engine/fx/shader.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/signal.h"
#include "engine/text/text_sprite_asset.h"
#include "engine/ui/text.h"
#include "ui/text/shine_cycle.h"

namespace game {

// A 1-based range of a line's letters and digits drawn at a scale.
struct CharScale {
    // Below 1 means equal to from.
    int32_t from = 0;
    int32_t to = 0;
    // Percent; 0 or less: the entry is ignored.
    float scale = 0;
};

// The look of one line of a title.
struct LineStyle {
    // The name of a colour-gradient preset (engine::ColorGradientPresets); empty: none.
    std::string gradient;
    // The line's colour on back layers.
    engine::Vector4 backTint{0.0f};
    // Percent; 0 or less means 100.
    float lineScale = 0;
    // Percent for the first letter or digit of each word; 0 or less, or 100, is off.
    float firstLetterScale = 0;
    std::vector<CharScale> charScales;
    // Rectangle units; positive shifts the line right.
    float offsetX = 0;
    // Sprite names in the icon atlas; empty: no icon.
    std::string iconLeft;
    std::string iconRight;
    // Percent; 0 or less means 100.
    float iconScale = 0;
    // Em.
    float iconVOffset = 0;
    float iconGap = 0;
};

// One copy of the title drawn above the label.
struct LayerStyle {
    // On the label's font atlas; none: the label's own material.
    std::shared_ptr<const engine::Material> material;
    // Styled as a gradient (face) layer; otherwise a back layer tinted with each line's backTint.
    bool useGradient = false;
    engine::Vector4 color{1.0f};
    // Rectangle units at the reference size; a positive y lifts the copy.
    engine::Vector2 offset{0.0f};
};

// The animated band of light on the title's top copy.
class ShineStyle {
public:
    bool enabled = false;
    engine::Vector4 color{1.0f};
    float width = 0.25f;
    float softness = 0.6f;
    float angle = 20.0f;
    float intensity = 1.0f;
    bool playOnEnable = true;
    bool loop = true;
    float startDelay = 0.0f;
    float duration = 0.6f;
    float interval = 1.5f;
    ShineCurve curve;
    bool useUnscaledTime = true;
    bool previewInEditor = false;
};

// Turns the rich-text label on its object into a decorated title: split into lines, each styled (gradient
// or tint, scale, bigger letters, icons, shift), with copies stacked above it ("~TitleLayer{k}") for edges
// and shadows and an optional shine copy on top. Styling rewrites the text into markup through the
// labels' text preprocessors, so the label keeps its plain title. Set up in the scene; no code calls it.
class TMPTitleStyle : public engine::Behaviour {
public:
    // The text preprocessor of the label and its copies.
    class Processor final : public engine::TextPreprocessor {
    public:
        Processor(TMPTitleStyle* owner, bool gradient) : owner_(owner), gradient_(gradient) {}
        std::string PreprocessText(const std::string& text) override;

    private:
        engine::Ref<TMPTitleStyle> owner_;
        bool gradient_;
    };

    TMPTitleStyle() = default;
    // A clone keeps the configuration; its own copies are made when it is enabled (the cloned children
    // named like copies are replaced then).
    TMPTitleStyle(const TMPTitleStyle& other)
        : Behaviour(other),
          _splitIntoTwoLines(other._splitIntoTwoLines),
          _lineHeight(other._lineHeight),
          _charSpacing(other._charSpacing),
          _lines(other._lines),
          _mainLayerUsesGradient(other._mainLayerUsesGradient),
          _layersAbove(other._layersAbove),
          _offsetReferenceSize(other._offsetReferenceSize),
          _iconSpriteAsset(other._iconSpriteAsset),
          _shine(other._shine),
          _shineShader(other._shineShader) {}

    // Configuration, set in the scene.
    bool _splitIntoTwoLines = true;
    float _lineHeight = 85.0f;
    float _charSpacing = -0.02f;
    std::vector<LineStyle> _lines;
    bool _mainLayerUsesGradient = false;
    std::vector<LayerStyle> _layersAbove;
    float _offsetReferenceSize = 0.0f;
    std::shared_ptr<const engine::TextSpriteAsset> _iconSpriteAsset;
    ShineStyle _shine;
    std::shared_ptr<const engine::Shader> _shineShader;

    // The title's text with its markup: lines split and styled; gradient on for face layers.
    std::string Process(std::string_view text, bool gradient) const;

    // Re-applies the style to the label and rebuilds every copy.
    void Refresh();
    void PlayShine();
    void StopShine();
    void SetShineProgress(float progress);
    bool ShineActive();
    // The configured shader, else the shine variant of the font shader found by name (looked up once).
    std::shared_ptr<const engine::Shader> ShineShader();
    int32_t ShineLayerIndex() const { return static_cast<int32_t>(_layersAbove.size()); }
    // The label on this object, cached; may be nullptr.
    engine::Text* Tmp();

    // The copies' labels, in creation order (the shine copy last).
    const std::vector<engine::Ref<engine::Text>>& layerLabels() const { return layerLabels_; }
    const std::shared_ptr<engine::Material>& shineMaterial() const { return shineMaterial_; }
    bool shinePlaying() const { return shine_.playing(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::vector<std::u32string> SplitLines(std::u32string_view text) const;
    const LineStyle& StyleFor(size_t line) const;
    void AppendLine(std::u32string& out, std::u32string_view line, const LineStyle& style,
                    bool gradient) const;
    void AppendIcon(std::u32string& out, const std::string& name, const LineStyle& style, bool gradient,
                    bool right) const;
    void AppendScaled(std::u32string& out, std::u32string_view line, const LineStyle& style,
                      float lineScale) const;
    static float RangeScale(const LineStyle& style, int32_t letter);

    void RebuildLayers();
    void DestroyLayers();
    void SyncLayers();
    void SyncCurve(engine::Text& copy) const;
    void CreateShineInstance();
    const LayerStyle* FaceLayer() const;
    std::shared_ptr<const engine::Material> FaceMaterial();
    engine::Vector2 FaceOffset() const;
    float OffsetScale();
    void PushShineGeometry();
    void TickShine(float dt);
    void OnMainPreRender(engine::Text& label);
    uint32_t LayoutHash();
    ShineCycle::Timing ShineTiming() const;

    std::vector<engine::Ref<engine::Text>> layerLabels_;
    engine::Ref<engine::Text> tmp_;
    bool tmpLookedUp_ = false;
    engine::ScopedConnection preRender_;
    bool mainRerendered_ = false;
    uint32_t lastLayoutHash_ = 0;
    std::shared_ptr<engine::Material> shineMaterial_;
    ShineCycle shine_;
    std::shared_ptr<const engine::Shader> foundShineShader_;
    bool shineShaderLookedUp_ = false;
};

// The tag pattern of gradients written into a title by hand: "<gradient=", a quoted name or a run of
// characters that are neither white space, ">" nor a quote, then anything but ">" up to ">" (case
// ignored). Every match whose remainder has no "tint" (case ignored) gains " tint=1". One linear pass: the
// text is outside input (translations).
std::u32string TintHandWrittenGradients(std::u32string_view line);

}  // namespace game
