#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_config_so.h"
#include "challenges/rolled_chest_batch.h"
#include "config/sprite.h"
#include "core/data_with_option.h"
#include "core/factory_generic.h"
#include "core/layer_type.h"
#include "core/product_list.h"
#include "core/reward_item.h"
#include "events/carnival/challenge_type.h"

namespace game {

// What every challenge screen asks of one configured challenge: its texts, pictures and numbers, a rung's
// rewards, whether a run or a blitz may start, and the start itself. One class per challenge type, made by
// ChallengeViewFactory and bound with SetUpData; unbound it answers empty texts, no pictures, 0 and false,
// and starts nothing. All lasting state is in the progress records. Main thread only.
class ChallengeViewLogicBase : public DataWithOption<ChallengeType> {
public:
    enum class UnlockTextKind { Milestone = 0, Feature = 1, Stage = 2 };

    ~ChallengeViewLogicBase() override = default;

    virtual void SetUpData(std::shared_ptr<const ChallengeConfigSO> config) { config_ = std::move(config); }
    const std::shared_ptr<const ChallengeConfigSO>& Config() const { return config_; }

    virtual std::string NameKey() const;
    virtual std::string DetailNameKey() const;
    virtual std::string DetailKey() const;
    virtual std::string RewardTextKey() const;
    // The locked text's key for GetUnlockTextKind; the list screen formats it with TextConditionUnlock.
    virtual std::string UnlockTextKey() const;
    virtual Sprite RewardIcon() const;
    virtual Sprite AttemptIcon() const;
    virtual Sprite PopupBackground() const;
    virtual Sprite BackGroundDetail() const;
    virtual Sprite BackGroundTitleDetail() const;
    virtual int32_t MaxDifficulty() const;
    // These answer ChallengeProgressService's (or the daily reset's) operation of the same name.
    virtual int32_t MaxUnlockedDifficulty() const;
    virtual bool IsDifficultyUnlocked(int32_t difficulty) const;
    virtual int32_t GetCurrentDifficulty() const;

    // The rung's repeatable rewards (first-clear bonus), the configuration's own entries, without entries of
    // type None or of an amount that is not positive. The list belongs to this instance: the next call of
    // the same operation clears and refills it.
    const std::vector<const ChallengeRewardEntry*>& GetRewards(int32_t difficulty);
    const std::vector<const ChallengeRewardEntry*>& GetBonusRewards(int32_t difficulty);
    virtual void BuildRewards(int32_t difficulty, std::vector<const ChallengeRewardEntry*>& target) const;
    virtual void BuildBonusRewards(int32_t difficulty,
                                   std::vector<const ChallengeRewardEntry*>& target) const;

    virtual int32_t GetDailyRecoveryCap() const;
    virtual std::string GetTimeUntilResetText() const;
    virtual int32_t GetAttemptsRemaining() const;
    virtual int32_t GetRemainingAdAttemptViews() const;
    virtual bool CanClaimAdAttempt() const;
    virtual bool CanOpen() const;
    virtual bool CanStartRun() const;
    // Shows the detail popup of the bound configuration; nothing without a layer manager.
    virtual void Open() = 0;
    // The run-mode factory's key of this challenge's run mode (a RunModeType value).
    virtual int32_t RunModeType() const = 0;
    virtual bool IsFirstClear(int32_t difficulty) const;
    // Spends an attempt and grants the rung's repeatable rewards at once, chests opened: everything in one
    // transaction with the attempt and the clear (never the first-clear bonus), before any popup shows it.
    // False, nothing changed, unless the rung was cleared, an attempt is left and the rewards can be granted.
    virtual bool Blitz(int32_t difficulty);
    // A played run of the rung (or a Blitz); false when refused. No attempt is spent here: the run mode
    // spends it when the won run is claimed. A start the run manager refuses leaves no run mode set.
    virtual bool StartRun(int32_t difficulty, bool isBlitz);
    // "energy_challenge", "equipment_challenge_blitz", ...
    virtual std::string GetPlayTypeTracking(bool isBlitz) const;
    virtual bool CanOpenBlitz(int32_t difficulty) const;
    virtual bool IsUnlockChallenge() const = 0;
    // The locked text's one argument for GetUnlockTextKind: the stage number, the feature's name or the
    // milestone's text.
    virtual std::string TextConditionUnlock() const;
    // "unlock_challenge_at" with the wave and stage of the first milestone that unlocks the configuration's
    // screen; empty without one.
    virtual std::string GetMilestoneUnlockText() const;

    UnlockTextKind GetUnlockTextKind() const;
    // The localised description of the first milestone unlocking the screen, else its feature name, else
    // the screen type's name; empty for None.
    static std::string GetFeatureDisplayName(LayerType layerType);

protected:
    using DataWithOption<ChallengeType>::DataWithOption;

    // Shows the bound configuration's detail popup.
    void ShowDetailPopup() const;

private:
    // The configuration's rung, or none.
    const ChallengeDifficultyConfig* Rung(int32_t difficulty) const;
    // Reveals a blitz's rolled chests, granted with its rewards; nothing without a batch.
    static void GrantChestsAndReveal(const std::vector<RolledChestBatch>& batches);

    std::shared_ptr<const ChallengeConfigSO> config_;
    std::vector<const ChallengeRewardEntry*> rewards_;
    std::vector<const ChallengeRewardEntry*> bonusRewards_;
};

class EnergyChallengeViewLogic final : public ChallengeViewLogicBase {
public:
    EnergyChallengeViewLogic() : ChallengeViewLogicBase(ChallengeType::Energy) {}
    void Open() override { ShowDetailPopup(); }
    int32_t RunModeType() const override { return static_cast<int32_t>(ChallengeType::Energy); }
    // The energy challenge's screen is unlocked by the progression.
    bool IsUnlockChallenge() const override;
};

class EquipmentChallengeViewLogic final : public ChallengeViewLogicBase {
public:
    EquipmentChallengeViewLogic() : ChallengeViewLogicBase(ChallengeType::Equipment) {}
    void Open() override { ShowDetailPopup(); }
    int32_t RunModeType() const override { return static_cast<int32_t>(ChallengeType::Equipment); }
    bool IsUnlockChallenge() const override;
};

// A played pet run needs an equipped pet ("not_equip_pet" is shown otherwise); a blitz does not.
class PetChallengeViewLogic final : public ChallengeViewLogicBase {
public:
    PetChallengeViewLogic() : ChallengeViewLogicBase(ChallengeType::Pet) {}
    void Open() override { ShowDetailPopup(); }
    int32_t RunModeType() const override { return static_cast<int32_t>(ChallengeType::Pet); }
    // The pet feature is unlocked.
    bool IsUnlockChallenge() const override;
    bool StartRun(int32_t difficulty, bool isBlitz) override;
};

template <>
struct ProductList<ChallengeViewLogicBase> : Products<ChallengeViewLogicBase, EnergyChallengeViewLogic,
                                                      EquipmentChallengeViewLogic, PetChallengeViewLogic> {};

// A new view logic of a challenge type on every Get; none for None.
using ChallengeViewFactory = FactoryGeneric<ChallengeType, ChallengeViewLogicBase>;

}  // namespace game
