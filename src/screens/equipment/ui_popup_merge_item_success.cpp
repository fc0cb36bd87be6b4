/*
 * Fills the merge result card and, during a quick merge, steps through the session's remaining
 * merges. InitData, ShowLayerAsync and each further merge end in Refresh, which redraws from the
 * item and session held by the base class, so both must be set before it runs. The close button
 * asks TryHandleCloseButton for another merge first, while the skip button runs the rest in one go
 * and closes. The skip listener lives from Awake to OnDestroy.
 */
#include "screens/equipment/ui_popup_merge_item_success.h"

#include <optional>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/equipment_rarity_config_so.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_stat_calculator.h"
#include "equipment/quick_merge_session.h"
#include "screens/equipment/equipment_merge_stat_text.h"
#include "screens/equipment/ui_popup_equipment_infor.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

void SetPopupSprite(const engine::ObjectLink<engine::Image>& image, const Sprite& sprite) {
    // An empty sprite is skipped, so the image keeps the one it already has.
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

void SetPopupLabel(const engine::ObjectLink<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The pointer leads into the block's own lines, so the block must outlive it; Refresh keeps both
// blocks as named locals for this reason. Null when the block has no main stat.
const EquipmentResolvedStatLine* PopupMainStat(const EquipmentStatBlock& block) {
    for (const EquipmentResolvedStatLine& line : block.Lines())
        if (line.Kind() == EquipmentStatLineKind::MainStat) return &line;
    return nullptr;
}

}  // namespace

void UIPopupMergeItemSuccess::InitData(std::shared_ptr<const EquipmentItemSaveData> item,
                                       std::shared_ptr<QuickMergeSession> quickMergeSession) {
    // The base takes the item and session first, because Refresh reads them back through item()
    // and quickMergeSession().
    MergeItemSuccessPopupBase::InitData(std::move(item), std::move(quickMergeSession));
    Refresh();
}

void UIPopupMergeItemSuccess::ShowLayerAsync() {
    MergeItemSuccessPopupBase::ShowLayerAsync();
    Refresh();
}

void UIPopupMergeItemSuccess::Refresh() {
    // Shown from two remaining merges up: with one left, the close button makes that same merge.
    // This comes before the item check, so the button follows the session even when there is no
    // item to draw.
    if (skipButton)
        skipButton->gameObject()->SetActive(quickMergeSession() && quickMergeSession()->Remaining() > 1);
    const EquipmentItemSaveData* merged = item().get();
    if (merged == nullptr) return;
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const EquipmentDatabaseSO* catalogue = holder ? holder->EquipmentDatabase.get() : nullptr;
    const EquipmentConfigSO* config =
        catalogue != nullptr ? catalogue->GetEquipment(merged->ItemId) : nullptr;
    const RarityType rarity = merged->RarityType;
    // A config can only be found through a holder and a catalogue, so past this line both are
    // non-null and are used unchecked. The range check keeps a saved rarity outside the enum from
    // reaching the lookups and the subtraction below.
    if (config == nullptr || static_cast<int>(rarity) < 0 || rarity > RarityType::Mythic) return;

    SetPopupSprite(equipmentHeaderTagHeader, catalogue->GetEquipmentHeaderTagIcon(rarity));
    SetPopupLabel(equipmentHeaderTagName, UIPopupEquipmentInfor::GetRarityName(rarity));
    SetPopupSprite(equipmentFrame, catalogue->GetRarityBackground(rarity));
    SetPopupSprite(equipmentIcon, config->Icon);
    SetPopupLabel(equipmentName, config->LocalizedDisplayName());
    SetPopupSprite(equipmentTypeBackground, catalogue->GetEquipmentTypeBackground(rarity));
    SetPopupSprite(equipmentTypeIcon, catalogue->GetEquipmentTypeIcon(config->EquipmentType, rarity));

    // One step down relies on the rarities being consecutive values. Common has no lower step and
    // is compared with itself, so its old and new values match and no unlock is found.
    const RarityType previous = rarity == RarityType::Common
                                    ? RarityType::Common
                                    : static_cast<RarityType>(static_cast<int>(rarity) - 1);
    const EquipmentRarityConfigSO* rarityConfig = holder->EquipmentRarityConfig.get();
    // Both blocks are resolved with the same arguments except the rarity, so the gap between the
    // old and new value comes from the rarity alone.
    const EquipmentStatBlock before =
        EquipmentStatCalculator::ResolveItemStats(config, previous, 1, rarityConfig, nullptr);
    const EquipmentStatBlock now =
        EquipmentStatCalculator::ResolveItemStats(config, rarity, 1, rarityConfig, nullptr);
    if (const EquipmentResolvedStatLine* main = PopupMainStat(now)) {
        SetPopupLabel(baseStatsName, EquipmentMergeStatText::GetStatDisplayName(main->StatsType()) + " MAX");
        SetPopupLabel(mainStatNewValue,
                      EquipmentMergeStatText::FormatSignedStatValue(main->StatsType(), main->FinalValue()));
    }
    if (const EquipmentResolvedStatLine* main = PopupMainStat(before))
        SetPopupLabel(oldValue,
                      EquipmentMergeStatText::FormatSignedStatValue(main->StatsType(), main->FinalValue()));

    // Without a rarity config the built-in defaults answer, so the unlock counts can be compared
    // either way.
    const auto definition = [rarityConfig](RarityType r) {
        return rarityConfig != nullptr ? rarityConfig->GetOrSddDefault(r)
                                       : EquipmentRarityConfigSO::GetSddDefault(r);
    };
    const int unlockedBefore = definition(previous).UnlockedSubStatCount;
    if (definition(rarity).UnlockedSubStatCount > unlockedBefore) {
        // The old count doubles as the index of the first newly opened sub-stat: going from 1 to 2
        // asks for GetSubStat(1). A rarity that opens several at once shows just the first of
        // them.
        if (const EquipmentStatBonus* added = config->GetSubStat(unlockedBefore))
            SetPopupLabel(unlockedBonusNewValue,
                          EquipmentMergeStatText::GetStatDisplayName(added->StatsType) + ": +" +
                              CompactNumberFormatter::FormatWithDecimalPlaces(
                                  added->BonusValue, CompactNumberFormatter::EquipmentStatDecimalPlaces));
    }
}

bool UIPopupMergeItemSuccess::TryHandleCloseButton() {
    // A local copy keeps the session alive for the whole merge, even if the popup lets go of its
    // own reference meanwhile.
    const std::shared_ptr<QuickMergeSession> session = quickMergeSession();
    if (!session) return false;
    std::optional<EquipmentItemSaveData> merged;
    EquipmentOperationFailure failure = EquipmentOperationFailure::None;
    // No result, or a refused merge, answers false and leaves the card as it was; the close then
    // goes ahead.
    if (!session->TryMergeNext(merged, failure) || !merged) return false;
    // The merged record is copied into a new shared item, which must be set before Refresh draws
    // it. The show event comes last, so its effects play over the new card.
    SetItem(std::make_shared<const EquipmentItemSaveData>(*merged));
    Refresh();
    OnShowLayer().Invoke();
    return true;
}

void UIPopupMergeItemSuccess::OnSkipClicked() {
    const std::shared_ptr<QuickMergeSession> session = quickMergeSession();
    const EquipmentOperationFailure failure = session ? session->MergeAll() : EquipmentOperationFailure::None;
    // Dropped before closing, so a close request that reaches TryHandleCloseButton finds no
    // session and starts no further merge.
    DropQuickMergeSession();
    // Closes whether or not the merge succeeded. The failure is shown afterwards because this call
    // acts on whichever layer group is last at that moment.
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
    if (failure == EquipmentOperationFailure::None) return;
    engine::Log::Error("UIPopupMergeItemSuccess: merging the rest failed: {}",
                       EquipmentMutationDispatcher::GetFailureMessage(failure));
    EquipmentMutationDispatcher::ShowFailure(failure);
}

void UIPopupMergeItemSuccess::Awake() {
    if (skipButton)
        skipButton->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupMergeItemSuccess::OnSkipClicked>(this));
}

void UIPopupMergeItemSuccess::OnDestroy() {
    // Binding the same method and instance again gives a delegate equal to the one added in Awake,
    // so no handle has to be stored.
    if (skipButton)
        skipButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupMergeItemSuccess::OnSkipClicked>(this));
}

// A copied link still refers to the source popup's widget until it is remapped. A new link field
// needs a line here as well as in Describe.
void UIPopupMergeItemSuccess::OnCloned(const engine::CloneMap& clones) {
    MergeItemSuccessPopupBase::OnCloned(clones);
    equipmentHeaderTagHeader.Remap(clones);
    equipmentHeaderTagName.Remap(clones);
    equipmentFrame.Remap(clones);
    equipmentIcon.Remap(clones);
    equipmentName.Remap(clones);
    equipmentTypeBackground.Remap(clones);
    equipmentTypeIcon.Remap(clones);
    baseStatsName.Remap(clones);
    oldValue.Remap(clones);
    mainStatNewValue.Remap(clones);
    unlockedBonusNewValue.Remap(clones);
    skipButton.Remap(clones);
}

}  // namespace game
