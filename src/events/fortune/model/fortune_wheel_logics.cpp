/*
 * Picks each wheel's own definition, quests and shop out of a FortuneConfigSO. The pointers are
 * non-owning, so they must not be used after the configuration's parts are gone. Null comes back
 * both for a null configuration and for a part that is not set, and callers cannot tell the two
 * apart.
 */
#include "events/fortune/model/fortune_wheel_logics.h"

namespace game {

const FortuneSO* EquipmentFortuneLogic::GetData(const FortuneConfigSO* config) const {
    return config != nullptr ? config->EquipmentFortune.get() : nullptr;
}

const FortuneQuestSO* EquipmentFortuneLogic::GetQuestData(const FortuneConfigSO* config) const {
    return config != nullptr ? config->EquipmentFortuneQuest.get() : nullptr;
}

const FortuneShopSO* EquipmentFortuneLogic::GetShopData(const FortuneConfigSO* config) const {
    return config != nullptr ? config->EquipmentFortuneShop.get() : nullptr;
}

const FortuneSO* PetFortuneLogic::GetData(const FortuneConfigSO* config) const {
    return config != nullptr ? config->PetFortune.get() : nullptr;
}

const FortuneQuestSO* PetFortuneLogic::GetQuestData(const FortuneConfigSO* config) const {
    return config != nullptr ? config->PetFortuneQuest.get() : nullptr;
}

const FortuneShopSO* PetFortuneLogic::GetShopData(const FortuneConfigSO* config) const {
    return config != nullptr ? config->PetFortuneShop.get() : nullptr;
}

}  // namespace game
