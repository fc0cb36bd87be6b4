/*
 * Swaps the graphic's material for an instance of the shine shader and moves its band by writing
 * one progress value. OnEnable first makes the canvases pass the second texture coordinate, then
 * installs the material, then starts the cycle. ModifyMesh supplies the positions the shader
 * needs, PushSize the rectangle's size, and Update carries the cycle's progress to the material.
 * Disabling or destroying the component undoes the material swap.
 */
#include "ui/text/ui_shine.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/text/shine_shader_properties.h"

namespace game {

UIShine::UIShine(const UIShine& other)
    : Behaviour(other),
      UiMeshModifier(other),
      shader(other.shader),
      shineColor(other.shineColor),
      width(other.width),
      softness(other.softness),
      angle(other.angle),
      intensity(other.intensity),
      playOnEnable(other.playOnEnable),
      loop(other.loop),
      startDelay(other.startDelay),
      duration(other.duration),
      interval(other.interval),
      curve(other.curve),
      useUnscaledTime(other.useUnscaledTime),
      previewInEditor(other.previewInEditor),
      previous_(other.previous_),
      clonedFrom_(other.instance_) {}

engine::Graphic* UIShine::Target() const {
    return gameObject()->GetComponent<engine::Graphic>();
}

void UIShine::EnableTexCoord1() {
    engine::Canvas* nearest = gameObject()->GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = nearest;
    // Walks all the way up, so root ends as the topmost canvas. Both it and the nearest one get
    // the flag; when they are the same, the second pass finds it already set.
    for (const engine::Transform* at = gameObject()->transform(); at != nullptr; at = at->parent()) {
        if (auto* canvas = at->gameObject()->GetComponent<engine::Canvas>()) root = canvas;
    }
    bool changed = false;
    for (engine::Canvas* canvas : {nearest, root}) {
        if (canvas == nullptr || canvas->passesTexCoord1()) continue;
        canvas->SetPassesTexCoord1(true);
        changed = true;
    }
    // Vertices already sent lack the coordinate, so they are rebuilt, but only if a canvas really
    // changed.
    if (engine::Graphic* graphic = Target(); changed && graphic != nullptr) graphic->SetVerticesDirty();
}

void UIShine::OnEnable() {
    EnableTexCoord1();
    ApplyMaterial();
    if (playOnEnable) Play();
    // Also covers playOnEnable being off, when the new material would otherwise have no progress
    // set.
    SetProgress(0);
}

void UIShine::OnTransformParentChanged() {
    // The new parent may belong to a canvas that does not pass the coordinate yet.
    if (isActiveAndEnabled()) EnableTexCoord1();
}

void UIShine::OnDisable() {
    RestoreMaterial();
    Stop();
}

void UIShine::OnDestroy() {
    RestoreMaterial();
}

void UIShine::ApplyMaterial() {
    engine::Graphic* graphic = Target();
    if (graphic == nullptr || instance_) return;
    const std::shared_ptr<const engine::Shader> drawing = shader ? shader : engine::Shader::Find(kShaderName);
    if (!drawing) return;
    // A clone's graphic may still carry the source's instance; then previous_, copied from the
    // source, is already the right material to return to.
    if (!clonedFrom_ || graphic->assignedMaterial() != clonedFrom_) previous_ = graphic->assignedMaterial();
    clonedFrom_.reset();
    instance_ = std::make_shared<engine::Material>(drawing, "UIShine (Instance)");
    PushStaticProperties();
    PushSize();
    graphic->SetMaterial(instance_);
}

void UIShine::RestoreMaterial() {
    if (!instance_) return;
    engine::Graphic* graphic = Target();
    // A material that other code has assigned in the meantime stays in place.
    if (graphic != nullptr && graphic->assignedMaterial() == instance_) graphic->SetMaterial(previous_);
    instance_->Destroy();
    // With instance_ empty, a second call does nothing, so OnDestroy can follow OnDisable.
    instance_.reset();
    previous_.reset();
}

// Runs only when the instance is made, so a changed colour or width shows after the next enabling.
void UIShine::PushStaticProperties() {
    instance_->SetColor(kShineColor, shineColor);
    instance_->SetFloat(kShineWidth, width);
    instance_->SetFloat(kShineSoftness, softness);
    instance_->SetFloat(kShineAngle, angle);
    instance_->SetFloat(kShineIntensity, intensity);
}

void UIShine::PushSize() {
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    // Size changes can arrive while no instance exists; ApplyMaterial pushes the size itself
    // later.
    if (!instance_ || rect == nullptr) return;
    const engine::Vector2 size = rect->rect().size();
    instance_->SetVector(kShineSize, {size.x, size.y, 0, 0});
}

void UIShine::OnRectTransformDimensionsChange() {
    PushSize();
}

void UIShine::ModifyMesh(std::vector<engine::UiVertex>& triangles) {
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!isActiveAndEnabled() || triangles.empty() || rect == nullptr) return;
    const engine::Vector2 centre = rect->rect().center();
    for (engine::UiVertex& vertex : triangles) {
        // Subtracting the centre removes the pivot's influence: in a 200 by 50 rectangle with its
        // pivot at the lower left, the centre is (100, 25) and the upper right corner becomes
        // (100, 25).
        vertex.uv1.x = vertex.position.x - centre.x;
        vertex.uv1.y = vertex.position.y - centre.y;
        vertex.uv1.w = 0;
    }
}

ShineCycle::Timing UIShine::Timing() const {
    // Built anew for each call, so edits to the timing fields count from the next tick. The curve
    // is passed by address and stays owned by this component.
    return {loop, startDelay, duration, interval, &curve};
}

void UIShine::Play() {
    cycle_.Play(Timing());
    SetProgress(0);
}

void UIShine::Stop() {
    cycle_.Stop();
    SetProgress(0);
}

void UIShine::SetProgress(float progress) {
    if (instance_) instance_->SetFloat(kShineProgress, progress);
}

void UIShine::Update() {
    if (!cycle_.playing() || !instance_) return;
    const float dt = useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (cycle_.Tick(dt, Timing())) SetProgress(cycle_.progress());
}

}  // namespace game
