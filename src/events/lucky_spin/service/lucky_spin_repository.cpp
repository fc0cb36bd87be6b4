/*
 * Gives access to the Lucky Spin record inside the loaded player data, repairing it on the way.
 * GetSaveData runs EnsureCollections on each call, so callers can dereference the filled members
 * without testing them. Nothing is cached; returned pointers refer into the player data and are
 * not the caller's to free.
 */
#include "events/lucky_spin/service/lucky_spin_repository.h"

#include "data/data_manager.h"

namespace game {
namespace {

// Leaves a present value alone, so repeated repairs never overwrite saved progress.
template <typename T>
void FillWhenNull(std::optional<T>& value) {
    if (!value) value.emplace();
}

}  // namespace

LuckySpinSaveData* LuckySpinRepository::GetSaveData() const {
    if (!DataManager::PlayerData) return nullptr;
    Nested<LuckySpinSaveData>& record = DataManager::PlayerData->LuckySpinData;
    FillWhenNull(record);
    EnsureCollections(&*record);
    return &*record;
}

void LuckySpinRepository::EnsureCollections(LuckySpinSaveData* data) {
    if (data == nullptr) return;
    FillWhenNull(data->CurrentSessionId);
    FillWhenNull(data->LastSettledSessionId);
    FillWhenNull(data->WheelPityDataById);
    // Has to be filled before its own members, which are reached by dereferencing it;
    // DailyQuestData below follows the same order.
    FillWhenNull(data->CurrentSessionData);
    LuckySpinSessionSaveData& session = *data->CurrentSessionData;
    FillWhenNull(session.SessionId);
    FillWhenNull(session.WheelId);
    FillWhenNull(session.ClaimedMilestoneIds);
    FillWhenNull(session.QuestProgressList);
    FillWhenNull(session.SelectedQuestIds);
    FillWhenNull(session.IapPurchaseCountByCategory);
    FillWhenNull(session.ExchangePurchaseCountByOfferId);
    FillWhenNull(data->DailyShopData);
    FillWhenNull(data->DailyQuestData);
    FillWhenNull(data->DailyQuestData->ActiveQuestIds);
    FillWhenNull(data->DailyQuestData->QuestProgressList);
    FillWhenNull(data->PendingSessionRewards);
}

LuckySpinWheelPitySaveData* LuckySpinRepository::GetOrCreatePity(const std::string& wheelId) const {
    LuckySpinSaveData* data = GetSaveData();
    if (data == nullptr || wheelId.empty()) return nullptr;
    OrderedMap<std::string, Nested<LuckySpinWheelPitySaveData>>& pities = *data->WheelPityDataById;
    // An id can be present with an empty entry, which counts as missing and is replaced below.
    if (Nested<LuckySpinWheelPitySaveData>* found = pities.Find(wheelId); found != nullptr && *found)
        return &**found;
    pities.Set(wheelId, LuckySpinWheelPitySaveData{wheelId, 0});
    // Looked up again to return the stored entry, not the temporary passed to Set.
    return &**pities.Find(wheelId);
}

void LuckySpinRepository::Save() const {
    // A given action replaces the player data's save; the two never both run.
    if (save_) {
        save_();
        return;
    }
    DataManager::SavePlayerData().Forget();
}

}  // namespace game
