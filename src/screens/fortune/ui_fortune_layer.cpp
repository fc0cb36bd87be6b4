/*
 * Carries a wheel screen from opening to closing: InitData takes the service and draws,
 * ShowLayerAsync focuses the milestone strip and announces the screen, and HideLayerAsync
 * announces its end. Fortune events, listened to while the screen is enabled, lead to Refresh or
 * BeginClose, and a finished spin leads to Refresh too. Drawing and the countdown need service_,
 * and closing_ shuts both off from BeginClose until the next InitData.
 */
#include "screens/fortune/ui_fortune_layer.h"

#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "core/time/count_down_task.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/date_time.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "screens/fortune/fortune_screen_events.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {

// --- Life cycle ---

void UIFortuneLayer::Awake() {
    if (closeButton) closeButton->onClick().AddListener(engine::Action::Bind<&UIFortuneLayer::Close>(this));
    if (infoButton)
        infoButton->onClick().AddListener(engine::Action::Bind<&UIFortuneLayer::OnInfoPressed>(this));
    if (questButton)
        questButton->onClick().AddListener(engine::Action::Bind<&UIFortuneLayer::OnQuestPressed>(this));
    if (shopButton)
        shopButton->onClick().AddListener(engine::Action::Bind<&UIFortuneLayer::OnShopPressed>(this));
    if (wheelView) {
        wheelView->SpinCompleted.AddListener(engine::Action::Bind<&UIFortuneLayer::Refresh>(this));
        wheelView->ShopRequested.AddListener(engine::Action::Bind<&UIFortuneLayer::OnTokenMissing>(this));
    }
}

// Each Bind names the same method and object as its partner in Awake, since that pair is what
// identifies the listener to remove.
void UIFortuneLayer::OnDestroy() {
    if (wheelView) {
        wheelView->SpinCompleted.RemoveListener(engine::Action::Bind<&UIFortuneLayer::Refresh>(this));
        wheelView->ShopRequested.RemoveListener(engine::Action::Bind<&UIFortuneLayer::OnTokenMissing>(this));
    }
}

void UIFortuneLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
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

void UIFortuneLayer::OnEnable() {
    Listen(true);
    StartCountdown();
}

void UIFortuneLayer::OnDisable() {
    Listen(false);
    StopCountdown();
}

// One method serves both directions, so the three handlers added on enable are the same three
// removed on disable.
void UIFortuneLayer::Listen(bool listen) {
    ListenToFortuneEvents<&UIFortuneLayer::Refresh, &UIFortuneLayer::HandleFortuneChanged,
                          &UIFortuneLayer::HandleFortuneEnded>(this, listen);
}

void UIFortuneLayer::InitData() {
    LayerBase::InitData();
    // Cleared before anything draws, because Refresh and StartCountdown return at once while it is
    // set; a screen opened again after closing itself would otherwise stay blank.
    closing_ = false;
    if (!EnsureService()) return;
    if (wheelView) wheelView->BindWheelAngle();
    Refresh();
    if (panels) panels->FocusMilestone(true);
    UserBehaviorTracker::SendLiveopsOpenTracking(UserBehaviorTracker::GetLiveopsType(Type()),
                                                 service_->GetSpinTokenAmount(), std::nullopt, false);
}

// The strip is focused twice, now and one frame later, so that the second pass works on positions
// settled after the layer has become visible.
void UIFortuneLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    if (!service_) return;
    if (panels) panels->FocusMilestone(false);
    RefocusMilestoneNextFrameAsync().Forget();
    // shown_ keeps the notices paired: a second show without a hide between tells nothing, and a
    // screen that never got its service tells neither opening nor closing.
    if (!shown_ && OnScreenOpened) OnScreenOpened(Type());
    shown_ = true;
}

void UIFortuneLayer::HideLayerAsync() {
    StopCountdown();
    if (service_)
        UserBehaviorTracker::SendLiveopsCloseTracking(UserBehaviorTracker::GetLiveopsType(Type()),
                                                      service_->GetSpinTokenAmount(), std::nullopt, false);
    if (shown_ && OnScreenClosed) OnScreenClosed(Type());
    shown_ = false;
    LayerBase::HideLayerAsync();
}

engine::Task<> UIFortuneLayer::RefocusMilestoneNextFrameAsync() {
    const engine::Ref<UIFortuneLayer> self(this);
    // With cancellation suppressed, a destroyed screen ends the wait with false instead of an
    // exception. self is then tested before any member is touched.
    const bool waited = co_await engine::NextFrame(GetCancellationTokenOnDestroy()).SuppressCancellation();
    if (!waited || !self) co_return;
    // During the frame waited the screen may have been disabled or begun to close, so both are
    // checked again here.
    if (isActiveAndEnabled() && !closing_ && panels) panels->FocusMilestone(false);
}

void UIFortuneLayer::OnApplicationPause(bool paused) {
    if (!service_ || !IsActive()) return;
    if (paused) {
        UserBehaviorTracker::PauseLiveopsClock();
    } else {
        UserBehaviorTracker::ResumeLiveopsClock();
    }
}

// --- Drawing and the countdown ---

bool UIFortuneLayer::EnsureService() {
    // The service is taken once and kept, so the wheel and the panels are initialized a single
    // time however often the screen opens.
    if (service_) return true;
    if (!FortuneRuntime::TryInitialize() || !FortuneRuntime::Service) {
        LuckySpinUIUtility::ShowFeedback(NotAvailableMessage);
        return false;
    }
    service_ = FortuneRuntime::Service;
    if (wheelView) wheelView->Initialize(service_, Type());
    if (panels) panels->Initialize(service_, Type());
    return true;
}

void UIFortuneLayer::Refresh() {
    // A refresh that arrives during a spin is dropped, not queued. Nothing is lost, because
    // SpinCompleted calls Refresh again and that call reads the service's current data.
    if (!service_ || closing_ || IsSpinning()) return;
    const FortuneSO* data = service_->GetData(Type());
    if (data == nullptr) return;
    if (titleText) {
        const std::string* name = data->DisplayName();
        titleText->SetText(TextUtility::GetI2(name != nullptr ? *name : std::string()));
    }
    if (pityText) {
        pityText->SetRichText(true);
        pityText->SetText(TextUtility::GetI2Format(PityTerm, service_->GetGuaranteedIn(Type())));
    }
    if (wheelView) wheelView->Refresh(data);
    if (panels) panels->Refresh();
    StartCountdown();
}

std::optional<int64_t> UIFortuneLayer::CountdownTarget() const {
    return countdown_ ? std::optional<int64_t>(countdownTarget_) : std::nullopt;
}

void UIFortuneLayer::StartCountdown() {
    if (!service_ || closing_ || !isActiveAndEnabled()) return;
    const FortuneSaveData* data = service_->SaveData();
    if (data == nullptr) return;
    const int64_t target = data->SessionEndTimestamp;
    // Refresh comes here each time it draws, so an unchanged end must not restart the task. With a
    // countdown running to 5000, another call for 5000 returns, while a session now ending at 9000
    // replaces it.
    if (countdown_ && countdownTarget_ == target) return;
    StopCountdown();
    countdownTarget_ = target;
    // Each countdown gets its own source, so cancelling an old one cannot stop its successor.
    countdown_ = std::make_shared<engine::CancellationTokenSource>();
    CountDownTask(engine::DateTime::FromUnixSeconds(target),
                  engine::Delegate<const std::string&>::Bind<&UIFortuneLayer::OnCountdownTick>(this),
                  engine::Action::Bind<&UIFortuneLayer::OnCountdownComplete>(this), countdown_->Token(),
                  TimeDisplayFormat::HourMinuteOrMinuteSecond)
        .Forget();
}

// Resetting the pointer is what marks the countdown as not running: CountdownTarget then gives
// none, and StartCountdown accepts even the same end again. Calling this with no countdown does
// nothing.
void UIFortuneLayer::StopCountdown() {
    if (!countdown_) return;
    countdown_->Cancel();
    countdown_->Dispose();
    countdown_.reset();
}

void UIFortuneLayer::OnCountdownTick(const std::string& text) {
    // The label is written only when its text differs, which spares it a needless redraw.
    if (countdownText && countdownText->text() != text) countdownText->SetText(text);
}

void UIFortuneLayer::OnCountdownComplete() {
    // The finished countdown is dropped before Sync, so a Refresh set off by the service's events
    // finds none running and can start one for a new session.
    StopCountdown();
    if (isActiveAndEnabled() && service_) service_->Sync();
}

// --- Self-closing ---

void UIFortuneLayer::HandleFortuneChanged(FortuneType type) {
    if (type != Type()) BeginClose();
}

void UIFortuneLayer::HandleFortuneEnded(FortuneType type) {
    if (type == Type()) BeginClose();
}

void UIFortuneLayer::BeginClose() {
    if (closing_ || !IsActive()) return;
    // Set before the countdown stops, so that no event arriving while a spin is still turning can
    // start it again through Refresh. It also makes a second ended or changed event return above.
    closing_ = true;
    StopCountdown();
    CloseWhenIdleAsync().Forget();
}

engine::Task<> UIFortuneLayer::CloseWhenIdleAsync() {
    const engine::Ref<UIFortuneLayer> self(this);
    const engine::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    // The spin is polled once a frame. When the wheel is already still, the loop is skipped and
    // the groups close without a wait.
    while (IsSpinning()) {
        const bool waited = co_await engine::NextFrame(lifetime).SuppressCancellation();
        if (!waited || !self) co_return;
    }
    // The info and guide panels are switched off too, so neither is still open if this screen is
    // shown again.
    if (panels) panels->ClosePanels();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->CloseFortuneGroups(Type(), {});
}

// --- Navigation ---

void UIFortuneLayer::TrackButton(const std::string& buttonName) const {
    UserBehaviorTracker::SendLiveopsButtonClickTracking(UserBehaviorTracker::GetLiveopsType(Type()),
                                                        buttonName, std::nullopt, "", std::nullopt, false);
}

void UIFortuneLayer::OnInfoPressed() {
    TrackButton("info");
    if (panels) panels->OpenInfo();
}

void UIFortuneLayer::OnQuestPressed() {
    TrackButton("quest");
    OpenQuest();
}

void UIFortuneLayer::OnShopPressed() {
    TrackButton("shop");
    OpenShop();
}

void UIFortuneLayer::OnTokenMissing() {
    // OpenShop also answers true during a spin, so a press then brings up neither the shop nor the
    // error message.
    if (OpenShop()) return;
    LuckySpinUIUtility::ShowFeedback(FortuneErrorName(FortuneError::NotEnoughToken));
}

bool UIFortuneLayer::OpenShop() {
    if (IsSpinning()) return true;
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    return layers && layers->ShowFortuneShopLayer(Type(), false);
}

void UIFortuneLayer::OpenQuest() {
    if (IsSpinning()) return;
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowFortuneQuestLayer(Type(), false);
}

void UIFortuneLayer::Close() {
    // Leaving is refused during a spin; the press is dropped and has to be repeated once the wheel
    // rests.
    if (IsSpinning()) return;
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

}  // namespace game
