#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "challenges/challenge_attempt_config.h"
#include "challenges/challenge_difficulty_config.h"
#include "challenges/challenge_reward_entry.h"
#include "config/sprite.h"
#include "core/layer_type.h"
#include "events/carnival/challenge_type.h"

namespace game {

struct MapTemplate;

// One challenge mode's configuration: its texts and pictures, how its runs play, its attempts and its
// ladder of rungs. Each mode has a kind of its own (challenge_config_kinds.h) whose validation sets what
// the mode imposes. Read-only once loaded. Main thread only.
class ChallengeConfigSO {
public:
    virtual ~ChallengeConfigSO() = default;

    game::ChallengeType ChallengeType = game::ChallengeType::None;
    // Localisation keys of the list card's name, the detail popup's title and the list card's text.
    std::string DisplayNameKey;
    std::string DisplayDetailNameKey;
    std::string DetailKey;
    // The screen whose progression milestone gates the challenge (for the locked text).
    LayerType TargetLayerType = LayerType::None;
    Sprite RewardIcon;
    std::string RewardTextKey;
    // The locked text's key when neither the stage nor the feature form applies.
    std::string UnlockTextKey = "challenge_unlock_after";
    Sprite AttemptIcon;
    Sprite PopupBackground;
    Sprite BackgroundDetail;
    Sprite BackgroundTitleDetail;
    // The locked text names a stage, or a feature's screen.
    bool UnlockByStage = false;
    int32_t UnlockStageId = 1;
    bool UnlockByFeature = false;
    LayerType UnlockFeatureLayerType = LayerType::None;
    // None: the campaign's map of the player's progress.
    std::shared_ptr<MapTemplate> MapPrefab;
    // False: ordinary (boss) waves use the base health and attack below (negative counts as 0).
    bool UseEnemyBaseStats = true;
    float BaseEnemyHealth = 100;
    float BaseEnemyAttack = 10;
    bool UseBossBaseStats = true;
    float BaseBossHealth = 1000;
    float BaseBossAttack = 20;
    // Set by the kind's validation; nothing in play reads it.
    bool HasBoss = false;
    bool EnemyDropsEnabled = true;
    bool HeroAttacksEnabled = true;
    // Rounds of upgrade offers before the run (negative counts as 0), cards per round (at least 1), picks
    // per round (1 to the cards per round).
    int32_t PreRunUpgradeRounds = 5;
    int32_t PreRunUpgradeCardsPerRound = 3;
    int32_t PreRunUpgradePicksPerRound = 2;
    // Absent (null in the file): every attempt query answers its neutral value.
    std::optional<ChallengeAttemptConfig> Attempts = ChallengeAttemptConfig{};
    // Expected to be numbered 1 to their count.
    std::vector<ChallengeDifficultyConfig> Difficulties;

    bool HasStageUnlockText() const { return UnlockByStage && UnlockStageId > 0; }
    bool HasFeatureUnlockText() const { return UnlockByFeature && UnlockFeatureLayerType != LayerType::None; }
    // The top of the ladder: the number of rungs.
    int32_t MaxDifficulty() const { return static_cast<int32_t>(Difficulties.size()); }
    // entry is emptied first; false for a difficulty below 1 or without entry; the first match otherwise.
    bool TryGetDifficulty(int32_t difficulty, const ChallengeDifficultyConfig*& entry) const;

    // Applies what the kind imposes; run once the data is read.
    virtual void OnValidate() {}

    // "<folder>/<name>.json" as the kind its name gives ("EnergyChallengeConfig": the energy challenge),
    // validated, each rung's stage read from its own file in the folder; none (logged) when the file is
    // missing, malformed or of no kind. A stage that cannot be read leaves its rung without stage (logged).
    static std::shared_ptr<ChallengeConfigSO> Load(const std::filesystem::path& folder,
                                                   const std::string& name);

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ChallengeType", self.ChallengeType);
        v.Member("DisplayNameKey", self.DisplayNameKey);
        v.Member("DisplayDetailNameKey", self.DisplayDetailNameKey);
        v.Member("DetailKey", self.DetailKey);
        v.Member("TargetLayerType", self.TargetLayerType);
        v.Member("RewardIcon", self.RewardIcon);
        v.Member("RewardTextKey", self.RewardTextKey);
        v.Member("UnlockTextKey", self.UnlockTextKey);
        v.Member("AttemptIcon", self.AttemptIcon);
        v.Member("PopupBackground", self.PopupBackground);
        v.Member("BackgroundDetail", self.BackgroundDetail);
        v.Member("BackgroundTitleDetail", self.BackgroundTitleDetail);
        v.Member("UnlockByStage", self.UnlockByStage);
        v.Member("UnlockStageId", self.UnlockStageId);
        v.Member("UnlockByFeature", self.UnlockByFeature);
        v.Member("UnlockFeatureLayerType", self.UnlockFeatureLayerType);
        v.Member("UseEnemyBaseStats", self.UseEnemyBaseStats);
        v.Member("BaseEnemyHealth", self.BaseEnemyHealth);
        v.Member("BaseEnemyAttack", self.BaseEnemyAttack);
        v.Member("UseBossBaseStats", self.UseBossBaseStats);
        v.Member("BaseBossHealth", self.BaseBossHealth);
        v.Member("BaseBossAttack", self.BaseBossAttack);
        v.Member("HasBoss", self.HasBoss);
        v.Member("EnemyDropsEnabled", self.EnemyDropsEnabled);
        v.Member("HeroAttacksEnabled", self.HeroAttacksEnabled);
        v.Member("PreRunUpgradeRounds", self.PreRunUpgradeRounds);
        v.Member("PreRunUpgradeCardsPerRound", self.PreRunUpgradeCardsPerRound);
        v.Member("PreRunUpgradePicksPerRound", self.PreRunUpgradePicksPerRound);
        v.Member("Attempts", self.Attempts);
        v.Member("Difficulties", self.Difficulties);
    }
};

}  // namespace game
