/*
 * Runs the Lucky Spin screen around two cancellable jobs, the session countdown and the
 * presentation of an ended session's rewards. InitData takes the service, records which session is
 * shown and draws; after that, data events and finished spins lead back to Refresh. A session
 * event sets sessionChangePending_, which holds back redraws, countdown and navigation until the
 * presentation task calls RefreshSessionWheel. countdown_ and presentation_ hold the token source
 * of their job, and clearing one lets a new job start.
 */
#include "screens/lucky_spin/ui_lucky_spin_layer.h"

#include <functional>
#include <optional>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/count_down_task.h"
#include "data/records/lucky_spin_records.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/date_time.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/lucky_spin/lucky_spin_grant_report.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {

// --- lifecycle ---

void UILuckySpinLayer::Awake() {
    CollectBadges();
    if (closeButton) closeButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinLayer::Close>(this));
    if (infoButton)
        infoButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinLayer::OpenInfo>(this));
    if (questButton)
        questButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinLayer::OpenQuest>(this));
    if (shopButton)
        shopButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinLayer::OpenShop>(this));
    if (wheelView) {
        wheelView->InteractionChanged.AddListener(
            engine::Delegate<bool>::Bind<&UILuckySpinLayer::SetNavigationInteraction>(this));
        // The redraw after a spin also opens the shop and quest buttons again, through the last
        // step of Refresh.
        wheelView->SpinCompleted.AddListener(engine::Action::Bind<&UILuckySpinLayer::Refresh>(this));
        wheelView->ShopRequested.AddListener(engine::Action::Bind<&UILuckySpinLayer::OpenShop>(this));
    }
}

void UILuckySpinLayer::OnDestroy() {
    StopRewardPresentation();
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinLayer::Close>(this));
    if (infoButton)
        infoButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinLayer::OpenInfo>(this));
    if (questButton)
        questButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinLayer::OpenQuest>(this));
    if (shopButton)
        shopButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinLayer::OpenShop>(this));
    if (wheelView) {
        wheelView->InteractionChanged.RemoveListener(
            engine::Delegate<bool>::Bind<&UILuckySpinLayer::SetNavigationInteraction>(this));
        wheelView->SpinCompleted.RemoveListener(engine::Action::Bind<&UILuckySpinLayer::Refresh>(this));
        wheelView->ShopRequested.RemoveListener(engine::Action::Bind<&UILuckySpinLayer::OpenShop>(this));
    }
}

// The bus is heard only while the screen is enabled. Enabling restarts the countdown but does not
// redraw.
void UILuckySpinLayer::OnEnable() {
    GameEventBus::OnLuckySpinDataChanged += engine::Action::Bind<&UILuckySpinLayer::Refresh>(this);
    GameEventBus::OnLuckySpinSessionChanged +=
        engine::Action::Bind<&UILuckySpinLayer::HandleSessionChanged>(this);
    StartCountdown();
}

void UILuckySpinLayer::OnDisable() {
    StopRewardPresentation();
    GameEventBus::OnLuckySpinDataChanged -= engine::Action::Bind<&UILuckySpinLayer::Refresh>(this);
    GameEventBus::OnLuckySpinSessionChanged -=
        engine::Action::Bind<&UILuckySpinLayer::HandleSessionChanged>(this);
    StopCountdown();
}

void UILuckySpinLayer::OnCloned(const engine::CloneMap& clones) {
    LuckySpinLayerBase::OnCloned(clones);
    titleText.Remap(clones);
    countdownText.Remap(clones);
    pityText.Remap(clones);
    closeButton.Remap(clones);
    infoButton.Remap(clones);
    questButton.Remap(clones);
    shopButton.Remap(clones);
    wheelView.Remap(clones);
    panels.Remap(clones);
}

void UILuckySpinLayer::CollectBadges() {
    // Cleared first, so that collecting again does not list a badge twice.
    badges_.clear();
    for (UILuckySpinNotification* badge :
         gameObject()->GetComponentsInChildren<UILuckySpinNotification>(true))
        badges_.emplace_back(badge);
}

// --- opening and closing ---

void UILuckySpinLayer::InitData() {
    LuckySpinLayerBase::InitData();
    if (!EnsureService()) return;
    StopRewardPresentation();
    // A change left waiting by an earlier visit is dropped, because the flag would make the
    // Refresh below return at once.
    sessionChangePending_ = false;
    service_->EnsureCurrentSession(true);
    // HandleSessionChanged compares against this id, so later events about the same session are
    // ignored.
    shownSessionId_ = CurrentSessionId();
    if (badges_.empty()) CollectBadges();
    for (const auto& badge : badges_)
        if (badge) badge->Refresh();
    if (wheelView) wheelView->BindWheelAngle();
    Refresh();
    if (panels) panels->FocusMilestone(true);
    UserBehaviorTracker::SendLiveopsOpenTracking(kLiveopsType, TokenBalance(), std::nullopt, false);
}

bool UILuckySpinLayer::EnsureService() {
    if (service_) return true;
    if (!LuckySpinRuntime::TryInitialize() || !LuckySpinRuntime::Service()) {
        LuckySpinUIUtility::ShowFeedback(kUnavailableMessage);
        return false;
    }
    // From here on the screen shares ownership of the service and does not ask the runtime again,
    // so the wheel view and the panels are initialized once.
    service_ = LuckySpinRuntime::Service();
    if (wheelView) wheelView->Initialize(service_);
    if (panels) panels->Initialize(service_);
    service_->EnsureCurrentSession(true);
    shownSessionId_ = CurrentSessionId();
    return true;
}

void UILuckySpinLayer::HideLayerAsync() {
    // InitData sends the opening event only after it has a service, so a visit that never got one
    // sends no closing event either.
    if (service_)
        UserBehaviorTracker::SendLiveopsCloseTracking(kLiveopsType, TokenBalance(), std::nullopt, false);
    StopRewardPresentation();
    StopCountdown();
    LuckySpinLayerBase::HideLayerAsync();
}

void UILuckySpinLayer::Close() {
    if (IsSpinning()) return;
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UILuckySpinLayer::OpenInfo() {
    if (panels) panels->OpenInfo();
}

void UILuckySpinLayer::OpenQuest() {
    if (panels) panels->OpenQuest();
}

void UILuckySpinLayer::OpenShop() {
    if (panels) panels->OpenShop();
}

// Sessions are told apart by comparing this string; missing save data and a missing id both give
// the empty one.
std::string UILuckySpinLayer::CurrentSessionId() const {
    const LuckySpinSaveData* data = service_ ? service_->SaveData() : nullptr;
    return data != nullptr ? data->CurrentSessionId.value_or("") : std::string{};
}

int UILuckySpinLayer::TokenBalance() const {
    const LuckySpinSaveData* data = service_ ? service_->SaveData() : nullptr;
    return data != nullptr ? data->TokenAmount : 0;
}

// --- drawing ---

void UILuckySpinLayer::Refresh() {
    if (!service_ || sessionChangePending_) return;
    service_->EnsureCurrentSession(false);
    // Bringing the session up to date may have begun the next one.
    if (sessionChangePending_) return;
    const LuckySpinWheelPtr wheel = service_->CurrentWheel();
    if (!wheel || service_->SaveData() == nullptr) return;
    if (titleText) titleText->SetText(TextUtility::GetI2(wheel->DisplayName));
    if (pityText) {
        pityText->SetRichText(true);
        pityText->SetText(TextUtility::GetI2Format(kPityTerm, service_->GetGuaranteedIn()));
    }
    if (wheelView) wheelView->Refresh(*wheel);
    if (panels) panels->Refresh();
    // Cheap on each redraw, since a countdown to an unchanged end is left running; a changed end
    // replaces it.
    StartCountdown();
    // A data change may cause a redraw in the middle of a spin, and the buttons must stay off
    // then.
    SetNavigationInteraction(!IsSpinning());
}

void UILuckySpinLayer::SetNavigationInteraction(bool on) {
    // The wheel view reports its own state through this method too, and its "on" must not unlock
    // the screen during a waiting change.
    const bool open = on && !sessionChangePending_;
    if (shopButton) shopButton->SetInteractable(open);
    if (questButton) questButton->SetInteractable(open);
}

// --- session countdown ---

void UILuckySpinLayer::StartCountdown() {
    // OnEnable can call this before there is a service; the Refresh in InitData then starts the
    // countdown.
    if (!service_ || sessionChangePending_ || !isActiveAndEnabled() || !service_->Config()) return;
    // With the countdown hidden, nothing here wakes at the session's end. The new session is then
    // noticed by a Refresh or by the session event.
    if (service_->Config()->HideSessionCountdown) {
        if (countdownText) countdownText->gameObject()->SetActive(false);
        StopCountdown();
        return;
    }
    if (countdownText) countdownText->gameObject()->SetActive(true);
    const LuckySpinSaveData* data = service_->SaveData();
    if (data == nullptr) return;
    const int64_t end = data->SessionEndTimestamp;
    // Both tests are needed, as countdownTarget_ keeps its value after a stop. If a countdown to
    // 1000 is stopped by OnDisable, OnEnable finds the same 1000 but no countdown_, and starts it
    // again.
    if (countdown_ && countdownTarget_ == end) return;
    StopCountdown();
    countdownTarget_ = end;
    countdown_ = std::make_shared<engine::CancellationTokenSource>();
    CountDownTask(engine::DateTime::FromUnixSeconds(end),
                  engine::Delegate<const std::string&>::Bind<&UILuckySpinLayer::OnCountdownTick>(this),
                  engine::Action::Bind<&UILuckySpinLayer::OnCountdownComplete>(this), countdown_->Token(),
                  TimeDisplayFormat::DayHourMinute)
        .Forget();
}

void UILuckySpinLayer::StopCountdown() {
    // The field is emptied before Cancel, so code that runs during the cancellation finds no
    // countdown and may start a new one without having it wiped afterwards.
    std::shared_ptr<engine::CancellationTokenSource> running = std::move(countdown_);
    countdown_.reset();
    if (running) running->Cancel();
}

void UILuckySpinLayer::OnCountdownTick(const std::string& text) {
    // The format goes down to minutes, so successive ticks can carry the same text; the label is
    // set only when it differs.
    if (countdownText && countdownText->text() != text) countdownText->SetText(text);
}

void UILuckySpinLayer::OnCountdownComplete() {
    // The finished countdown must be cleared first. Otherwise StartCountdown, asked for the same
    // end, would take it for one still running.
    StopCountdown();
    // The service raises the session change when the session rolled over.
    if (isActiveAndEnabled() && service_ && service_->EnsureCurrentSession(true)) Refresh();
}

// --- session change ---

void UILuckySpinLayer::HandleSessionChanged() {
    // A further change during a waiting one needs no handling, because RefreshSessionWheel reads
    // the current id only when it applies the change.
    if (!service_ || sessionChangePending_ || !IsActive()) return;
    if (CurrentSessionId() == shownSessionId_) return;
    // Set before the steps below: SetNavigationInteraction reads it, and a Refresh caused by
    // closing the panels returns early.
    sessionChangePending_ = true;
    StopCountdown();
    if (panels) panels->ClosePanels();
    SetNavigationInteraction(false);
    ShowPendingSessionRewardsWhenReady();
}

void UILuckySpinLayer::ShowPendingSessionRewardsWhenReady() {
    // One presentation at a time; a running one asks for pending rewards again each round.
    if (!service_ || presentation_ || !IsActive()) return;
    // Rewards left from an earlier session are presented even when no change is waiting.
    if (!sessionChangePending_ && service_->GetPendingSessionRewards().empty()) return;
    // Linked to the screen's destruction, so the task ends either through StopRewardPresentation
    // or with the screen.
    presentation_ = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    PresentPendingSessionRewards(presentation_).Forget();
}

void UILuckySpinLayer::RefreshSessionWheel() {
    // The presentation calls this in each round. Only the first round after a change does the
    // work; for leftover rewards alone the wheel is not touched.
    if (!sessionChangePending_) return;
    shownSessionId_ = CurrentSessionId();
    // Lowered before Refresh, which does nothing while the flag is set.
    sessionChangePending_ = false;
    if (wheelView) wheelView->BindWheelAngle();
    Refresh();
    if (panels) panels->FocusMilestone(false);
}

void UILuckySpinLayer::StopRewardPresentation() {
    // Emptying the field before Cancel tells the cancelled task, in its last step, that the field
    // is no longer its own.
    std::shared_ptr<engine::CancellationTokenSource> running = std::move(presentation_);
    presentation_.reset();
    if (running) running->Cancel();
}

engine::Task<> UILuckySpinLayer::PresentPendingSessionRewards(
    std::shared_ptr<engine::CancellationTokenSource> cancellation) {
    // The screen can go away during a wait, so self is tested again before members are used after
    // one.
    const engine::Ref<UILuckySpinLayer> self(this);
    const engine::CancellationToken token = cancellation->Token();
    // The service stays with this task even when the runtime is cleared meanwhile.
    const std::shared_ptr<LuckySpinService> service = service_;
    try {
        // Each round claims one batch and waits for its popup to close. The loop ends when nothing
        // is pending, on a refusal, on cancellation or when the screen is gone.
        while (self && IsActive()) {
            // Nothing else in the way: the wheel has landed and the screen's group is on top.
            std::function<bool()> free = [self] {
                // The order matters: TryPrepareLuckySpinSessionChange may close layers above the
                // screen, so it is not called while the wheel still spins.
                const engine::Ref<LayerManager>& layers = LayerManager::Instance();
                return self && !self->IsSpinning() && layers && layers->TryPrepareLuckySpinSessionChange();
            };
            const bool ready = co_await engine::WaitUntil(std::move(free), token).SuppressCancellation();
            if (!ready || !self) break;
            // Comes before the check for rewards, so a session that ended without any still gets
            // its wheel switched and the screen unlocked.
            RefreshSessionWheel();
            if (service->GetPendingSessionRewards().empty()) break;
            RewardList shown;
            RewardList granted;
            engine::Action rewardsChanged;
            // Fills two lists, shown for the popup and granted for the analytics, and an action to
            // run once the player has seen the rewards.
            const LuckySpinError error = service->ClaimPendingSessionRewards(shown, rewardsChanged, granted);
            if (error != LuckySpinError::None) {
                // Asking again would be refused again: the rewards wait for the next opening.
                LuckySpinUIUtility::ShowError(error);
                break;
            }
            LuckySpinGrantReport::TellSessionRewards(shown);
            const std::vector<RewardItem> values = LuckySpinUIUtility::RewardValues(granted);
            UserBehaviorTracker::SendLuckySpinTokenEarnTracking(&values, LuckySpinTokenEarn::SessionEnd);
            const engine::Ref<LayerManager>& layers = LayerManager::Instance();
            if (!layers) {
                // With no popup to wait for, the action runs at once, and the loop goes on to the
                // next batch.
                if (!rewardsChanged.IsEmpty()) rewardsChanged();
                continue;
            }
            // Shared rather than a local variable, because the popup's close action may run after
            // this task was cancelled and its frame is gone.
            auto closed = std::make_shared<bool>(false);
            PopupRewardLayerData data;
            data.RewardItems = std::move(shown);
            data.CloseAction = engine::Action::Closure([closed, rewardsChanged = std::move(rewardsChanged)] {
                // The action runs before the flag is set, so the next round starts after it. The
                // closure owns its copy, so closing the popup still runs it when the task has
                // ended.
                if (!rewardsChanged.IsEmpty()) rewardsChanged();
                *closed = true;
            });
            layers->ShowPopupRewardLayer(std::move(data));
            std::function<bool()> dismissedNow = [closed] { return *closed; };
            const bool dismissed =
                co_await engine::WaitUntil(std::move(dismissedNow), token).SuppressCancellation();
            if (!dismissed) break;
        }
    } catch (...) {
        // The task is started with Forget and has no awaiting caller, so a failure is logged here
        // and the steps below still run.
        engine::LogCaughtFailure(
            "UILuckySpinLayer: presenting the ended session's rewards (they stay pending)");
    }
    // After a stop and a new start the field belongs to the newer task. Comparing the sources
    // keeps this one from clearing it.
    if (self && presentation_ == cancellation) presentation_.reset();
    cancellation->Dispose();
}

}  // namespace game
