/*
 * Fills the reward popup from its data and wires its close buttons. InitData sorts the data into
 * item rows, equipment and shard rolls, and each Show method turns its share into views, reusing
 * those of the previous show and hiding the surplus. In the same pass they record in shownItems,
 * equipmentFlights and petFlights what has to fly when the popup closes. ShowItemViews must run
 * first, since it clears all three lists before the card methods append to theirs.
 */
#include "screens/common/ui_popup_reward_layer.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/pet_database_so.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "offers/chest_open_result.h"
#include "pets/pet_system.h"

namespace game {

namespace {

// The first node of that exact name below root, depth first, hidden nodes included.
engine::GameObject* FindRewardPopupNode(const engine::Transform& root, std::string_view name) {
    for (int i = 0; i < root.childCount(); ++i) {
        engine::Transform* child = root.GetChild(i);
        // A child is tested before its own subtree is searched; root itself is not tested.
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindRewardPopupNode(*child, name)) return found;
    }
    return nullptr;
}

// Views from first onwards are left from a larger show. They are hidden, not destroyed, so a later
// show can use them again: with 5 cards and 3 in use, cards 3 and 4 are hidden.
template <class T>
void HideRewardPopupViewsFrom(const std::vector<engine::Ref<T>>& views, size_t first) {
    for (size_t i = first; i < views.size(); ++i) {
        if (views[i]) views[i]->gameObject()->SetActive(false);
    }
}

// The item views' rows without the equipment and the pets' shards, which the cards show.
struct RewardPopupContent {
    std::vector<RewardItem> rows;
    std::vector<RewardItem> equipment;
    std::vector<PetRollResult> shardRolls;
};

RewardPopupContent SortRewardPopupContent(std::vector<RewardItem> rows, const ChestOpenResults& chests) {
    RewardPopupContent content;
    // Walks backwards so that erasing a row does not shift the ones still to visit. Rows of
    // equipment A twice, ruby, equipment B collect as B, A, A, and the reverse below restores A,
    // A, B.
    for (size_t i = rows.size(); i-- > 0;) {
        const RewardItem row = rows[i];
        if (row.RewardType != RewardType::Equipment) continue;
        // Each piece gets a card of its own; a quantity of 0 or less still gives one.
        for (int single = 0; single < std::max(1, row.Quantity); ++single)
            content.equipment.push_back(RewardItem{RewardType::Equipment, row.ItemId, 1, row.RarityType});
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Has to come before the chest results are appended, because those are already in their final
    // order.
    std::reverse(content.equipment.begin(), content.equipment.end());
    // Shard rows of one pet become a single roll at the place of the first: 3 and 2 shards of pet
    // 4 give one roll of 5. The predicate changes shardRolls, which works because erase_if applies
    // it exactly once to each row. A shard row without a positive pet id stays an ordinary item
    // row.
    std::erase_if(rows, [&content](const RewardItem& row) {
        if (row.RewardType != RewardType::Shard || row.ItemId <= 0) return false;
        auto roll = std::ranges::find(content.shardRolls, row.ItemId, &PetRollResult::PetId);
        if (roll == content.shardRolls.end()) {
            content.shardRolls.push_back(PetRollResult{.PetId = row.ItemId, .Shards = row.Quantity});
        } else {
            roll->Shards += row.Quantity;
        }
        return true;
    });
    // Ruby results of all chests add up to one extra row, negative amounts counting as 0: 10, -5
    // and 20 give 30. A sum of 0 adds no row, and ruby rows already in the list are not merged
    // with it.
    int rubies = 0;
    if (chests) {
        for (const ChestOpenResult& result : *chests) {
            if (result.IsEquipment()) {
                content.equipment.push_back(
                    RewardItem{RewardType::Equipment, result.EquipmentId, 1, result.Rarity});
            } else {
                rubies += std::max(0, result.RubyAmount);
            }
        }
    }
    if (rubies >= 1) rows.push_back(RewardItem{RewardType::Ruby, 0, rubies, RarityType::Common});
    content.rows = std::move(rows);
    return content;
}

}  // namespace

std::vector<RewardItem> UIPopupRewardLayer::MergeRewards(const RewardList& rewards) {
    std::vector<RewardItem> copies;
    copies.reserve(rewards.size());
    for (const RewardItemPtr& reward : rewards) {
        if (reward) copies.push_back(*reward);
    }
    return copies;
}

void UIPopupRewardLayer::InitializeItemViews() {
    if (itemPrefab) itemPrefab->gameObject()->SetActive(false);
    if (!defaultRewardTarget) {
        if (engine::GameObject* node = FindRewardPopupNode(*transform(), "DefaultRewardTarget"))
            defaultRewardTarget = node->GetComponent<engine::RectTransform>();
    }
    if (!itemFlyDefault) {
        if (engine::GameObject* node = FindRewardPopupNode(*transform(), "ItemFlyDefault"))
            itemFlyDefault = node->GetComponent<UIRewardItem>();
    }
    if (itemFlyDefault) itemFlyDefault->gameObject()->SetActive(false);
    // The steps above repeat on each call, so the templates are hidden again and a target not
    // found yet is looked up again. The cards are collected only once, as a second pass would list
    // the same cards twice.
    if (state_.viewsInitialized) return;
    if (itemParent) {
        for (EquipmentItemView* card :
             itemParent->gameObject()->GetComponentsInChildren<EquipmentItemView>(true)) {
            state_.equipmentViews.emplace_back(card);
            card->gameObject()->SetActive(false);
        }
    }
    state_.viewsInitialized = true;
}

void UIPopupRewardLayer::InitData(PopupRewardLayerData data) {
    // Must precede ShowEquipmentCards, which reuses the cards collected here; this also covers a
    // popup that gets its data before Awake.
    InitializeItemViews();
    LayerBase::InitData();
    state_.data = std::move(data);
    // The new show can be closed again, even while the close sequence of the previous one is still
    // finishing.
    state_.isClosing = false;
    // A close started at version 1 finds 2 here and leaves the new data in place.
    ++state_.showVersion;
    RewardPopupContent content =
        SortRewardPopupContent(MergeRewards(state_.data->RewardItems), state_.data->ChestRewards);
    ShowItemViews(content.rows);
    ShowEquipmentCards(content.equipment);
    ShowPetCards(content.shardRolls);
}

void UIPopupRewardLayer::ShowItemViews(const std::vector<RewardItem>& rows) {
    const PopupRewardLayerData& shown = *state_.data;
    // The pool is created on the first show and kept, so its prefab and parent are the ones set at
    // that moment.
    if (!state_.itemPool)
        state_.itemPool = std::make_unique<MonoPool<UIRewardItem>>(
            itemPrefab.Get(), itemParent ? itemParent->transform() : transform());
    state_.itemPool->BeginSetup();
    state_.shownItems.clear();
    state_.equipmentFlights.clear();
    state_.petFlights.clear();
    auto showView = [this, &shown](const RewardItem& reward, const Sprite& iconOverride) {
        UIRewardItem* view = state_.itemPool->Get(true);
        if (view == nullptr) return;
        view->SetupData(reward, shown.RewardItemType, iconOverride);
        state_.shownItems.emplace_back(view);
    };
    for (const RewardItem& row : rows) showView(row, {});
    // Pet food is not part of the reward list: it comes as its own amount, with the icon type
    // passed as the item id and its own icon as the override.
    if (shown.PetFoodAmount > 0)
        showView(RewardItem{RewardType::Food, shown.PetFoodIconType, shown.PetFoodAmount, RarityType::Common},
                 shown.PetFoodIcon);
    state_.itemPool->EndSetup();
}

void UIPopupRewardLayer::ShowEquipmentCards(const std::vector<RewardItem>& equipment) {
    // Cards destroyed since the last show are dropped first, so that an index below the list's
    // size stands for a live card.
    std::erase_if(state_.equipmentViews, [](const engine::Ref<EquipmentItemView>& card) { return !card; });
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const EquipmentDatabaseSO* database = holder ? holder->EquipmentDatabase.get() : nullptr;
    // Without a prefab the first existing card serves as the template; with neither, no equipment
    // card is shown. The pointer is to the card and not to the list's element, so it stays valid
    // when the list grows.
    const EquipmentItemView* cardTemplate =
        equipmentPrefab ? equipmentPrefab.Get()
                        : (state_.equipmentViews.empty() ? nullptr : state_.equipmentViews.front().Get());
    engine::Transform* parent = itemParent ? itemParent->transform() : transform();
    size_t shown = 0;
    for (const RewardItem& reward : equipment) {
        const EquipmentConfigSO* config = database ? database->GetEquipment(reward.ItemId) : nullptr;
        if (config == nullptr || cardTemplate == nullptr) continue;
        EquipmentItemView* card = nullptr;
        // shown counts the cards used, not the rewards visited, so a reward without a config
        // leaves no gap: known, unknown, known fill cards 0 and 1.
        if (shown < state_.equipmentViews.size()) {
            card = state_.equipmentViews[shown].Get();
            // A collected card may sit deeper below itemParent; this puts it beside the
            // instantiated ones.
            card->transform()->SetParent(parent, false);
        } else {
            card = engine::Instantiate(*cardTemplate, parent);
            if (card == nullptr) continue;
            state_.equipmentViews.emplace_back(card);
        }
        card->SetData(config, reward.RarityType, 0);
        card->gameObject()->SetActive(true);
        state_.equipmentFlights.push_back(
            {card->gameObject()->GetComponent<engine::RectTransform>(), reward});
        ++shown;
    }
    HideRewardPopupViewsFrom(state_.equipmentViews, shown);
}

void UIPopupRewardLayer::ShowPetCards(const std::vector<PetRollResult>& shardRolls) {
    std::erase_if(state_.petViews, [](const engine::Ref<PetRewardItemView>& card) { return !card; });
    const PopupRewardLayerData& shown = *state_.data;
    int index = 0;
    // An unlocked pet takes the place of the pet rolls, which are then not shown, and appears as 1
    // shard without the shard background. The shard rolls from the item rows follow in either
    // case.
    if (shown.UnlockedPetId >= 1) {
        ShowPetReward(PetRollResult{.PetId = shown.UnlockedPetId, .Shards = 1}, false, index);
    } else if (shown.PetRolls) {
        for (const PetRollResult& roll : *shown.PetRolls) ShowPetReward(roll, true, index);
    }
    for (const PetRollResult& roll : shardRolls) ShowPetReward(roll, true, index);
    HideRewardPopupViewsFrom(state_.petViews, static_cast<size_t>(index));
}

// The caller starts index at 0 and passes the same counter for the whole show. It grows only when
// a card was shown, so it never exceeds the size of petViews, and a new card always lands at its
// own index.
void UIPopupRewardLayer::ShowPetReward(const PetRollResult& roll, bool useShardBackground, int& index) {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    const PetDefinitionSO* definition = database ? database->GetPet(roll.PetId) : nullptr;
    if (definition == nullptr || !petRewardPrefab) return;
    PetRewardItemView* card = nullptr;
    if (static_cast<size_t>(index) < state_.petViews.size()) {
        card = state_.petViews[static_cast<size_t>(index)].Get();
    } else {
        card =
            engine::Instantiate(*petRewardPrefab.Get(), itemParent ? itemParent->transform() : transform());
        if (card == nullptr) return;
        state_.petViews.emplace_back(card);
    }
    card->Bind(*definition, roll.Shards, useShardBackground);
    card->gameObject()->SetActive(true);
    state_.petFlights.push_back({card->rectTransform(), definition->UnlockIcon, roll.Shards});
    ++index;
}

void UIPopupRewardLayer::OnEnable() {
    // Removing first keeps one binding per button when the popup is enabled again without a
    // disable in between; otherwise one click could call CloseLayer twice.
    WireCloseButtons(false);
    WireCloseButtons(true);
}

void UIPopupRewardLayer::OnDisable() {
    WireCloseButtons(false);
    for (const engine::Ref<UIRewardItem>& copy : state_.flyingCopies) {
        if (copy) engine::Destroy(copy->gameObject());
    }
    // RunCloseSequence waits for this list to be empty, so clearing it also lets a close in
    // progress go on.
    state_.flyingCopies.clear();
}

void UIPopupRewardLayer::WireCloseButtons(bool wire) {
    // Adding and removing build the delegate from the same method and object, so that the removal
    // matches what was added.
    const auto onClose = engine::Delegate<>::Bind<&UIPopupRewardLayer::CloseLayer>(this);
    for (const auto& button : closeButtons) {
        if (!button) continue;
        if (wire) {
            button->onClick().AddListener(onClose);
        } else {
            button->onClick().RemoveListener(onClose);
        }
    }
}

void UIPopupRewardLayer::OnCloned(const engine::CloneMap& clones) {
    // state_ is not remapped: its copy constructor takes nothing over, so the clone collects its
    // own cards and builds its own pool.
    LayerBase::OnCloned(clones);
    itemPrefab.Remap(clones);
    itemParent.Remap(clones);
    equipmentPrefab.Remap(clones);
    petRewardPrefab.Remap(clones);
    for (auto& button : closeButtons) button.Remap(clones);
    defaultRewardTarget.Remap(clones);
    itemFlyDefault.Remap(clones);
}

}  // namespace game
