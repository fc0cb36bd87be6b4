/*
 * Drives the detail view of one pet: its stats, bonuses, shard progress and costs, and the
 * commands behind its buttons. Bind picks the pet, and Refresh redraws from PetSystem and the
 * catalogue, running again on pet and food changes while the layer is enabled. The four commands
 * go through StartFlow into RunGuarded, which locks their buttons until the coroutine ends. Flows
 * that use the layer after an await first check that it still exists and that bindVersion_ is
 * unchanged, so a late result does not act on a view that has moved on to another pet.
 */
#include "screens/pets/ui_pet_infor_layer.h"

// Index:
//   [Refresh]   Refresh, RefreshStats, RefreshEquippedBonus, the effects, RebuildButtonLayout
//   [Flows]     the buttons and the four command flows, run under RunGuarded
//   [Lifecycle] show, stack clear, enable, disable, destroy, clone

#include <fmt/format.h>
#include <memory>
#include <string_view>

#include "config/pet_database_so.h"
#include "config/pet_definition_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "data/records/pet_records.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "pets/pet_navigation.h"
#include "pets/pet_presentation.h"
#include "pets/pet_rules.h"
#include "pets/pet_system.h"
#include "screens/pets/pet_effect_info_view.h"
#include "screens/pets/ui_pet_layer.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer_data.h"
#include "ui/widgets/compact_number_formatter.h"

namespace game {
namespace {

// active_ is shared between layers rather than owned by one, so it is cleared together with the
// engine's other static state.
const engine::StaticResetRegistration kPetInforLayerReset{"UIPetInforLayer::Active",
                                                          [] { UIPetInforLayer::ClearActive(); }};

constexpr engine::Vector4 kCostAffordable{1, 1, 1, 1};
constexpr engine::Vector4 kCostMissing{1, 0, 0, 1};

// The image is switched off while it has no sprite and back on as soon as one is given, so callers
// can pass an empty sprite to hide it.
void TakeInfoSprite(const engine::ObjectLink<engine::Image>& image, const Sprite& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(!sprite.empty());
}

void ShowInfoObject(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowInfoButton(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Text keys for bonus labels. Both hit-count stats share one label, and stats without a case of
// their own use their general term.
std::string_view BonusStatNameKey(StatsType stat) {
    switch (stat) {
        case StatsType::MaxEnemiesHitLeft:
        case StatsType::MaxEnemiesHitRight:
            return "ui_mm_upgrade_target";
        case StatsType::GoldMul:
            return "ui_mm_upgrade_income";
        case StatsType::LifeSteal:
            return "stat_life_steal";
        default:
            return StatsTypeTerm(stat);
    }
}

}  // namespace

// The rect handed to the tutorial layer; null when no button is linked.
engine::RectTransform* UIPetInforLayer::UnlockButtonTarget() const {
    return unlockButton ? unlockButton->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* UIPetInforLayer::EquipButtonTarget() const {
    return equipButton ? equipButton->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// ----------------------------------------------------------------------------------------------------
// [Refresh]

void UIPetInforLayer::Bind(int petId) {
    petId_ = petId;
    // The version rises even when the same pet is bound again, so a flow started before this call
    // drops its follow-up steps.
    ++bindVersion_;
    Refresh();
}

// Redraws the whole view from the current state and takes no arguments, which lets it serve
// directly as the handler for both the pet and the food event. Without a catalogue or a matching
// pet it returns early and leaves the last drawn content in place.
void UIPetInforLayer::Refresh() {
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetDefinitionSO* pet = catalogue ? catalogue->GetPet(petId_) : nullptr;
    if (pet == nullptr) return;
    const PetProgressData* record = PetSystem::Find(petId_);
    const bool owned = record != nullptr && record->Owned;
    const int shards = record ? record->Shards : 0;
    // A pet without a record, or with a stored level below 1, counts as level 1, so the attack and
    // cost rules below are not asked about level 0.
    const int level = record ? std::max(1, record->Level) : 1;
    const bool equipped = PetSystem::EquippedSlot(petId_) >= 0;

    TakeInfoSprite(headerInforBackground, catalogue->GetPetHeaderInforBackground(pet->Rarity));
    TakeInfoSprite(headerTagBackground, catalogue->GetPetHeaderTagBackground(pet->Rarity));
    if (headerTagName) {
        const PetRarityVisual* visual = catalogue->GetVisual(pet->Rarity);
        headerTagName->SetText(visual && !visual->DisplayName.empty()
                                   ? TextUtility::GetI2(visual->DisplayName)
                                   : std::string(RarityTypeName(pet->Rarity)));
    }
    if (petIcon) petIcon->SetSprite(pet->UnlockIcon);
    if (petName) petName->SetText(pet->Name());
    RefreshStats(level, owned);
    RefreshEquippedBonus();

    const int unlockShards = catalogue->UnlockShards;
    ShowInfoObject(unlockProgress, !owned);
    if (progressSlider)
        progressSlider->SetValue(static_cast<float>(shards), static_cast<float>(unlockShards));
    if (progressText) progressText->SetText(fmt::format("{}/{}", shards, unlockShards));
    TakeInfoSprite(shardBackground, catalogue->GetPetShardBackground(pet->Rarity));
    TakeInfoSprite(shardIcon, pet->IconShard());

    // The row shows for an owned pet or one that can be unlocked now. With UnlockShards at 10 and
    // the pet not owned, 9 shards hide the row, while 10 show it with unlock as the one visible
    // action. Once owned, upgrade shows together with either equip or unequip, depending on the
    // slot.
    ShowInfoObject(buttonGroup, owned || shards >= unlockShards);
    ShowInfoButton(unlockButton, !owned && shards >= unlockShards);
    ShowInfoButton(equipButton, owned && !equipped);
    ShowInfoButton(unequipButton, owned && equipped);
    ShowInfoButton(upgradeButton, owned);

    const int shardCost = PetRules::ShardCost(level, catalogue.get());
    const int foodCost = PetRules::FoodCost(level, catalogue.get());
    const bool atMax = level >= catalogue->MaxPetLevel;
    // Food is read from DataManager, separately from the pet state, so a missing pet state is
    // tested on its own: it turns the food cost red and gives the upgrade button its locked look,
    // however much food there is.
    const bool saveState = PetSystem::State() != nullptr;
    const int food = DataManager::GetResourceAmount(ResourceTypes::Food);
    if (requiredShards) {
        requiredShards->SetText(atMax ? std::string("MAX") : fmt::format("{}", shardCost));
        requiredShards->SetColor(shards >= shardCost ? kCostAffordable : kCostMissing);
    }
    if (requiredFood) {
        requiredFood->SetText(atMax ? std::string("MAX") : fmt::format("{}", foodCost));
        requiredFood->SetColor(food >= foodCost && saveState ? kCostAffordable : kCostMissing);
    }
    if (requiredShardsIcon) TakeInfoSprite(requiredShardsIcon, pet->IconShard());
    if (requiredShardsBG) TakeInfoSprite(requiredShardsBG, catalogue->GetPetShardBackground(pet->Rarity));
    TakeInfoSprite(requiredFoodIcon, catalogue->FoodIcon);
    // Both costs must be at least 1 as well as covered, so a cost of 0 gives the locked look
    // although any amount would cover it. This changes the look alone; whether the button can be
    // pressed is set by RunGuarded.
    SetUpgradeButtonSprite(shards >= shardCost && shardCost >= 1 && !atMax && foodCost >= 1 && saveState &&
                           food >= foodCost);
    RefreshEffects(level);
    // Has to follow the effect rows and the button visibility, which change the sizes, and to
    // precede the tutorial call, so that the rects passed there are already laid out.
    RebuildButtonLayout();
    UIPetTutLayer::NotifyPetInfoOpened(UnlockButtonTarget(), EquipButtonTarget());
}

void UIPetInforLayer::RefreshStats(int level, bool owned) {
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetDefinitionSO* pet = catalogue ? catalogue->GetPet(petId_) : nullptr;
    if (pet == nullptr) return;
    if (petLevel) petLevel->SetText(fmt::format("{}", level));
    const float damage = PetRules::Attack(pet, level, catalogue.get());
    // Keeps level + 1 within the cap. With MaxPetLevel 10, an owned pet at level 5 is compared
    // with level 6; at level 10, or when not owned, the next value is simply the current one.
    const bool previewAllowed = owned && level < catalogue->MaxPetLevel;
    const float nextDamage = previewAllowed ? PetRules::Attack(pet, level + 1, catalogue.get()) : damage;
    SetStatValues(damageInfo.Get(), damageNextInfo.Get(), damageUpgradePreview.Get(), damage, nextDamage,
                  previewAllowed);
    // The attack interval does not depend on the level, so both values are equal and SetStatValues
    // keeps this preview hidden.
    SetStatValues(attackRateInfo.Get(), attackRateNextInfo.Get(), attackRateUpgradePreview.Get(),
                  pet->AttackIntervalSeconds, pet->AttackIntervalSeconds, previewAllowed);
}

void UIPetInforLayer::SetStatValues(engine::Text* current, engine::Text* next, engine::GameObject* preview,
                                    float value, float nextValue, bool previewAllowed) {
    // A preview needs a strict rise: 10 to 12 shows the 12, while 10 to 10 clears the next text
    // and hides the preview object.
    const bool shown = previewAllowed && value < nextValue;
    if (current) current->SetText(FormatStat(value));
    if (next) next->SetText(shown ? FormatStat(nextValue) : std::string());
    if (preview) preview->SetActive(shown);
}

std::string UIPetInforLayer::FormatStat(float value) {
    return CompactNumberFormatter::FormatWithDecimalPlaces(value, 2);
}

void UIPetInforLayer::RefreshEquippedBonus() {
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetDefinitionSO* pet = catalogue ? catalogue->GetPet(petId_) : nullptr;
    const PetEquippedBonusDefinition* bonus = pet && pet->EquippedBonus ? pet->EquippedBonus.get() : nullptr;
    // A missing or invalid bonus empties the icon and both texts, so that nothing of a previously
    // bound pet stays on screen.
    if (bonus == nullptr || !bonus->IsValid()) {
        if (statIcon) {
            statIcon->SetSprite({});
            statIcon->SetEnabled(false);
        }
        if (buffName) buffName->SetText({});
        if (buffInfo) buffInfo->SetText({});
        return;
    }
    TakeInfoSprite(statIcon, GetBonusStatIcon(bonus->Stat));
    if (buffName) buffName->SetText(GetBonusStatName(bonus->Stat));
    // The attack interval improves by getting shorter, so its bonus is written as a reduction: a
    // Percent of 7.5 reads "-7.5%" for RatePunch and "+7.5%" for the other stats.
    if (buffInfo)
        buffInfo->SetText(fmt::format("{}{}%", bonus->Stat == StatsType::RatePunch ? "-" : "+",
                                      FormatStat(bonus->Percent)));
}

Sprite UIPetInforLayer::GetBonusStatIcon(StatsType stat) const {
    switch (stat) {
        case StatsType::Health:
            return healthStatIcon;
        case StatsType::DamagePunch:
            return damageStatIcon;
        case StatsType::RangePunch:
            return rangeStatIcon;
        case StatsType::RatePunch:
            return attackRateStatIcon;
        case StatsType::CriticalChange:
            return criticalChanceStatIcon;
        case StatsType::CriticalDamage:
            return criticalDamageStatIcon;
        case StatsType::MaxEnemiesHitLeft:
        case StatsType::MaxEnemiesHitRight:
            return targetStatIcon;
        case StatsType::KnockBack:
            return knockBackStatIcon;
        case StatsType::GoldMul:
            return goldMulStatIcon;
        case StatsType::LifeSteal:
            return lifeStealStatIcon;
        // A stat without an icon gives an empty sprite, which makes TakeInfoSprite switch the
        // image off.
        default:
            return {};
    }
}

std::string UIPetInforLayer::GetBonusStatName(StatsType stat) {
    const std::string_view key = BonusStatNameKey(stat);
    if (!key.empty()) {
        std::string name = TextUtility::GetI2(key);
        // A lookup that returns nothing or echoes the key counts as untranslated; the stat's enum
        // name is then shown instead of a raw key.
        if (!name.empty() && name != key) return name;
    }
    return std::string(StatsTypeName(stat));
}

void UIPetInforLayer::SetUpgradeButtonSprite(bool ready) {
    if (upgradeTintImage) upgradeTintImage->SetColor(ready ? upgradeReadyColor : upgradeLockedColor);
    if (!upgradeButton) return;
    // The target graphic may be missing or not an Image. The cast then gives null, and the tint
    // set above is left to show the state by itself.
    auto* face = dynamic_cast<engine::Image*>(upgradeButton->targetGraphic());
    const Sprite& sprite = ready ? upgradeReadySprite : upgradeLockedSprite;
    // An unset sprite keeps the button's present face instead of blanking it.
    if (face != nullptr && !sprite.empty()) face->SetSprite(sprite);
}

// Rows are reused by position: the list grows when it runs out, and the surplus is switched off.
// Going from a pet with five valid bonuses to one with three leaves rows 3 and 4 inactive; without
// a pet or bonuses, used stays 0 and the whole list is hidden.
void UIPetInforLayer::RefreshEffects(int level) {
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetDefinitionSO* pet = catalogue ? catalogue->GetPet(petId_) : nullptr;
    size_t used = 0;
    if (pet != nullptr && pet->Bonuses) {
        for (const std::shared_ptr<PetBonusDefinition>& bonus : *pet->Bonuses) {
            // The catalogue cannot be null here, because pet was found in it. A skipped bonus
            // takes no row, so the next valid one moves up and leaves no gap.
            if (!bonus || !bonus->IsValid(catalogue->MaxPetLevel)) continue;
            if (used == effectViews_.size()) {
                // Breaking out, rather than returning, lets the loop at the end still hide rows
                // left over from an earlier pet.
                if (!effectTemplate || !effectsContent) break;
                PetEffectInfoView* made =
                    engine::Instantiate(*effectTemplate.Get(), effectsContent->transform());
                if (made == nullptr) break;
                effectViews_.emplace_back(made);
            }
            PetEffectInfoView* row = effectViews_[used++].Get();
            if (row == nullptr) continue;
            row->gameObject()->SetActive(true);
            row->Bind(*bonus, level);
        }
    }
    for (size_t i = used; i < effectViews_.size(); ++i) {
        if (effectViews_[i]) effectViews_[i]->gameObject()->SetActive(false);
    }
}

// The parent comes last so that it is arranged around the group's fresh size. Without a button
// group nothing is rebuilt, the effects list included.
void UIPetInforLayer::RebuildButtonLayout() {
    auto* group = buttonGroup ? buttonGroup->GetComponent<engine::RectTransform>() : nullptr;
    if (group == nullptr) return;
    if (effectsContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*effectsContent.Get());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    engine::Transform* parent = group->transform()->parent();
    if (auto* parentRect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
}

// ------------------------------------------------------------------------------------------------------
// [Flows]

void UIPetInforLayer::Equip() {
    StartFlow(&UIPetInforLayer::EquipSelected, "equip");
}

void UIPetInforLayer::Unlock() {
    StartFlow(&UIPetInforLayer::UnlockSelected, "unlock");
}

void UIPetInforLayer::Unequip() {
    StartFlow(&UIPetInforLayer::UnequipSelected, "unequip");
}

void UIPetInforLayer::Upgrade() {
    StartFlow(&UIPetInforLayer::UpgradeSelected, "upgrade");
}

void UIPetInforLayer::Close() {
    PetNavigation::Close(LayerType::PetInforLayer);
}

// The task has no awaiter, so a failure could not reach a caller; RunGuarded therefore catches and
// logs what the flow throws.
void UIPetInforLayer::StartFlow(Flow flow, const char* name) {
    RunGuarded(flow, name).Forget();
}

engine::Task<void> UIPetInforLayer::RunGuarded(Flow flow, const char* name) {
    const engine::Ref<UIPetInforLayer> self(this);
    // Copied before the await, because by the time a failure is logged the layer may be destroyed
    // or bound to another pet.
    const int petId = petId_;
    // A counter rather than a flag: if two flows overlap, the first to end takes it from 2 to 1
    // and the buttons stay locked until the second brings it to 0.
    ++flowsRunning_;
    SetActionButtonsInteractable(false);
    try {
        co_await std::invoke(flow, this);
    } catch (...) {
        engine::LogCaughtFailure(
            fmt::format("UIPetInforLayer ({}): the {} of pet {} (the buttons are given back)",
                        self ? self->gameObject()->name() : std::string("destroyed"), name, petId));
    }
    // The layer can be destroyed during the await, so members may be touched only after this
    // check. It sits after the catch block, so a flow that throws gives the buttons back as well.
    if (!self) co_return;
    if (--flowsRunning_ == 0) SetActionButtonsInteractable(true);
}

// The close button is left out on purpose of the lock: the layer can still be closed while a
// command is running.
void UIPetInforLayer::SetActionButtonsInteractable(bool interactable) {
    for (const engine::ObjectLink<engine::Button>* button :
         {&equipButton, &unlockButton, &unequipButton, &upgradeButton})
        if (*button) (*button)->SetInteractable(interactable);
}

engine::Task<void> UIPetInforLayer::UnlockSelected() {
    const engine::Ref<UIPetInforLayer> self(this);
    UIPetTutLayer::NotifyUnlockButtonPressed();
    // Both values are taken before the await, since Bind can change the members while the command
    // is running.
    const int petId = petId_;
    const int version = bindVersion_;
    const PetCommandResult result = co_await PetSystem::UnlockAsync(petId);
    // The command has already finished at this point; what is dropped for a destroyed or rebound
    // layer is the display of its result.
    if (!self || bindVersion_ != version) co_return;
    if (!result.Success()) {
        PetPresentation::ShowResult(result);
        co_return;
    }
    UIPetTutLayer::NotifyPopupShown();
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) co_return;
    PopupRewardLayerData data;
    data.UnlockedPetId = petId;
    // This action can run long after the coroutine has ended, so it captures the reference and the
    // ids by value instead of this. The layer is closed only if it still has the same binding,
    // while the flight and the tutorial calls do not depend on that.
    data.PetClaimAction =
        engine::Delegate<engine::Vector3>::Closure([self, version, petId](engine::Vector3 from) {
            if (self && self->bindVersion_ == version) PetNavigation::Close(LayerType::PetInforLayer);
            // Looked up when the action runs, as the pet layer that was active at the time of the
            // unlock may be gone by then.
            if (UIPetLayer* petLayer = UIPetLayer::Active()) petLayer->PlayUnlockFlight(petId, from);
            UIPetTutLayer::NotifyPopupClosed();
            UIPetTutLayer::NotifyPetUnlocked();
        });
    layers->ShowPopupRewardLayer(std::move(data));
}

// Needs no check of its own after the await, because it touches nothing of the layer from there
// on.
engine::Task<void> UIPetInforLayer::UpgradeSelected() {
    co_await PetPresentation::Handle(PetSystem::UpgradeAsync(petId_));
}

engine::Task<void> UIPetInforLayer::UnequipSelected() {
    const engine::Ref<UIPetInforLayer> self(this);
    const int version = bindVersion_;
    // The command works on a slot rather than a pet, so the pet's current slot is looked up right
    // before the call.
    const PetCommandResult result = co_await PetSystem::UnequipAsync(PetSystem::EquippedSlot(petId_));
    if (!self || bindVersion_ != version) co_return;
    if (result.Success()) {
        Close();
    } else {
        PetPresentation::ShowResult(result);
    }
}

// Equips the pet, or hands over to the pet layer's replace mode when the slots are full. Full
// slots are detected twice: up front, which saves sending the command, and again from its result,
// as the slots may have changed or the first test may not have applied.
engine::Task<void> UIPetInforLayer::EquipSelected() {
    const engine::Ref<UIPetInforLayer> self(this);
    UIPetTutLayer::NotifyEquipButtonPressed();
    const int petId = petId_;
    const int version = bindVersion_;
    // A lambda because the answer is needed both before and after the await, and the layer stack
    // can change in between.
    const auto onTopOfPetLayer = [] {
        const engine::Ref<LayerManager> layers = LayerManager::Instance();
        return UIPetLayer::Active() != nullptr && layers && layers->IsTopLayer(LayerType::PetInforLayer);
    };
    if (onTopOfPetLayer()) {
        bool anyOpen = false;
        bool emptyOpen = false;
        for (int slot = 0; slot < PetSystem::kSlotCount; ++slot) {
            if (!PetSystem::IsSlotOpen(slot)) continue;
            anyOpen = true;
            if (PetSystem::EquippedId(slot) == 0) emptyOpen = true;
        }
        // Replacing starts at once if some slot is open and no open slot is empty. With two open
        // slots holding pets 3 and 7 it starts; if one of them holds id 0, the command is sent.
        // With no open slot the command is sent too, and its result decides what is shown.
        if (anyOpen && !emptyOpen) {
            UIPetLayer::Active()->BeginReplace(petId);
            Close();
            co_return;
        }
    }
    const PetCommandResult result = co_await PetSystem::EquipAsync(petId, -1);
    if (!self || bindVersion_ != version) co_return;
    // Without the pet layer beneath there is nothing to play the flight or choose a replacement
    // on, so the plain result is shown, success included.
    if (!onTopOfPetLayer()) {
        PetPresentation::ShowResult(result);
        co_return;
    }
    if (result.Error == PetFailure::FullSlots) {
        UIPetLayer::Active()->BeginReplace(petId);
        Close();
    } else if (result.Success()) {
        Close();
        // The pet layer is fetched again after Close, which may have changed the active layers.
        // The slot is read after the command, so the flight heads for where the pet ended up.
        if (UIPetLayer* petLayer = UIPetLayer::Active())
            petLayer->PlayEquipFlight(petId, PetSystem::EquippedSlot(petId));
    } else {
        PetPresentation::ShowResult(result);
    }
}

// --------------------------------------------------------------------------------------------------
// [Lifecycle]

void UIPetInforLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    // Refresh does these two steps as well, but it may have run before the layer was shown, so
    // they are repeated once the base class has shown it.
    RebuildButtonLayout();
    UIPetTutLayer::NotifyPetInfoOpened(UnlockButtonTarget(), EquipButtonTarget());
}

void UIPetInforLayer::OnStackClear() {
    // Acts like a rebind: an equip, unequip or unlock still waiting for its result finds a
    // different version and stops there.
    ++bindVersion_;
    LayerBase::OnStackClear();
}

// Button listeners last from Awake to OnDestroy, while the event subscriptions follow OnEnable and
// OnDisable. A listener added on one side must be removed on the matching side.
void UIPetInforLayer::Awake() {
    BindButtons(true);
}

void UIPetInforLayer::OnEnable() {
    active_ = this;
    PetSystem::Changed.Register(engine::Delegate<>::Bind<&UIPetInforLayer::Refresh>(this));
    GameEventBus::OnFoodChange += engine::Delegate<>::Bind<&UIPetInforLayer::Refresh>(this);
    UIPetTutLayer::NotifyPetInfoOpened(UnlockButtonTarget(), EquipButtonTarget());
}

void UIPetInforLayer::OnDisable() {
    // Clears the entry only if it is this layer's own; if another layer was enabled in the
    // meantime, its entry stays.
    if (active_.Get() == this) active_ = nullptr;
    // Removal passes a newly built delegate, so it must name the same method and object as the one
    // registered in OnEnable.
    PetSystem::Changed.UnRegister(engine::Delegate<>::Bind<&UIPetInforLayer::Refresh>(this));
    GameEventBus::OnFoodChange -= engine::Delegate<>::Bind<&UIPetInforLayer::Refresh>(this);
}

void UIPetInforLayer::OnDestroy() {
    if (active_.Get() == this) active_ = nullptr;
    BindButtons(false);
}

void UIPetInforLayer::BindButtons(bool bind) {
    // One table serves both adding and removing, which keeps the two in step: a new button needs
    // just one row here. Unlinked buttons are skipped.
    const struct {
        const engine::ObjectLink<engine::Button>* button;
        engine::Delegate<> handler;
    } rows[] = {
        {&equipButton, engine::Delegate<>::Bind<&UIPetInforLayer::Equip>(this)},
        {&unlockButton, engine::Delegate<>::Bind<&UIPetInforLayer::Unlock>(this)},
        {&unequipButton, engine::Delegate<>::Bind<&UIPetInforLayer::Unequip>(this)},
        {&upgradeButton, engine::Delegate<>::Bind<&UIPetInforLayer::Upgrade>(this)},
        {&closeButton, engine::Delegate<>::Bind<&UIPetInforLayer::Close>(this)},
    };
    for (const auto& row : rows) {
        if (!*row.button) continue;
        if (bind) {
            (*row.button)->onClick().AddListener(row.handler);
        } else {
            (*row.button)->onClick().RemoveListener(row.handler);
        }
    }
}

void UIPetInforLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    // The links are grouped by type because a braced list needs a single element type. A new link
    // has to join the list of its type; otherwise it is not remapped to the clone's own objects.
    for (auto* link :
         {&headerInforBackground, &headerTagBackground, &petIcon, &statIcon, &shardBackground, &shardIcon,
          &upgradeTintImage, &requiredShardsBG, &requiredShardsIcon, &requiredFoodIcon})
        link->Remap(clones);
    for (auto* link :
         {&headerTagName, &petName, &petLevel, &damageInfo, &damageNextInfo, &attackRateInfo,
          &attackRateNextInfo, &buffName, &buffInfo, &progressText, &requiredShards, &requiredFood})
        link->Remap(clones);
    for (auto* link : {&damageUpgradePreview, &attackRateUpgradePreview, &unlockProgress, &buttonGroup})
        link->Remap(clones);
    for (auto* link : {&equipButton, &unlockButton, &unequipButton, &upgradeButton, &closeButton})
        link->Remap(clones);
    effectsContent.Remap(clones);
    effectTemplate.Remap(clones);
    progressSlider.Remap(clones);
    // Effect rows are not remapped: the clone starts without them, and RefreshEffects makes new
    // ones as needed.
    effectViews_.clear();
}

}  // namespace game
