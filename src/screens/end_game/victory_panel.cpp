/*
 * Takes a won stage from its reward display to the next run. Show resets the claim and starts the
 * bonus slider; a press then freezes the slider's range, settles the bonus if that button grants
 * one, and leads through StartNextRunAfter to StartNextRun. isClaiming_ lets one claim run at a
 * time. session_ is raised by Show, by a video claim and by StartNextRun, so a wait or an ad
 * callback that kept an older number does nothing. The stage's own gold is not paid here: PayBonus
 * adds only the difference the bonus makes.
 */
#include "screens/end_game/victory_panel.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/state/game_state_manager.h"
#include "core/text/text_utility.h"
#include "data/balances.h"
#include "data/data_manager.h"
#include "engine/net/network_reachability.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/number_format.h"
#include "engine/time.h"
#include "reward_views/fly/money_fly_animator.h"
#include "run/gameplay_manager.h"
#include "services/ad_mediation_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// Sets visibility and interactability together, unlike ShowButtons, which leaves interactability
// as it was.
void SetVictoryButtonShown(engine::Button* button, bool shown) {
    if (button == nullptr) return;
    button->gameObject()->SetActive(shown);
    button->SetInteractable(shown);
}

}  // namespace

void VictoryPanel::Show(int goldReward) {
    isClaiming_ = false;
    videoRewarded_ = false;
    // Waits and ad callbacks left from an earlier showing hold the old number and drop out from
    // here on.
    ++session_;
    chosenRange_.reset();
    inputLock_.reset();
    goldReward_ = goldReward < 1 ? 10 : goldReward;
    // Without player data the free claim counts as unused. The free and the video button exclude
    // each other: 0 claims shows the free one, 1 or more the video one, while continue is shown in
    // both cases.
    const int claimedFree = DataManager::PlayerData ? DataManager::PlayerData->ClaimWinFree : 0;
    shownStage_ = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 0;
    shownProgress_ = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 0;
    BindButtons();
    SetVictoryButtonShown(freeButton.Get(), claimedFree < 1);
    SetVictoryButtonShown(claimButton.Get(), claimedFree > 0);
    SetVictoryButtonShown(continueButton.Get(), true);
    if (engine::Text* text = continueTxt.Get()) text->SetText(TextUtility::GetI2("continue"));
    if (engine::Text* text = titleText.Get()) text->SetText(TextUtility::GetI2("stage_complete"));
    ShowBonus(BonusRangeItem{});
    if (BonusSlidePanel* slider = bonusSlidePanel.Get()) {
        // Set before the slider starts, so that a range reported right at the start also reaches
        // the texts.
        slider->OnChooseBonus = [this](const BonusRangeItem& range) { ShowBonus(range); };
        slider->StartSlider();
    }
}

void VictoryPanel::BindButtons() {
    const auto bind = [](engine::Button* button, const engine::Action& press) {
        if (button == nullptr) return;
        // Show binds on every showing. Removing the same press first keeps a single listener,
        // where otherwise one click would run the handler once per showing.
        button->onClick().RemoveListener(press);
        button->onClick().AddListener(press);
    };
    bind(freeButton.Get(), engine::Action::Bind<&VictoryPanel::OnFreeButtonClick>(this));
    bind(claimButton.Get(), engine::Action::Bind<&VictoryPanel::OnClaimButtonClick>(this));
    bind(continueButton.Get(), engine::Action::Bind<&VictoryPanel::OnContinueButtonClick>(this));
}

void VictoryPanel::ShowButtons(bool shown) {
    for (engine::Button* button : {freeButton.Get(), claimButton.Get(), continueButton.Get()}) {
        if (button != nullptr) button->gameObject()->SetActive(shown);
    }
}

// The texts show the whole amount, not the extra that is paid: a bonus of 2.5 on 30 gold reads 75,
// while BonusGold gives 45.
void VictoryPanel::ShowBonus(const BonusRangeItem& range) {
    const std::string amount = engine::FormatNumber(range.bonusValue * static_cast<float>(goldReward_), "N0",
                                                    engine::Culture::Current());
    for (const engine::ObjectLink<engine::Text>& link : claimTxts) {
        if (engine::Text* text = link.Get()) text->SetText(amount);
    }
}

void VictoryPanel::TakeRange() {
    BonusSlidePanel* slider = bonusSlidePanel.Get();
    if (slider == nullptr) return;
    // The range is copied, so the payment no longer depends on the slider, which is stopped next.
    // Without a current range chosenRange_ keeps what it had.
    if (const BonusRangeItem* range = slider->CurrentRange()) chosenRange_ = *range;
    slider->Stop();
}

int VictoryPanel::BonusGold(float bonusValue, int goldReward) {
    // In the default rounding mode a tie goes to the even number: 1.5 × 15 = 22.5 becomes 22 and
    // pays 7, while 1.5 × 25 = 37.5 becomes 38 and pays 13.
    return static_cast<int>(std::nearbyint(bonusValue * static_cast<float>(goldReward))) - goldReward;
}

// With no range taken the bonus is 1, so the extra gold is 0.
int VictoryPanel::ChosenBonusGold() const {
    return BonusGold(chosenRange_ ? chosenRange_->bonusValue : 1.0f, goldReward_);
}

void VictoryPanel::PayBonus() {
    DataManager::ChangeGold(ChosenBonusGold(), ActiveEvent::Yes, IsSave::Yes);
}

// The flight is only for show: without an animator or a button it is left out, and it runs guarded
// because a claim still has work to do after it.
void VictoryPanel::FlyGold(engine::Button* from) {
    MoneyFlyAnimator* animator = MoneyFlyAnimator::ActiveInGameAnimator();
    if (animator == nullptr || from == nullptr) return;
    engine::GuardedCall("VictoryPanel: the gold flight (skipped)", [&] {
        (void)animator->PlayAnimFrom(from->gameObject()->GetComponent<engine::RectTransform>());
    });
}

void VictoryPanel::OnFreeButtonClick() {
    if (isClaiming_) return;
    // Set before the listeners run, so a press made from within one of them returns at once.
    isClaiming_ = true;
    engine::GuardedCall("VictoryPanel: the claim's listeners", [this] { OnClaimReward.Invoke(); });
    // No save is asked for here; PayBonus below asks for one.
    DataManager::UpdateClaimWinFree(IsSave::No);
    // Held until StartNextRun or another Show resets it, which covers the whole delay.
    inputLock_.emplace(kInputLockKey);
    ShowButtons(false);
    TakeRange();
    FlyGold(freeButton.Get());
    PayBonus();
    StartNextRunAfter(freeClaimDelay, false).Forget();
}

// The video's callbacks of an earlier showing, or a second close, do nothing.
void VictoryPanel::OnClaimButtonClick() {
    if (isClaiming_) return;
    // Checked before the claim is marked as running, so without a connection every shown button
    // still works.
    if (!engine::NetworkReachability::IsReachable()) {
        if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
            layers->ShowPopupNotifyLayerByTerm("ui_no_internet");
        return;
    }
    isClaiming_ = true;
    videoRewarded_ = false;
    engine::GuardedCall("VictoryPanel: the claim's listeners", [this] { OnClaimReward.Invoke(); });
    TakeRange();
    // Raised per press, so the callbacks of an earlier video in the same showing are outdated too.
    const int session = ++session_;
    const engine::Ref<VictoryPanel> self(this);
    // Shared, because each callback holds its own copy of the check. Once the close has set it, a
    // reward that comes later is ignored as well, so the reward has to arrive first.
    auto closed = std::make_shared<bool>(false);
    const auto current = [self, session, closed] { return self && self->session_ == session && !*closed; };
    const engine::Action onRewarded = engine::Action::Closure([self, current] {
        if (!current() || self->videoRewarded_) return;
        self->videoRewarded_ = true;
        // The gold is paid as soon as the reward is reported; the flight and the next run wait for
        // the video to close.
        self->PayBonus();
        self->ShowButtons(false);
    });
    const engine::Action onClosed = engine::Action::Closure([self, current, closed] {
        if (!current()) return;
        *closed = true;
        if (self->videoRewarded_) {
            self->FlyGold(self->claimButton.Get());
            Balances::NotifyBalanceChanged(ResourceTypes::Gold);
            self->StartNextRunAfter(self->videoClaimDelay, false).Forget();
            return;
        }
        // Closed without a reward. The buttons were not hidden on this path, so releasing the
        // claim is enough to let the player choose again.
        self->isClaiming_ = false;
        if (engine::Button* button = self->claimButton.Get()) button->SetInteractable(true);
    });
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads != nullptr && ads->TryRequestShowRewardedVideo(kVideoPlacement, onRewarded, onClosed)) return;
    // A missing ad manager or a refused request is treated as a close without reward, which
    // releases the claim.
    onClosed();
}

void VictoryPanel::OnContinueButtonClick() {
    if (isClaiming_) return;
    isClaiming_ = true;
    engine::GuardedCall("VictoryPanel: the claim's listeners", [this] { OnClaimReward.Invoke(); });
    // Here this serves to stop the slider: the chosen range is not paid on this path.
    TakeRange();
    ShowButtons(false);
    inputLock_.emplace(kInputLockKey);
    FlyGold(continueButton.Get());
    Balances::NotifyBalanceChanged(ResourceTypes::Gold);
    StartNextRunAfter(continueDelay, true).Forget();
}

// Counts unscaled frame time, so a paused time scale does not hold it up. The coroutine ends
// quietly when the panel is destroyed or its session has moved on during the wait.
engine::Task<> VictoryPanel::StartNextRunAfter(float seconds, bool withInterstitial) {
    const engine::Ref<VictoryPanel> self(this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    const int session = session_;
    float waited = 0;
    while (waited < seconds) {
        if (!co_await engine::NextFrame(token).SuppressCancellation() || !self) co_return;
        waited += engine::Time::unscaledDeltaTime();
    }
    if (session_ != session) co_return;
    if (!withInterstitial) {
        StartNextRun();
        co_return;
    }
    // The session is checked again when the ad hands back control. StartNextRun raises it, so a
    // second call of this action starts nothing.
    const engine::Action start = engine::Action::Closure([self, session] {
        if (self && self->session_ == session) self->StartNextRun();
    });
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads != nullptr) {
        ads->TryRequestShowInterstitial(kInterstitialType, start);
    } else {
        start();
    }
}

// The panel's group closes first, so the new run is not covered.
void VictoryPanel::StartNextRun() {
    if (BonusSlidePanel* slider = bonusSlidePanel.Get()) slider->Stop();
    inputLock_.reset();
    ++session_;
    isClaiming_ = false;
    // Closing the layers or starting a run may destroy the panel, so this reference is tested
    // before the buttons are touched again.
    const engine::Ref<VictoryPanel> self(this);
    // Only a last group that holds the end game layer is closed; otherwise some other group would
    // be shut.
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance();
        layers && layers->GetLastGroupShowingLayerTypes().contains(LayerType::EndGameLayer))
        layers->CloseLastLayerGroup();
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (gameplay && gameplay->StartNewRun(kNextRunReason)) {
        if (const engine::Ref<GameStateManager> states = GameStateManager::Instance())
            states->PlayState(GameState::InGame);
    } else {
        engine::Log::Warning("VictoryPanel: the run orchestration refused the next run");
    }
    if (!self) return;
    // Only interactability is restored here. Which buttons are visible is decided by the next
    // Show.
    for (engine::Button* button : {freeButton.Get(), claimButton.Get(), continueButton.Get()}) {
        if (button != nullptr) button->SetInteractable(true);
    }
}

// The copied links still name the original's objects. Remapping points them at the clone's own, so
// that a copy does not drive the original's buttons and texts.
void VictoryPanel::OnCloned(const engine::CloneMap& clones) {
    engine::Behaviour::OnCloned(clones);
    freeButton.Remap(clones);
    continueButton.Remap(clones);
    claimButton.Remap(clones);
    for (engine::ObjectLink<engine::Text>& text : claimTxts) text.Remap(clones);
    continueTxt.Remap(clones);
    titleText.Remap(clones);
    bonusSlidePanel.Remap(clones);
}

}  // namespace game
