#pragma once

#include <cstdint>

namespace game {

class IBossSkillHost;

enum class BossHitShape : int32_t { Always = 0, ForwardBox = 1, ForwardWedge = 2, Cone = 3 };

// A strike as a shape on the ground in front of the boss, tested once against the hero at the hit.
struct BossHitDefinition {
    BossHitShape shape = BossHitShape::ForwardBox;
    // Of the boss's Damage stat.
    float damageMultiplier = 1;
    // Full width of the box and of the wedge's far end.
    float damageSize = 0;
    // 0 or less: the skill's range.
    float range = 0;
    // Near edge of the box; 0 or less: a quarter of the half-width behind the boss.
    float minRange = 0;
    float coneHalfAngle = 35;
    float knockbackDistance = 0;
    // The attacker position (and the wedge's apex) from the boss's effect origin.
    bool fromEffectOrigin = false;

    // The reach used with skillRange: range when above 0, else skillRange.
    float Reach(float skillRange) const { return range > 0 ? range : skillRange; }
    // A cone with no reach hits only a hero standing on its origin: a content mistake.
    bool HasZeroReachCone(float skillRange) const {
        return shape == BossHitShape::Cone && !(Reach(skillRange) > 0);
    }

    // True when the hero was hit.
    bool Apply(IBossSkillHost& host, float skillRange) const;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("shape", self.shape);
        v.Member("damageMultiplier", self.damageMultiplier);
        v.Member("damageSize", self.damageSize);
        v.Member("range", self.range);
        v.Member("minRange", self.minRange);
        v.Member("coneHalfAngle", self.coneHalfAngle);
        v.Member("knockbackDistance", self.knockbackDistance);
        v.Member("fromEffectOrigin", self.fromEffectOrigin);
    }
};

}  // namespace game
