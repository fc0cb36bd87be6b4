/*
 * Ties each wheel type to its token and its parts of the configuration by overriding the hooks of
 * FortuneBaseLogic, while the unlock rule and the reset stay those of the base.
 */
#pragma once

#include "events/fortune/model/fortune_base_logic.h"

namespace game {

class EquipmentFortuneLogic : public FortuneBaseLogic {
public:
    // The base's IsUnlocked passes this type to the progression bar, so it has to name the same
    // wheel as the overrides below.
    EquipmentFortuneLogic() : FortuneBaseLogic(FortuneType::Equipment) {}

    // One token is named in two enums here. GetTokenAmount reads the balance through the resource
    // alone, so the two must change together.
    ResourceTypes TokenResource() const override { return ResourceTypes::FortuneEquipmentToken; }
    RewardType TokenRewardType() const override { return RewardType::FortuneEquipmentToken; }
    const FortuneSO* GetData(const FortuneConfigSO* config) const override;
    const FortuneQuestSO* GetQuestData(const FortuneConfigSO* config) const override;
    const FortuneShopSO* GetShopData(const FortuneConfigSO* config) const override;
};

class PetFortuneLogic : public FortuneBaseLogic {
public:
    PetFortuneLogic() : FortuneBaseLogic(FortuneType::Pet) {}

    ResourceTypes TokenResource() const override { return ResourceTypes::FortunePetToken; }
    RewardType TokenRewardType() const override { return RewardType::FortunePetToken; }
    const FortuneSO* GetData(const FortuneConfigSO* config) const override;
    const FortuneQuestSO* GetQuestData(const FortuneConfigSO* config) const override;
    const FortuneShopSO* GetShopData(const FortuneConfigSO* config) const override;
};

}  // namespace game
