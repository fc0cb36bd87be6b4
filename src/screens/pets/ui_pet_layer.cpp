/*
 * Rebuilds the pet tab from PetSystem in one Refresh, which runs on opening, on enabling, on pet
 * and food changes and around an equip. A slot tap goes through SelectSlot, which either starts
 * the equip coroutine of the replace mode or opens the pet's info. Refresh reads replacingPetId_
 * and flyingSlotIndex_, so code that changes the replace mode sets the id first and refreshes
 * afterwards. The coroutines hold an engine::Ref to the screen and test it after each wait,
 * because the screen can be destroyed meanwhile. Preview visibility is reported to the camera at
 * once on state changes and polled again in LateUpdate.
 */
#include "screens/pets/ui_pet_layer.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "config/pet_database_so.h"
#include "config/pet_definition_so.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/time_service.h"
#include "data/records/pet_records.h"
#include "engine/delegate.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "offers/passes/card_pass_service.h"
#include "pets/pet_bonus_resolver.h"
#include "pets/pet_navigation.h"
#include "pets/pet_presentation.h"
#include "pets/pet_system.h"
#include "run/camera/camera_control.h"
#include "screens/pets/pet_equip_slot_view.h"
#include "screens/pets/pet_pool_view.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/animations/equip_selected_anim_controller.h"

namespace game {
namespace {

constexpr int64_t kSecondsPerPetCardDay = 86400;

// active_ is static and so isn't tied to the life of one screen; this registers its clearing with
// the static resets.
const engine::StaticResetRegistration kPetLayerReset{"UIPetLayer::Active", [] { UIPetLayer::ClearActive(); }};

// Passes null through, so callers need not test the component first.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

engine::RectTransform* UIPetLayer::SummonButtonTarget() const {
    return summonButton ? RectOf(summonButton.Get()) : nullptr;
}

// An id below 1 means no particular pet and goes straight to the fallback cells.
engine::RectTransform* UIPetLayer::GetPetElementTarget(int petId) const {
    if (petId >= 1) {
        if (notCollectedPool_)
            if (engine::RectTransform* cell = notCollectedPool_->GetElementRect(petId)) return cell;
        if (collectedPool_)
            if (engine::RectTransform* cell = collectedPool_->GetElementRect(petId)) return cell;
    }
    // A pool without an active cell gives null here, and the search goes on to the owned pool.
    if (notCollectedPool_)
        if (engine::RectTransform* cell = notCollectedPool_->GetFirstActiveElementRect()) return cell;
    if (collectedPool_) return collectedPool_->GetFirstActiveElementRect();
    return nullptr;
}

void UIPetLayer::Refresh() {
    // Done before the catalogue test, so the bonus lines are updated even when the pools can't be
    // built.
    RefreshBonuses();
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    if (!catalogue || !poolContent || !poolViewTemplate) return;
    // Both lists hold borrowed pointers to the catalogue's definitions and are filled again on
    // each full refresh.
    collectedPets_.clear();
    notCollectedPets_.clear();
    for (const std::shared_ptr<PetDefinitionSO>& pet : catalogue->Pets) {
        if (!pet) continue;
        // A pet without a progress record counts as not owned, the same as a record whose Owned is
        // false.
        const PetProgressData* record = PetSystem::Find(pet->Id);
        (record != nullptr && record->Owned ? collectedPets_ : notCollectedPets_).push_back(pet.get());
    }
    std::sort(collectedPets_.begin(), collectedPets_.end(), &Compare);
    std::sort(notCollectedPets_.begin(), notCollectedPets_.end(), &Compare);
    // Both pools get the size of the whole catalogue: with 3 owned and 7 other pets, each is bound
    // with a total of 10.
    const int total = static_cast<int>(collectedPets_.size() + notCollectedPets_.size());
    BindPool(collectedPool_, "pet_collected_title", collectedPets_, total, true);
    BindPool(notCollectedPool_, "pet_not_collected_title", notCollectedPets_, total, false);

    // False leaves the slot pictures out at this point, because the loop below binds the slots
    // again.
    ReportPreview(false);
    if (const engine::Ref<CameraControl> camera = CameraControl::Instance())
        camera->NotifyPetEquipPreviewChanged();
    for (int i = 0; i < static_cast<int>(equipSlots.size()); ++i) {
        if (PetEquipSlotView* slot = Slot(i))
            slot->Bind(
                i, [this](int index) { SelectSlot(index); }, replacingPetId_ > 0);
    }
    RefreshPetCardTimeRemaining();
    // Keeps the target slot's item hidden when a refresh falls into the flight. Without a flight
    // the index is -1, Slot returns null and nothing is hidden.
    if (PetEquipSlotView* flying = Slot(flyingSlotIndex_)) flying->SetItemAnimationVisible(false);
}

// Creates the pool the first time it has pets and later reuses it; an empty list hides an existing
// pool and creates none. The pool comes in by reference so that the new instance is stored in the
// caller's member.
void UIPetLayer::BindPool(engine::Ref<PetPoolView>& pool, const char* titleKey,
                          const std::vector<const PetDefinitionSO*>& pets, int total, bool aboveOther) {
    if (pets.empty()) {
        if (pool) pool->gameObject()->SetActive(false);
        return;
    }
    if (!pool) {
        pool = engine::Instantiate(*poolViewTemplate.Get(), poolContent->transform());
        if (!pool) return;
        // Matters when the first owned pet comes after the other pool was made: the new pool takes
        // that pool's place among the siblings, for example index 2, and so stands ahead of it. If
        // both are made in one refresh, the owned pool is created first anyway.
        if (aboveOther && notCollectedPool_)
            pool->transform()->SetSiblingIndex(notCollectedPool_->transform()->GetSiblingIndex());
    }
    pool->gameObject()->SetActive(true);
    pool->Bind(TextUtility::GetI2(titleKey), pets, total);
}

// The id breaks ties because std::sort doesn't keep the order of equal elements. Rarity 3 with id
// 9 comes before rarity 2 with id 1, and within rarity 2, id 1 comes before id 4.
bool UIPetLayer::Compare(const PetDefinitionSO* a, const PetDefinitionSO* b) {
    if (a->Rarity != b->Rarity) return a->Rarity > b->Rarity;
    return a->Id < b->Id;
}

// A line whose stat has no equipped bonus is set to 0, so taking a pet off also clears its old
// value. The change is animated only while the object is active and the component enabled.
void UIPetLayer::RefreshBonuses() {
    if (statBonuses.empty()) return;
    PetBonusResolver::Percentages percentages;
    const bool any = PetBonusResolver::TryGetEquippedPercentages(percentages);
    const bool animate = gameObject()->activeInHierarchy() && enabled();
    for (PetStatBonusView& line : statBonuses) {
        const auto found = percentages.find(line.stat);
        line.SetValue(any && found != percentages.end() ? found->second : 0, animate);
    }
}

// Works in whole days, rounded down: 200000 seconds show 2 days, while 86399 seconds hide the
// object and leave its text untouched.
void UIPetLayer::RefreshPetCardTimeRemaining() {
    const int64_t remaining = CardPassService::GetRemainingSeconds(CardType::PetCard);
    if (objTimeRemaining) objTimeRemaining->SetActive(remaining > kSecondsPerPetCardDay - 1);
    if (remaining >= kSecondsPerPetCardDay && textTimeRemaining)
        textTimeRemaining->SetText(
            TextUtility::GetI2Format("remaining_card", remaining / kSecondsPerPetCardDay));
}

void UIPetLayer::BeginReplace(int petId) {
    replacingPetId_ = petId;
    // Passes the replace mode on to the slots, whose Bind receives replacingPetId_ > 0.
    Refresh();
}

// In replace mode a tap during a running equip is ignored and doesn't fall through to the pet
// info. Outside that mode an empty slot does nothing.
void UIPetLayer::SelectSlot(int slotIndex) {
    if (replacingPetId_ >= 1) {
        if (!equipInFlight_) EquipIntoSlotAsync(slotIndex).Forget();
        return;
    }
    const int32_t petId = PetSystem::EquippedId(slotIndex);
    if (petId > 0) PetNavigation::ShowInfo(petId);
}

// Runs one equip at a time, guarded by equipInFlight_, which is cleared on failure as well as on
// success as long as the screen exists.
engine::Task<void> UIPetLayer::EquipIntoSlotAsync(int slotIndex) {
    const engine::Ref<UIPetLayer> self(this);
    equipInFlight_ = true;
    // Copied before the wait, since the replace mode can end or move to another pet while the
    // command runs.
    const int petId = replacingPetId_;
    PetCommandResult result;
    try {
        result = co_await PetSystem::EquipAsync(petId, slotIndex);
    } catch (...) {
        engine::LogCaughtFailure("UIPetLayer: the equip into the slot (the replace mode stays)");
        // replacingPetId_ is left alone, so the player can tap a slot again.
        if (self) self->equipInFlight_ = false;
        co_return;
    }
    if (!self) co_return;
    equipInFlight_ = false;
    // The mode was closed or now waits for a different pet, so this result changes nothing on the
    // screen.
    if (replacingPetId_ != petId) co_return;
    if (result.Success()) {
        // Cleared before Refresh so that the slots are bound without the replace mark. The flight
        // starts after Refresh because it needs the current cell as its source and hides the item
        // of a slot that is already bound.
        replacingPetId_ = 0;
        Refresh();
        PlayEquipFlight(petId, slotIndex);
    } else {
        // A refused equip shows its reason and keeps the replace mode, as the id isn't reset here.
        PetPresentation::ShowResult(result);
        Refresh();
    }
}

// If the slot, the pool, the flight, the source cell or the icon is missing, the method returns
// early and the slot stays as Refresh bound it.
void UIPetLayer::PlayEquipFlight(int petId, int slotIndex) {
    PetEquipSlotView* slot = Slot(slotIndex);
    if (slot == nullptr || !collectedPool_ || !equipFlight) return;
    engine::RectTransform* source = collectedPool_->GetElementRect(petId);
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetDefinitionSO* pet = catalogue ? catalogue->GetPet(petId) : nullptr;
    if (source == nullptr || pet == nullptr || pet->UnlockIcon.empty()) return;
    const engine::Ref<UIPetLayer> self(this);
    const engine::Ref<PetEquipSlotView> landing(slot);
    // The landing callback can run after the screen or the slot is gone, so it holds a reference
    // to each and tests them separately.
    const bool started = equipFlight->TryPlay(source, RectOf(slot), {}, pet->UnlockIcon, [self, landing] {
        if (self) self->flyingSlotIndex_ = -1;
        if (landing) landing->SetItemAnimationVisible(true);
    });
    if (started) {
        flyingSlotIndex_ = slotIndex;
        slot->SetItemAnimationVisible(false);
    } else {
        slot->SetItemAnimationVisible(true);
    }
}

void UIPetLayer::PlayUnlockFlight(int petId, engine::Vector3 sourcePosition) {
    PlayUnlockFlightAsync(petId, sourcePosition).Forget();
}

engine::Task<void> UIPetLayer::PlayUnlockFlightAsync(int petId, engine::Vector3 sourcePosition) {
    // Held across the frame wait; the screen can also be inactive by then, in which case nothing
    // is played.
    const engine::Ref<UIPetLayer> self(this);
    co_await engine::NextFrame();
    if (!self || !gameObject()->activeInHierarchy() || !equipFlight) co_return;
    // Moves the newly owned pet into the owned pool, whose cell is the target looked up below.
    Refresh();
    // The layout is computed now so that the new cell has its position before the flight takes it
    // as target.
    if (poolContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*poolContent.Get());
    engine::RectTransform* target = collectedPool_ ? collectedPool_->GetElementRect(petId) : nullptr;
    const std::shared_ptr<PetDatabaseSO> catalogue = PetSystem::Database();
    const PetDefinitionSO* pet = catalogue ? catalogue->GetPet(petId) : nullptr;
    if (target == nullptr || pet == nullptr || pet->UnlockIcon.empty()) co_return;
    (void)equipFlight->TryPlay(sourcePosition, target, catalogue->GetPetBackground(pet->Rarity),
                               pet->UnlockIcon, {});
}

void UIPetLayer::ShowSummon() {
    // The tutorial hears of the press even when the manager's state keeps the summon layer from
    // opening.
    UIPetTutLayer::NotifySummonButtonPressed();
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (layers && !layers->IsShowing() && !layers->IsTopLayer(LayerType::PetSummonLayer))
        layers->ShowPetSummonLayer();
}

void UIPetLayer::OpenPetCard() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (layers && !layers->IsShowing()) layers->ShowPopupPetCardLayer();
}

// Opening starts without a replace mode and arms OnStackClear again for one run.
void UIPetLayer::InitData() {
    LayerBase::InitData();
    replacingPetId_ = 0;
    stackCleared_ = false;
    active_ = this;
    Refresh();
    ReportPreview(true);
    UIPetTutLayer::NotifyPetLayerOpened(SummonButtonTarget());
}

void UIPetLayer::CloseLayerAsync(bool force) {
    replacingPetId_ = 0;
    if (equipFlight) equipFlight->gameObject()->SetActive(false);
    // Reset here too, so that the next Refresh doesn't hide a slot's item for a flight that was
    // switched off.
    flyingSlotIndex_ = -1;
    DisablePetPreview();
    LayerBase::CloseLayerAsync(force);
}

// The flag lets the part below run once per InitData, so repeated clears send one mark-seen
// command.
void UIPetLayer::OnStackClear() {
    LayerBase::OnStackClear();
    if (stackCleared_) return;
    stackCleared_ = true;
    if (active_.Get() == this) active_ = nullptr;
    // Without pet state there is nothing to mark, and no failure to show.
    if (PetSystem::State() != nullptr) PetPresentation::Handle(PetSystem::MarkSeenAsync()).Forget();
}

// The button listeners last from Awake to OnDestroy, while the event subscriptions follow OnEnable
// and OnDisable.
void UIPetLayer::Awake() {
    if (summonButton)
        summonButton->onClick().AddListener(engine::Delegate<>::Bind<&UIPetLayer::ShowSummon>(this));
    if (vipButton) vipButton->onClick().AddListener(engine::Delegate<>::Bind<&UIPetLayer::OpenPetCard>(this));
}

void UIPetLayer::OnEnable() {
    active_ = this;
    ResetBonusLines();
    PetSystem::Changed.Register(engine::Delegate<>::Bind<&UIPetLayer::Refresh>(this));
    GameEventBus::OnFoodChange += engine::Delegate<>::Bind<&UIPetLayer::Refresh>(this);
    CardPassService::OnCardPassChanged +=
        engine::Delegate<>::Bind<&UIPetLayer::RefreshPetCardTimeRemaining>(this);
    TimeService::OnDayChanged.Add(engine::Action::Bind<&UIPetLayer::RefreshPetCardTimeRemaining>(this));
    Refresh();
    RefreshPetCardTimeRemaining();
    ReportPreview(true);
    UIPetTutLayer::NotifyPetLayerOpened(SummonButtonTarget());
}

// Has to mirror OnEnable line by line: each removal builds a delegate from the same method and
// object as the one that was added.
void UIPetLayer::OnDisable() {
    PetSystem::Changed.UnRegister(engine::Delegate<>::Bind<&UIPetLayer::Refresh>(this));
    GameEventBus::OnFoodChange -= engine::Delegate<>::Bind<&UIPetLayer::Refresh>(this);
    CardPassService::OnCardPassChanged -=
        engine::Delegate<>::Bind<&UIPetLayer::RefreshPetCardTimeRemaining>(this);
    TimeService::OnDayChanged.Remove(engine::Action::Bind<&UIPetLayer::RefreshPetCardTimeRemaining>(this));
    DisablePetPreview();
    ResetBonusLines();
    // Another instance may have been enabled since and taken active_; that entry must stay.
    if (active_.Get() == this) active_ = nullptr;
}

// The canvas and the group's alpha can change without a call to this class, so visibility is
// polled each frame. On the change from shown to hidden wasVisible gives the slots one last
// refresh; after that, hidden frames skip them.
void UIPetLayer::LateUpdate() {
    const bool visible = IsShownNow();
    const bool wasVisible = previewVisible_;
    previewVisible_ = visible;
    if (const engine::Ref<CameraControl> camera = CameraControl::Instance())
        camera->SetPetEquipPreviewActive(visible);
    if (wasVisible || visible) RefreshSlotPreviews();
}

void UIPetLayer::OnDestroy() {
    DisablePetPreview();
    ResetBonusLines();
    if (summonButton)
        summonButton->onClick().RemoveListener(engine::Delegate<>::Bind<&UIPetLayer::ShowSummon>(this));
    if (vipButton)
        vipButton->onClick().RemoveListener(engine::Delegate<>::Bind<&UIPetLayer::OpenPetCard>(this));
    if (active_.Get() == this) active_ = nullptr;
}

void UIPetLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    for (engine::ObjectLink<PetEquipSlotView>& slot : equipSlots) slot.Remap(clones);
    poolContent.Remap(clones);
    poolViewTemplate.Remap(clones);
    summonButton.Remap(clones);
    vipButton.Remap(clones);
    objTimeRemaining.Remap(clones);
    textTimeRemaining.Remap(clones);
    equipFlight.Remap(clones);
    for (PetStatBonusView& line : statBonuses) line.statBonusValue.Remap(clones);
    // The copied references belong to the source's pools. Cleared, they make the clone create its
    // own pools under its own content.
    collectedPool_ = nullptr;
    notCollectedPool_ = nullptr;
}

// A missing canvas or canvas group doesn't count as hidden; an alpha of 0 does.
bool UIPetLayer::IsShownNow() const {
    if (!IsActive() || !gameObject()->activeInHierarchy() || !enabled()) return false;
    if (canvas() != nullptr && !canvas()->enabled()) return false;
    return canvasGroup() == nullptr || canvasGroup()->alpha() > 0;
}

void UIPetLayer::ReportPreview(bool refreshSlots) {
    previewVisible_ = IsShownNow();
    if (const engine::Ref<CameraControl> camera = CameraControl::Instance())
        camera->SetPetEquipPreviewActive(previewVisible_);
    if (refreshSlots) RefreshSlotPreviews();
}

// Forces the preview off without asking IsShownNow, because the layer can still count as shown
// while it is being closed.
void UIPetLayer::DisablePetPreview() {
    previewVisible_ = false;
    if (const engine::Ref<CameraControl> camera = CameraControl::Instance())
        camera->SetPetEquipPreviewActive(false);
    RefreshSlotPreviews();
}

void UIPetLayer::RefreshSlotPreviews() {
    for (int i = 0; i < static_cast<int>(equipSlots.size()); ++i) {
        if (PetEquipSlotView* slot = Slot(i)) slot->RefreshPreviewVisual();
    }
}

void UIPetLayer::ResetBonusLines() {
    for (PetStatBonusView& line : statBonuses) line.Reset();
}

// Gives null for an index out of range, including the -1 of flyingSlotIndex_, and for an unset
// link, so callers test one pointer.
PetEquipSlotView* UIPetLayer::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(equipSlots.size())) return nullptr;
    return equipSlots[static_cast<size_t>(index)].Get();
}

}  // namespace game
