#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

class GameObject;

// Alpha, interactivity and hit-testing for an object and everything under it. Groups on the way up
// combine: alphas multiply, interactable and blocksRaycasts must hold in all of them. A disabled group
// has no effect. Alpha only tints: a transparent group still takes touches unless blocksRaycasts is off.
class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    // The combination of the enabled groups on object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
