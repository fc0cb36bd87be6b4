/*
 * Gives the wheel logics their shared defaults: no shop, an unlock rule that asks the progression
 * bar by wheel type, and a token balance read through the derived class's TokenResource.
 */
#include "events/fortune/model/fortune_base_logic.h"

#include "data/data_manager.h"
#include "progression/progression_bar_service.h"

namespace game {

const FortuneShopSO* FortuneBaseLogic::GetShopData(const FortuneConfigSO*) const {
    return nullptr;
}

bool FortuneBaseLogic::IsUnlocked() const {
    return ProgressionBarService::IsFortuneUnlocked(type);
}

void FortuneBaseLogic::ResetData(FortuneStateSaveData* state) const {
    if (state == nullptr) return;
    state->TotalSuccessfulSpins = 0;
    // The collections become empty ones rather than null, so code that dereferences them after a
    // reset still finds a value.
    state->ClaimedMilestoneIds = std::vector<Text>{};
    state->ExchangePurchaseCountByOfferId = OrderedMap<std::string, int32_t>{};
    state->IapPurchaseCountByCategory = OrderedMap<int32_t, int32_t>{};
    state->QuestProgressById = OrderedMap<std::string, int32_t>{};
    state->ClaimedQuestIds = std::vector<Text>{};
    state->BannerOpened = false;
}

int FortuneBaseLogic::GetTokenAmount() const {
    return DataManager::GetResourceAmount(TokenResource());
}

}  // namespace game
