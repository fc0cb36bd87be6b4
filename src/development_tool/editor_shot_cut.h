#pragma once

#include <string>

#include "engine/object.h"
#include "engine/scene/behaviour.h"

namespace game {

// The testers' keys in a window: F2 opens the development tool, F1 wins and F3 loses the running stage,
// Ctrl+U raises the hero's level, Alt+2 and Alt+3 slow the run down and speed it up by 0.2. The keys work
// without a loaded save or on one marked as a test account (IsNative), never on a player's own save. The
// force actions are also the tool's end-game triggers. One listener per process; main thread only.
class EditorShotCut final : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "EditorShotCutListener";
    static constexpr float kTimeScaleStep = 0.2f;

    // Makes the listener, surviving scene changes, unless one is kept already.
    static void Init();
    static EditorShotCut* Instance() { return instance_.Get(); }
    // No save is loaded, or the loaded one is a test account's.
    static bool KeysEnabled();

    // Ends the running stage as a win (a campaign win first completes the stage's milestones); a hero at
    // 0 health gets 1 first. Refused outside Loop and while the hero's death sequence runs.
    static bool TryForceWinStage(std::string& message);
    // Hits the hero for all his health; the ordinary death rules end the run. Refused outside Loop,
    // without a hero, and when the hit did not kill him (damage blocked, invulnerable, shielded).
    static bool TryForceLoseStage(std::string& message);
    // The running hero's level + 1; nothing while a run manager is outside Loop.
    static void LevelUp();
    static void AdjustTimeScale(float amount);

    static void ResetOnPlay();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<EditorShotCut> instance_;
};

}  // namespace game
