/*
 * Gives the event screens their shared reward pictures, texts, popups and store lookups. The
 * picture methods pick the first non-null reward and look it up through the config holder's
 * catalogue, while the popup methods go through the layer manager. Both singletons are fetched
 * anew on each call and may be absent, so nothing is cached here between calls.
 */
#include "screens/lucky_spin/lucky_spin_ui_utility.h"

#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"
#include "reward_views/ui_item_template.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {
namespace {

// The returned pointer belongs to the list's entry, so it must not be kept longer than the list
// holds that entry.
const RewardItem* FirstPresent(const RewardList& rewards) {
    const auto found = std::find_if(rewards.begin(), rewards.end(), [](const RewardItemPtr& r) { return r; });
    return found == rewards.end() ? nullptr : found->get();
}

// Null when there is no config holder; the callers hand that null on to UIItemTemplate.
const RewardItemSO* Catalogue() {
    const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

}  // namespace

Sprite LuckySpinUIUtility::GetRewardIcon(const RewardList& rewards) {
    const RewardItem* reward = FirstPresent(rewards);
    return reward == nullptr ? Sprite{} : UIItemTemplate::GetIcon(reward, Catalogue());
}

Sprite LuckySpinUIUtility::GetRewardBackground(const RewardList& rewards) {
    const RewardItem* reward = FirstPresent(rewards);
    return reward == nullptr ? Sprite{} : UIItemTemplate::GetBackground(reward, Catalogue());
}

std::string LuckySpinUIUtility::FormatDuration(int64_t seconds) {
    const int64_t total = std::max<int64_t>(0, seconds);
    constexpr int64_t kDay = 86400;
    if (total >= kDay)
        return engine::Format("{0}d {1:00}h {2:00}m", total / kDay, total % kDay / 3600, total % 3600 / 60);
    return engine::Format("{0:00}:{1:00}:{2:00}", total / 3600, total % 3600 / 60, total % 60);
}

void LuckySpinUIUtility::ShowFeedback(const std::string& message) {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(message, "");
}

void LuckySpinUIUtility::ShowError(LuckySpinError error) {
    if (error != LuckySpinError::None) ShowFeedback(LuckySpinErrorName(error));
}

void LuckySpinUIUtility::ShowError(FortuneError error) {
    if (error != FortuneError::None) ShowFeedback(FortuneErrorName(error));
}

void LuckySpinUIUtility::ShowGrantedRewards(const RewardList& rewards, engine::Action rewardChangedAction) {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // With no popup there is no close to wait for, so the action runs here; otherwise a caller
    // that refreshes its view in it would never do so.
    if (rewards.empty() || !layers) {
        if (!rewardChangedAction.IsEmpty()) rewardChangedAction();
        return;
    }
    PopupRewardLayerData data;
    data.RewardItems = rewards;
    data.CloseAction = std::move(rewardChangedAction);
    layers->ShowPopupRewardLayer(std::move(data));
}

std::vector<RewardItem> LuckySpinUIUtility::RewardValues(const RewardList& rewards) {
    std::vector<RewardItem> values;
    for (const RewardItemPtr& reward : rewards)
        if (reward) values.push_back(*reward);
    return values;
}

std::optional<IAPProduct> LuckySpinUIUtility::StoreProduct(IAPCategory category) {
    // The lookup is a hook that may be unset, and that case reads as no product.
    if (!GameEventBus::GetIAPProductByCategory) return std::nullopt;
    return GameEventBus::GetIAPProductByCategory(category);
}

std::string LuckySpinUIUtility::LimitText(int remaining, int limit) {
    // Only the remaining count is clamped: -1 left of 5 ends in "0/5".
    return engine::Format("{0} {1}/{2}", TextUtility::GetI2(LimitTerm), std::max(0, remaining), limit);
}

int64_t LuckySpinUIUtility::SumOf(const RewardList& rewards, RewardType type) {
    int64_t total = 0;
    // Null entries are skipped, and a list without a reward of this type gives 0.
    for (const RewardItemPtr& reward : rewards)
        if (reward && reward->RewardType == type) total += reward->Quantity;
    return total;
}

}  // namespace game
