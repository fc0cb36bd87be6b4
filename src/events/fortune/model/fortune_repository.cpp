/*
 * Reaches the Fortune records inside DataManager::PlayerData and fills in what is null on the way.
 * GetOrCreateState builds on GetSaveData, which makes sure StateByType exists before it is
 * searched. Both return pointers into the loaded save itself, so a caller's edits land there
 * directly, but neither of them calls Save.
 */
#include "events/fortune/model/fortune_repository.h"

#include "data/data_manager.h"

namespace game {
namespace {

template <typename T>
void FillFortuneWhenNull(std::optional<T>& value) {
    // Existing content is kept, even an empty list; only a null optional gets a new value.
    if (!value) value.emplace();
}

}  // namespace

FortuneSaveData* FortuneRepository::GetSaveData() const {
    if (!DataManager::PlayerData) return nullptr;
    Nested<FortuneSaveData>& record = DataManager::PlayerData->FortuneData;
    FillFortuneWhenNull(record);
    EnsureCollections(&*record);
    return &*record;
}

FortuneStateSaveData* FortuneRepository::GetOrCreateState(FortuneType type) const {
    if (type == FortuneType::None) return nullptr;
    FortuneSaveData* data = GetSaveData();
    if (data == nullptr) return nullptr;
    OrderedMap<int32_t, Nested<FortuneStateSaveData>>& states = *data->StateByType;
    const int32_t key = static_cast<int32_t>(type);
    Nested<FortuneStateSaveData>* found = states.Find(key);
    // A key can be present with a null value, which is treated like a missing key. Set's result
    // replaces found, so the dereferences below have a value in both cases.
    if (found == nullptr || !*found) found = &states.Set(key, FortuneStateSaveData{});
    EnsureCollections(&**found);
    return &**found;
}

void FortuneRepository::Save() const {
    if (save_) {
        save_();
        return;
    }
    DataManager::SavePlayerData().Forget();
}

void FortuneRepository::EnsureCollections(FortuneSaveData* data) {
    if (data == nullptr) return;
    FillFortuneWhenNull(data->StateByType);
    FillFortuneWhenNull(data->PendingQuestRewards);
}

void FortuneRepository::EnsureCollections(FortuneStateSaveData* state) {
    if (state == nullptr) return;
    FillFortuneWhenNull(state->ClaimedMilestoneIds);
    FillFortuneWhenNull(state->ExchangePurchaseCountByOfferId);
    FillFortuneWhenNull(state->IapPurchaseCountByCategory);
    FillFortuneWhenNull(state->QuestProgressById);
    FillFortuneWhenNull(state->ClaimedQuestIds);
    FillFortuneWhenNull(state->DailyShop);
}

}  // namespace game
