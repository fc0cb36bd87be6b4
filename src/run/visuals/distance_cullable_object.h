#pragma once

#include <functional>

#include "core/multicast_delegate.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace game {

// A culling hook on an arena object: SetVisible shows or hides its renderer and collider, and may switch
// the whole object off while it is culled. Hooks let the owner keep it visible, keep it simulated, or
// refuse a reactivation. The events fire only on a change. Nothing in the game culls yet; a culling
// manager would call SetVisible. Main thread only.
class DistanceCullableObject final : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> RendererItems;
    bool alwaysVisible = false;
    // Radius used for culling; the renderer's bounds when not positive.
    float boundsRadius = 0.0f;
    bool isMoving = false;
    // Culling also switches the whole object off (unless its simulation is kept).
    bool deactivateGameObjectWhenCulled = false;
    // Visible, the collider is on and solid; otherwise it stays off.
    bool ColliderProvide = false;
    engine::Ref<engine::Collider> ColliderItems;

    std::function<bool()> ShouldPreventReactivation;
    std::function<bool()> ShouldStaySimulatedWhenCulled;
    std::function<bool()> ShouldStayVisibleWhenCulled;

    MulticastDelegate<bool> VisibilityChanged;
    MulticastDelegate<bool> SimulationStateChanged;

    void SetVisible(bool visible);
    // SetVisible with the last requested visibility.
    void ReapplyCullingState() { SetVisible(requestedVisible_); }
    // Kept for a culling manager; nothing to do without one.
    void TryRegisterWithManager() {}
    void SyncMovementWithManager() {}

    engine::Vector3 Position() const;
    engine::Renderer* Renderer() const { return RendererItems.Get(); }
    bool AlwaysVisible() const { return alwaysVisible; }
    bool IsMoving() const { return isMoving; }
    bool DeactivateGameObjectWhenCulled() const { return deactivateGameObjectWhenCulled; }
    float BoundsRadius() const;
    bool IsVisible() const { return alwaysVisible || visibleState_; }
    bool IsSimulationActive() const { return alwaysVisible || simulationState_; }
    // Set while this component switches its own object off.
    bool IsDeactivatingSelf() const { return deactivatingSelf_; }

    void Awake() override;

private:
    void ShowParts();
    void HideParts(bool keepSimulation);

    bool requestedVisible_ = true;
    bool visibleState_ = true;
    bool simulationState_ = true;
    bool deactivatingSelf_ = false;
};

}  // namespace game
