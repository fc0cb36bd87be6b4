/*
 * Runs the double-speed control of the run screen: its button, time display, ad and card offers,
 * and the toast shown when time runs out. StartSpeedRun opens a run and EndSpeedRun closes it;
 * between them SetGameplaySpeed and RestoreGameplaySpeed are the pair that raises and lowers the
 * gameplay time multiplier. A click that cannot switch double speed on leads to OfferX2Ad, which
 * pauses the run until the popup, ad or card flow reports back. OnX2SecondTick compares the
 * present state with that of the previous tick to notice an expired card or an emptied balance.
 */
#include <fmt/format.h>

#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/presentation/game_feel_config_so.h"
#include "core/text/text_utility.h"
#include "core/time/time_service.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "offers/passes/card_pass_service.h"
#include "offers/x2_speed/ui_popup_speed_card_layer.h"
#include "offers/x2_speed/x2_speed_rules.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "run/gameplay_manager.h"
#include "screens/run/ui_game_play_layer.h"
#include "screens/run/ui_speed_tut_layer.h"
#include "services/ad_event_records.h"
#include "services/ad_mediation_manager.h"
#include "services/x2_speed_tracking.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_popup_x2_ad_layer.h"

namespace game {
namespace {

// The toast stays 1.7 s of real time, then fades out over 0.3 s.
constexpr float kX2ToastHoldSeconds = 1.7f;
constexpr float kX2ToastFadeSeconds = 0.3f;

// Channels come in as 0 to 255 and leave as 0 to 1 with full alpha: (255, 214, 64) gives about (1,
// 0.84, 0.25, 1).
engine::Vector4 X2TimerColor(float red, float green, float blue) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

void ShowX2NodeIfChanged(engine::GameObject* node, bool shown) {
    if (node != nullptr && node->activeSelf() != shown) node->SetActive(shown);
}

// "x{0:0.##}": at most two decimals, trailing zeros dropped.
std::string SpeedFactorLabel(float factor) {
    // The two fixed decimals guarantee a dot, which stops the zero stripping before the whole
    // part: 10 goes "10.00", "10.", "10", and 1.5 goes "1.50", "1.5".
    std::string digits = fmt::format("{:.2f}", factor);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    return "x" + digits;
}

}  // namespace

// Fills only links that are still unset. The button comes first because the label is searched for
// under it; without a button the label stays unset too.
void UIGamePlayLayer::ResolveSpeedReferences() {
    if (!speedButton) {
        engine::Transform* root = transform();
        engine::Transform* node =
            root->gameObject()->name() == "speed_x2_Btn" ? root : root->FindDescendant("speed_x2_Btn");
        if (node != nullptr) speedButton = node->gameObject()->GetComponent<engine::Button>();
    }
    if (!speedLabel && speedButton)
        speedLabel = speedButton->gameObject()->GetComponentInChildren<engine::Text>(true);
}

void UIGamePlayLayer::SubscribeSpeedControls() {
    if (speedButton) {
        // Removing before adding keeps one listener on the button when this runs twice. The static
        // events below get no such removal, so each call needs its UnsubscribeSpeedControls.
        speedButton->onClick().RemoveListener(
            engine::Action::Bind<&UIGamePlayLayer::OnSpeedButtonClick>(this));
        speedButton->onClick().AddListener(engine::Action::Bind<&UIGamePlayLayer::OnSpeedButtonClick>(this));
    }
    BindX2TimerButton();
    TimeService::OnSecondTick.Add(engine::Action::Bind<&UIGamePlayLayer::OnX2SecondTick>(this));
    X2SpeedService::OnChanged += engine::Action::Bind<&UIGamePlayLayer::RefreshX2Timer>(this);
    CardPassService::OnCardPassChanged += engine::Action::Bind<&UIGamePlayLayer::RefreshX2Timer>(this);
    GameplayManager::OnRunGameStartLogged +=
        MulticastDelegate<std::string>::Handler::Bind<&UIGamePlayLayer::OnRunGameStartLogged>(this);
}

void UIGamePlayLayer::UnsubscribeSpeedControls() {
    if (speedButton)
        speedButton->onClick().RemoveListener(
            engine::Action::Bind<&UIGamePlayLayer::OnSpeedButtonClick>(this));
    if (x2TimerButton)
        x2TimerButton->onClick().RemoveListener(engine::Action::Bind<&UIGamePlayLayer::OnX2TimerClick>(this));
    // Each removal has to name the same method and object that was added. These events are static
    // and can outlive the layer, so they must not keep a handler bound to it.
    TimeService::OnSecondTick.Remove(engine::Action::Bind<&UIGamePlayLayer::OnX2SecondTick>(this));
    X2SpeedService::OnChanged -= engine::Action::Bind<&UIGamePlayLayer::RefreshX2Timer>(this);
    CardPassService::OnCardPassChanged -= engine::Action::Bind<&UIGamePlayLayer::RefreshX2Timer>(this);
    GameplayManager::OnRunGameStartLogged -=
        MulticastDelegate<std::string>::Handler::Bind<&UIGamePlayLayer::OnRunGameStartLogged>(this);
}

void UIGamePlayLayer::BindX2TimerButton() {
    if (!x2TimerButton) return;
    x2TimerButton->onClick().RemoveListener(engine::Action::Bind<&UIGamePlayLayer::OnX2TimerClick>(this));
    x2TimerButton->onClick().AddListener(engine::Action::Bind<&UIGamePlayLayer::OnX2TimerClick>(this));
}

void UIGamePlayLayer::StartSpeedRun() {
    // Ends a run that is still open, so a raised multiplier is put back before the unlocks and
    // factor of the new run are captured.
    EndSpeedRun();
    SetX2ControlsInteractable(true);
    CaptureSpeedUnlocks();
    // Stands before the refresh and before IsX2OutOfFund, so that both see the balance this call
    // leaves behind.
    if (x2Unlocked_) X2SpeedService::TryGrantStarter();
    RefreshSpeedUpVisual();
    // Starting values for OnX2SecondTick. Without them the first tick would compare with the
    // previous run and could report a balance that was empty from the start as just depleted.
    lastVip_ = X2SpeedService::IsVip();
    lastOutOfFund_ = IsX2OutOfFund();
    speedRunActive_ = true;
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // The id may still be empty here; TrackX2RunStartOffer then does nothing and
    // OnRunGameStartLogged delivers the id later.
    TrackX2RunStartOffer(gameplay ? gameplay->ActivePlayId() : std::string());
    // The tutorial waits for a later frame: recorded in frame 500, it can begin in frame 501 at
    // the earliest.
    if (x2Unlocked_ && speedButton && isActiveAndEnabled())
        speedTutorialStartFrame_ = engine::Time::frameCount();
}

void UIGamePlayLayer::EndSpeedRun() {
    RestoreGameplaySpeed("run_end");
    speedRunActive_ = false;
    speedTutorialStartFrame_.reset();
}

void UIGamePlayLayer::BeginSpeedTutorialWhenDue() {
    if (!speedTutorialStartFrame_ || engine::Time::frameCount() <= *speedTutorialStartFrame_) return;
    // Cleared before the checks, so there is one attempt per run: a button that is hidden at this
    // moment skips the tutorial until the next StartSpeedRun.
    speedTutorialStartFrame_.reset();
    if (!x2Unlocked_ || !speedButton || !speedButton->gameObject()->activeInHierarchy()) return;
    UISpeedTutLayer::Begin(speedButton->gameObject()->GetComponent<engine::RectTransform>(), canvas(),
                           speedButtonCanvas.Get());
}

void UIGamePlayLayer::CaptureSpeedUnlocks() {
    x2Unlocked_ = ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::X2);
    X2SpeedService::CaptureRunSpeedFactor();
}

void UIGamePlayLayer::SetGameplaySpeed(GameSpeedOption option, const std::string& trigger) {
    if (option != GameSpeedOption::X2) return;
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!gameplay || currentSpeed_ == GameSpeedOption::X2 || !x2Unlocked_ || !X2SpeedService::CanUseX2())
        return;
    // Reached only past the guards, so a refused switch does not start a pending starter.
    X2SpeedService::StartStarterIfPending();
    // RestoreGameplaySpeed writes this value back instead of dividing. With a multiplier of 1 and
    // a factor of 2 the run goes to 2 and returns to 1; without the guard against switching on
    // twice, 2 would be saved and 4 set.
    savedTimeMulti_ = gameplay->TimeMulti();
    gameplay->SetTimeMulti(savedTimeMulti_ * X2SpeedService::RunSpeedFactor());
    currentSpeed_ = GameSpeedOption::X2;
    RefreshSpeedUpVisual();
    X2SpeedTracking::SpeedOn(trigger);
}

// Does nothing unless double speed is on, so a click, a depletion and the run's end can each call
// it without a second report. The state is cleared before the refresh, which picks the sprite and
// the timer colour from it.
void UIGamePlayLayer::RestoreGameplaySpeed(const std::string& reason) {
    if (currentSpeed_ != GameSpeedOption::X2) return;
    currentSpeed_ = GameSpeedOption::None;
    if (engine::Ref<GameplayManager> gameplay = GameplayManager::Instance())
        gameplay->SetTimeMulti(savedTimeMulti_);
    RefreshSpeedUpVisual();
    X2SpeedTracking::SpeedOff(reason);
}

void UIGamePlayLayer::SetX2ControlsInteractable(bool interactable) {
    if (speedButton) speedButton->SetInteractable(interactable);
    if (x2TimerButton) x2TimerButton->SetInteractable(interactable);
}

void UIGamePlayLayer::OnSpeedButtonClick() {
    if (!speedRunActive_) return;
    // Stands before the branches, so a press completes the tutorial whether it switches the speed
    // on, switches it off or opens the offer.
    UISpeedTutLayer::NotifySpeedButtonPressed();
    if (currentSpeed_ == GameSpeedOption::X2) {
        RestoreGameplaySpeed("manual");
        return;
    }
    if (!x2Unlocked_) return;
    if (X2SpeedService::CanUseX2()) {
        SetGameplaySpeed(GameSpeedOption::X2, "manual");
    } else {
        OfferX2Ad();
    }
}

void UIGamePlayLayer::OnX2TimerClick() {
    if (speedRunActive_ && !X2SpeedService::CanUseX2()) OfferX2Ad();
}

void UIGamePlayLayer::OfferX2Ad() {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!speedRunActive_ || x2OfferOpen_ || !layers) return;
    // Blocks a second offer until finish runs, since both the speed button and the timer button
    // lead here.
    x2OfferOpen_ = true;
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    // Only an offer that paused a running loop resumes it.
    const bool pausedByPopup = gameplay && gameplay->PauseGameplay();

    engine::Ref<UIGamePlayLayer> self = this;
    // The flag is shared by the copies of finish held in the popup's callbacks, so the first to
    // end the offer resumes the run and later calls do nothing.
    auto finished = std::make_shared<bool>(false);
    auto finish = [self, finished, pausedByPopup] {
        if (*finished) return;
        *finished = true;
        if (self) self->x2OfferOpen_ = false;
        if (!pausedByPopup) return;
        if (engine::Ref<GameplayManager> run = GameplayManager::Instance())
            run->ResumeGameplayAfterCombatInterruption();
    };

    X2AdPopupData data;
    data.AdMinutes = X2SpeedService::AdMinutes();
    data.BalanceBefore = X2SpeedService::BalanceSeconds();
    // Widened to 64 bits before multiplying. A balance of 90 s and an ad worth 10 minutes give 90
    // + 600 = 690 s.
    data.BalanceAfter = data.BalanceBefore + int64_t{data.AdMinutes} * 60;
    data.OnWatchAd = engine::Action::Closure([self, finish] {
        if (self) {
            self->WatchX2Ad(engine::Action::Closure(finish));
        } else {
            finish();
        }
    });
    // The run is resumed first and the speed raised after. SetGameplaySpeed checks CanUseX2
    // itself, so a card popup that changed nothing leaves the speed as it was.
    data.OnSpeedCard = engine::Action::Closure([self, finish] {
        UIPopupSpeedCardLayer::Show(engine::Action::Closure([self, finish] {
            finish();
            if (self && self->isActiveAndEnabled()) self->SetGameplaySpeed(GameSpeedOption::X2, "manual");
        }));
    });
    data.OnDismissed = engine::Action::Closure(finish);
    layers->ShowPopupX2AdLayer(std::move(data));
}

void UIGamePlayLayer::WatchX2Ad(engine::Action onClosed) {
    engine::Ref<UIGamePlayLayer> self = this;
    auto rewarded = std::make_shared<bool>(false);
    engine::Action onRewarded = engine::Action::Closure([self, rewarded] {
        // A reward reported twice is credited once. The seconds are added even if the layer is
        // gone by then; only switching the speed on needs a live, active layer.
        if (*rewarded) return;
        *rewarded = true;
        X2SpeedService::AddSeconds(int64_t{X2SpeedService::AdMinutes()} * 60, "ad");
        if (self && self->isActiveAndEnabled()) self->SetGameplaySpeed(GameSpeedOption::X2, "after_ad");
    });
    // A refusal has told the player why.
    BaseAdManager* ads = AdMediationManager::Instance();
    // A request that was accepted takes onClosed along. With no manager or a refusal it is called
    // here instead, because the run paused by OfferX2Ad would otherwise stay paused.
    if (ads != nullptr &&
        ads->TryRequestShowRewardedVideo(AdsRewardedType::ADS_X2_SPEED, onRewarded, onClosed))
        return;
    onClosed();
}

void UIGamePlayLayer::OnX2SecondTick() {
    RefreshSpeedUpVisual();
    // Taken before the update: when a card has just expired IsVip is already false, and only the
    // value of the previous tick tells "vip_expired" from "depleted".
    const bool wasVip = lastVip_;
    lastVip_ = X2SpeedService::IsVip();
    if (currentSpeed_ == GameSpeedOption::X2 && !X2SpeedService::CanUseX2()) OnX2Depleted(wasVip);
    TrackX2FundDepleted();
}

void UIGamePlayLayer::OnX2Depleted(bool wasSpeedCard) {
    RestoreGameplaySpeed(wasSpeedCard ? "vip_expired" : "depleted");
    ShowX2Toast(TextUtility::GetI2("x2_time_up"));
}

void UIGamePlayLayer::TrackX2FundDepleted() {
    const bool out = IsX2OutOfFund();
    // Reports the change only: for the tick results false, true, true there is one offer, at the
    // second. The last value is stored outside a run as well.
    if (out && !lastOutOfFund_ && speedRunActive_) X2SpeedTracking::AdOffer("depleted");
    lastOutOfFund_ = out;
}

void UIGamePlayLayer::OnRunGameStartLogged(std::string playId) {
    if (activeInstance_.Get() == this && speedRunActive_) TrackX2RunStartOffer(playId);
}

void UIGamePlayLayer::TrackX2RunStartOffer(const std::string& playId) {
    if (playId.empty() || lastTrackedPlayId_ == playId) return;
    // Stored before the balance is looked at, so a run that began with time left is not reported
    // as a "run_start" offer later on.
    lastTrackedPlayId_ = playId;
    if (IsX2OutOfFund()) X2SpeedTracking::AdOffer("run_start");
}

void UIGamePlayLayer::ShowX2Toast(const std::string& text) {
    if (!x2ToastGroup || !x2ToastText) return;
    x2ToastText->SetText(text);
    x2ToastGroup->transform()->SetAsLastSibling();
    x2ToastGroup->gameObject()->SetActive(true);
    x2ToastGroup->SetAlpha(1);
    // A held value means the toast is running; setting it to 0 also restarts one that is already
    // fading.
    x2ToastElapsed_ = 0.0f;
}

void UIGamePlayLayer::UpdateX2Toast(float unscaledDelta) {
    if (!x2ToastElapsed_) return;
    if (!x2ToastGroup) {
        x2ToastElapsed_.reset();
        return;
    }
    *x2ToastElapsed_ += unscaledDelta;
    // At 1.85 s fading is 0.15, half of the fade time, so alpha is 0.5; from 2.0 s on the toast is
    // hidden.
    const float fading = *x2ToastElapsed_ - kX2ToastHoldSeconds;
    if (fading <= 0) return;
    if (fading >= kX2ToastFadeSeconds) {
        x2ToastGroup->SetAlpha(0);
        HideX2Toast();
        return;
    }
    x2ToastGroup->SetAlpha(1 - fading / kX2ToastFadeSeconds);
}

void UIGamePlayLayer::HideX2Toast() {
    x2ToastElapsed_.reset();
    if (x2ToastGroup) x2ToastGroup->gameObject()->SetActive(false);
}

void UIGamePlayLayer::RefreshSpeedUpVisual() {
    if (speedButton) {
        ShowX2NodeIfChanged(speedButton->gameObject(), x2Unlocked_);
        // An empty balance shows the "on" sprite as well, although the speed is normal then. An
        // empty sprite name leaves the image alone.
        const std::string& sprite =
            currentSpeed_ == GameSpeedOption::X2 || IsX2OutOfFund() ? x2OnSprite : x2OffSprite;
        engine::Image* face = speedButton->gameObject()->GetComponent<engine::Image>();
        if (face != nullptr && !sprite.empty() && face->sprite() != sprite) face->SetSprite(sprite);
    }
    if (speedLabel) speedLabel->SetText(SpeedFactorLabel(GetSpeedMultiplier(GameSpeedOption::X2)));
    RefreshX2Timer();
}

void UIGamePlayLayer::RefreshX2Timer() {
    if (!x2TimerText) return;
    // Without a timer button the text itself is the node that is shown or hidden.
    engine::GameObject* timerNode = x2TimerButton ? x2TimerButton->gameObject() : x2TimerText->gameObject();
    ShowX2NodeIfChanged(timerNode, x2Unlocked_);
    if (!x2Unlocked_) return;
    const bool vip = X2SpeedService::IsVip();
    bool showAdIcon = false;
    if (vip) {
        x2TimerText->SetText(TextUtility::GetI2("x2_speed_card_btn"));
        x2TimerText->SetColor(X2TimerColor(255, 214, 64));
    } else if (const int64_t balance = X2SpeedService::BalanceSeconds(); balance < 1) {
        x2TimerText->SetText(TextUtility::GetI2Format("x2_add_time", X2SpeedService::AdMinutes()));
        x2TimerText->SetColor(X2TimerColor(150, 255, 110));
        showAdIcon = true;
    } else {
        x2TimerText->SetText(X2SpeedRules::FormatMmSs(balance));
        x2TimerText->SetColor(currentSpeed_ == GameSpeedOption::X2 ? X2TimerColor(255, 255, 255)
                                                                   : X2TimerColor(170, 180, 200));
    }
    if (x2AdIconImage) ShowX2NodeIfChanged(x2AdIconImage->gameObject(), showAdIcon);
    if (x2TimerButton) {
        if (engine::Image* face = x2TimerButton->gameObject()->GetComponent<engine::Image>())
            face->SetEnabled(!vip);
    }
}

// The balance is in whole seconds, so below 1 means none left. RefreshX2Timer uses the same limit
// for its ad offer, and the two have to agree.
bool UIGamePlayLayer::IsX2OutOfFund() const {
    return x2Unlocked_ && !X2SpeedService::IsVip() && X2SpeedService::BalanceSeconds() < 1;
}

float UIGamePlayLayer::GetSpeedMultiplier(GameSpeedOption option) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // Without a configuration the factor is 1, which the label shows as "x1".
    if (!holder || !holder->GameFeelConfig) return 1;
    return holder->GameFeelConfig->GetSpeedMultiplier(option);
}

}  // namespace game
