/*
 * Combines the requested visibility with the owner's hooks into two results, shown and simulated,
 * applies them to the renderer, collider and object, then raises an event for each result that
 * changed. Whatever is shown is also simulated. The request is remembered, so ReapplyCullingState
 * can repeat the decision after a hook's answer changes.
 */
#include "run/visuals/distance_cullable_object.h"

#include "engine/fx/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace game {
namespace {

bool Answers(const std::function<bool()>& hook) {
    return hook && hook();
}

}  // namespace

void DistanceCullableObject::Awake() {
    if (!RendererItems) RendererItems = gameObject()->GetComponent<engine::Renderer>();
}

engine::Vector3 DistanceCullableObject::Position() const {
    return transform()->position();
}

float DistanceCullableObject::BoundsRadius() const {
    if (boundsRadius > 0.0f) return boundsRadius;
    const engine::Renderer* renderer = RendererItems.Get();
    return renderer != nullptr ? glm::length(renderer->bounds().extents) : 0.0f;
}

// From the initial state, SetVisible(false) with only ShouldStaySimulatedWhenCulled answering true
// gives shown = false and simulated = true, so VisibilityChanged(false) fires and
// SimulationStateChanged does not.
void DistanceCullableObject::SetVisible(bool visible) {
    requestedVisible_ = visible;
    const bool shown = (visible || alwaysVisible) ? !Answers(ShouldPreventReactivation)
                                                  : Answers(ShouldStayVisibleWhenCulled);
    const bool simulated = shown || Answers(ShouldStaySimulatedWhenCulled);
    if (shown) {
        ShowParts();
    } else {
        HideParts(simulated);
    }
    const bool visibilityChanged = shown != visibleState_;
    const bool simulationChanged = simulated != simulationState_;
    // Both states are stored before either event fires, so a listener that reads them sees the new
    // values.
    visibleState_ = shown;
    simulationState_ = simulated;
    if (visibilityChanged) VisibilityChanged(shown);
    if (simulationChanged) SimulationStateChanged(simulated);
}

void DistanceCullableObject::ShowParts() {
    if (deactivateGameObjectWhenCulled && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (engine::Renderer* renderer = RendererItems.Get(); renderer != nullptr && !renderer->enabled())
        renderer->SetEnabled(true);
    engine::Collider* collider = ColliderItems.Get();
    if (collider == nullptr) return;
    if (ColliderProvide) {
        // A collider that is already on keeps its trigger flag; one being switched on is made
        // solid.
        if (collider->enabled()) return;
        collider->SetEnabled(true);
        collider->isTrigger = false;
    } else {
        collider->SetEnabled(false);
    }
}

void DistanceCullableObject::HideParts(bool keepSimulation) {
    if (engine::Renderer* renderer = RendererItems.Get()) renderer->SetEnabled(false);
    if (engine::Collider* collider = ColliderItems.Get()) collider->SetEnabled(false);
    if (keepSimulation || !deactivateGameObjectWhenCulled || !gameObject()->activeSelf()) return;
    // The flag spans the SetActive call, so code running inside it can tell this switch-off from
    // one made elsewhere.
    deactivatingSelf_ = true;
    gameObject()->SetActive(false);
    deactivatingSelf_ = false;
}

}  // namespace game
