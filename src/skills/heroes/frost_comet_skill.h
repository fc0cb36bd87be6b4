#pragma once

#include <string_view>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/game_object.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_configuration_fields.h"

namespace game {

// The mage's frost comet: called down on the hero's target, it follows the target during the delay, leads
// a walking one when it shows and hits every enemy around the point where it lands. One comet at a time.
class FrostCometSkill : public BaseAbilities {
public:
    static constexpr std::string_view KeyImpactRadius = "ImpactRadius";
    static constexpr std::string_view KeyCastDelay = "CastDelay";

    FrostCometSkill() { SkillType = game::SkillType::FrostComet; }

    // Damage as a multiple of the hero's attack.
    float damageMultiplier = 1.8f;
    float impactRadius = 3;
    // Seconds from the trigger to the impact.
    float castDelay = 1;
    engine::ObjectLink<engine::GameObject> impactVfxPrefab;
    float impactVfxLifetime = 4;
    bool impactVfxRenderOnTop = false;

    engine::GameObject* ImpactVfxPrefab() const { return impactVfxPrefab.Get(); }
    float ImpactVfxLifetime() const { return impactVfxLifetime; }
    bool ImpactVfxRenderOnTop() const { return impactVfxRenderOnTop; }

    float BaseDamage() const override { return damageMultiplier; }
    float GetDamageMultiplier(const AbilityRuntimeInstance* runtime) const override {
        return damageMultiplier * UpgradeMultiplier(runtime);
    }
    float GetBaseStatValue(std::string_view key) const override;
    std::vector<SkillDisplayStat> GetBaseDisplayStats() const override;
    // The upgraded impact radius, at least 0.01.
    float GetImpactRadius(const AbilityRuntimeInstance* runtime) const;
    // The upgraded delay, at least 0.
    float GetCastDelay(const AbilityRuntimeInstance* runtime) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        DescribeBaseAbilities(v, self);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("impactRadius", self.impactRadius);
        v.Member("castDelay", self.castDelay);
        v.Member("impactVfxPrefab", self.impactVfxPrefab);
        v.Member("impactVfxLifetime", self.impactVfxLifetime);
        v.Member("impactVfxRenderOnTop", self.impactVfxRenderOnTop);
    }
};

class FrostCometSkillLogic : public SkillBaseLogicOf<FrostCometSkill> {
public:
    // Seconds from the comet's showing to its impact.
    static constexpr float kFallSeconds = 0.4f;
    // The shortest life of the comet effect, so a lifetime of 0 or less still ends it.
    static constexpr float kShortestEffectLifetime = 0.1f;

    FrostCometSkillLogic() : SkillBaseLogicOf<FrostCometSkill>(SkillType::FrostComet) {}

    // Takes the impact point from the target (or the hero) as the cast begins.
    void OnCastStart() override;
    // Starts (or restarts) the comet's sequence.
    void Activate() override;
    // Follows the target during the delay, shows the comet and lands it kFallSeconds later.
    void Tick(float deltaTime) override;
    // Drops the sequence without impact and destroys the current comet effect.
    void Stop() override;

    bool IsSequenceRunning() const { return sequenceRunning_; }
    bool IsCometShown() const { return cometShown_; }
    engine::Vector3 ImpactPoint() const { return impactPoint_; }
    // The current comet effect; null before it shows and once it is gone (its own timer destroys it).
    engine::GameObject* CometEffect() const { return cometEffect_.Get(); }

private:
    // The target's position, led toward the hero when it walks.
    engine::Vector3 PredictedPosition(const BaseEnemyControl& target) const;
    void ShowComet();
    void Impact();

    bool impactPending_ = false;
    bool sequenceRunning_ = false;
    bool cometShown_ = false;
    engine::Vector3 impactPoint_{0.0f};
    bool pointTakenAtCastStart_ = false;
    float delayLeft_ = 0;
    float fallLeft_ = 0;
    // Destroyed by its own timer as well as by Stop: a checked reference.
    engine::Ref<engine::GameObject> cometEffect_;
};

}  // namespace game
