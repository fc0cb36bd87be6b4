/*
 * Plays a list of chest rewards as a small state machine driven by Update. ShowLayerAsync starts
 * the first reward, PlayChestAnimation begins a wait on the animator, and Update polls that wait
 * and moves on through NextReward until FinishSequence swaps the skip button for the continue
 * button. Initialising, showing and closing each raise sequenceVersion_, and a running sequence
 * stops once its own runningVersion_ no longer matches. InitData has to come before a show, as it
 * resets the flags and binds the buttons.
 */
#include "screens/equipment/ui_popup_open_chess_equipment.h"

#include <string>

#include "config/config_holder.h"
#include "config/equipment_config_so.h"
#include "config/equipment_database.h"
#include "config/rewards/reward_item_so.h"
#include "core/reward_type.h"
#include "data/records/key_type.h"
#include "engine/anim/state_name_hash.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/text/culture.h"
#include "engine/text/number_format.h"
#include "offers/chest_open_result.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

void SetChestSprite(const engine::ObjectLink<engine::Image>& image, Sprite sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void ShowChestObject(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowChestButton(const engine::ObjectLink<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

// A missing result list counts as empty, so an index below this count can be read without a null
// check.
size_t UIPopupOpenChessEquipment::RewardCount() const {
    return rewardResults() ? rewardResults()->size() : 0;
}

void UIPopupOpenChessEquipment::InitData() {
    OpenChestPopupBase::InitData();
    isClosing_ = false;
    wasSkipped_ = false;
    ++sequenceVersion_;
    // The popup can be initialised more than once; without removing the old listeners first, one
    // click would run its handler twice.
    UnbindButtons();
    BindButtons();
    // A single reward leaves nothing to skip. The continue button stays hidden until
    // FinishSequence.
    ShowChestButton(skipButton, RewardCount() > 1);
    ShowChestButton(tapToContinueButton, false);
}

void UIPopupOpenChessEquipment::ShowLayerAsync() {
    OpenChestPopupBase::ShowLayerAsync();
    ++sequenceVersion_;
    running_ = false;
    if (RewardCount() == 0) return;
    // Set before StartReward, because without an animator the sequence finishes inside that call
    // and FinishSequence must have the last word on running_. The version is copied at the same
    // point: a sequence started at 2 stops once a close makes it 3.
    running_ = true;
    runningVersion_ = sequenceVersion_;
    StartReward(0);
}

void UIPopupOpenChessEquipment::CloseLayerAsync(bool force) {
    ++sequenceVersion_;
    running_ = false;
    UnbindButtons();
    OpenChestPopupBase::CloseLayerAsync(force);
    // The callback is taken out before it is called, so a repeated close has none left to call. It
    // runs last, after the base has closed, so the opener's code may reuse the popup.
    engine::Delegate<bool> callback;
    TakeClosedCallback(callback);
    if (callback) callback(wasSkipped_);
}

void UIPopupOpenChessEquipment::SkipRewards() {
    // Set before closing, since CloseLayerAsync passes this flag to the opener and may run within
    // ClosePopup.
    wasSkipped_ = true;
    ClosePopup();
}

void UIPopupOpenChessEquipment::ClosePopup() {
    // Stops a second press from closing another layer group underneath. InitData clears the flag
    // again.
    if (isClosing_) return;
    isClosing_ = true;
    ++sequenceVersion_;
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIPopupOpenChessEquipment::StartReward(size_t index) {
    // Without an animator every reward shows within this step and the last one stays.
    if (!chestAnimator) {
        for (size_t i = index; i < RewardCount(); ++i) {
            shownRewardIndex_ = static_cast<int>(i);
            ShowReward((*rewardResults())[i]);
        }
        FinishSequence();
        return;
    }
    shownRewardIndex_ = static_cast<int>(index);
    ShowReward((*rewardResults())[index]);
    PlayChestAnimation(index);
}

void UIPopupOpenChessEquipment::ShowReward(const ChestOpenResult& result) {
    const bool equipment = result.IsEquipment();
    ShowChestObject(equipmentReward, equipment);
    ShowChestObject(itemReward, !equipment);
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!equipment) {
        std::optional<RewardItemSOData> ruby;
        if (holder && holder->RewardItemSO) ruby = holder->RewardItemSO->GetRewardItem(RewardType::Ruby, 0);
        // Without a Ruby entry in the config the icon is set to an empty sprite, while the amount
        // is still written.
        SetChestSprite(itemIcon, ruby ? ruby->Icon : Sprite{});
        if (itemQuantity)
            itemQuantity->SetText(engine::FormatNumber(static_cast<int64_t>(result.RubyAmount), "N0",
                                                       engine::Culture::Current()));
        return;
    }
    const EquipmentDatabaseSO* catalogue = holder ? holder->EquipmentDatabase.get() : nullptr;
    const EquipmentConfigSO* config =
        catalogue != nullptr ? catalogue->GetEquipment(result.EquipmentId) : nullptr;
    if (config == nullptr) return;
    SetChestSprite(equipmentFrame, catalogue->GetRarityBackground(result.Rarity));
    SetChestSprite(equipmentIcon, config->Icon);
    SetChestSprite(equipmentTypeBackground, catalogue->GetEquipmentTypeBackground(result.Rarity));
    SetChestSprite(equipmentTypeIcon, catalogue->GetEquipmentTypeIcon(config->EquipmentType, result.Rarity));
    if (equipmentName) equipmentName->SetText(config->LocalizedDisplayName());
}

void UIPopupOpenChessEquipment::PlayChestAnimation(size_t index) {
    const std::vector<KeyType>& keys = chestKeyTypes();
    // Rewards beyond the end of the key list count as silver: with two keys, rewards 2 and 3 play
    // the silver opening.
    const bool gold = index < keys.size() && keys[index] == KeyType::Gold;
    const std::string_view state = gold ? GoldState : SilverState;
    engine::anim::Animator& animator = *chestAnimator.Get();
    const int stateHash = engine::StateNameToId(state);
    // Waiting for a state that does not exist could only end by timeout, so the reward is passed
    // at once. If the state is missing for every reward, the calls nest once per reward and the
    // last one stays on show.
    if (!animator.HasState(0, stateHash)) {
        engine::Log::Warning("UIPopupOpenChessEquipment: the chest animator has no state '{}'; no wait",
                             state);
        wait_.Stop();
        NextReward();
        return;
    }
    // A trigger left over from the previous reward could start the wrong opening, so both are
    // cleared first. The animator is then put back to its start state, and the zero-length advance
    // applies that before the new trigger is set.
    animator.ResetTrigger(SilverTrigger);
    animator.ResetTrigger(GoldTrigger);
    animator.PlayFromNormalizedTime(engine::StateNameToId(StartState), 0, 0.0f);
    animator.Advance(0.0f);
    animator.SetTrigger(gold ? GoldTrigger : SilverTrigger);
    wait_.Begin(animator, stateHash, false);
}

void UIPopupOpenChessEquipment::Update() {
    if (!running_) return;
    // Ends the sequence without FinishSequence, so the buttons of a closing or newly initialised
    // popup are left alone.
    if (isClosing_ || runningVersion_ != sequenceVersion_) {
        running_ = false;
        wait_.Stop();
        return;
    }
    if (!wait_.waiting()) return;
    // If the animator disappears during a wait, the sequence still goes on, and StartReward then
    // shows all remaining rewards in one step.
    if (!chestAnimator) {
        NextReward();
        return;
    }
    const AnimatorStateWait::Poll poll = wait_.Check(*chestAnimator.Get());
    if (poll == AnimatorStateWait::Poll::TimedOut)
        engine::Log::Warning("UIPopupOpenChessEquipment: the chest opening did not end within {} s; going on",
                             wait_.limitSeconds());
    // A timeout counts as an ending too, so a stuck animator delays the next reward but does not
    // block it.
    if (poll != AnimatorStateWait::Poll::Waiting) NextReward();
}

void UIPopupOpenChessEquipment::NextReward() {
    wait_.Stop();
    // With three rewards, index 1 leads to 2, while index 2 gives 3 and finishes.
    const size_t next = static_cast<size_t>(shownRewardIndex_ + 1);
    if (next >= RewardCount()) {
        FinishSequence();
        return;
    }
    // Checked again here because PlayChestAnimation can call this directly, without passing the
    // checks in Update.
    if (isClosing_ || runningVersion_ != sequenceVersion_) {
        running_ = false;
        return;
    }
    StartReward(next);
}

void UIPopupOpenChessEquipment::FinishSequence() {
    running_ = false;
    wait_.Stop();
    ShowChestButton(skipButton, false);
    ShowChestButton(tapToContinueButton, true);
}

void UIPopupOpenChessEquipment::BindButtons() {
    if (skipButton)
        skipButton->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupOpenChessEquipment::SkipRewards>(this));
    if (tapToContinueButton)
        tapToContinueButton->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupOpenChessEquipment::ClosePopup>(this));
}

void UIPopupOpenChessEquipment::UnbindButtons() {
    if (skipButton)
        skipButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupOpenChessEquipment::SkipRewards>(this));
    if (tapToContinueButton)
        tapToContinueButton->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupOpenChessEquipment::ClosePopup>(this));
}

void UIPopupOpenChessEquipment::OnDestroy() {
    // Covers a popup destroyed without having been closed; after a close the listeners are already
    // gone.
    UnbindButtons();
}

void UIPopupOpenChessEquipment::OnCloned(const engine::CloneMap& clones) {
    // The base remaps its own links; each link declared in this class needs its own line below, or
    // a clone would drive the source's widgets.
    OpenChestPopupBase::OnCloned(clones);
    skipButton.Remap(clones);
    tapToContinueButton.Remap(clones);
    equipmentReward.Remap(clones);
    itemReward.Remap(clones);
    equipmentFrame.Remap(clones);
    equipmentIcon.Remap(clones);
    equipmentTypeBackground.Remap(clones);
    equipmentTypeIcon.Remap(clones);
    equipmentName.Remap(clones);
    itemIcon.Remap(clones);
    itemQuantity.Remap(clones);
    chestAnimator.Remap(clones);
}

}  // namespace game
