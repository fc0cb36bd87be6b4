#pragma once

#include <cstdint>

namespace game {

enum class BossSkillSelection : int32_t { Priority = 0, WeightedRandom = 1 };
enum class BossBasicAttackOrder : int32_t { InOrder = 0, Alternate = 1 };

// How a boss picks its next skill.
struct BossSkillPattern {
    BossSkillSelection selection = BossSkillSelection::Priority;
    // Used by the priority rule.
    BossBasicAttackOrder basicOrder = BossBasicAttackOrder::InOrder;
    // No special skill before the first basic attack.
    bool openWithBasicAttack = false;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        v.Member("selection", self.selection);
        v.Member("basicOrder", self.basicOrder);
        v.Member("openWithBasicAttack", self.openWithBasicAttack);
    }
};

}  // namespace game
