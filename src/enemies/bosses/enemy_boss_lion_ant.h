#pragma once

#include "enemies/bosses/enemy_boss_skill_control.h"

namespace game {

// The burrowing boss: out of reach of the hero it digs in, travels hidden and untargetable (leaving a dust
// trail) while the registry's movement job moves it, and digs out once the hero is within its engagement
// range. It keeps its skills, selection and presentation. Main thread only.
class EnemyBossLionAnt : public EnemyBossSkillControl {
public:
    static constexpr const char* AppearVfxKey = "appear";
    static constexpr const char* DustTrailVfxKey = "dust_trail";

    // Seconds of the dig-in and dig-out phases.
    float moveStartDuration = 1;
    float moveEndDuration = 1;

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        EnemyBossSkillControl::Describe(v, self);
        v.Member("moveStartDuration", self.moveStartDuration);
        v.Member("moveEndDuration", self.moveEndDuration);
    }

    float MoveStartDuration() const { return moveStartDuration; }
    float MoveEndDuration() const { return moveEndDuration; }

    // It moves only while travelling.
    bool DefaultMovementEnabled() const override { return false; }
    void InitStates() override;
    void PlayIdleAnimation() override { PlayIdle(); }
    void OnDisable() override;

    void PlayIdle();
    void PlayMoveStart();
    void PlayMoveLoop();
    void PlayMoveEnd();

private:
    void SetVelocity(float velocity);
    void PlayLionAntState(int32_t stateHash);
};

}  // namespace game
