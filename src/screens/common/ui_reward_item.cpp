/*
 * Fills one reward view from a reward or from a bare icon and amount, and can copy another view's
 * content. Each set-up stores what it was given and then hands an icon and a formatted amount to
 * Show, which writes them to the image and text. A later copy reads that stored state, and whether
 * shownReward_ holds a value tells the two kinds of content apart.
 */
#include "screens/common/ui_reward_item.h"

#include <cstdint>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/hero_database.h"
#include "config/rewards/reward_item_so.h"
#include "engine/scene/game_object.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "engine/ui/graphic.h"

namespace game {

namespace {

constexpr int kUnknownRewardItemTypeGoldTier = 2;

// An empty sprite stands for a missing table as well as a missing row, so GetIcon can return the
// result as it is.
Sprite RewardTableIconOf(const ConfigHolder& holder, RewardType type, int32_t itemId) {
    if (!holder.RewardItemSO) return {};
    const std::optional<RewardItemSOData> row = holder.RewardItemSO->GetRewardItem(type, itemId);
    return row ? row->Icon : Sprite{};
}

}  // namespace

void UIRewardItem::SetupData(const RewardItem& reward, RewardItemType itemType, const Sprite& iconOverride) {
    shownReward_ = reward;
    displayIcon_ = iconOverride;
    displayAmount_ = 0;
    // Must be set before GetIcon runs below: for gold, GoldTierOf chooses its threshold table by
    // this member, so a stale value would use the table of the previous set-up.
    rewardItemType_ = itemType;
    ThisItemType = reward.RewardType;
    Show(iconOverride.empty() ? GetIcon(reward) : iconOverride,
         engine::FormatNumber(static_cast<int64_t>(reward.Quantity), "N0", engine::Culture::Current()));
}

void UIRewardItem::SetupDisplayData(const Sprite& icon, float amount) {
    // Without this reset, SetupDataFrom would copy the reward of an earlier set-up instead of this
    // icon and amount.
    shownReward_.reset();
    displayIcon_ = icon;
    displayAmount_ = amount;
    ThisItemType = RewardType::None;
    Show(icon, engine::FormatNumber(amount, "N0", engine::Culture::Current()));
}

void UIRewardItem::SetupDataFrom(const UIRewardItem& source) {
    if (source.shownReward_) {
        // The source's current sprite goes in as the override, so an icon given by hand survives
        // the copy. If that sprite is empty, SetupData falls back to GetIcon.
        SetupData(*source.shownReward_, source.rewardItemType_,
                  source.iconImg ? source.iconImg->activeSprite() : Sprite{});
    } else {
        SetupDisplayData(source.displayIcon_, source.displayAmount_);
    }
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true))
        graphic->SetRaycastTarget(false);
}

Sprite UIRewardItem::GetIcon(const RewardItem& reward) const {
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder) return {};
    switch (reward.RewardType) {
        case RewardType::Gold:
            // For gold the tier takes the place of the item id in the table lookup; the reward's
            // own ItemId is not read.
            return RewardTableIconOf(*holder, RewardType::Gold, GoldTierOf(reward.Quantity));
        case RewardType::Equipment: {
            const EquipmentConfigSO* equipment =
                holder->EquipmentDatabase ? holder->EquipmentDatabase->GetEquipment(reward.ItemId) : nullptr;
            return equipment ? equipment->Icon : Sprite{};
        }
        case RewardType::Hero: {
            const HeroConfig* hero =
                holder->HeroDatabase ? holder->HeroDatabase->GetHeroConfig(reward.ItemId) : nullptr;
            return hero ? hero->UnlockedHeroIcon() : Sprite{};
        }
        default:
            return RewardTableIconOf(*holder, reward.RewardType, reward.ItemId);
    }
}

int UIRewardItem::GoldTierOf(int amount) const {
    switch (rewardItemType_) {
        case RewardItemType::Other:
            return GetGoldDefault(amount);
        case RewardItemType::BundlePack:
            return GetGoldBundlePackId(amount);
        case RewardItemType::GoldPack:
            return GetGoldPackId(amount);
    }
    // Reached when the item type is none of the three cases above.
    return kUnknownRewardItemTypeGoldTier;
}

void UIRewardItem::Show(const Sprite& icon, const std::string& amountText) {
    if (iconImg) iconImg->SetSprite(icon);
    if (quantityText) quantityText->SetText(amountText);
}

engine::RectTransform* UIRewardItem::rectTransform() const {
    return gameObject()->GetComponent<engine::RectTransform>();
}

void UIRewardItem::OnCloned(const engine::CloneMap& clones) {
    iconImg.Remap(clones);
    quantityText.Remap(clones);
}

}  // namespace game
