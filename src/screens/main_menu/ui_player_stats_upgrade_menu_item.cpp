/*
 * Paints one upgrade card from the state the upgrade service builds and turns a button press into
 * a purchase with animated feedback. Setup must come first, since RefreshUI does nothing until
 * then. The three animations are coroutines that write values relative to a saved rest pose; each
 * has a version counter, and a loop holding an older number quits at its next frame. Bounce and
 * pulse both write scale, so they stop each other when they share a transform, while the shake
 * writes rotation and can overlap either.
 */
#include "screens/main_menu/ui_player_stats_upgrade_menu_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "progression/player_stats_upgrade_service.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Registering and unregistering both build the handler here, so the two always name the same
// method and card.
ActionSealed<std::string>::Handler UpgradeCardLanguageHandler(UIPlayerStatsUpgradeMenuItem* card) {
    return ActionSealed<std::string>::Handler::Bind<&UIPlayerStatsUpgradeMenuItem::OnLanguageChanged>(card);
}

void SetUpgradeCardSprite(const engine::ObjectLink<engine::Image>& image, const std::string& sprite) {
    // An empty sprite name keeps the picture the image already has.
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

}  // namespace

void UIPlayerStatsUpgradeMenuItem::Setup(MainMenuUpgradeType type, std::function<void()> onPurchased) {
    type_ = type;
    onPurchased_ = std::move(onPurchased);
    // Must be set before the refresh below, which returns at once without it.
    setUp_ = true;
    RefreshUI();
}

void UIPlayerStatsUpgradeMenuItem::CaptureAuthoredCostColor() {
    // Without a cost text the flag stays false, so a later call can still capture. Once taken, the
    // colour is never read again, because by then the text may be red.
    if (costColorCaptured_ || !costText) return;
    costColorCaptured_ = true;
    costColor_ = costText->color();
}

void UIPlayerStatsUpgradeMenuItem::RefreshUI() {
    if (!setUp_) return;
    CaptureAuthoredCostColor();
    PlayerStatsUpgradeItemState state;
    // On failure the card keeps showing its previous content, and lastLevel_ does not move.
    if (!PlayerStatsUpgradeService::TryGetItemState(type_, state)) return;
    if (levelText) levelText->SetText(TextUtility::GetI2Format("ui_mm_upgrade_level", state.Level));
    if (levelProgressText)
        levelProgressText->SetText(fmt::format("{}/{}", state.RankProgress, state.PurchasesPerRank));
    if (levelProgressSlider) {
        levelProgressSlider->SetMaxValue(static_cast<float>(state.PurchasesPerRank));
        // A negative lastLevel_ means nothing has been shown yet, so the bar jumps straight to its
        // value. Later it animates only when the level differs: going from level 3 to 4 glides,
        // while a refresh at level 4 caused by a gold change does not touch the bar's value.
        if (lastLevel_ < 0) {
            levelProgressSlider->SetValue(static_cast<float>(state.RankProgress),
                                          static_cast<float>(state.PurchasesPerRank));
        } else if (lastLevel_ != state.Level) {
            levelProgressSlider->SetValueSmooth(static_cast<float>(state.RankProgress),
                                                levelProgressSmoothDuration);
        }
    }
    lastLevel_ = state.Level;
    if (statNameText) statNameText->SetText(TextUtility::GetI2(state.NameKey));
    // Stays null for a value outside the cases, which leaves the current icon in place.
    const std::string* icon = nullptr;
    switch (state.Icon) {
        case PlayerStatsUpgradeIcon::MaxHp:
            icon = &maxHpIcon;
            break;
        case PlayerStatsUpgradeIcon::Income:
            icon = &incomeIcon;
            break;
        case PlayerStatsUpgradeIcon::PowerUp:
            icon = &powerUpIcon;
            break;
        case PlayerStatsUpgradeIcon::AttackTarget:
            icon = &attackTargetIcon;
            break;
    }
    if (icon != nullptr) SetUpgradeCardSprite(iconImage, *icon);
    if (statValueText) statValueText->SetText(state.CurrentValueText);
    if (nextStatValueText) nextStatValueText->SetText(state.NextValueText);
    const bool affordable = state.CanAfford;
    if (costText) {
        costText->SetText("<sprite name=coin> " +
                          PlayerStatsUpgradeService::FormatValue(static_cast<float>(state.Cost)));
        // The colour is written on both branches, so a card that turned red gets its authored
        // colour back once the gold suffices.
        costText->SetColor(affordable ? costColor_ : kCannotAffordColor);
    }
    SetUpgradeCardSprite(bgImage, affordable ? bgCanAffordSprite : bgCannotAffordSprite);
    SetUpgradeCardSprite(bgCostUpgrade, affordable ? bgCostCanAffordSprite : bgCostCannotAffordSprite);
}

void UIPlayerStatsUpgradeMenuItem::OnUpgradeButtonClicked() {
    const PlayerStatsUpgradePurchaseResult result = PlayerStatsUpgradeService::TryPurchase(type_);
    switch (result.Status) {
        case PlayerStatsUpgradePurchaseStatus::Success:
            // The card repaints before the callback runs. The callback may refresh this card
            // again, but lastLevel_ already equals the new level, so the bar's glide is not
            // restarted.
            RefreshUI();
            if (result.IsBreakthrough) {
                PlayBreakthroughPulse();
                // When the bounce would drive the card's own transform it is skipped, because
                // PlayBounce would stop the pulse just started.
                if (BounceTarget() != transform()) PlayBounce();
            } else {
                PlayBounce();
            }
            if (onPurchased_) onPurchased_();
            break;
        case PlayerStatsUpgradePurchaseStatus::InsufficientGold:
            // The popup needs a live layer manager; the shake below plays either way.
            if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
                layers->ShowPopupFeedbackLayer(TextUtility::GetI2("ui_not_enough_gold"), "");
            PlayShake();
            break;
        case PlayerStatsUpgradePurchaseStatus::Unavailable:
        case PlayerStatsUpgradePurchaseStatus::Failed:
            break;
    }
}

// Null when no target is linked, and PlayBounce then does nothing; the shake instead falls back to
// the card itself.
engine::Transform* UIPlayerStatsUpgradeMenuItem::BounceTarget() const {
    return upgradeBounceTarget.Get();
}

engine::Transform* UIPlayerStatsUpgradeMenuItem::ShakeTarget() const {
    return insufficientResourceShakeTarget ? insufficientResourceShakeTarget.Get() : transform();
}

// Raising the version ends a running loop, and the saved scale undoes whatever its last frame
// wrote. With no bounce in progress only the counter changes.
void UIPlayerStatsUpgradeMenuItem::StopBounce() {
    ++bounceVersion_;
    if (bounced_) bounced_->SetLocalScale(bounceScale_);
    bounced_ = nullptr;
}

// The pulse always drives the card's own transform, so a flag is enough to tell whether there is a
// scale to restore.
void UIPlayerStatsUpgradeMenuItem::StopPulse() {
    ++pulseVersion_;
    if (pulsing_) transform()->SetLocalScale(pulseScale_);
    pulsing_ = false;
}

void UIPlayerStatsUpgradeMenuItem::StopShake() {
    ++shakeVersion_;
    if (shaken_) shaken_->SetLocalRotation(shakeRotation_);
    shaken_ = nullptr;
}

void UIPlayerStatsUpgradeMenuItem::PlayBounce() {
    engine::Transform* target = BounceTarget();
    if (target == nullptr) return;
    // Stopping comes before the scale is read: a restart in mid-bounce would otherwise save, say,
    // 1.18 times the size as the rest scale, and the card would grow with repeated presses.
    StopBounce();
    if (target == transform()) StopPulse();
    bounced_ = target;
    bounceScale_ = target->localScale();
    // From version 0, the stop makes it 1 and this makes it 2, which the new loop carries; the
    // next press moves on to 4 and the loop holding 2 quits.
    BounceAsync(target, bounceScale_, ++bounceVersion_).Forget();
}

void UIPlayerStatsUpgradeMenuItem::PlayBreakthroughPulse() {
    StopPulse();
    // A bounce on the same transform is undone first, so that the pulse saves the rest scale.
    if (BounceTarget() == transform()) StopBounce();
    pulsing_ = true;
    pulseScale_ = transform()->localScale();
    PulseAsync(pulseScale_, ++pulseVersion_).Forget();
}

void UIPlayerStatsUpgradeMenuItem::PlayShake() {
    // Restores the rest rotation before it is saved again below.
    StopShake();
    engine::Transform* target = ShakeTarget();
    shaken_ = target;
    shakeRotation_ = target->localRotation();
    ShakeAsync(target, shakeRotation_, ++shakeVersion_).Forget();
}

engine::Task<> UIPlayerStatsUpgradeMenuItem::BounceAsync(engine::Transform* target, engine::Vector3 scale,
                                                         int version) {
    const engine::Ref<UIPlayerStatsUpgradeMenuItem> self(this);
    const engine::Ref<engine::Transform> driven(target);
    // The floor keeps the division by duration valid for a zero or negative setting.
    const float duration = std::max(upgradeBounceDuration, 0.05f);
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // The card or target may be gone after the wait, so self is tested before the member
        // version is read.
        if (!self || !driven || bounceVersion_ != version) co_return;
        // Unscaled time keeps the feedback running when the game's time scale is zero.
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::min(elapsed / duration, 1.0f);
        driven->SetLocalScale(scale * upgradeBounceCurve.Evaluate(t));
        if (t >= 1.0f) break;
    }
    // Ends on the exact saved scale, even if the curve's last key is not 1.
    driven->SetLocalScale(scale);
    bounced_ = nullptr;
}

engine::Task<> UIPlayerStatsUpgradeMenuItem::PulseAsync(engine::Vector3 scale, int version) {
    const engine::Ref<UIPlayerStatsUpgradeMenuItem> self(this);
    const float duration = std::max(breakthroughFeedbackDuration, 0.05f);
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (!self || pulseVersion_ != version) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Half a sine wave: with a multiplier of 1.12 the scale is 1 at t = 0, 1.12 at t = 0.5 and
        // back to 1 at t = 1.
        transform()->SetLocalScale(
            scale * (1.0f + (breakthroughScaleMultiplier - 1.0f) * std::sin(std::numbers::pi_v<float> * t)));
        if (t >= 1.0f) break;
    }
    transform()->SetLocalScale(scale);
    pulsing_ = false;
}

engine::Task<> UIPlayerStatsUpgradeMenuItem::ShakeAsync(engine::Transform* target,
                                                        engine::Quaternion rotation, int version) {
    const engine::Ref<UIPlayerStatsUpgradeMenuItem> self(this);
    const engine::Ref<engine::Transform> driven(target);
    const float duration = std::max(insufficientResourceShakeDuration, 0.01f);
    const int count = std::clamp(insufficientResourceShakeCount, 2, 3);
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (!self || !driven || shakeVersion_ != version) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        const float progress = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // u counts swings, one full sine cycle per unit. With 3 swings and an amplitude of 2, fade
        // is 1, 2/3 and 1/3, giving peaks of 2, about 1.33 and 0.67. Fade steps at whole u, where
        // the sine is zero, so the angle does not jump; the min keeps the last step at u = 3.
        const float u = progress * static_cast<float>(count);
        const float fade =
            1.0f - std::min(std::floor(u), static_cast<float>(count - 1)) / static_cast<float>(count);
        const float angle =
            std::sin(2.0f * std::numbers::pi_v<float> * u) * insufficientResourceShakeAmplitude * fade;
        driven->SetLocalRotation(rotation * engine::VectorMath::AngleAxis(angle, {0.0f, 0.0f, 1.0f}));
        if (progress >= 1.0f) break;
    }
    driven->SetLocalRotation(rotation);
    shaken_ = nullptr;
}

void UIPlayerStatsUpgradeMenuItem::Awake() {
    CaptureAuthoredCostColor();
    if (upgradeButton)
        upgradeButton->onClick().AddListener(
            engine::Action::Bind<&UIPlayerStatsUpgradeMenuItem::OnUpgradeButtonClicked>(this));
}

void UIPlayerStatsUpgradeMenuItem::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(UpgradeCardLanguageHandler(this));
    // Texts may have gone stale while the card was disabled and not listening for language
    // changes.
    if (setUp_) RefreshUI();
}

void UIPlayerStatsUpgradeMenuItem::OnDisable() {
    GameEventBus::OnLanguageChanged.UnRegister(UpgradeCardLanguageHandler(this));
    // Puts rotation and scale back at rest, so a card disabled in mid-animation does not reappear
    // tilted or resized.
    StopShake();
    StopBounce();
    StopPulse();
}

void UIPlayerStatsUpgradeMenuItem::OnDestroy() {
    GameEventBus::OnLanguageChanged.UnRegister(UpgradeCardLanguageHandler(this));
    // The click listener is added once in Awake, so it is removed here and not on each disable.
    if (upgradeButton)
        upgradeButton->onClick().RemoveListener(
            engine::Action::Bind<&UIPlayerStatsUpgradeMenuItem::OnUpgradeButtonClicked>(this));
    StopShake();
    StopBounce();
}

void UIPlayerStatsUpgradeMenuItem::OnCloned(const engine::CloneMap& clones) {
    // The links are grouped by type because one braced list needs a single pointer type; a new
    // link has to be added here as well as in Describe.
    for (auto* link :
         {&levelText, &statNameText, &statValueText, &nextStatValueText, &costText, &levelProgressText})
        link->Remap(clones);
    for (auto* link : {&iconImage, &bgImage, &bgCostUpgrade}) link->Remap(clones);
    upgradeButton.Remap(clones);
    levelProgressSlider.Remap(clones);
    upgradeBounceTarget.Remap(clones);
    insufficientResourceShakeTarget.Remap(clones);
}

// The argument is not needed, since the refresh looks the texts up again.
void UIPlayerStatsUpgradeMenuItem::OnLanguageChanged(std::string /*language*/) {
    if (setUp_) RefreshUI();
}

}  // namespace game
