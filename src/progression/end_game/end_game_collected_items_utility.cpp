// The rows of an end-of-run plan and its claim (the conversion's animation is in
// end_game_convert_animation.cpp). Sections: [lookups] reward and currency types, icons and backgrounds;
// [rows] the display rows of a plan and the merging of extra rewards; [container] filling a container and
// its registrations; [claim] granting a plan.
#include "progression/end_game/end_game_collected_items_utility.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "config/economy/reward_icon_database_so.h"
#include "config/rewards/reward_item_so.h"
#include "data/data_manager.h"
#include "data/reward_grant_factory.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "progression/end_game/end_game_collected_items_registry.h"
#include "reward_views/ui_item_template.h"
#include "services/user_behavior_tracker.h"

namespace game {

namespace {

using Rows = EndGameCollectedItemsUtility::RewardRows;
using Row = EndGameCollectedItemsUtility::EndGameCollectedReward;

const Sprite* CollectedIconOf(const RewardIconDatabaseSO* icons, ResourceTypes type) {
    return icons != nullptr ? icons->GetIcon(type) : nullptr;
}

// Turns a missing icon into an empty Sprite, so rows can hold sprites by value and never a null
// pointer.
Sprite SpriteOrNone(const Sprite* sprite) {
    return sprite != nullptr ? *sprite : Sprite{};
}

// The caller's table wins; otherwise the one from ConfigHolder is used, and the result is null
// when there is no holder.
const RewardItemSO* CollectedItemsIconTable(const RewardItemSO* table) {
    if (table != nullptr) return table;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->RewardItemSO.get() : nullptr;
}

// Tells whether an item id may be read as a KeyType. GetExtraRewardIcon uses the cast value only
// after this has passed.
bool IsDefinedCollectedKeyType(int32_t id) {
    return id == static_cast<int32_t>(KeyType::Silver) || id == static_cast<int32_t>(KeyType::Gold);
}

// The currency name that Claim sends to tracking; a type without a case goes out as "Unknown".
std::string CurrencyTrackingName(ResourceTypes type) {
    switch (type) {
        case ResourceTypes::Gold:
            return "Gold";
        case ResourceTypes::Gem:
            return "Gem";
        case ResourceTypes::Ruby:
            return "Ruby";
        case ResourceTypes::Sun:
            return "Sun";
        case ResourceTypes::Diamond:
            return "Diamond";
        case ResourceTypes::Key:
            return "Key";
        case ResourceTypes::Egg:
            return "Egg";
        case ResourceTypes::Food:
            return "Food";
        case ResourceTypes::FortuneEquipmentToken:
            return "FortuneEquipmentToken";
        case ResourceTypes::FortunePetToken:
            return "FortunePetToken";
        case ResourceTypes::FortuneSpinToken:
            return "FortuneSpinToken";
    }
    return "Unknown";
}

// Four currencies have a tracking placement of their own; the rest keep the one the caller gave to
// Claim.
std::string CurrencyClaimPlacement(ResourceTypes type, const std::string& placement) {
    switch (type) {
        case ResourceTypes::Gold:
            return "endgame_gold";
        case ResourceTypes::Gem:
            return "endgame_gem";
        case ResourceTypes::Ruby:
            return "endgame_ruby";
        case ResourceTypes::Diamond:
            return "endgame_diamond";
        default:
            return placement;
    }
}

// Builds a plain row. The bonus flags and ConvertedValue keep their defaults, and callers set the
// flags they need afterwards.
Row CollectedRow(const Sprite& icon, const Sprite& background, int value,
                 std::optional<ResourceTypes> currency, std::optional<RewardType> rewardType) {
    Row row;
    row.Icon = icon;
    row.Background = background;
    row.Value = static_cast<float>(value);
    row.ResourceType = currency;
    row.RewardType = rewardType;
    return row;
}

// A row of the same look whose value grew by quantity.
Row MergedCollectedRow(const Row& row, float quantity, std::optional<ResourceTypes> currency,
                       std::optional<RewardType> rewardType, bool isFirstBonus, const Sprite& background) {
    Row merged;
    merged.Icon = row.Icon;
    // The existing background is kept; the incoming reward's one only fills a gap.
    merged.Background = row.Background.empty() ? background : row.Background;
    merged.Value = row.Value + quantity;
    merged.ResourceType = currency;
    merged.RewardType = rewardType;
    merged.IsFirstBonus = isFirstBonus;
    return merged;
}

}  // namespace

std::map<const engine::Transform*, CollectedItemsRegistry>& CollectedItemsRegistries() {
    // Keyed by the container's address, without owning it. Adding an entry to a std::map leaves
    // references to the others valid, so Populate can hold on to its entry while it works.
    static std::map<const engine::Transform*, CollectedItemsRegistry> registries;
    return registries;
}

// --- [lookups] ---

bool EndGameCollectedItemsUtility::TryGetRewardType(ResourceTypes resourceType, RewardType& rewardType) {
    // On failure rewardType is left untouched, so callers must look at the returned bool first.
    std::shared_ptr<CurrencyGrantLogicBase> currency;
    if (!RewardGrantFactory::TryGetCurrency(resourceType, currency)) return false;
    rewardType = currency->type;
    return true;
}

// The reverse lookup: a reward type counts as a currency only if its grant module derives from
// CurrencyGrantLogicBase. A null module also casts to null and gives false, with resourceType
// unchanged.
bool EndGameCollectedItemsUtility::TryGetResourceType(RewardType rewardType, ResourceTypes& resourceType) {
    const auto currency =
        std::dynamic_pointer_cast<CurrencyGrantLogicBase>(RewardGrantFactory::GetModule(rewardType));
    if (!currency) return false;
    resourceType = currency->ResourceType();
    return true;
}

Sprite EndGameCollectedItemsUtility::GetResourceBackground(ResourceTypes resourceType,
                                                           const RewardItemSO* table) {
    RewardType rewardType = RewardType::None;
    if (table == nullptr || !TryGetRewardType(resourceType, rewardType)) return {};
    // GetBackground takes a reward, not a currency, so a temporary Common reward of the matching
    // type is built just to ask for its background.
    const RewardItem reward{rewardType, 0, 1, RarityType::Common};
    return UIItemTemplate::GetBackground(&reward, table);
}

Sprite EndGameCollectedItemsUtility::GetExtraRewardIcon(const RewardItem* reward,
                                                        const RewardIconDatabaseSO* icons,
                                                        const RewardItemSO* table) {
    // Icons are tried from the most specific to the most general: currency, then chest or key by
    // its KeyType, then the reward type, and last the reward template.
    if (reward == nullptr) return {};
    if (icons != nullptr) {
        ResourceTypes currency = ResourceTypes::Gold;
        // A currency returns here even when the database has no icon for it; the result is then an
        // empty sprite, and the later sources are not tried.
        if (TryGetResourceType(reward->RewardType, currency)) return SpriteOrNone(icons->GetIcon(currency));
        const bool keyed = IsDefinedCollectedKeyType(reward->ItemId);
        const auto keyType = static_cast<KeyType>(reward->ItemId);
        // For chests and keys ItemId carries the KeyType. An id that is neither Silver nor Gold
        // falls through to the icon of the reward type.
        if (reward->RewardType == RewardType::Chest && keyed)
            return SpriteOrNone(icons->GetChestIcon(keyType));
        if (reward->RewardType == RewardType::Key && keyed) return SpriteOrNone(icons->GetIcon(keyType));
        // Equipment takes its own icon through the reward template below.
        if (reward->RewardType != RewardType::Equipment)
            if (const Sprite* icon = icons->GetIcon(reward->RewardType); icon != nullptr && !icon->empty())
                return *icon;
    }
    return UIItemTemplate::GetIcon(reward, table);
}

bool EndGameCollectedItemsUtility::ContainsKeyType(const std::vector<KeyType>* keyTypes, KeyType keyType) {
    return keyTypes != nullptr && std::ranges::find(*keyTypes, keyType) != keyTypes->end();
}

// --- [rows] ---

Rows EndGameCollectedItemsUtility::GetDisplayRewards(const RewardIconDatabaseSO* icons,
                                                     const EndGameRewardPlan* plan, const RewardItemSO* table,
                                                     bool showFortuneBreakdown) {
    // A null plan is read as the Empty plan, so the loops below need no null check.
    const EndGameRewardPlan& shown = plan != nullptr ? *plan : *EndGameRewardPlan::Empty();
    Rows rows;
    for (const EndGameRewardPlan::ResourceLine& line : shown.Resources()) {
        const Sprite icon = SpriteOrNone(CollectedIconOf(icons, line.ResourceType));
        const Sprite background = GetResourceBackground(line.ResourceType, table);
        // A converted line gives a single row holding both numbers: Value is the amount before the
        // conversion and ConvertedValue what remains. It comes before the Amount check because a
        // line converted down to 0 must still be shown counting down.
        if (line.IsConverted()) {
            Row row;
            row.Icon = icon;
            row.Background = background;
            row.Value = static_cast<float>(line.AmountBeforeConvert);
            row.ResourceType = line.ResourceType;
            row.ConvertedValue = static_cast<float>(line.Amount);
            rows.push_back(std::move(row));
            continue;
        }
        if (line.Amount < 1) continue;
        // The bonus is capped at the amount, so the two rows add up to it. Amount 10 with bonus 4
        // gives rows of 6 and 4; with bonus 15 it gives only a fortune row of 10.
        const int fortune = showFortuneBreakdown ? std::min(line.FortuneBonus, line.Amount) : 0;
        const int normal = line.Amount - fortune;
        if (normal >= 1)
            rows.push_back(CollectedRow(icon, background, normal, line.ResourceType, std::nullopt));
        if (fortune >= 1) {
            Row row = CollectedRow(icon, background, fortune, line.ResourceType, std::nullopt);
            row.IsFortuneBonus = true;
            rows.push_back(std::move(row));
        }
    }
    for (const EndGameRewardPlan::KeyLine& line : shown.Keys()) {
        const Sprite icon = icons != nullptr ? SpriteOrNone(icons->GetIcon(line.KeyType)) : Sprite{};
        // Keys split the same way: 3 keys with a bonus of 1 give rows of 2 and 1. These rows carry
        // neither a currency nor a reward type, so extra rewards never merge into them and
        // Populate registers no source for them.
        const int fortune = showFortuneBreakdown ? line.FortuneBonus : 0;
        if (fortune < line.Count)
            rows.push_back(CollectedRow(icon, {}, line.Count - fortune, std::nullopt, std::nullopt));
        if (fortune >= 1) {
            Row row = CollectedRow(icon, {}, fortune, std::nullopt, std::nullopt);
            row.IsFortuneBonus = true;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// Adds rewards to the rows and merges equal ones, so that one currency or item does not fill
// several rows. Currencies are matched by ResourceTypes, other rewards by reward type and item id.
void EndGameCollectedItemsUtility::AppendExtraRewards(RewardRows* rows, const RewardList* rewards,
                                                      const RewardIconDatabaseSO* icons, bool isFirstBonus,
                                                      const RewardItemSO* table) {
    if (rows == nullptr || rewards == nullptr) return;
    const RewardItemSO* iconTable = CollectedItemsIconTable(table);
    // The maps hold indices, not pointers, because push_back may move the rows in memory.
    std::map<ResourceTypes, size_t> currencyRows;
    // Ordinary extras may join the rows already in the list: 40 Gold from the plan and 10 extra
    // become one row of 50. Fortune rows are left out so that the bonus stays visible by itself.
    // First-bonus rewards skip this step and merge only among themselves.
    if (!isFirstBonus) {
        for (size_t i = 0; i < rows->size(); ++i) {
            const Row& row = (*rows)[i];
            if (row.ResourceType && !row.IsFortuneBonus) currencyRows[*row.ResourceType] = i;
        }
    }
    std::map<std::pair<RewardType, int32_t>, size_t> itemRows;
    for (const RewardItemPtr& reward : *rewards) {
        // Null entries and quantities below 1 add no row.
        if (!reward || reward->Quantity < 1) continue;
        const Sprite background = UIItemTemplate::GetBackground(reward.get(), iconTable);
        const auto quantity = static_cast<float>(reward->Quantity);
        ResourceTypes currency = ResourceTypes::Gold;
        if (TryGetResourceType(reward->RewardType, currency)) {
            if (const auto found = currencyRows.find(currency); found != currencyRows.end()) {
                Row& row = (*rows)[found->second];
                // The merged row now has a reward type, so Populate files it under
                // DisplayedRewardSources and no longer under ResourceSources.
                row =
                    MergedCollectedRow(row, quantity, currency, reward->RewardType, isFirstBonus, background);
                continue;
            }
            Row row = CollectedRow(GetExtraRewardIcon(reward.get(), icons, iconTable), background,
                                   reward->Quantity, currency, reward->RewardType);
            row.IsFirstBonus = isFirstBonus;
            // Taken before push_back, when the size equals the index the new row will get.
            currencyRows[currency] = rows->size();
            rows->push_back(std::move(row));
            continue;
        }
        // Starts empty on each call, so items merge only with others from the same list. Two
        // rewards of the same type and id with quantities 1 and 2 become one row of 3; a different
        // id gets its own row.
        const std::pair<RewardType, int32_t> key{reward->RewardType, reward->ItemId};
        if (const auto found = itemRows.find(key); found != itemRows.end()) {
            Row& row = (*rows)[found->second];
            row =
                MergedCollectedRow(row, quantity, std::nullopt, reward->RewardType, isFirstBonus, background);
            continue;
        }
        itemRows[key] = rows->size();
        Row row = CollectedRow(GetExtraRewardIcon(reward.get(), icons, iconTable), background,
                               reward->Quantity, std::nullopt, reward->RewardType);
        row.IsFirstBonus = isFirstBonus;
        rows->push_back(std::move(row));
    }
}

// --- [container] ---

UIItemTemplate* EndGameCollectedItemsUtility::SetItem(engine::Transform* container,
                                                      const UIItemTemplate* itemTemplate, int index,
                                                      const Sprite& icon, float value, bool isFirstBonus,
                                                      bool isFortuneBonus, const Sprite& background) {
    if (container == nullptr) return nullptr;
    UIItemTemplate* item = nullptr;
    // Children from an earlier fill are reused by position; a new item is made only when the index
    // is past the end or the child has no UIItemTemplate.
    if (index < container->childCount())
        item = container->GetChild(index)->gameObject()->GetComponent<UIItemTemplate>();
    if (item == nullptr) {
        // The template is needed only to make an item, so reuse works without it. Callers must
        // expect null when neither way yields an item.
        if (itemTemplate == nullptr) return nullptr;
        engine::GameObject* made = engine::Instantiate(*itemTemplate->gameObject(), container);
        item = made->GetComponent<UIItemTemplate>();
        if (item == nullptr) return nullptr;
    }
    item->SetupData(icon, background, RoundCollectedValue(value), isFirstBonus);
    if (isFortuneBonus) item->SetFortuneBonusActive();
    // A reused child may have been hidden by an earlier fill, so it is switched on again here.
    item->gameObject()->SetActive(true);
    return item;
}

// Fills the container in one pass: it builds the full row list, writes each row into a child, and
// records which items the fly-to-counter and conversion animations will use. The order is
// first-bonus rows, then plan rows with merged extras, then the results of the conversion.
void EndGameCollectedItemsUtility::Populate(engine::Transform* container, const UIItemTemplate* itemTemplate,
                                            const RewardIconDatabaseSO* icons, const EndGameRewardPlan* plan,
                                            const RewardList* extraRewards,
                                            const RewardList* firstBonusRewards, const RewardItemSO* table,
                                            std::set<ResourceTypes>* displayedResources,
                                            PopulateOptions options) {
    if (container == nullptr || itemTemplate == nullptr) return;
    // Must come before the items are rewritten and the registry entry is replaced, since a running
    // animation belongs to the previous fill.
    CancelConvertAnimation(container);
    // Without the option or without converted rewards, the rows go straight to their final values.
    const bool animate = options.AnimateConversion && plan != nullptr && !plan->ConvertedRewards().empty();

    Rows rows = GetDisplayRewards(icons, plan, table, options.ShowFortuneBreakdown);
    AppendExtraRewards(&rows, extraRewards, icons, false, table);
    Rows firstBonusRows;
    AppendExtraRewards(&firstBonusRows, firstBonusRewards, icons, true, table);
    if (!firstBonusRows.empty()) rows.insert(rows.begin(), firstBonusRows.begin(), firstBonusRows.end());
    // Marks where the conversion results begin. With 1 first-bonus row, 3 plan rows and 2 results
    // it is 4, so indices 4 and 5 are results.
    const size_t shownCount = rows.size();
    Rows convertedRows;
    if (plan != nullptr) AppendExtraRewards(&convertedRows, &plan->ConvertedRewards(), icons, false, table);
    rows.insert(rows.end(), convertedRows.begin(), convertedRows.end());

    // Assigning an empty registry drops the sources and the animation of the previous fill;
    // otherwise old items would still be offered as animation starts.
    CollectedItemsRegistry& registry = CollectedItemsRegistries()[container] = CollectedItemsRegistry{};
    // One counter serves all containers and grows with each fill, so a later fill can be told from
    // an earlier one of the same container.
    static int lastConvertGeneration = 0;
    ConvertAnimation animation;
    animation.Generation = ++lastConvertGeneration;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool isResult = i >= shownCount;
        int to = RoundCollectedValue(row.Value);
        int from = to;
        // A currency converted from 120 down to 20 counts from 120 to 20 when animated and shows
        // 20 at once when not. A result row of 3 counts from 0 to 3, or shows 3 at once.
        if (row.ConvertedValue) {
            to = RoundCollectedValue(*row.ConvertedValue);
            from = animate ? RoundCollectedValue(row.Value) : to;
        } else if (animate && isResult) {
            from = 0;
        }
        UIItemTemplate* item =
            SetItem(container, itemTemplate, static_cast<int>(i), row.Icon, static_cast<float>(from),
                    options.IsFirstBonus || row.IsFirstBonus, row.IsFortuneBonus, row.Background);
        // True when the conversion used up the whole currency. Such a row is hidden at the end of
        // the animation, or right below when there is none; SetItem has just activated it, so the
        // hiding has to follow that call.
        const bool emptied = row.ConvertedValue && to < 1;
        if (animate && (row.ConvertedValue || isResult)) {
            ConvertRow convert;
            convert.Item = item;
            convert.From = from;
            convert.To = to;
            convert.IsSource = row.ConvertedValue.has_value();
            convert.HideAtEnd = emptied;
            if (item != nullptr) convert.OriginalScale = item->transform()->localScale();
            // Only source rows carry the currency; result rows leave it unset.
            if (row.ConvertedValue) convert.ResourceType = row.ResourceType;
            animation.Rows.push_back(std::move(convert));
        } else if (emptied && item != nullptr) {
            item->gameObject()->SetActive(false);
        }
        // Conversion results and used-up currencies are not registered, so no fly-to-counter
        // animation starts from them.
        if (!isResult && (to > 0 || !row.ConvertedValue)) {
            if (row.Value > 0 && row.ResourceType && displayedResources != nullptr)
                displayedResources->insert(*row.ResourceType);
            // The reward type takes precedence: a currency row that came from an extra reward is
            // listed by reward type, and only plan rows without one are listed by currency.
            if (row.RewardType) {
                registry.DisplayedRewardSources.emplace_back(*row.RewardType, item);
            } else if (row.ResourceType) {
                registry.ResourceSources[*row.ResourceType].emplace_back(item);
            }
        }
    }
    // Children beyond the last row are left from a longer fill. They are hidden and not destroyed,
    // so SetItem can reuse them next time.
    for (int i = static_cast<int>(rows.size()); i < container->childCount(); ++i) {
        engine::GameObject* child = container->GetChild(i)->gameObject();
        if (child->activeSelf()) child->SetActive(false);
    }
    // Stored only when some row changes, so an empty Animation means there is nothing to play for
    // this container.
    if (!animation.Rows.empty()) registry.Animation = std::move(animation);
    // Comes last because the layout depends on which children ended up active.
    if (auto* rect = container->gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Returns a copy of the items Populate listed for this currency. A container that was never
// filled, or a currency without a listed row, gives an empty list and adds no registry entry.
std::vector<engine::Ref<UIItemTemplate>> EndGameCollectedItemsUtility::GetResourceSources(
    const engine::Transform* container, ResourceTypes resourceType) {
    const auto& registries = CollectedItemsRegistries();
    const auto found = registries.find(container);
    if (found == registries.end()) return {};
    const auto sources = found->second.ResourceSources.find(resourceType);
    return sources != found->second.ResourceSources.end() ? sources->second
                                                          : std::vector<engine::Ref<UIItemTemplate>>{};
}

// --- [claim] ---

EndGameClaimResult EndGameCollectedItemsUtility::Claim(
    const EndGameRewardPlan* plan, const std::string& source, const std::string& placement,
    std::optional<int> stageId, std::optional<int> stageNumber, engine::Transform* rewardSource,
    const std::vector<KeyType>* openedKeyTypes) {
    const EndGameRewardPlan& claimed = plan != nullptr ? *plan : *EndGameRewardPlan::Empty();
    if (rewardSource != nullptr) FinishConvertAnimation(rewardSource, true);

    for (const EndGameRewardPlan::KeyLine& line : claimed.Keys()) {
        // Key types in openedKeyTypes are not granted here; a null list leaves none out.
        if (ContainsKeyType(openedKeyTypes, line.KeyType)) continue;
        DataManager::ChangeResource(ResourceTypes::Key, line.Count, ActiveEvent::No, IsSave::No,
                                    static_cast<int>(line.KeyType));
    }

    for (const EndGameRewardPlan::ResourceLine& line : claimed.Resources()) {
        // The grant uses ClaimAmount, not the Amount shown in the rows, and lines below 1 are
        // skipped without a tracking event.
        const int amount = line.ClaimAmount();
        if (amount < 1) continue;
        const int before = DataManager::GetResourceAmount(line.ResourceType);
        if (line.ResourceType == ResourceTypes::Gold) {
            DataManager::ChangeGold(amount, ActiveEvent::Yes, IsSave::No);
        } else {
            DataManager::ChangeResource(line.ResourceType, amount, ActiveEvent::Yes, IsSave::No);
        }
        // The balance is read again so that tracking reports what really changed, even if that
        // differs from the requested amount.
        const int after = DataManager::GetResourceAmount(line.ResourceType);
        UserBehaviorTracker::SendEarnVirtualCurrencyTracking(
            CurrencyTrackingName(line.ResourceType), after - before, before, after, source,
            CurrencyClaimPlacement(line.ResourceType, placement), {}, stageId, stageNumber);
        if (line.ResourceType == ResourceTypes::Gold)
            UserBehaviorTracker::SendResourceEarnTracking("gold", "hero gem", after - before, after, source,
                                                          "hero_upgrade_resource_endgame",
                                                          "hero_upgrade_resource_endgame");
    }

    EndGameClaimResult result;
    if (!claimed.ConvertedRewards().empty()) {
        RewardList converted;
        // Each reward is copied into a new item, so the grant and the returned result do not share
        // objects with the plan, which is const here.
        for (const RewardItemPtr& reward : claimed.ConvertedRewards())
            converted.push_back(std::make_shared<RewardItem>(*reward));
        RewardTransactionResult granted =
            DataManager::TryClaimReward(converted, "endgame_convert", "", placement);
        if (granted.Granted) {
            // The deferred events are handed to the caller in the result and are not raised in
            // this method.
            result.ConvertedRewardEvents = std::move(granted.Deferred);
        } else {
            // A refusal does not undo the keys and resources granted above. The refused rewards
            // are logged and returned together with the reason, so the caller can still act on
            // them.
            std::string list;
            for (const RewardItemPtr& reward : converted)
                list += fmt::format("{}{} x{} (type {})", list.empty() ? "" : ", ", reward->ItemId,
                                    reward->Quantity, static_cast<int>(reward->RewardType));
            engine::Log::Error("EndGameCollectedItemsUtility: the converted rewards [{}] were refused: {}",
                               list, granted.Refusal);
            result.RefusedConversion = std::move(converted);
            result.Refusal = std::move(granted.Refusal);
        }
    }
    // The key and resource changes above pass IsSave::No, so they rely on this one save after all
    // grants. It is not awaited: Claim returns before the outcome of the write is known.
    DataManager::SavePlayerData().Forget();
    return result;
}

}  // namespace game
