#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "challenges/challenge_config_so.h"
#include "core/data_with_option.h"
#include "core/factory_generic.h"
#include "core/product_list.h"
#include "events/carnival/challenge_type.h"

namespace game {

// What a challenge screen knows of its challenge: the configuration and each rung's rewards. One class
// per challenge type, made by ChallengeViewLogicFactory. Main thread only.
class ChallengeViewLogicBase : public DataWithOption<ChallengeType> {
public:
    void SetUpData(std::shared_ptr<const ChallengeConfigSO> config) { config_ = std::move(config); }
    const std::shared_ptr<const ChallengeConfigSO>& Config() const { return config_; }

    // The rung's repeatable rewards and first-clear bonus; empty without configuration or rung.
    const std::vector<ChallengeRewardEntry>& GetRewards(int32_t difficulty) const;
    const std::vector<ChallengeRewardEntry>& GetBonusRewards(int32_t difficulty) const;

protected:
    using DataWithOption<ChallengeType>::DataWithOption;

private:
    const ChallengeDifficultyConfig* Difficulty(int32_t difficulty) const;

    std::shared_ptr<const ChallengeConfigSO> config_;
};

class EnergyChallengeViewLogic final : public ChallengeViewLogicBase {
public:
    EnergyChallengeViewLogic() : ChallengeViewLogicBase(ChallengeType::Energy) {}
};

class EquipmentChallengeViewLogic final : public ChallengeViewLogicBase {
public:
    EquipmentChallengeViewLogic() : ChallengeViewLogicBase(ChallengeType::Equipment) {}
};

class PetChallengeViewLogic final : public ChallengeViewLogicBase {
public:
    PetChallengeViewLogic() : ChallengeViewLogicBase(ChallengeType::Pet) {}
};

template <>
struct ProductList<ChallengeViewLogicBase> : Products<ChallengeViewLogicBase, EnergyChallengeViewLogic,
                                                      EquipmentChallengeViewLogic, PetChallengeViewLogic> {};

// A new view logic of a challenge type on every Get; none for None.
using ChallengeViewLogicFactory = FactoryGeneric<ChallengeType, ChallengeViewLogicBase>;

}  // namespace game
