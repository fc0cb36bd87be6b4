/*
 * Runs the main menu's play button, from its look to the start of a run. Refresh derives text,
 * picture, pulse and pressability from the heart system and the saved tier, and runs on enabling
 * and on heart or language changes. A press goes through OnButtonClicked into an asynchronous flow
 * that plays card pass and piggy bank effects before TryStartGame. The press may disable the
 * button, and a start that fails calls Refresh to set it right again.
 */
#include "screens/main_menu/start_game_button.h"

#include <algorithm>
#include <exception>

#include "config/economy/heart_config_so.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "core/text/text_utility.h"
#include "core/time/energy_system_rules.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "offers/energy/heart_system.h"
#include "offers/energy/piggy_bank_energy_fly_animator.h"
#include "offers/passes/card_pass_service.h"
#include "run/gameplay_manager.h"
#include "screens/hero/ui_hero_layer_tut_layer.h"
#include "screens/main_menu/ui_energy_multiplier_controller.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_full_screen_blocker.h"
#include "ui/widgets/buttons/anim_scale_button.h"

namespace game {
namespace {

// The saved tier index clamped into the configured tiers; 0 for a negative index or no tiers.
int ClampedStartTierIndex(const HeartSystem& hearts) {
    const int count =
        hearts.HeartConfig ? static_cast<int>(hearts.HeartConfig->EnergyMultiplierTiers.size()) : 0;
    const int saved = DataManager::PlayerData ? DataManager::PlayerData->SelectedEnergyMultiplierTier : 0;
    // With 3 tiers a saved 5 becomes 2 and a saved -1 becomes 0. No tiers must be handled apart,
    // since clamp needs its upper bound, here -1, not to be below the lower.
    return count == 0 ? 0 : std::clamp(saved, 0, count - 1);
}

}  // namespace

StartGameButton* StartGameButton::BuildUnder(engine::GameObject& menu) {
    engine::GameObject* object = engine::GameObject::Create("StartGameButton", menu.scene());
    // Kept off while it is assembled, because CacheLayout records the size and label once and
    // needs both in place by then.
    object->SetActive(false);
    object->SetParent(&menu, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Both anchors meet at one point, so the size delta below is the button's whole size, 400 by
    // 140.
    rect->SetAnchorMin({0.5f, 0.15f});
    rect->SetAnchorMax({0.5f, 0.15f});
    rect->SetSizeDelta({400.0f, 140.0f});
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    engine::GameObject* label = engine::GameObject::Create("PlayText", menu.scene());
    label->SetParent(object, false);
    auto* labelRect = label->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the label fill the button.
    labelRect->SetAnchorMin({0.0f, 0.0f});
    labelRect->SetAnchorMax({1.0f, 1.0f});
    labelRect->SetSizeDelta({0.0f, 0.0f});
    auto* text = label->AddComponent<engine::Text>();
    // Keeps the label from catching presses meant for the button.
    text->SetRaycastTarget(false);
    text->SetAlignment(engine::TextAlignment::MiddleCenter);
    auto* start = object->AddComponent<StartGameButton>();
    start->Reset();
    start->playText = text;
    object->SetActive(true);
    return start;
}

// False also means that energy does not apply: no heart system, a locked one, no player data or no
// selected tier. A true answer therefore always comes from a tier that cannot be selected or paid
// for.
bool StartGameButton::HasInsufficientEnergy() {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    if (!hearts || HeartSystem::IsLockHeartSystem() || !DataManager::PlayerData) return false;
    const EnergyMultiplierTier* tier = hearts->GetSelectedMultiplierTier();
    if (tier == nullptr) return false;
    if (!hearts->CanSelectMultiplierTier(ClampedStartTierIndex(*hearts))) return true;
    return !HeartSystem::CanSpendEnergy(tier->EnergyCost);
}

void StartGameButton::TrackEnergyMultiplierNeed() {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    if (!hearts || !DataManager::PlayerData) return;
    UserBehaviorTracker::SendEnergyMultiplierNeedTracking(hearts->GetSelectedMultiplierTier(),
                                                          DataManager::PlayerData->CurrentHeart);
}

// Tries the start and answers whether a run began. Energy is tested before the attempt and again
// after a refusal, to tell a lack of energy, which opens the buy popup, from other refusals, which
// just return false.
bool StartGameButton::TryStartGame() {
    UIHeroLayerTutLayer::NotifyStartGamePressed();
    engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (!gameplay) return false;
    if (!HasInsufficientEnergy()) {
        if (gameplay->StartNewRun("home")) {
            UIHeroLayerTutLayer::NotifyStartGameSucceeded();
            // The state changes after the run exists, so InGame is not entered for a refused
            // start.
            if (auto states = GameStateManager::Instance()) states->PlayState(GameState::InGame);
            return true;
        }
        if (!HasInsufficientEnergy()) return false;
    }
    if (auto layers = LayerManager::Instance()) layers->ShowPopupBuyEnergyLayer();
    return false;
}

AnimScaleButton* StartGameButton::Pulse() const {
    return gameObject()->GetComponent<AnimScaleButton>();
}

void StartGameButton::CacheLayout() {
    // Recorded once, before tap mode is first applied; a later reading could take the tap sizes
    // for the normal ones.
    if (layoutCached_) return;
    layoutCached_ = true;
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) normalSize_ = rect->sizeDelta();
    if (playText) {
        normalTextSizeMax_ = playText->fontSizeMax();
        if (auto* labelRect = playText->gameObject()->GetComponent<engine::RectTransform>())
            normalTextPosition_ = labelRect->anchoredPosition();
    }
    if (AnimScaleButton* pulse = Pulse()) normalPulseScale_ = pulse->endScale;
}

void StartGameButton::ApplyTapMode(bool tapMode) {
    // Refresh calls this every time, so an unchanged mode must not restart the pulse.
    if (appliedTapMode_ == tapMode) return;
    appliedTapMode_ = tapMode;
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta(tapMode ? tapSize : normalSize_);
    if (playText) {
        playText->SetFontSizeMax(tapMode ? tapTextSizeMax : normalTextSizeMax_);
        // Tap mode centres the label sideways and keeps its height: (30, 5) becomes (0, 5), and
        // leaving the mode restores (30, 5).
        if (auto* labelRect = playText->gameObject()->GetComponent<engine::RectTransform>())
            labelRect->SetAnchoredPosition(tapMode ? engine::Vector2{0.0f, normalTextPosition_.y}
                                                   : normalTextPosition_);
    }
    if (AnimScaleButton* pulse = Pulse()) {
        pulse->endScale = tapMode ? tapPulseScale : normalPulseScale_;
        if (pulse->isActiveAndEnabled()) pulse->PlayAnim();
    }
}

// Tells apart a locked heart system (or none), an unlocked one without a tier, an affordable tier
// and one that is not. It may be called at any time, as it works everything out from current data.
void StartGameButton::Refresh() {
    CacheLayout();
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    const bool locked = !hearts || HeartSystem::IsLockHeartSystem();
    const EnergyMultiplierTier* tier = hearts ? hearts->GetSelectedMultiplierTier() : nullptr;
    const bool usesEnergy = tier != nullptr && !locked;
    const int saved = DataManager::PlayerData ? DataManager::PlayerData->SelectedEnergyMultiplierTier : 0;
    const bool affordable = usesEnergy && hearts->CanSelectMultiplierTier(saved);

    ApplyTapMode(locked);
    if (energyIcon) energyIcon->SetActive(usesEnergy);
    if (playText) {
        if (locked) {
            playText->SetText(TextUtility::GetI2("start_game"));
        } else if (!usesEnergy) {
            playText->SetText(TextUtility::GetI2("energy_start"));
        } else if (affordable) {
            playText->SetText(TextUtility::GetI2Format("energy_start_cost", tier->EnergyCost));
        } else {
            playText->SetText(
                TextUtility::GetI2Format("energy_need", EnergySystemRules::GetRequiredEnergy(tier)));
        }
    }
    // Locked wins over the tier: a locked button with an unaffordable tier still gets the tap
    // picture, not the need picture.
    const std::string& face =
        locked ? tapSprite : (tier != nullptr && !affordable ? needSprite : startSprite);
    if (auto* image = gameObject()->GetComponent<engine::Image>(); image != nullptr && !face.empty())
        image->SetSprite(face);
    if (AnimScaleButton* pulse = Pulse()) {
        // The pulse rests while the tier cannot be afforded and is started again here once it can.
        const bool suppressed = usesEnergy && !affordable;
        pulse->SetSuppressed(suppressed);
        if (!suppressed && !pulse->IsPlaying() && pulse->isActiveAndEnabled()) pulse->PlayAnim();
    }
    // An unaffordable tier stays pressable, since the press leads to the buy-energy popup.
    // Unlocked without a tier, the button cannot be pressed; locked, it can.
    if (button) button->SetInteractable(usesEnergy ? DataManager::PlayerData.has_value() : locked);
}

void StartGameButton::OnButtonClicked() {
    const bool hasRunManager = static_cast<bool>(GameplayManager::Instance());
    const bool canStart = hasRunManager && !HasInsufficientEnergy();
    // Blocks a second press while the flow waits on its effects.
    if (canStart && button) button->SetInteractable(false);
    if (hasRunManager && !canStart) TrackEnergyMultiplierNeed();
    // Nobody awaits the flow, so it has to catch its own exceptions.
    StartGameFlowAsync(canStart).Forget();
}

engine::Task<> StartGameButton::StartGameFlowAsync(bool canStart) {
    // Tested after the waits, during which the button may be destroyed.
    const engine::Ref<StartGameButton> self(this);
    bool started = false;
    try {
        if (canStart) {
            co_await PlayCardPassRewardAsync();
            if (self) co_await PlayPiggyBankEnergyFlyAsync();
        }
        // Also runs when canStart is false, skipping the effects; with too little energy this is
        // what opens the buy popup.
        started = TryStartGame();
        if (started) UIEnergyMultiplierController::NotifyRunStarted();
    } catch (const std::exception& failure) {
        engine::Log::Error("StartGameButton: the run start failed: {}", failure.what());
    } catch (...) {
        engine::Log::Error("StartGameButton: the run start failed");
    }
    // Makes a button disabled by the press usable again after a refusal or an exception.
    if (!started && self) self->Refresh();
}

engine::Task<> StartGameButton::PlayCardPassRewardAsync() {
    engine::Action showRewards =
        CardPassService::ClaimAllOnStartGame(gameObject()->GetComponent<engine::RectTransform>());
    // An empty action means there is nothing to show, so the start is not delayed.
    if (!showRewards) co_return;
    {
        // The inner block ends the lock before showRewards runs, so the rewards do not appear
        // under the blocker.
        UIFullScreenBlocker::ScopedLock blocked(kStartFlowBlockerKey);
        co_await engine::Delay(kCardPassRewardDelaySeconds);
    }
    showRewards();
}

engine::Task<> StartGameButton::PlayPiggyBankEnergyFlyAsync() {
    // Must come first, because the animator is dereferenced below without a further test.
    if (!PiggyBankEnergyFlyAnimator::CanPlay()) co_return;
    // Held until the coroutine ends, which covers the whole flight.
    UIFullScreenBlocker::ScopedLock blocked(kStartFlowBlockerKey);
    const float duration = PiggyBankEnergyFlyAnimator::ActiveAnimator()->TotalFlyDuration();
    PiggyBankEnergyFlyAnimator::Play(gameObject()->GetComponent<engine::RectTransform>());
    co_await engine::Delay(duration);
}

void StartGameButton::Awake() {
    // A button made from content has not been reset.
    Reset();
    ButtonBase::Awake();
    // Records the normal look before the first Refresh can switch to tap mode.
    CacheLayout();
    GameEventBus::OnHeartDataChange += engine::Action::Bind<&StartGameButton::Refresh>(this);
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&StartGameButton::OnLanguageChanged>(this));
}

void StartGameButton::OnEnable() {
    Refresh();
}

void StartGameButton::OnDestroy() {
    // Binds the same method and object as in Awake, so that the removal matches the subscription.
    GameEventBus::OnHeartDataChange -= engine::Action::Bind<&StartGameButton::Refresh>(this);
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&StartGameButton::OnLanguageChanged>(this));
    ButtonBase::OnDestroy();
}

void StartGameButton::OnCloned(const engine::CloneMap& clones) {
    ButtonBase::OnCloned(clones);
    // Points the copy at its own label and icon; otherwise its Refresh would change the source's.
    playText.Remap(clones);
    energyIcon.Remap(clones);
}

void StartGameButton::OnLanguageChanged(std::string /*language*/) {
    Refresh();
}

}  // namespace game
