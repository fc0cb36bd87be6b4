#pragma once

#include "core/data_with_option.h"
#include "core/fortune_type.h"
#include "core/reward_type.h"
#include "data/records/fortune_records.h"
#include "data/records/resource_data.h"
#include "events/fortune/fortune_config_so.h"

namespace game {

// What differs between the wheels: their configuration, their exchange token and their unlock rule.
class FortuneBaseLogic : public DataWithOption<FortuneType> {
public:
    // The player resource holding this wheel's exchange token, and that token's reward type.
    virtual ResourceTypes TokenResource() const = 0;
    virtual RewardType TokenRewardType() const = 0;
    // This wheel's part of the configuration; null for a null configuration.
    virtual const FortuneSO* GetData(const FortuneConfigSO* config) const = 0;
    virtual const FortuneQuestSO* GetQuestData(const FortuneConfigSO* config) const = 0;
    // Null in the base.
    virtual const FortuneShopSO* GetShopData(const FortuneConfigSO* config) const;
    // Whether the progression bar has opened this wheel.
    virtual bool IsUnlocked() const;
    // Clears the session's counters of a state; pity and the daily shop carry over. Nothing for null.
    virtual void ResetData(FortuneStateSaveData* state) const;

    // The player's amount of TokenResource.
    int GetTokenAmount() const;

protected:
    using DataWithOption<FortuneType>::DataWithOption;
};

}  // namespace game
