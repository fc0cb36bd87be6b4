#pragma once

namespace game {

// The level-up offer system's stat upgrade table: the timings of the in-run level-up sequence.
struct StatUpgradeDatabaseSO {
    // Seconds the level-up animation plays before the shockwave.
    float levelUpAnimationDelay = 0.5f;
    // Seconds the shockwave takes to push the enemies out of the attack range.
    float levelUpEnemyPushDuration = 0.5f;
    // Seconds the shockwave effect lasts.
    float levelUpVfxDuration = 1.0f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("levelUpAnimationDelay", self.levelUpAnimationDelay);
        v.Member("levelUpEnemyPushDuration", self.levelUpEnemyPushDuration);
        v.Member("levelUpVfxDuration", self.levelUpVfxDuration);
    }
};

}  // namespace game
