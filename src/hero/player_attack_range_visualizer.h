#pragma once

#include <limits>

#include "engine/fx/sprite_renderer.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/clone_map.h"

namespace game {

// A circle of the hero's attack range, shown after each attack and faded out hideDelayAfterAttack
// seconds (engine clock) after the last one. Its object is scaled to the range's diameter.
class PlayerAttackRangeVisualizer : public engine::Behaviour {
public:
    // When unset, the first sprite renderer among the children is taken at creation.
    engine::Ref<engine::SpriteRenderer> AttackRangeCircle;
    float hideDelayAfterAttack = 1.5f;
    float ShowUpAlpha = 0.25f;
    float HiddenAlpha = 0.0f;
    float FadeDuration = 0.5f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override {
        AttackRangeCircle = clones.Remap(AttackRangeCircle);
    }

    // Negative counts as 0, which hides the circle.
    void SetRange(float range);
    // Shows the circle, unless there is none or the range is 0.
    void NotifyAttackActivity();
    bool IsVisible() const { return visible_; }

private:
    void Show();
    void Hide();
    void SetAlpha(float alpha);

    float range_ = 0;
    double lastAttackTime_ = -std::numeric_limits<double>::infinity();
    bool visible_ = false;
    bool fading_ = false;
    double fadeStart_ = 0;
};

}  // namespace game
