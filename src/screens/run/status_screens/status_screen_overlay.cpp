/*
 * Builds and animates one status effect over its parent's area. Create assembles the node and
 * chooses its graphic, and Init gives it materials of its own. From then on FadeTo and
 * HideImmediately change the intensity, and each change goes through Apply, which sets alpha and
 * visibility. While the graphic is shown, Update redraws the fog into a reduced texture that the
 * overlay material samples. The set of warmed shaders is shared by all overlays.
 */
#include "screens/run/status_screens/status_screen_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/fx/shader_variant_collection.h"
#include "engine/platform/static_resets.h"
#include "engine/render/full_screen_draw.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "screens/run/status_screens/status_screen_frame_graphic.h"
#include "ui/widgets/safe_area/ignore_parent_safe_area.h"
#include "ui/widgets/safe_area/safe_area_ui_adjuster.h"

namespace game {
namespace {

// The shader properties the overlay writes, by id.
struct StatusOverlayProperties {
    int fogTex = engine::Material::PropertyToID("_FogTex");
    int noiseTex = engine::Material::PropertyToID("_NoiseTex");
    int intensity = engine::Material::PropertyToID("_Intensity");
    int uvScale = engine::Material::PropertyToID("_UvScale");
    int poisonColor = engine::Material::PropertyToID("_PoisonColor");
    int deepColor = engine::Material::PropertyToID("_DeepColor");
};

// Filled on the first call and then reused, so the ids are not looked up during static
// initialisation.
const StatusOverlayProperties& OverlayProperties() {
    static const StatusOverlayProperties properties;
    return properties;
}

// Copied from the overlay's material to its fog, so both move alike.
constexpr std::array<const char*, 11> kSharedFloatProperties{
    "_MaxDepth",    "_VerticalReach", "_CornerReach", "_NoiseScale", "_FlowSpeed", "_PulseSpeed",
    "_PulseAmount", "_NoiseTile",     "_ClotScale",   "_BeatSpeed",  "_BeatAmount"};

constexpr std::array<engine::PassType, 3> kWarmUpPassTypes{
    engine::PassType::Normal, engine::PassType::ScriptableRenderPipeline,
    engine::PassType::ScriptableRenderPipelineDefaultUnlit};

using WarmedShaderKey = std::pair<std::shared_ptr<const engine::Shader>, bool>;

// The key includes the lite flag because the keyword selects another variant: one shader can be
// warmed twice, once for each flag. The shared pointers keep warmed shaders alive until the set is
// cleared.
std::set<WarmedShaderKey>& WarmedShaders() {
    static std::set<WarmedShaderKey> warmed;
    return warmed;
}

const engine::StaticResetRegistration kStatusScreenOverlayReset{"StatusScreenOverlay",
                                                                [] { WarmedShaders().clear(); }};

// The tolerance is a millionth of the larger value: 0.5 and 0.5000001 count as the same, 0.5 and
// 0.51 do not. The tiny floor lets 0 match 0, where a tolerance of 0 would fail the strict
// comparison.
bool SameIntensity(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}

}  // namespace

StatusScreenOverlay* StatusScreenOverlay::Create(const std::string& objectName, engine::GameObject* parent,
                                                 int siblingIndex,
                                                 const std::shared_ptr<const engine::Shader>& shader,
                                                 engine::Vector4 tint,
                                                 const std::shared_ptr<const engine::Shader>& fogShader,
                                                 bool lowEnd, int fogDownscale,
                                                 const std::string& noiseTexture) {
    if (parent == nullptr || !shader) return nullptr;
    engine::GameObject* node = engine::GameObject::Create(objectName, parent->scene());
    // Kept inactive until the last step, so no component runs or draws half set up.
    node->SetActive(false);
    node->SetLayer(parent->layer());
    node->SetParent(parent, false);
    node->transform()->SetSiblingIndex(siblingIndex);
    auto* rect = node->AddComponent<engine::RectTransform>();
    // Anchors at 0 and 1 with zero offsets stretch the node over its whole parent.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});

    // The widget is added only where the adjuster reports an adjusted ancestor; otherwise there is
    // nothing to ignore.
    if (auto* adjuster = parent->GetComponentInParent<SafeAreaUIAdjuster>(true)) {
        engine::RectTransform* adjusted = nullptr;
        if (adjuster->TryGetAdjustedAncestor(rect, adjusted)) {
            node->AddComponent<IgnoreParentSafeArea>()->Setup(rect, adjuster);
        }
    }

    WarmUpShader(shader, lowEnd);
    // Warmed without the lite keyword, because Init enables that keyword on the overlay material
    // only.
    WarmUpShader(fogShader, false);

    engine::Graphic* graphic = nullptr;
    // A shader able to sample fog gets the frame even when no fog shader is given; SetHasFog then
    // drops the fog depth from its bands. Other shaders get a plain image over the whole area.
    if (fogShader || shader->HasProperty("_FogTex")) {
        auto* frame = node->AddComponent<StatusScreenFrameGraphic>();
        frame->SetHasFog(fogShader != nullptr);
        graphic = frame;
    } else {
        graphic = node->AddComponent<engine::RawImage>();
    }
    auto* overlay = node->AddComponent<StatusScreenOverlay>();
    overlay->Init(graphic, shader, fogShader, tint, lowEnd, fogDownscale, noiseTexture);
    node->SetActive(true);
    return overlay;
}

void StatusScreenOverlay::WarmUpShader(const std::shared_ptr<const engine::Shader>& shader, bool lite) {
    // The insertion fails for a pair already in the set, so each pair is warmed once until a
    // reset. A null fog shader stops here too.
    if (!shader || !WarmedShaders().emplace(shader, lite).second) return;
    engine::ShaderVariantCollection collection;
    // Each pass type is offered and the result of Add is ignored; if none was accepted, the count
    // is 0 and nothing is warmed.
    for (const engine::PassType pass : kWarmUpPassTypes) {
        engine::ShaderVariant variant{shader, pass, {}};
        if (lite) variant.keywords.emplace_back(LiteKeyword);
        (void)collection.Add(std::move(variant));
    }
    if (collection.variantCount() > 0) collection.WarmUp();
}

void StatusScreenOverlay::Init(engine::Graphic* graphic, const std::shared_ptr<const engine::Shader>& shader,
                               const std::shared_ptr<const engine::Shader>& fogShader, engine::Vector4 tint,
                               bool lowEnd, int fogDownscale, const std::string& noiseTexture) {
    graphic_ = graphic;
    tint_ = tint;
    // RenderFog divides by this, so it must be at least 1.
    fogDownscale_ = std::max(1, fogDownscale);
    const StatusOverlayProperties& ids = OverlayProperties();

    // A material of its own keeps intensity, palette and keyword changes away from other users of
    // the shader.
    overlayMaterial_ =
        std::make_shared<engine::Material>(shader, shader ? shader->name() + " (Instance)" : "");
    if (lowEnd) overlayMaterial_->EnableKeyword(LiteKeyword);
    if (graphic != nullptr) {
        graphic->SetMaterial(overlayMaterial_);
        // The graphic covers the area, so it must not take the touches meant for controls under
        // it.
        graphic->SetRaycastTarget(false);
    }
    hasPalette_ =
        overlayMaterial_->HasProperty(ids.poisonColor) && overlayMaterial_->HasProperty(ids.deepColor);
    // Read before a palette can be set, so that ResetPalette has the original colours to return
    // to.
    if (hasPalette_) {
        defaultPoisonColor_ = overlayMaterial_->GetVector(ids.poisonColor);
        defaultDeepColor_ = overlayMaterial_->GetVector(ids.deepColor);
    }

    if (fogShader) {
        fogMaterial_ = std::make_shared<engine::Material>(fogShader, fogShader->name() + " (Instance)");
        for (const char* property : kSharedFloatProperties) {
            // Copied this once; later changes to the overlay material's floats do not reach the
            // fog.
            if (overlayMaterial_->HasProperty(property) && fogMaterial_->HasProperty(property))
                fogMaterial_->SetFloat(property, overlayMaterial_->GetFloat(property));
        }
        if (fogMaterial_->HasProperty(ids.noiseTex) && !noiseTexture.empty())
            fogMaterial_->SetTexture(engine::Material::PropertyName(ids.noiseTex), noiseTexture);
    }
    // The frame's insets come from the material, so the mesh has to be rebuilt now that its values
    // are set.
    if (graphic != nullptr) graphic->SetVerticesDirty();
    Apply(0);
}

void StatusScreenOverlay::CancelFade() {
    fade_.Stop();
}

// A fade starts from the current intensity, so a change of mind does not jump: FadeTo(0) at 0.3 on
// the way to 1 falls from 0.3. A duration of 0 or less, or a target already reached, is applied at
// once.
void StatusScreenOverlay::FadeTo(float target, float duration) {
    CancelFade();
    const float to = std::clamp(target, 0.0f, 1.0f);
    if (duration > 0 && !SameIntensity(to, intensity_)) {
        fade_.Start(intensity_, to, duration, engine::Ease::OutQuad);
        return;
    }
    Apply(to);
}

void StatusScreenOverlay::HideImmediately() {
    CancelFade();
    Apply(0);
}

void StatusScreenOverlay::SetPalette(engine::Vector4 poisonColor, engine::Vector4 deepColor) {
    // Shaders without both colour properties ignore palettes. ResetPalette comes through here too,
    // so its unset defaults are never written for them.
    if (!hasPalette_ || !overlayMaterial_) return;
    overlayMaterial_->SetColor(OverlayProperties().poisonColor, poisonColor);
    overlayMaterial_->SetColor(OverlayProperties().deepColor, deepColor);
}

void StatusScreenOverlay::ResetPalette() {
    SetPalette(defaultPoisonColor_, defaultDeepColor_);
}

void StatusScreenOverlay::Apply(float value) {
    intensity_ = value;
    engine::Graphic* shown = graphic_.Get();
    if (shown == nullptr) return;
    shown->SetColor({tint_.r, tint_.g, tint_.b, value});
    const bool wasEnabled = shown->enabled();
    // At 0.001 or less the graphic is disabled, which also stops the fog pass, since Update checks
    // the same flag.
    const bool visible = value > 0.001f;
    shown->SetEnabled(visible);
    // Draws the fog as the graphic turns visible, so it does not first appear with a missing or
    // outdated texture.
    if (!wasEnabled && visible && fogMaterial_) RenderFog();
}

void StatusScreenOverlay::RenderFog() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    if (w <= 0 || h <= 0 || !fogMaterial_) return;
    // A 1080 by 2400 screen with a downscale of 4 gives 270 by 600, unless MinFogTextureSize is
    // larger.
    const int fw = std::max(MinFogTextureSize, w / fogDownscale_);
    const int fh = std::max(MinFogTextureSize, h / fogDownscale_);
    // The texture is reused until its computed size changes; a new one has to be bound to the
    // overlay material again.
    if (!fogTexture_ || fogTexture_->width() != fw || fogTexture_->height() != fh) {
        ReleaseFogTexture();
        engine::RenderTextureDescriptor descriptor;
        descriptor.width = fw;
        descriptor.height = fh;
        descriptor.depthBufferBits = 0;
        descriptor.colorFormat = engine::RenderTextureFormat::ARGB32;
        descriptor.sRGB = false;
        fogTexture_ = std::make_unique<engine::RenderTexture>(descriptor, gameObject()->name() + " Fog");
        fogTexture_->filterMode = engine::FilterMode::Bilinear;
        fogTexture_->wrapMode = engine::TextureWrapMode::Clamp;
        fogTexture_->Create();
        if (overlayMaterial_)
            overlayMaterial_->SetTexture(engine::Material::PropertyName(OverlayProperties().fogTex),
                                         fogTexture_->name());
    }
    const float shorter = static_cast<float>(std::min(w, h));
    // Scales by the shorter side, so the pattern is not stretched: 1080 by 2400 gives about 1 and
    // 2.22.
    fogMaterial_->SetVector(OverlayProperties().uvScale,
                            {static_cast<float>(w) / shorter, static_cast<float>(h) / shorter, 0, 0});
    fogMaterial_->SetFloat(OverlayProperties().intensity, intensity_);
    engine::FullScreenDraw::Blit(fogTexture_.get(), *fogMaterial_);
}

void StatusScreenOverlay::ReleaseFogTexture() {
    if (!fogTexture_) return;
    fogTexture_->Release();
    fogTexture_.reset();
}

void StatusScreenOverlay::StepFade() {
    if (!fade_.running()) return;
    if (const std::optional<float> value = fade_.Step(engine::Time::deltaTime())) Apply(*value);
}

void StatusScreenOverlay::Update() {
    // Stepped first, so the fog below uses this frame's intensity and a fade that has just reached
    // 0 draws none.
    StepFade();
    engine::Graphic* shown = graphic_.Get();
    if (fogMaterial_ && shown != nullptr && shown->enabled()) RenderFog();
}

// The overlay created these resources and frees them here. The fog material exists only if a fog
// shader was given, hence the check.
void StatusScreenOverlay::OnDestroy() {
    CancelFade();
    ReleaseFogTexture();
    if (fogMaterial_) fogMaterial_->Destroy();
    if (overlayMaterial_) overlayMaterial_->Destroy();
}

}  // namespace game
