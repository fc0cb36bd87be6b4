/*
 * Plays a summon's egg openings one roll after another, without threads, as a small state machine
 * driven by Update. ShowLayerAsync stamps the run with the current sequenceVersion_ and enters
 * RunRollsFrom, which shows a card, starts the animation and returns. Update then polls wait_ and
 * re-enters RunRollsFrom with the next index until no roll is left and the claim button appears.
 * InitData has to come before a show, since it lowers isClosing_, hides the claim button and binds
 * the handlers.
 */
#include "screens/pets/ui_popup_open_egg_pet.h"

#include <memory>

#include "config/pet_database_so.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "pets/pet_roll_result.h"
#include "pets/pet_system.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

void ShowEggButton(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// One factor for all axes: 0 hides the card while its object stays active, 1 shows it at full
// size.
void ScaleEggCard(const engine::ObjectLink<engine::RectTransform>& card, float scale) {
    if (card) card->gameObject()->transform()->SetLocalScale(engine::Vector3(scale));
}

// Clears the sprite as well as disabling the image, so a roll without a card cannot leave the
// previous pet's picture behind.
void EmptyEggCardImage(const engine::ObjectLink<engine::Image>& image) {
    if (!image) return;
    image->SetSprite({});
    image->SetEnabled(false);
}

}  // namespace

// A missing list counts as zero rolls. RunRollsFrom dereferences rolls() only below this count, so
// it never touches a null list.
size_t UIPopupOpenEggPet::RollCount() const {
    return rolls() ? rolls()->size() : 0;
}

void UIPopupOpenEggPet::InitData() {
    OpenEggPopupBase::InitData();
    isClosing_ = false;
    wasSkipped_ = false;
    ++sequenceVersion_;
    running_ = false;
    wait_.Stop();
    shownRollIndex_ = -1;
    // Unbinding first keeps one listener per button when the popup is initialised again without a
    // close in between.
    UnbindButtons();
    BindButtons();
    ShowEggButton(skipButton, RollCount() > 1);
    ShowEggButton(claimButton, false);
    ScaleEggCard(itemReward, 0.0f);
}

void UIPopupOpenEggPet::ShowLayerAsync() {
    OpenEggPopupBase::ShowLayerAsync();
    ++sequenceVersion_;
    running_ = false;
    wait_.Stop();
    // With nothing to hatch, Update would never reach the end of a sequence, so the claim button
    // is offered here.
    if (RollCount() == 0) {
        ShowClaim();
        return;
    }
    running_ = true;
    runningVersion_ = sequenceVersion_;
    RunRollsFrom(0);
}

void UIPopupOpenEggPet::CloseLayerAsync(bool force) {
    ++sequenceVersion_;
    running_ = false;
    wait_.Stop();
    UnbindButtons();
    // The flag and the callback are held in locals before the base closes, so the call at the end
    // does not depend on members that closing may change.
    const bool skipped = wasSkipped_;
    engine::Delegate<bool> callback;
    TakeClosedCallback(callback);
    OpenEggPopupBase::CloseLayerAsync(force);
    if (callback) callback(skipped);
}

void UIPopupOpenEggPet::SkipRewards() {
    // Checked before wasSkipped_ is touched: a skip pressed after the claim must not change the
    // answer the callback gets.
    if (isClosing_) return;
    wasSkipped_ = true;
    ClosePopup();
}

void UIPopupOpenEggPet::ClosePopup() {
    if (isClosing_) return;
    isClosing_ = true;
    // running_ stays set here; the raised version and isClosing_ make the next Update stop the
    // wait.
    ++sequenceVersion_;
    // A single egg always asks for the summary.
    if (RollCount() == 1) wasSkipped_ = true;
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

// Rolls that cannot show a card are passed over in the same call. With three rolls and no
// definition for the second, index 0 plays, Update calls this with 1, roll 1 is skipped, roll 2
// plays, and the call with 3 finishes the sequence.
void UIPopupOpenEggPet::RunRollsFrom(size_t index) {
    for (size_t i = index; i < RollCount(); ++i) {
        shownRollIndex_ = static_cast<int>(i);
        if (!ShowCard((*rolls())[i])) continue;
        if (!PlayEggAnimation()) {
            // The egg cannot play: the card stays and the claim is offered now.
            running_ = false;
            ShowClaim();
        }
        return;
    }
    FinishSequence();
}

bool UIPopupOpenEggPet::ShowCard(const PetRollResult& roll) {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    const PetDefinitionSO* pet = database ? database->GetPet(roll.PetId) : nullptr;
    if (pet == nullptr || !petCardIcon || pet->UnlockIcon.empty()) {
        EmptyEggCardImage(petCardIcon);
        EmptyEggCardImage(petCardBackground);
        ScaleEggCard(itemReward, 0.0f);
        return false;
    }
    petCardIcon->SetSprite(pet->UnlockIcon);
    petCardIcon->SetEnabled(true);
    // Our egg clips carry no curves: the card is revealed as its egg starts opening.
    ScaleEggCard(itemReward, 1.0f);
    if (petCardBackground) {
        Sprite background = database->GetPetShardBackground(pet->Rarity);
        // Emptiness is read before the sprite is moved into the image on the next line.
        petCardBackground->SetEnabled(!background.empty());
        petCardBackground->SetSprite(std::move(background));
        petCardBackground->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
    return true;
}

bool UIPopupOpenEggPet::PlayEggAnimation() {
    if (!openEggAnimator || !openEggAnimator->HasState(0, OpenEggStateHash)) {
        engine::Log::Warning(
            "UIPopupOpenEggPet: the egg animator is missing or has no state "
            "'Base Layer.open_egg'; the claim is offered now");
        return false;
    }
    engine::anim::Animator& animator = *openEggAnimator.Get();
    // Starts from normalised time 0, so each further roll replays the same state from its
    // beginning instead of resting at the end of the last one.
    animator.PlayFromNormalizedTime(OpenEggStateHash, 0, 0.0f);
    animator.Advance(0.0f);
    wait_.Begin(animator, OpenEggStateHash, true);
    return true;
}

void UIPopupOpenEggPet::Update() {
    if (!running_) return;
    // After ClosePopup this check is what ends the run, as the other ways out already clear
    // running_ themselves.
    if (isClosing_ || runningVersion_ != sequenceVersion_) {
        running_ = false;
        wait_.Stop();
        return;
    }
    if (!wait_.waiting()) return;
    // The animator can go away during a wait; the claim button then still gives the player a way
    // out.
    if (!openEggAnimator) {
        wait_.Stop();
        running_ = false;
        ShowClaim();
        return;
    }
    const AnimatorStateWait::Poll poll = wait_.Check(*openEggAnimator.Get());
    if (poll == AnimatorStateWait::Poll::Waiting) return;
    // A timeout is logged and then treated like a finished opening, so a stuck animator delays the
    // next roll but does not block it.
    if (poll == AnimatorStateWait::Poll::TimedOut)
        engine::Log::Warning("UIPopupOpenEggPet: the egg opening did not end within {} s; going on",
                             wait_.limitSeconds());
    RunRollsFrom(static_cast<size_t>(shownRollIndex_ + 1));
}

void UIPopupOpenEggPet::ShowClaim() {
    ShowEggButton(claimButton, true);
}

void UIPopupOpenEggPet::FinishSequence() {
    running_ = false;
    wait_.Stop();
    ShowEggButton(skipButton, false);
    ShowClaim();
}

void UIPopupOpenEggPet::BindButtons() {
    if (skipButton)
        skipButton->onClick().AddListener(engine::Delegate<>::Bind<&UIPopupOpenEggPet::SkipRewards>(this));
    if (claimButton)
        claimButton->onClick().AddListener(engine::Delegate<>::Bind<&UIPopupOpenEggPet::ClosePopup>(this));
}

void UIPopupOpenEggPet::UnbindButtons() {
    if (skipButton)
        skipButton->onClick().RemoveListener(engine::Delegate<>::Bind<&UIPopupOpenEggPet::SkipRewards>(this));
    if (claimButton)
        claimButton->onClick().RemoveListener(engine::Delegate<>::Bind<&UIPopupOpenEggPet::ClosePopup>(this));
}

void UIPopupOpenEggPet::OnDisable() {
    // Stops the sequence; the buttons wait for the next initialisation.
    isClosing_ = true;
    ++sequenceVersion_;
    running_ = false;
    wait_.Stop();
}

void UIPopupOpenEggPet::OnDestroy() {
    UnbindButtons();
}

void UIPopupOpenEggPet::OnCloned(const engine::CloneMap& clones) {
    // Points the links at the clone's own widgets, so a copied popup does not drive the buttons
    // and card of its source.
    OpenEggPopupBase::OnCloned(clones);
    skipButton.Remap(clones);
    claimButton.Remap(clones);
    openEggAnimator.Remap(clones);
    itemReward.Remap(clones);
    petCardBackground.Remap(clones);
    petCardIcon.Remap(clones);
}

}  // namespace game
