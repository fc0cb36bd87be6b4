#pragma once

#include <string>
#include <string_view>

#include "core/layer_type.h"

namespace game {

class ProgressionBarConfigSO;
struct ProgressionMilestoneConfig;

// What the feature-unlock progression bar has unlocked for the loaded player. Without a save record
// nothing is unlocked.
class ProgressionBarService {
public:
    // The configuration holder's progression configuration, or none.
    static ProgressionBarConfigSO* GetConfig();
    // The milestone has an unlock target that reports itself valid.
    static bool IsUnlockTargetValid(const ProgressionMilestoneConfig* milestone);
    // The save's unlocked milestone ids hold the milestone's id.
    static bool IsMilestoneUnlocked(const ProgressionMilestoneConfig* milestone);
    // None: false; the heart and shop screens follow the shop; any other screen is unlocked when the save
    // records it.
    static bool IsLayerUnlocked(LayerType layer);
    // False when the screen is open (the pet screen when pets are). Otherwise true with the localised
    // reason: the runs that open the shop; else what the screen's milestone asks; else the localised
    // fallback term when given; else the generic notice. A translation that does not format is logged and
    // the next of these is used.
    static bool TryGetLayerLockedMessage(LayerType layerType, std::string& message,
                                         std::string_view fallback = {});
    // Milestone 1 is unlocked, or enough runs were completed.
    static bool IsShopUnlocked();
    static int GetShopUnlockCompletedRuns();
    // A new stage starts its kill high score from 0.
    static void ResetHighScoreForNewStage();

    // A run starts: its kill score is 0, and what the progression holds now is what CommitRun compares
    // against.
    static void BeginRun();
    // The run's confirmed kill count after a kill (negative counts as 0). A count not above the run's score
    // so far changes nothing; otherwise it becomes the score and raises the save's kill high score when
    // beaten (saved by CommitRun).
    static void RecordEnemyKill(int confirmedRunKillCount);
    // The run's kills as last recorded.
    static int CurrentScore();
    // The run ends: saves the save record when the run changed its progression (kill high score, unlocked
    // milestones or screens) since BeginRun; nothing without a run begun or a save record.
    static void CommitRun();
};

}  // namespace game
