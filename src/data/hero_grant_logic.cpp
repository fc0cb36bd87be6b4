#include <string>

#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "data/reward_grant_logic.h"

namespace game {

// The failure text (owned or unknown hero) is not shown: such a grant simply does nothing.
void HeroGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    const DataManagerLinks& links = DataManagerLinks::Get();
    std::string failure;
    if (!links.UnlockHeroFromReward || !links.UnlockHeroFromReward(item.ItemId, failure)) return;
    if (links.HeroProgressionChanged)
        context.DeferUntilSaved(engine::Action::Closure([] {
            if (const auto& notify = DataManagerLinks::Get().HeroProgressionChanged) notify();
        }));
    const auto& owned = DataManager::PlayerData ? DataManager::PlayerData->HeroMasteryDataList : std::nullopt;
    if (links.HeroEarned)
        links.HeroEarned(item.ItemId, owned ? static_cast<int>(owned->size()) : 0, context.Source(),
                         context.Placement());
}

}  // namespace game
