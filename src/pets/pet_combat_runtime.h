#pragma once

#include <vector>

#include "core/multicast_delegate.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"

namespace game {

// The pets' part of a run, class-wide: which pets were taken into it and the hero they fight beside.
// Main thread only; cleared at every boot.
class PetCombatRuntime {
public:
    PetCombatRuntime() = delete;

    // Records the pets equipped in the three slots (empty slots left out); none without a save record.
    static void CaptureRun();
    // Puts the captured pets beside the hero and ticks them with each combat frame's gameplay delta from
    // `gameplayUpdate` (the run's per-frame event) until EndRun. A start while running starts anew.
    static void StartForPlayer(engine::GameObject* hero, MulticastDelegate<float>& gameplayUpdate);
    // Ends the pets' run: unsubscribes, forgets the hero and the captured pets. Nothing when none runs.
    static void EndRun();

    static bool IsRunning() { return updateSource_ != nullptr; }
    static const std::vector<int>& CapturedPetIds() { return capturedPetIds_; }
    static engine::GameObject* Hero() { return hero_.Get(); }
    // Gameplay seconds the pets have fought this run.
    static float CombatSeconds() { return combatSeconds_; }

    static void Reset();

private:
    static void Tick(float gameplayDelta);

    static inline std::vector<int> capturedPetIds_;
    static inline engine::Ref<engine::GameObject> hero_;
    static inline MulticastDelegate<float>* updateSource_ = nullptr;
    static inline float combatSeconds_ = 0;
};

}  // namespace game
