#pragma once

#include <cstdint>
#include <vector>

#include "hero/states/player_state.h"

namespace game {

class BaseEnemyControl;
class HeroBaseLogic;

// One basic attack of up to kMaxHits hits, timed from the animation once the animator plays it (an older
// playing of the same state is not taken for it) and from the logic's fallback duration until then. Hits
// fire from animation events, at the logic's fallback hit time, or when the attack's time runs out.
class PlayerBasicAttackState : public PlayerState {
public:
    static constexpr int kMaxHits = 30;
    static constexpr float kCrossFade = 0.05f;

    explicit PlayerBasicAttackState(PlayerControl& player);
    void Enter() override;
    void OnUpdate(float deltaTime) override;

    void OnAnimationHit() { OnAnimationHit(0); }
    void OnAnimationHit(int hitIndex) { FireHit(hitIndex); }
    void OnFollowUpAnimationHit();
    void CompleteSequenceIfReady(int hitCount);
    bool IsFollowUpAnimationPlaying() const { return followUpPlaying; }

private:
    HeroBaseLogic* Logic() const;
    int HitCount() const;
    bool IsFired(int hit) const { return (firedHits >> hit & 1u) != 0; }
    void MarkFired(int hit) { firedHits |= 1u << hit; }
    bool IsCurrent() const;
    float FallbackDuration() const;
    void PlayAnimationForHit(int hitIndex, bool beginCooldown);
    void SyncWithAnimator();
    void FireHit(int hitIndex);
    // True when a follow-up started.
    bool TryBeginFollowUp();
    void Finish();

    std::vector<BaseEnemyControl*> targets;
    int32_t animationStateHash = 0;
    int currentHitIndex = 0;
    uint32_t firedHits = 0;
    bool anyHitPerformed = false;
    bool sequenceComplete = false;
    bool followUpPlaying = false;
    bool followUpHitPerformed = false;
    bool animationSynced = false;
    float elapsed = 0;
    float expectedDuration = 0;
};

}  // namespace game
