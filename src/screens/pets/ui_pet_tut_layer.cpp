/*
 * Drives the pet tutorial as a step machine whose input is a set of static notifications about
 * screens opening, buttons pressed and popups closing. The steps run from OpenPetLayer through
 * ClickSummon, SummonFree, ReturnToPetLayer, SelectUnlockedShardPet, UnlockPet and SelectEquipPet
 * to EquipPet. Each notification looks up the one live tutorial and does nothing when there is
 * none, so callers need no check of their own. Rectangles handed over by the screens are kept as
 * fallbacks for StepTarget, which asks the live screens first. Whether the free summon is used
 * comes from the pet save and a preference together, with the save taking precedence.
 */
#include "screens/pets/ui_pet_tut_layer.h"

#include <algorithm>

#include "data/records/pet_records.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "pets/pet_system.h"
#include "screens/common/tutorial_support.h"
#include "screens/pets/ui_pet_infor_layer.h"
#include "screens/pets/ui_pet_layer.h"
#include "screens/pets/ui_pet_summon_layer.h"
#include "ui/layers/bottom_nav_tab_toggles.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using PetTutStep = UIPetTutLayer::TutorialStep;

// SaveCompletion writes this step and IsCompleted tests it, so both must keep using the same value
// or a finished tutorial would be offered again.
constexpr int32_t kPetTutorialDoneStep = static_cast<int32_t>(PetTutStep::EquipPet);

// The function-local static is built on first use, so it is ready even when reached during static
// initialisation. Get yields null while no tutorial is registered.
engine::Ref<UIPetTutLayer>& LivePetTutorial() {
    static engine::Ref<UIPetTutLayer> live;
    return live;
}

// Drops the reference on a static reset, so a tutorial from before the reset is not taken for the
// live one.
const engine::StaticResetRegistration kUIPetTutLayerReset{"UIPetTutLayer::Instance",
                                                          [] { LivePetTutorial() = nullptr; }};

// Looks for the free summon's operation id among the save's completed operations. A missing state
// or a missing list counts as not used, and null entries are skipped before the comparison.
bool PetStateHoldsFreeSummon() {
    const PetSaveData* state = PetSystem::State();
    if (state == nullptr || !state->CompletedOperations) return false;
    return std::ranges::any_of(*state->CompletedOperations, [](const Text& done) {
        return done && *done == UIPetTutLayer::FreeSummonOperationId;
    });
}

// A target counts only while its object and all its parents are active, so a hidden button is
// rejected even though its rectangle exists.
bool IsLivePetTarget(const engine::RectTransform* target) {
    return target != nullptr && target->gameObject()->activeInHierarchy();
}

// The live screen's rectangle, else the one last reported.
engine::RectTransform* OrRemembered(engine::RectTransform* live,
                                    const engine::Ref<engine::RectTransform>& kept) {
    return live != nullptr ? live : kept.Get();
}

void RefreshLiveSummonScreen() {
    if (UIPetSummonLayer* summon = UIPetSummonLayer::Active()) summon->Refresh();
}

}  // namespace

UIPetTutLayer* UIPetTutLayer::Live() {
    return LivePetTutorial().Get();
}

bool UIPetTutLayer::IsTutorialActive() {
    const UIPetTutLayer* tutorial = Live();
    return tutorial != nullptr && tutorial->IsRunning();
}

UIPetTutLayer::TutorialStep UIPetTutLayer::CurrentStep() {
    const UIPetTutLayer* tutorial = Live();
    return tutorial != nullptr ? tutorial->currentStep() : PetTutStep::None;
}

bool UIPetTutLayer::IsCompleted() {
    return TutorialSupport::IsStepComplete(kTutorialId, kPetTutorialDoneStep);
}

// Returns 0 when nothing has been offered, 1 when the free summon is on offer and 2 when it is
// used. The save is asked first: with the preference still at 1 but the operation recorded in the
// save, the result is 2.
int UIPetTutLayer::FreeSummonState() {
    if (PetStateHoldsFreeSummon()) return 2;
    return engine::PlayerPrefs::GetInt(FreeSummonPrefKey, 0);
}

// Only the stored state counts: a tutorial at SummonFree after the use offers no second free pet.
bool UIPetTutLayer::IsFreeSummonAvailable() {
    return FreeSummonState() == 1;
}

// Raises the preference to 2 and never lowers it; a repeated call finds 2 and writes nothing.
void UIPetTutLayer::MarkFreeSummonClaimed() {
    if (engine::PlayerPrefs::GetInt(FreeSummonPrefKey, 0) < 2)
        engine::PlayerPrefs::SetInt(FreeSummonPrefKey, 2);
}

// 0 stands for no pet, both without a tutorial and before a summon has been reported in this run.
int32_t UIPetTutLayer::LastSummonedPetId() {
    const UIPetTutLayer* tutorial = Live();
    return tutorial != nullptr ? tutorial->tutorialPetId_ : 0;
}

// True means the layer manager was asked to show the tutorial. False covers a finished tutorial,
// one already running, or no layer manager.
bool UIPetTutLayer::ShowForNewPetLayerUnlock() {
    if (IsCompleted() || IsTutorialActive()) return false;
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return false;
    layers->ShowPetTutLayer();
    return true;
}

// --- Notifications ---

void UIPetTutLayer::NotifyPetNavTabPressed() {
    if (UIPetTutLayer* tutorial = Live()) tutorial->ExpectTap(PetTutStep::OpenPetLayer);
}

void UIPetTutLayer::NotifyPetLayerOpened(engine::RectTransform* summonTarget) {
    UIPetTutLayer* tutorial = Live();
    if (tutorial == nullptr) return;
    // The target is stored before the running check, so a tutorial that starts later can still use
    // it. A null argument leaves the earlier target in place.
    if (summonTarget != nullptr) tutorial->summonTarget_ = summonTarget;
    if (!tutorial->IsRunning()) return;
    switch (tutorial->currentStep()) {
        case PetTutStep::ReturnToPetLayer:
            tutorial->Advance(PetTutStep::ReturnToPetLayer, PetTutStep::SelectUnlockedShardPet);
            break;
        case PetTutStep::OpenPetLayer:
            tutorial->Advance(PetTutStep::OpenPetLayer, PetTutStep::ClickSummon);
            break;
        default:
            tutorial->ShowStep();
            break;
    }
}

void UIPetTutLayer::NotifySummonButtonPressed() {
    if (UIPetTutLayer* tutorial = Live()) tutorial->ExpectTap(PetTutStep::ClickSummon);
}

void UIPetTutLayer::NotifySummonLayerOpened(engine::RectTransform* freeTarget,
                                            engine::RectTransform* returnTarget) {
    UIPetTutLayer* tutorial = Live();
    if (tutorial == nullptr) return;
    if (freeTarget != nullptr) tutorial->freeTarget_ = freeTarget;
    if (returnTarget != nullptr) tutorial->returnTarget_ = returnTarget;
    if (!tutorial->IsRunning()) return;
    // This is the step before any advance. Coming from ClickSummon it still reads ClickSummon
    // below, so the extra ShowStep is left out for that case.
    const PetTutStep step = tutorial->currentStep();
    if (step == PetTutStep::ClickSummon) tutorial->Advance(PetTutStep::ClickSummon, PetTutStep::SummonFree);
    RefreshLiveSummonScreen();
    if (step == PetTutStep::SummonFree || step == PetTutStep::ReturnToPetLayer) tutorial->ShowStep();
    // Reads the current step afresh, so it also catches a SummonFree entered just above: with the
    // free summon already used, the tutorial goes on to ReturnToPetLayer instead of waiting for
    // it.
    tutorial->SkipUsedFreeSummon();
}

void UIPetTutLayer::NotifyFreeSummonPressed() {
    if (UIPetTutLayer* tutorial = Live()) tutorial->ExpectTap(PetTutStep::SummonFree);
}

// The id decides which pet element the two selection steps point at and which presses they accept.
void UIPetTutLayer::NotifyPetSummoned(int32_t petId) {
    if (UIPetTutLayer* tutorial = Live()) tutorial->tutorialPetId_ = petId;
}

void UIPetTutLayer::NotifyPopupShown() {
    if (UIPetTutLayer* tutorial = Live()) tutorial->PauseForPopup();
}

void UIPetTutLayer::NotifyPopupClosed() {
    UIPetTutLayer* tutorial = Live();
    if (tutorial == nullptr || !tutorial->IsRunning()) return;
    // Resuming comes before the switch so that the next step is entered or shown with the popup
    // pause already lifted.
    tutorial->ResumeAfterPopup();
    switch (tutorial->currentStep()) {
        case PetTutStep::UnlockPet:
            tutorial->Advance(PetTutStep::UnlockPet, PetTutStep::SelectEquipPet);
            break;
        // The press of the free button only reports a tap; closing the popup is what moves the
        // tutorial on, after the player has seen the result.
        case PetTutStep::SummonFree:
            tutorial->Advance(PetTutStep::SummonFree, PetTutStep::ReturnToPetLayer);
            RefreshLiveSummonScreen();
            break;
        default:
            tutorial->ShowStep();
            break;
    }
}

void UIPetTutLayer::NotifyReturnToPetsPressed() {
    if (UIPetTutLayer* tutorial = Live()) tutorial->ExpectTap(PetTutStep::ReturnToPetLayer);
}

void UIPetTutLayer::NotifyPetElementPressed(int32_t petId) {
    UIPetTutLayer* tutorial = Live();
    if (tutorial == nullptr) return;
    // With an id of 7 remembered, a press on pet 9 is ignored. An id of 0 means no summon was
    // reported, and then any pet is accepted.
    if (tutorial->tutorialPetId_ >= 1 && tutorial->tutorialPetId_ != petId) return;
    if (tutorial->currentStep() == PetTutStep::SelectUnlockedShardPet ||
        tutorial->currentStep() == PetTutStep::SelectEquipPet)
        tutorial->ExpectTap(tutorial->currentStep());
}

void UIPetTutLayer::NotifyPetInfoOpened(engine::RectTransform* unlockTarget,
                                        engine::RectTransform* equipTarget) {
    UIPetTutLayer* tutorial = Live();
    if (tutorial == nullptr) return;
    if (unlockTarget != nullptr) tutorial->unlockTarget_ = unlockTarget;
    if (equipTarget != nullptr) tutorial->equipTarget_ = equipTarget;
    switch (tutorial->currentStep()) {
        case PetTutStep::SelectUnlockedShardPet:
            tutorial->Advance(PetTutStep::SelectUnlockedShardPet, PetTutStep::UnlockPet);
            break;
        case PetTutStep::SelectEquipPet:
            tutorial->Advance(PetTutStep::SelectEquipPet, PetTutStep::EquipPet);
            break;
        // The info screen was opened again during one of its own steps, so the step stays and is
        // shown again with the fresh targets.
        case PetTutStep::UnlockPet:
        case PetTutStep::EquipPet:
            tutorial->ShowStep();
            break;
        default:
            break;
    }
}

void UIPetTutLayer::NotifyUnlockButtonPressed() {
    if (UIPetTutLayer* tutorial = Live()) tutorial->ExpectTap(PetTutStep::UnlockPet);
}

void UIPetTutLayer::NotifyPetUnlocked() {
    if (UIPetTutLayer* tutorial = Live())
        tutorial->Advance(PetTutStep::UnlockPet, PetTutStep::SelectEquipPet);
}

// Equipping is where the tutorial leads: a press of the equip button ends it at whatever step it is.
void UIPetTutLayer::NotifyEquipButtonPressed() {
    UIPetTutLayer* tutorial = Live();
    if (tutorial == nullptr) return;
    tutorial->ExpectTap(PetTutStep::EquipPet);
    tutorial->Complete();
}

// --- Steps ---

void UIPetTutLayer::SkipUsedFreeSummon() {
    // Does nothing during a popup pause, because NotifyPopupClosed makes the same move from
    // SummonFree when the popup closes.
    if (currentStep() != PetTutStep::SummonFree || isPausedForPopup() || FreeSummonState() != 2) return;
    Advance(PetTutStep::SummonFree, PetTutStep::ReturnToPetLayer);
    RefreshLiveSummonScreen();
}

void UIPetTutLayer::InitData() {
    TutorialLayerBase::InitData();
    StartOrShowAgain(Code(PetTutStep::OpenPetLayer));
}

void UIPetTutLayer::OnStarting() {
    tutorialPetId_ = 0;
    // Read once, before any write: a state of 0 becomes a preference of 1 and does not fall into
    // the second branch.
    const int state = FreeSummonState();
    if (state == 0) engine::PlayerPrefs::SetInt(FreeSummonPrefKey, 1);
    // The summon was saved before a kill that came ahead of the preference.
    if (state == 2) MarkFreeSummonClaimed();
    // Comes after the preference is written, so the summon screen redraws from the new state.
    RefreshLiveSummonScreen();
}

engine::RectTransform* UIPetTutLayer::StepTarget() const {
    const UIPetLayer* pets = UIPetLayer::Active();
    const UIPetSummonLayer* summon = UIPetSummonLayer::Active();
    const UIPetInforLayer* info = UIPetInforLayer::Active();
    switch (currentStep()) {
        case PetTutStep::OpenPetLayer:
            return PetToggle::TutorialTarget().Get();
        case PetTutStep::ClickSummon:
            return OrRemembered(pets != nullptr ? pets->SummonButtonTarget() : nullptr, summonTarget_);
        // Unlike the other steps, both the live and the remembered button must be active here;
        // otherwise there is no target.
        case PetTutStep::SummonFree: {
            engine::RectTransform* live = summon != nullptr ? summon->FreeSummonButtonTarget() : nullptr;
            if (IsLivePetTarget(live)) return live;
            return IsLivePetTarget(freeTarget_.Get()) ? freeTarget_.Get() : nullptr;
        }
        case PetTutStep::ReturnToPetLayer:
            return OrRemembered(summon != nullptr ? summon->ReturnButtonTarget() : nullptr, returnTarget_);
        case PetTutStep::SelectUnlockedShardPet:
        // Pet elements have no remembered fallback: without an active pet screen these steps have
        // no target.
        case PetTutStep::SelectEquipPet:
            return pets != nullptr ? pets->GetPetElementTarget(tutorialPetId_) : nullptr;
        case PetTutStep::UnlockPet:
            return OrRemembered(info != nullptr ? info->UnlockButtonTarget() : nullptr, unlockTarget_);
        case PetTutStep::EquipPet:
            return OrRemembered(info != nullptr ? info->EquipButtonTarget() : nullptr, equipTarget_);
        case PetTutStep::None:
            break;
    }
    return nullptr;
}

void UIPetTutLayer::SaveCompletion() {
    TutorialSupport::MarkStepComplete(kTutorialId, kPetTutorialDoneStep);
}

void UIPetTutLayer::OnCompleted() {
    RefreshLiveSummonScreen();
}

void UIPetTutLayer::Awake() {
    TutorialLayerBase::Awake();
    LivePetTutorial() = this;
}

void UIPetTutLayer::OnDestroy() {
    TutorialLayerBase::OnDestroy();
    // Clears the reference only if it still points here, so destroying an older layer does not
    // unregister a newer one that took over in Awake.
    if (Live() == this) LivePetTutorial() = nullptr;
}

}  // namespace game
