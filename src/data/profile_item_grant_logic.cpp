/*
 * Records avatars and frames as owned in the player record and reports them to the ResourceEarned
 * link when one is set. Both grant methods differ just in the name and the pair of lists they pass
 * to one shared helper.
 */
#include "data/profile_item_grant_logic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/data_manager_links.h"

namespace game {
namespace {

// Creates an absent list before searching it, and keeps ids unique.
void AddProfileItemOnce(List<int32_t>& list, int32_t id) {
    if (!list) list.emplace();
    if (std::find(list->begin(), list->end(), id) == list->end()) list->push_back(id);
}

// An item already owned is not marked new again.
void GrantProfileItem(const char* name, List<int32_t>& owned, List<int32_t>& fresh, int32_t id,
                      const RewardGrantContext& context) {
    // Must be read before the id is added; afterwards it would be found every time and nothing
    // would be marked new.
    const bool alreadyOwned = owned && std::find(owned->begin(), owned->end(), id) != owned->end();
    AddProfileItemOnce(owned, id);
    if (!alreadyOwned) AddProfileItemOnce(fresh, id);
    // The owned list exists by now, so its size can be read, and it already counts this item.
    if (const auto& report = DataManagerLinks::Get().ResourceEarned)
        report("item", name, 1, static_cast<int>(owned->size()), context.Source(), context.Placement(),
               std::to_string(id));
}

}  // namespace

void AvatarGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    GrantProfileItem("avatar", record.AvatarOwnedList, record.NewAvatarOwnedList, item.ItemId, context);
}

void FrameGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    if (!DataManager::PlayerData) return;
    PlayerData& record = *DataManager::PlayerData;
    GrantProfileItem("frame", record.FrameOwnedList, record.NewFrameOwnedList, item.ItemId, context);
}

}  // namespace game
