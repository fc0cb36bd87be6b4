// The merge tab: the tabs (ShowTab), the card press rules (HandleInventoryItemInteraction), removal and
// validation of the selection, the preview of the cells, texts and buttons (UpdatePreview,
// UpdateStatChangePreview, UpdateButtons), the forge and the quick merge, then the lifecycle and bindings.
#include "screens/equipment/hero_equipment_merge_view.h"

#include <algorithm>
#include <optional>
#include <span>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/equipment_rarity_config_so.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "equipment/equipment_item_view.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_run_state.h"
#include "equipment/equipment_stat_calculator.h"
#include "equipment/quick_merge_session.h"
#include "screens/equipment/equipment_merge_stat_text.h"
#include "screens/equipment/ui_hero_equipment_layer.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Hiding works through transparency and leaves the objects active. The other two switches are
// needed with it, as an invisible group would otherwise still take presses meant for the visible
// tab.
void ShowTabGroup(const engine::ObjectLink<engine::CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

// Unset links are skipped here and in the neighbouring helpers, so the callers need no checks of
// their own.
void SetMergeNodeActive(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetMergeLabel(const engine::ObjectLink<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ShowMergeFeedback(const std::string& text) {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(text, std::string());
}

// A player is returned only when both equipment lists exist. FindMergeItem and IsMergeItemWorn
// dereference those lists unchecked and depend on this.
PlayerData* MergePlayer() {
    PlayerData* player = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
    if (player == nullptr || !player->EquipmentOwnedList || !player->EquippedEquipmentSlotList)
        return nullptr;
    return player;
}

// The result points into the save, so it must not be kept across a change to the owned items.
const EquipmentItemSaveData* FindMergeItem(const PlayerData& player, int64_t ownerId) {
    for (const auto& item : *player.EquipmentOwnedList)
        if (item && item->OwnerId == ownerId) return &*item;
    return nullptr;
}

bool IsMergeItemWorn(const PlayerData& player, int64_t ownerId) {
    return std::ranges::any_of(*player.EquippedEquipmentSlotList,
                               [ownerId](const auto& slot) { return slot && slot->OwnerId == ownerId; });
}

// Every chosen id names an owned, unworn item, once, of the first one's id and rarity; the first one's
// item, or none.
const EquipmentItemSaveData* FittingSelectionFirst(const PlayerData& player, std::span<const int64_t> ids) {
    if (ids.empty()) return nullptr;
    const EquipmentItemSaveData* first = FindMergeItem(player, ids.front());
    // Mythic is the highest rarity a merge can reach, so such an item cannot be a material.
    if (first == nullptr || first->RarityType == RarityType::Mythic) return nullptr;
    // Starts at 0 so that the first item is checked for being worn as well. Each id is also
    // searched for among those before it: for 7, 9, 7 the third step finds 7 in front of it and
    // rejects the whole selection. The number of ids is not judged here.
    for (size_t i = 0; i < ids.size(); ++i) {
        const EquipmentItemSaveData* item = FindMergeItem(player, ids[i]);
        if (item == nullptr || IsMergeItemWorn(player, ids[i]) ||
            std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) !=
                ids.begin() + static_cast<std::ptrdiff_t>(i) ||
            item->ItemId != first->ItemId || item->RarityType != first->RarityType)
            return nullptr;
    }
    return first;
}

// The result points at a line of the block, so the caller has to keep the block alive while using
// it.
const EquipmentResolvedStatLine* FindMainStat(const EquipmentStatBlock& block) {
    for (const EquipmentResolvedStatLine& line : block.Lines())
        if (line.Kind() == EquipmentStatLineKind::MainStat) return &line;
    return nullptr;
}

const EquipmentRarityConfigSO* MergeRarityConfig() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->EquipmentRarityConfig ? holder->EquipmentRarityConfig.get() : nullptr;
}

// Without a rarity config the static defaults answer, so a definition is available either way.
EquipmentRarityDefinition MergeRarityDefinition(RarityType rarity) {
    const EquipmentRarityConfigSO* config = MergeRarityConfig();
    return config != nullptr ? config->GetOrSddDefault(rarity)
                             : EquipmentRarityConfigSO::GetSddDefault(rarity);
}

// Stops at Mythic, so the cast never goes past the last merge rarity.
RarityType NextRarity(RarityType rarity) {
    return static_cast<RarityType>(
        std::min(static_cast<int>(rarity) + 1, static_cast<int>(RarityType::Mythic)));
}

}  // namespace

// A catalogue set on the view takes precedence over the one in ConfigHolder; null when there is
// neither, which the callers check.
const EquipmentDatabaseSO* HeroEquipmentMergeView::Catalogue() const {
    if (equipmentDatabase) return equipmentDatabase.get();
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder && holder->EquipmentDatabase ? holder->EquipmentDatabase.get() : nullptr;
}

void HeroEquipmentMergeView::ShowHeroEquipment() {
    ShowTab(false);
}

void HeroEquipmentMergeView::ShowMergeEquipment() {
    ShowTab(true);
}

void HeroEquipmentMergeView::ShowTab(bool merge) {
    // Set before anything else, because ClearSelection and ValidateSelection end in UpdateButtons,
    // which reads it.
    isMergeTabActive_ = merge;
    EquipmentItemView::SetMergeTabVisualState(merge);
    // A selection does not survive leaving the merge tab.
    if (!merge) ClearSelection();
    ShowTabGroup(heroEquipCanvasGroup, !merge);
    ShowTabGroup(mergeEquipmentCanvasGroup, merge);
    SetMergeNodeActive(forHeroEquipButtonGroup, !merge);
    SetMergeNodeActive(forMergeEquipButtonGroup, merge);
    if (heroEquipmentLayer) heroEquipmentLayer->RefreshHeroPreview();
    // Refreshes cells, texts and buttons on entry, so the quick merge button reflects the items
    // owned now.
    if (merge) ValidateSelection();
}

// Returns false only while the merge tab is closed; a refused press counts as handled too. The
// checks run from general to specific: run lock, worn item, item still owned, Mythic, then the
// state of the selection.
bool HeroEquipmentMergeView::HandleInventoryItemInteraction(EquipmentItemView* itemView) {
    if (!isMergeTabActive_) return false;
    if (itemView == nullptr) return true;
    if (EquipmentRunState::IsLocked()) {
        EquipmentMutationDispatcher::ShowFailure(EquipmentOperationFailure::EquipmentLockedDuringRun);
        return true;
    }
    if (itemView->IsCurrentlyEquipped()) {
        ShowMergeFeedback(TextUtility::GetI2("ui_cant_merge_1"));
        return true;
    }
    const int64_t ownerId = itemView->EquipmentOwnerId();
    PlayerData* player = MergePlayer();
    const EquipmentItemSaveData* item = player != nullptr ? FindMergeItem(*player, ownerId) : nullptr;
    // The card may show an item that has left the save; such a press is swallowed without a
    // message.
    if (item == nullptr) return true;
    if (item->RarityType == RarityType::Mythic) {
        ShowMergeFeedback(TextUtility::GetI2("ui_mythic_cant_merge"));
        return true;
    }
    // Pressing a chosen card takes it out again. This is tested before the check for a full
    // selection, otherwise nothing could be deselected once all slots are taken.
    if (std::ranges::find(selectedOwnerIds_, ownerId) != selectedOwnerIds_.end()) {
        // Removing an id moves the later ones down a cell, so animations aimed at the old cells
        // are stopped first.
        CancelSelectionAnimations();
        std::erase(selectedOwnerIds_, ownerId);
        UpdatePreview();
        return true;
    }
    if (selectedOwnerIds_.size() >= static_cast<size_t>(MaterialSlotCount)) {
        ShowMergeFeedback(TextUtility::GetI2("ui_cant_merge_2"));
        return true;
    }
    // Comparing with the first choice is enough, since every later one had to pass this same test
    // to get in.
    if (!selectedOwnerIds_.empty()) {
        const EquipmentItemSaveData* first = FindMergeItem(*player, selectedOwnerIds_.front());
        if (first == nullptr || first->ItemId != item->ItemId || first->RarityType != item->RarityType) {
            ShowMergeFeedback(TextUtility::GetI2("ui_cant_merge_3"));
            return true;
        }
    }
    // A copy, because item points into the save and the animation call comes only after the
    // preview has been updated.
    const EquipmentItemSaveData chosen = *item;
    // The size before the push is the index of the next free cell: with two ids chosen, the new
    // one goes to cell 2. With fewer cells than that, or an unset one, the item is chosen without
    // animation.
    MergeEquipmentItemView* target = ingredientViews.size() > selectedOwnerIds_.size()
                                         ? ingredientViews[selectedOwnerIds_.size()].Get()
                                         : nullptr;
    // Begins before UpdatePreview writes the item into the cell. The version is handed on so that
    // the completion can name the animation it belongs to.
    const int version = target != nullptr ? target->BeginItemSelectionAnimation() : 0;
    selectedOwnerIds_.push_back(ownerId);
    UpdatePreview();
    if (target == nullptr) return true;
    if (heroEquipmentLayer) {
        heroEquipmentLayer->PlayMergeSelectionAnimation(
            chosen, itemView->gameObject()->GetComponent<engine::RectTransform>(), target, version);
    } else {
        // With no layer to play the flight, the animation begun above is completed at once, so the
        // cell is not left waiting.
        target->CompleteItemSelectionAnimation(version);
    }
    return true;
}

// An index past the chosen ids, such as that of a placeholder cell, is ignored. The later ids
// close the gap: removing index 1 from 7, 9, 12 leaves 7, 12, and item 12 moves to cell 1.
void HeroEquipmentMergeView::RemoveMaterialAt(int index) {
    if (!isMergeTabActive_ || index < 0 || static_cast<size_t>(index) >= selectedOwnerIds_.size()) return;
    CancelSelectionAnimations();
    selectedOwnerIds_.erase(selectedOwnerIds_.begin() + index);
    UpdatePreview();
}

// Bound to the validation of the player data as well as to opening the tab. A selection that still
// fits is kept, even when incomplete; if a single id no longer fits, the whole selection is
// dropped. If 9 is put on while 7 and 9 are chosen, both go.
void HeroEquipmentMergeView::ValidateSelection() {
    if (selectedOwnerIds_.empty() || ValidPrefixFirst() != nullptr) {
        // Needed for an empty selection too, because changed items can alter the number of quick
        // merges available.
        UpdatePreview();
        return;
    }
    ClearSelection();
}

void HeroEquipmentMergeView::ClearSelection() {
    CancelSelectionAnimations();
    selectedOwnerIds_.clear();
    UpdatePreview();
}

void HeroEquipmentMergeView::CancelSelectionAnimations() {
    for (const auto& cell : ingredientViews)
        if (cell) cell->CancelItemSelectionAnimation();
}

// Accepts an incomplete selection, so null means either that nothing is chosen or that some id
// does not fit.
const EquipmentItemSaveData* HeroEquipmentMergeView::ValidPrefixFirst() const {
    const PlayerData* player = MergePlayer();
    return player != nullptr ? FittingSelectionFirst(*player, selectedOwnerIds_) : nullptr;
}

// Beyond a fitting selection this asks for the exact number of materials and for an item the
// catalogue knows.
bool HeroEquipmentMergeView::HasValidMaterials(const EquipmentDatabaseSO* catalogue) const {
    if (selectedOwnerIds_.size() != static_cast<size_t>(MaterialSlotCount)) return false;
    const EquipmentItemSaveData* first = ValidPrefixFirst();
    return first != nullptr && catalogue != nullptr && catalogue->GetEquipment(first->ItemId) != nullptr;
}

// Redraws everything that depends on selectedOwnerIds_, so each change to the selection has to end
// here. It changes no selection itself and can be called at any time; an unset link merely leaves
// out its part.
void HeroEquipmentMergeView::UpdatePreview() {
    const EquipmentDatabaseSO* catalogue = Catalogue();
    const EquipmentItemSaveData* first = ValidPrefixFirst();
    const bool materialsValid = HasValidMaterials(catalogue);
    const EquipmentConfigSO* config =
        first != nullptr && catalogue != nullptr ? catalogue->GetEquipment(first->ItemId) : nullptr;

    SetMergeNodeActive(firstSlotContentNode, first != nullptr);
    SetMergeNodeActive(upgradeDescriptionNode, first != nullptr);
    // Three stages: no fitting selection, a selection begun, and materials complete.
    SetMergeLabel(tutorialText, TextUtility::GetI2(materialsValid     ? "ui_merge_des_3"
                                                   : first != nullptr ? "ui_merge_des_2"
                                                                      : "ui_merge_des_1"));
    const PlayerData* player = MergePlayer();
    for (size_t i = 0; i < ingredientViews.size(); ++i) {
        MergeEquipmentItemView* cell = ingredientViews[i].Get();
        if (cell == nullptr) continue;
        if (i >= selectedOwnerIds_.size()) {
            // Free cells show the kind of item still wanted, by the type and rarity of the first
            // choice; with nothing chosen they are empty.
            if (config != nullptr) {
                cell->SetPlaceholder(config->EquipmentType, first->RarityType);
            } else {
                cell->SetEmpty();
            }
        } else {
            const EquipmentItemSaveData* item =
                player != nullptr ? FindMergeItem(*player, selectedOwnerIds_[i]) : nullptr;
            const EquipmentConfigSO* itemConfig =
                item != nullptr && catalogue != nullptr ? catalogue->GetEquipment(item->ItemId) : nullptr;
            // A chosen id whose item or config cannot be found leaves its cell empty instead of
            // showing old data.
            if (itemConfig != nullptr) {
                cell->SetData(itemConfig, item->RarityType);
            } else {
                cell->SetEmpty();
            }
        }
        // Only cells that stand for a chosen id can be pressed to remove it.
        cell->SetRemoveInteractable(i < selectedOwnerIds_.size());
    }
    if (resultView) {
        // The result is the same item one rarity higher; config is non-null only if first is, so
        // first can be read here.
        if (config != nullptr && first->RarityType != RarityType::Mythic) {
            resultView->SetData(config, NextRarity(first->RarityType));
        } else {
            resultView->SetEmpty();
        }
        resultView->SetRemoveInteractable(false);
    }
    UpdateStatChangePreview(first, config);
    EquipmentItemView::SetMergeSelectionVisuals(selectedOwnerIds_);
    if (forgeButton) {
        if (engine::Image* look = forgeButton->gameObject()->GetComponent<engine::Image>()) {
            const Sprite& sprite =
                materialsValid ? forgeReadyBackgroundSprite : forgeNeedsMaterialsBackgroundSprite;
            // With no sprite assigned for this state the button keeps its present look.
            if (!sprite.empty()) look->SetSprite(sprite);
        }
    }
    UpdateButtons();
}

void HeroEquipmentMergeView::UpdateButtons() {
    // The count comes last, so the search for merges runs only with the tab open and nothing
    // chosen. The two buttons exclude each other: as soon as one item is picked, forge takes the
    // place of quick merge.
    const bool quick =
        isMergeTabActive_ && selectedOwnerIds_.empty() && QuickMergeSession::CountAvailableMerges() > 0;
    if (quickMergeButton) quickMergeButton->gameObject()->SetActive(quick);
    if (forgeButton) forgeButton->gameObject()->SetActive(!quick);
}

void HeroEquipmentMergeView::UpdateStatChangePreview(const EquipmentItemSaveData* first,
                                                     const EquipmentConfigSO* config) {
    // Both nodes are switched at the end whatever happens in between, so texts of an earlier
    // selection are hidden when there is nothing to compare.
    bool mainShown = false;
    bool bonusShown = false;
    if (first != nullptr && first->RarityType != RarityType::Mythic && config != nullptr &&
        config->MainStat() != nullptr) {
        const RarityType next = NextRarity(first->RarityType);
        const EquipmentRarityConfigSO* rarityConfig = MergeRarityConfig();
        // The two blocks are resolved with the same arguments except for the rarity, so any
        // difference in the main stat comes from the merge. They are kept in locals because
        // oldMain and newMain point into them.
        const EquipmentStatBlock now =
            EquipmentStatCalculator::ResolveItemStats(config, first->RarityType, 1, rarityConfig, nullptr);
        const EquipmentStatBlock merged =
            EquipmentStatCalculator::ResolveItemStats(config, next, 1, rarityConfig, nullptr);
        const EquipmentResolvedStatLine* oldMain = FindMainStat(now);
        const EquipmentResolvedStatLine* newMain = FindMainStat(merged);
        if (oldMain != nullptr && newMain != nullptr) {
            mainShown = true;
            SetMergeLabel(changedStatNameText,
                          EquipmentMergeStatText::GetStatDisplayName(oldMain->StatsType()));
            SetMergeLabel(oldMainStatValueText, EquipmentMergeStatText::FormatSignedStatValue(
                                                    oldMain->StatsType(), oldMain->FinalValue()));
            SetMergeLabel(newMainStatValueText, EquipmentMergeStatText::FormatSignedStatValue(
                                                    newMain->StatsType(), newMain->FinalValue()));
        }
        // The count of unlocked sub stats doubles as the index of the next one: with 2 unlocked,
        // indices 0 and 1 are in use and GetSubStat(2) is what the merge adds. No line is shown if
        // the count does not rise or the item has no stat at that index.
        const int unlockedNow = MergeRarityDefinition(first->RarityType).UnlockedSubStatCount;
        if (unlockedNow < MergeRarityDefinition(next).UnlockedSubStatCount) {
            if (const EquipmentStatBonus* added = config->GetSubStat(unlockedNow)) {
                bonusShown = true;
                SetMergeLabel(
                    bonusDescriptionText,
                    EquipmentMergeStatText::GetStatDisplayName(added->StatsType) + ": " +
                        EquipmentMergeStatText::FormatSignedStatValue(added->StatsType, added->BonusValue));
            }
        }
    }
    SetMergeNodeActive(valueChangeNode, mainShown);
    SetMergeNodeActive(bonusGroupNode, bonusShown);
}

// Reached from the forge button, which is shown without complete materials too. A press then
// explains what is lacking instead of merging.
void HeroEquipmentMergeView::MergeSelectedItems() {
    if (EquipmentRunState::IsLocked()) {
        EquipmentMutationDispatcher::ShowFailure(EquipmentOperationFailure::EquipmentLockedDuringRun);
        return;
    }
    const EquipmentDatabaseSO* catalogue = Catalogue();
    std::string feedback;
    // A valid selection implies that MergePlayer found a player, so PlayerData can be dereferenced
    // below.
    if (HasValidMaterials(catalogue)) {
        EquipmentService service = EquipmentMutationDispatcher::CreateService();
        EquipmentMutationResult result;
        // A copy that no longer depends on selectedOwnerIds_, which is emptied after success.
        const std::vector<int64_t> materials = selectedOwnerIds_;
        if (service.TryMerge(&*DataManager::PlayerData, materials, result)) {
            // Comes before Commit, so that a validation of the player data started from there
            // meets an empty selection and not the ids of used materials.
            ClearSelection();
            EquipmentMutationDispatcher::Commit(result);
            const EquipmentConfigSO* made = result.Item() && catalogue != nullptr
                                                ? catalogue->GetEquipment(result.Item()->ItemId)
                                                : nullptr;
            // An item the catalogue does not know is reported with an empty name.
            UserBehaviorTracker::SendMergeEquipmentTracking(made != nullptr ? made->DisplayName
                                                                            : std::string());
            // The popup receives its own copy of the item, independent of the local result.
            if (engine::Ref<LayerManager> layers = LayerManager::Instance(); layers && result.Item())
                layers->ShowPopupMergeItemSuccess(
                    std::make_shared<const EquipmentItemSaveData>(*result.Item()));
            return;
        }
        feedback = std::string(EquipmentMutationDispatcher::GetFailureMessage(result.Failure()));
    } else if (selectedOwnerIds_.size() < static_cast<size_t>(MaterialSlotCount)) {
        // Tells how many materials are still to be picked: the slot count less the number chosen.
        feedback = TextUtility::GetI2Format("ui_merge_des",
                                            MaterialSlotCount - static_cast<int>(selectedOwnerIds_.size()));
    } else {
        // The number is right, but the items do not fit together or the catalogue does not know
        // them.
        feedback = TextUtility::GetI2("ui_cant_merge_4");
    }
    ShowMergeFeedback(feedback);
    UpdatePreview();
}

// Works without the selection: the session looks for the merge itself. It is shared with the
// success popup and so lives on after this method returns.
void HeroEquipmentMergeView::QuickMerge() {
    auto session = std::make_shared<QuickMergeSession>();
    std::optional<EquipmentItemSaveData> merged;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    if (session->TryMergeNext(merged, failure)) {
        // Also redraws the preview, with the button state recounted after the merge.
        ClearSelection();
        if (engine::Ref<LayerManager> layers = LayerManager::Instance(); layers && merged)
            layers->ShowPopupMergeItemSuccess(std::make_shared<const EquipmentItemSaveData>(*merged),
                                              session);
        return;
    }
    EquipmentMutationDispatcher::ShowFailure(failure);
    UpdatePreview();
}

void HeroEquipmentMergeView::Awake() {
    SetMergeNodeActive(valueChangeNode, false);
    SetMergeNodeActive(bonusGroupNode, false);
    for (size_t i = 0; i < ingredientViews.size(); ++i) {
        if (!ingredientViews[i]) continue;
        // The action looks the view up through this reference on each call and does nothing once
        // the view is gone. The captured index is the cell's position, which matches the position
        // in selectedOwnerIds_.
        const engine::Ref<HeroEquipmentMergeView> self(this);
        ingredientViews[i]->SetRemoveAction([self, i] {
            if (HeroEquipmentMergeView* view = self.Get()) view->RemoveMaterialAt(static_cast<int>(i));
        });
    }
    if (openMergeButton)
        openMergeButton->onClick().AddListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowMergeEquipment>(this));
    if (backButton)
        backButton->onClick().AddListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowHeroEquipment>(this));
    if (forgeButton)
        forgeButton->onClick().AddListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::MergeSelectedItems>(this));
    if (quickMergeButton)
        quickMergeButton->onClick().AddListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::QuickMerge>(this));
    // Brings groups, buttons and preview into the state of the hero tab, whatever the scene was
    // saved with.
    ShowHeroEquipment();
}

void HeroEquipmentMergeView::OnEnable() {
    // Registered under this, the same key that OnDisable uses to unsubscribe.
    EquipmentItemView::ItemInteractionRequested.Subscribe(
        this, [this](EquipmentItemView& card) { return HandleInventoryItemInteraction(&card); });
    DataManager::OnValidatePlayerData +=
        engine::Delegate<>::Bind<&HeroEquipmentMergeView::ValidateSelection>(this);
    // Each time the screen is enabled it starts on the hero tab with nothing selected.
    ShowHeroEquipment();
}

void HeroEquipmentMergeView::OnDisable() {
    EquipmentItemView::ItemInteractionRequested.Unsubscribe(this);
    DataManager::OnValidatePlayerData -=
        engine::Delegate<>::Bind<&HeroEquipmentMergeView::ValidateSelection>(this);
    // Cleared before ClearSelection, so that UpdateButtons skips the count of merges and hides the
    // quick merge button.
    isMergeTabActive_ = false;
    // The state is set on the card class and not on single cards, so it has to be reset here or
    // cards would keep the merge look after this view is gone.
    EquipmentItemView::SetMergeTabVisualState(false);
    ClearSelection();
}

// Removes the four button listeners added in Awake, binding the same methods and object; the card
// and save subscriptions end in OnDisable.
void HeroEquipmentMergeView::OnDestroy() {
    if (openMergeButton)
        openMergeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowMergeEquipment>(this));
    if (backButton)
        backButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::ShowHeroEquipment>(this));
    if (forgeButton)
        forgeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::MergeSelectedItems>(this));
    if (quickMergeButton)
        quickMergeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&HeroEquipmentMergeView::QuickMerge>(this));
}

// Points the links at the clone's own objects; each ingredient cell is remapped on its own. A new
// link field needs its line here.
void HeroEquipmentMergeView::OnCloned(const engine::CloneMap& clones) {
    heroEquipmentLayer.Remap(clones);
    heroEquipCanvasGroup.Remap(clones);
    mergeEquipmentCanvasGroup.Remap(clones);
    forHeroEquipButtonGroup.Remap(clones);
    forMergeEquipButtonGroup.Remap(clones);
    openMergeButton.Remap(clones);
    backButton.Remap(clones);
    forgeButton.Remap(clones);
    quickMergeButton.Remap(clones);
    for (auto& cell : ingredientViews) cell.Remap(clones);
    resultView.Remap(clones);
    valueChangeNode.Remap(clones);
    firstSlotContentNode.Remap(clones);
    upgradeDescriptionNode.Remap(clones);
    tutorialText.Remap(clones);
    changedStatNameText.Remap(clones);
    oldMainStatValueText.Remap(clones);
    newMainStatValueText.Remap(clones);
    bonusGroupNode.Remap(clones);
    bonusDescriptionText.Remap(clones);
}

}  // namespace game
