/*
 * Fills the equipment info popup from the player's save and turns its button clicks into equipment
 * changes. Refresh is the centre: it finds the item by the popup data's owner id, looks up its
 * config, then hands over to the stat, set bonus and action steps, or to Clear when something is
 * missing. Clicks look the item and its worn slot up again, run an operation on a new service,
 * then commit the result or show the failure. Equipping and unequipping close the popup, while
 * upgrading refreshes it in place. Opening the popup and equipping an item also notify the
 * equipment tutorial.
 */
#include "screens/equipment/ui_popup_equipment_infor.h"

#include <algorithm>
#include <utility>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/equipment_progression_config_so.h"
#include "config/equipment_set_config_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/scene/game_object.h"
#include "engine/text/culture.h"
#include "engine/text/string_format.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "equipment/equipment_run_state.h"
#include "equipment/equipment_set_resolver.h"
#include "equipment/equipment_stat_calculator.h"
#include "screens/equipment/ui_hero_equipment_tut_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// Null without a config holder. The raw pointer outlives the local reference, so it relies on the
// holder staying loaded while the caller uses it.
const EquipmentDatabaseSO* InfoPopupCatalogue() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->EquipmentDatabase.get() : nullptr;
}

const EquipmentProgressionConfigSO* InfoPopupProgression() {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return holder ? holder->EquipmentProgressionConfig.get() : nullptr;
}

// Without a config holder the calculator still runs, with null rarity and progression configs. The
// level is passed on unclamped, which lets SetStats ask for the level after the current one.
EquipmentStatBlock InfoPopupStats(const EquipmentConfigSO& config, RarityType rarity, int level) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    return EquipmentStatCalculator::ResolveItemStats(
        &config, rarity, level, holder ? holder->EquipmentRarityConfig.get() : nullptr,
        holder ? holder->EquipmentProgressionConfig.get() : nullptr);
}

// The result points into the block's own lines, so the caller must keep the block in a local
// variable for as long as it reads the line. Null when the block has no main stat.
const EquipmentResolvedStatLine* InfoPopupMainLine(const EquipmentStatBlock& block) {
    for (const EquipmentResolvedStatLine& line : block.Lines()) {
        if (line.Kind() == EquipmentStatLineKind::MainStat) return &line;
    }
    return nullptr;
}

// RatePunch is shown as a reduction: a value of 0.2 reads "-0.2", where another stat reads "+0.2".
// Only the text changes; the number itself keeps its sign.
const char* StatSign(StatsType statsType) {
    return statsType == StatsType::RatePunch ? "-" : "+";
}

// The worn slot of that owner; none for 0 or less.
const EquippedEquipmentSlotSaveData* TryGetEquippedSlot(int64_t ownerId) {
    // The result points into the save's slot list, so it is looked up again for each refresh or
    // click rather than stored.
    const auto& playerData = DataManager::PlayerData;
    if (ownerId <= 0 || !playerData || !playerData->EquippedEquipmentSlotList) return nullptr;
    for (const auto& slot : *playerData->EquippedEquipmentSlotList) {
        if (slot && slot->OwnerId == ownerId) return &*slot;
    }
    return nullptr;
}

// The level belongs to the slot: an item not worn shows its type's slot level.
int GetSlotLevel(EquipmentType equipmentType) {
    // The first slot of the type decides. A missing save, list or slot gives level 1, and a stored
    // level below 1 is raised to 1, so callers can count on at least 1.
    const auto& playerData = DataManager::PlayerData;
    if (!playerData || !playerData->EquippedEquipmentSlotList) return 1;
    for (const auto& slot : *playerData->EquippedEquipmentSlotList) {
        if (slot && slot->EquipmentType == equipmentType) return std::max(1, slot->Level);
    }
    return 1;
}

// A GameObject link is switched directly; a link to a component switches the object that carries
// it, hiding the whole object rather than disabling the component. The choice is made at compile
// time because GameObject takes the call itself.
template <class T>
void SetObjectActive(const engine::ObjectLink<T>& link, bool active) {
    if (!link) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        link->SetActive(active);
    else
        link->gameObject()->SetActive(active);
}

// An unset link drops the value, so callers can fill optional labels without testing them first.
void SetLabel(const engine::ObjectLink<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void SetPicture(const engine::ObjectLink<engine::Image>& image, Sprite sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void SetInteractable(const engine::ObjectLink<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

// Binds here as well as in Awake, so the buttons work whichever of the two runs first; BindButtons
// removes the old listeners before adding new ones.
void UIPopupEquipmentInfor::InitData() {
    EquipmentInfoPopupBase::InitData();
    BindButtons();
    Refresh();
}

// The refresh comes before the tutorial notification, so the equip button already has its label
// and state when the tutorial receives it as a target. An unset button is passed as null and
// missing popup data as owner id 0.
void UIPopupEquipmentInfor::ShowLayerAsync() {
    EquipmentInfoPopupBase::ShowLayerAsync();
    Refresh();
    UIHeroEquipmentTutLayer::NotifyEquipmentInfoOpened(
        equipUnequipButton ? equipUnequipButton->gameObject()->GetComponent<engine::RectTransform>()
                           : nullptr,
        popupData() ? popupData()->OwnerId : 0);
}

// Matches on the owner id, which tells apart two copies of the same item id. Null when the save,
// the owned list or the popup data is missing, or when the item is no longer owned. The pointer
// leads into the save's list.
const EquipmentItemSaveData* UIPopupEquipmentInfor::FindItem() const {
    const auto& playerData = DataManager::PlayerData;
    if (!playerData || !playerData->EquipmentOwnedList || !popupData()) return nullptr;
    for (const auto& item : *playerData->EquipmentOwnedList) {
        if (item && item->OwnerId == popupData()->OwnerId) return &*item;
    }
    return nullptr;
}

void UIPopupEquipmentInfor::Refresh() {
    const EquipmentItemSaveData* item = FindItem();
    const EquipmentDatabaseSO* catalogue = InfoPopupCatalogue();
    // A non-null config implies that both the item and the catalogue were found, so the code after
    // the check below uses them without testing again.
    const EquipmentConfigSO* config = item && catalogue ? catalogue->GetEquipment(item->ItemId) : nullptr;
    if (config == nullptr) {
        Clear();
        return;
    }
    // The worn slot only decides whether the item counts as worn. The level comes from the slot of
    // the item's type, so an unworn item whose type's slot is at level 7 is shown at level 7.
    const EquippedEquipmentSlotSaveData* wornSlot = TryGetEquippedSlot(item->OwnerId);
    const int level = GetSlotLevel(config->EquipmentType);
    // Clear hides this label, so it has to be switched on again before its text is set.
    if (slotLevelText) {
        SetObjectActive(slotLevelText, true);
        slotLevelText->SetText(TextUtility::GetI2Format("ui_mm_upgrade_level", std::max(1, level)));
    }
    const EquipmentProgressionConfigSO* progression = InfoPopupProgression();
    // Without a usable maximum the level stands in for it. Level 7 with a maximum of 50 reads
    // "07/50"; with no progression config it reads "07/07".
    const int maxLevel = progression && progression->MaxSlotLevel >= 1 ? progression->MaxSlotLevel : level;
    SetLabel(currentSlotLevelText,
             engine::Format(engine::Culture::Invariant(), "{0:00}/{1:00}", level, maxLevel));
    SetLabel(weaponNameText, config->LocalizedDisplayName());
    const RarityType rarity = item->RarityType;
    SetPicture(headerInforBackground, catalogue->GetEquipmentHeaderInforBackground(rarity));
    SetPicture(headerTagBackground, catalogue->GetEquipmentHeaderTagIcon(rarity));
    SetLabel(headerTagName, GetRarityName(rarity));
    SetPicture(equipmentBackground, catalogue->GetRarityBackground(rarity));
    SetPicture(equipmentIcon, config->Icon);
    SetPicture(equipmentTypeBackground, catalogue->GetEquipmentTypeBackground(rarity));
    SetPicture(equipmentTypeIcon, catalogue->GetEquipmentTypeIcon(config->EquipmentType, rarity));
    SetStats(*config, rarity, level, wornSlot != nullptr);
    SetSetBonus(config->SetType);
    SetEquipmentActions(wornSlot);
}

// Empties the popup when there is nothing to show. The equip button is only made unclickable and
// the close button is left alone, so the player can still leave. What is hidden here is switched
// on again by the next successful Refresh.
void UIPopupEquipmentInfor::Clear() {
    for (const auto* image : {&headerInforBackground, &headerTagBackground, &equipmentBackground,
                              &equipmentIcon, &equipmentTypeBackground, &equipmentTypeIcon})
        SetPicture(*image, {});
    for (const auto* text : {&headerTagName, &weaponNameText, &currentSlotLevelText, &mainStatText,
                             &setBonusTitle, &activeSetText, &setBonusDescriptionText, &rubyCostText})
        SetLabel(*text, {});
    SetObjectActive(slotLevelText, false);
    for (const auto& row : subStatRows) SetObjectActive(row, false);
    SetObjectActive(setBonusNode, false);
    SetObjectActive(rubyUpgradeNode, false);
    SetObjectActive(buttonGroup, false);
    SetInteractable(equipUnequipButton, false);
}

// Writes the main stat with its possible gain, then matches sub-stat lines to rows by definition
// index.
void UIPopupEquipmentInfor::SetStats(const EquipmentConfigSO& config, RarityType rarity, int level,
                                     bool worn) {
    const EquipmentStatBlock block = InfoPopupStats(config, rarity, level);
    const EquipmentResolvedStatLine* main = InfoPopupMainLine(block);
    std::string gain;
    const EquipmentProgressionConfigSO* progression = InfoPopupProgression();
    // A missing or unconfigured progression counts as below the maximum, so the gain is still
    // worked out. With a configured maximum of 50, level 49 can show a gain and level 50 cannot.
    const bool belowMax =
        progression == nullptr || !progression->IsConfigured() || level < progression->MaxSlotLevel;
    // The gain is shown for worn items only, matching the upgrade controls, which
    // SetEquipmentActions also limits to worn items.
    if (worn && main != nullptr && belowMax) {
        // The gain is the difference between two full calculations. With a main stat of 12 now and
        // 13.5 at the next level, the text ends in "(+1.5)", or "(-1.5)" for RatePunch. This block
        // must stay alive while nextMain is read.
        const EquipmentStatBlock next = InfoPopupStats(config, rarity, level + 1);
        const EquipmentResolvedStatLine* nextMain = InfoPopupMainLine(next);
        // No main stat at the next level gives a difference of 0, which the check below treats as
        // no gain.
        const float difference = nextMain ? nextMain->FinalValue() - main->FinalValue() : 0.0f;
        if (difference > 0)
            gain = std::string(" <color=#36D878>(") + StatSign(main->StatsType()) + FormatValue(difference) +
                   ")</color>";
    }
    if (mainStatText)
        mainStatText->SetText(main ? GetStatDisplayName(main->StatsType()) + ":\n" +
                                         StatSign(main->StatsType()) + FormatValue(main->FinalValue()) + gain
                                   : std::string());
    // Row i shows the line whose definition index is i + 1, so row 0 takes index 1 and row 4 takes
    // index 5. Searching by index keeps each stat in its own row even when the block lacks some
    // lines or orders them differently.
    for (size_t i = 0; i < subStatRows.size(); ++i) {
        const auto line = std::ranges::find_if(block.Lines(), [i](const EquipmentResolvedStatLine& l) {
            return l.DefinitionIndex() == static_cast<int>(i) + 1;
        });
        if (!subStatRows[i]) continue;
        // Rows past the count of SubStatRowNames are hidden, and so is a row with no matching
        // line. Hidden rows skip the rest, which also keeps the end iterator from being
        // dereferenced.
        const bool shown = i < SubStatRowNames.size() && line != block.Lines().end();
        subStatRows[i]->SetActive(shown);
        if (!shown) continue;
        // Sub-stats print the base value, while the main stat above prints the final value. The
        // three row lists are filled separately and may differ in length, hence the bounds check
        // on each.
        if (i < subStatValueTexts.size() && subStatValueTexts[i])
            subStatValueTexts[i]->SetText(GetStatDisplayName(line->StatsType()) + ": <color=#00FF00>" +
                                          StatSign(line->StatsType()) + FormatValue(line->BaseValue()) +
                                          " </color>");
        // A locked sub-stat stays readable but dimmed, so the player can see what a higher rarity
        // would unlock.
        if (i < subStatCanvasGroups.size() && subStatCanvasGroups[i])
            subStatCanvasGroups[i]->SetAlpha(line->IsUnlocked() ? 1.0f : LockedSubStatAlpha);
    }
}

// Shows the set's title, description and progress, or hides the node and clears its contents for
// an item without a set.
void UIPopupEquipmentInfor::SetSetBonus(EquipmentSetType setType) {
    SetObjectActive(setBonusNode, setType != EquipmentSetType::None);
    if (setType == EquipmentSetType::None) {
        SetPicture(setBonusIcon, {});
        SetLabel(setBonusTitle, {});
        SetLabel(activeSetText, {});
        SetLabel(setBonusDescriptionText, {});
        return;
    }
    const EquipmentDatabaseSO* catalogue = InfoPopupCatalogue();
    SetPicture(setBonusIcon, catalogue ? catalogue->GetEquipmentSetBonusIcon(setType) : Sprite{});
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    const EquipmentSetConfigSO* setConfig = holder ? holder->EquipmentSetConfig.get() : nullptr;
    const EquipmentSetDefinition* definition = nullptr;
    // The required count has up to three sources, later ones winning: the resolver's constant, the
    // set definition raised to at least 1, and the resolved entry further down.
    int required = EquipmentSetResolver::RequiredPieceCount;
    std::string nameKey;
    std::string descriptionKey;
    if (setConfig != nullptr && setConfig->TryGet(setType, definition) && definition != nullptr) {
        required = std::max(1, definition->RequiredPieces);
        nameKey = definition->NameKey;
        descriptionKey = definition->BonusDescriptionKey;
    }
    // The title is built before the set is resolved, so it carries the definition's count, whereas
    // the progress text below uses the resolved entry's count when there is one.
    SetLabel(setBonusTitle, nameKey.empty() ? std::string()
                                            : TextUtility::GetI2Format(
                                                  "ui_set_requiment", TextUtility::GetI2(nameKey), required));
    SetLabel(setBonusDescriptionText,
             descriptionKey.empty() ? std::string() : TextUtility::GetI2(descriptionKey));
    // Stays 0 when there is no save or the resolver has no entry for this set, so the progress
    // then reads 0 out of the required count.
    int worn = 0;
    if (DataManager::PlayerData) {
        const auto resolution =
            EquipmentSetResolver::Resolve(&*DataManager::PlayerData, catalogue, setConfig);
        if (const auto* entry = resolution ? resolution->TryGet(setType) : nullptr) {
            worn = entry->EquippedPieceCount();
            required = entry->RequiredPieceCount();
        }
    }
    // Extra pieces are capped: three worn with two required reads "2/2".
    SetLabel(activeSetText,
             engine::Format(engine::Culture::Invariant(), "{0}/{1}", std::min(worn, required), required));
}

// Sets the button states from the worn slot; null means the item is not worn. While equipment is
// locked the buttons stay visible but cannot be clicked.
void UIPopupEquipmentInfor::SetEquipmentActions(const EquippedEquipmentSlotSaveData* wornSlot) {
    const bool locked = EquipmentRunState::IsLocked();
    SetObjectActive(equipUnequipButton, true);
    SetLabel(equipUnequipButtonText, TextUtility::GetI2(wornSlot ? "unequip_item" : "equip_item"));
    SetInteractable(equipUnequipButton, !locked);
    // Upgrades raise the level of a worn slot, so an item that is not worn gets no upgrade
    // controls, only the equip button.
    if (wornSlot == nullptr || !DataManager::PlayerData) {
        SetObjectActive(buttonGroup, false);
        SetObjectActive(rubyUpgradeNode, false);
        return;
    }
    const EquipmentService service = EquipmentMutationDispatcher::CreateService();
    const PlayerData* playerData = &*DataManager::PlayerData;
    const EquipmentUpgradeQuote quote = service.GetUpgradeQuote(playerData, wornSlot->EquipmentType);
    const EquipmentQuickUpgradeQuote quick =
        service.GetQuickUpgradeQuote(playerData, wornSlot->EquipmentType);
    const EquipmentProgressionConfigSO* progression = InfoPopupProgression();
    // Either sign is enough: the service refusing because of the maximum level, or the slot's
    // level having reached the configured maximum.
    const bool atMax =
        quote.Failure() == EquipmentOperationFailure::UpgradeAtMaxLevel ||
        (progression && progression->IsConfigured() && wornSlot->Level >= progression->MaxSlotLevel);
    SetObjectActive(buttonGroup, !atMax);
    SetObjectActive(rubyUpgradeNode, !atMax);
    // The cost and the upgrade buttons keep their previous state here, as their nodes have just
    // been hidden.
    if (atMax) return;
    const int balance = DataManager::GetResourceAmount(ResourceTypes::Ruby);
    // The cost is read only from an available quote, here and in the text below.
    const bool affordable = quote.IsAvailable() && balance >= quote.RubyCost();
    // Shows balance over cost. With 120 Ruby and a cost of 200 it reads "120/200" in the too-dear
    // colour; with no available quote a dash replaces the cost and the text turns grey.
    if (rubyCostText) {
        const engine::Culture& invariant = engine::Culture::Invariant();
        rubyCostText->SetText(engine::Format(invariant, "{0}", balance) + "/" +
                              (quote.IsAvailable() ? engine::Format(invariant, "{0}", quote.RubyCost())
                                                   : std::string("\u2014")));
        rubyCostText->SetColor(affordable            ? AffordableColor
                               : quote.IsAvailable() ? TooDearColor
                                                     : UnavailableColor);
    }
    SetInteractable(upgradeButton, affordable && !locked);
    // Quick upgrade follows its own quote, so it can be enabled or disabled independently of the
    // single upgrade.
    SetInteractable(quickUpgradeButton, quick.CanUpgrade() && !locked);
}

std::string UIPopupEquipmentInfor::FormatValue(float value) {
    return CompactNumberFormatter::FormatWithDecimalPlaces(
        value, CompactNumberFormatter::EquipmentStatDecimalPlaces);
}

std::string UIPopupEquipmentInfor::GetStatDisplayName(StatsType statsType) {
    // These two stats use fixed text keys that take priority over the general term lookup below.
    switch (statsType) {
        case StatsType::GoldMul:
            return TextUtility::GetI2("ui_mm_upgrade_income");
        case StatsType::LifeSteal:
            return TextUtility::GetI2("stat_life_steal");
        default:
            break;
    }
    const std::string_view term = StatsTypeTerm(statsType);
    return term.empty() ? std::string(StatsTypeName(statsType)) : TextUtility::GetI2(term);
}

// A rarity outside the listed ones falls back to its untranslated type name.
std::string UIPopupEquipmentInfor::GetRarityName(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common:
            return TextUtility::GetI2("rarity_common");
        case RarityType::UnCommon:
            return TextUtility::GetI2("rarity_uncommon");
        case RarityType::Rare:
            return TextUtility::GetI2("rarity_rare");
        case RarityType::Epic:
            return TextUtility::GetI2("rarity_epic");
        case RarityType::Legendary:
            return TextUtility::GetI2("rarity_legendary");
        case RarityType::Mythic:
            return TextUtility::GetI2("rarity_mythic");
        default:
            return std::string(RarityTypeName(rarity));
    }
}

void UIPopupEquipmentInfor::Awake() {
    BindButtons();
}

// Listens for language changes only while enabled. A change made while the popup is disabled is
// picked up by the next Refresh, such as the one in ShowLayerAsync.
void UIPopupEquipmentInfor::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(
        engine::Delegate<std::string>::Bind<&UIPopupEquipmentInfor::HandleLanguageChanged>(this));
}

// The delegate is built from the same method and object as in OnEnable, so that it matches the
// registered one.
void UIPopupEquipmentInfor::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(
        engine::Delegate<std::string>::Bind<&UIPopupEquipmentInfor::HandleLanguageChanged>(this));
}

void UIPopupEquipmentInfor::OnDestroy() {
    UnbindButtons();
}

// Runs every link through the clone map so that a copied popup refers to its own widgets. The
// links are grouped by type because each braced list needs a single element type. A link field
// added to the class belongs here as well as in Describe.
void UIPopupEquipmentInfor::OnCloned(const engine::CloneMap& clones) {
    EquipmentInfoPopupBase::OnCloned(clones);
    for (auto* link : {&headerInforBackground, &headerTagBackground, &equipmentBackground, &equipmentIcon,
                       &equipmentTypeBackground, &equipmentTypeIcon, &setBonusIcon})
        link->Remap(clones);
    for (auto* link :
         {&headerTagName, &weaponNameText, &slotLevelText, &currentSlotLevelText, &mainStatText,
          &setBonusTitle, &activeSetText, &setBonusDescriptionText, &rubyCostText, &equipUnequipButtonText})
        link->Remap(clones);
    for (auto* link : {&setBonusNode, &rubyUpgradeNode, &buttonGroup}) link->Remap(clones);
    for (auto* link : {&upgradeButton, &quickUpgradeButton, &equipUnequipButton, &closeButton})
        link->Remap(clones);
    for (auto& link : subStatRows) link.Remap(clones);
    for (auto& link : subStatValueTexts) link.Remap(clones);
    for (auto& link : subStatCanvasGroups) link.Remap(clones);
}

// Equips the item if it is not worn and unequips it if it is, judged from the save at the moment
// of the click rather than from the button's label.
void UIPopupEquipmentInfor::OnEquipUnequipClicked() {
    const EquipmentItemSaveData* item = FindItem();
    if (item == nullptr || !DataManager::PlayerData) return;
    const int64_t ownerId = item->OwnerId;
    EquipmentService service = EquipmentMutationDispatcher::CreateService();
    const EquippedEquipmentSlotSaveData* wornSlot = TryGetEquippedSlot(ownerId);
    // The tutorial hears of the press before the attempt and of the equipping only after the
    // commit, so a failed attempt sends just the first notification. Unequipping sends neither.
    if (wornSlot == nullptr) UIHeroEquipmentTutLayer::NotifyEquipButtonPressed();
    EquipmentMutationResult result;
    const bool succeeded =
        wornSlot ? service.TryUnequip(&*DataManager::PlayerData, wornSlot->EquipmentType, result)
                 : service.TryEquip(&*DataManager::PlayerData, ownerId, result);
    // On failure nothing is committed and the popup stays open for another try.
    if (!succeeded) {
        EquipmentMutationDispatcher::ShowFailure(result.Failure());
        return;
    }
    EquipmentMutationDispatcher::Commit(result);
    OnCloseClicked();
    // wornSlot still holds the state from before the operation. It is only compared with null
    // here, not read through, since the operation may have changed the slot. No member of the
    // popup is used after the close.
    if (wornSlot == nullptr) UIHeroEquipmentTutLayer::NotifyItemEquipped();
}

// Shared path of both upgrade buttons. The operation receives the service, the save, the slot's
// type and the result to fill, and returns whether it succeeded. An item that is gone or no longer
// worn makes the click do nothing.
template <class Operation>
void UIPopupEquipmentInfor::UpgradeWornSlot(Operation operation) {
    const EquipmentItemSaveData* item = FindItem();
    const EquippedEquipmentSlotSaveData* wornSlot = item ? TryGetEquippedSlot(item->OwnerId) : nullptr;
    if (wornSlot == nullptr || !DataManager::PlayerData) return;
    EquipmentService service = EquipmentMutationDispatcher::CreateService();
    EquipmentMutationResult result;
    if (!operation(service, &*DataManager::PlayerData, wornSlot->EquipmentType, result)) {
        EquipmentMutationDispatcher::ShowFailure(result.Failure());
        return;
    }
    EquipmentMutationDispatcher::Commit(result);
    // The popup stays open after an upgrade, so it has to redraw the level, stats, gain and cost,
    // all of which depend on the new slot level and balance.
    Refresh();
}

void UIPopupEquipmentInfor::OnUpgradeClicked() {
    UpgradeWornSlot(
        [](EquipmentService& service, PlayerData* playerData, EquipmentType type,
           EquipmentMutationResult& result) { return service.TryUpgrade(playerData, type, result); });
}

void UIPopupEquipmentInfor::OnQuickUpgradeClicked() {
    UpgradeWornSlot(
        [](EquipmentService& service, PlayerData* playerData, EquipmentType type,
           EquipmentMutationResult& result) { return service.TryQuickUpgrade(playerData, type, result); });
}

// Closes the manager's last layer group rather than naming this popup, so it counts on the popup
// being in that group. Also called after a successful equip or unequip.
void UIPopupEquipmentInfor::OnCloseClicked() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

// Removing first keeps one listener per button although both InitData and Awake call this; with
// two, a single click could run an upgrade twice.
void UIPopupEquipmentInfor::BindButtons() {
    UnbindButtons();
    if (equipUnequipButton)
        equipUnequipButton->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnEquipUnequipClicked>(this));
    if (upgradeButton)
        upgradeButton->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnUpgradeClicked>(this));
    if (quickUpgradeButton)
        quickUpgradeButton->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnQuickUpgradeClicked>(this));
    if (closeButton)
        closeButton->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnCloseClicked>(this));
}

// Each delegate must name the same method and object as in BindButtons to match its listener. A
// button added there needs its counterpart here. On the first bind there is nothing to remove yet.
void UIPopupEquipmentInfor::UnbindButtons() {
    if (equipUnequipButton)
        equipUnequipButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnEquipUnequipClicked>(this));
    if (upgradeButton)
        upgradeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnUpgradeClicked>(this));
    if (quickUpgradeButton)
        quickUpgradeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnQuickUpgradeClicked>(this));
    if (closeButton)
        closeButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupEquipmentInfor::OnCloseClicked>(this));
}

// The language argument is not needed: Refresh fetches every localised text again.
void UIPopupEquipmentInfor::HandleLanguageChanged(std::string /*language*/) {
    Refresh();
}

}  // namespace game
