// The main menu's first-loss upgrade hint and its power-up focus.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "progression/main_menu_upgrade_manager.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// Adding and removing go through the same binding, so a removal finds what was added.
engine::Action FirstLossPurchaseHandler(UIMainMenuLayer* menu) {
    return engine::Action::Bind<&UIMainMenuLayer::OnFirstLossHintUpgradePurchased>(menu);
}

// A press began this frame outside the rectangle.
bool PressedOutside(const engine::RectTransform& target) {
    // One outside press is enough: with two fingers down in the same frame, one on the card and
    // one beside it, the result is true.
    for (const engine::Press& press : engine::Input::PressesBeganThisFrame())
        if (!target.ContainsScreenPoint(press.position)) return true;
    return false;
}

}  // namespace

bool UIMainMenuLayer::IsOnStage1() {
    return DataManager::PlayerData && DataManager::PlayerData->LevelDisplay < 2;
}

void UIMainMenuLayer::ShowFirstLossUpgradeHint() {
    if (!firstLossUpgradeHand || !upgradeController) return;
    bool isPowerUp = false;
    engine::RectTransform* target = upgradeController->GetFirstLossHintTarget(isPowerUp);
    ShowUpgradeHint(target, isPowerUp);
}

void UIMainMenuLayer::TryShowPendingPowerUpHint() {
    if (!firstLossUpgradeHand || !upgradeController || IsHintShown() || !DataManager::PlayerData) return;
    const PlayerData& save = *DataManager::PlayerData;
    // Missing upgrade data counts as not upgraded yet, so the hint may still show; a power-up
    // level of 2 rules it out.
    if (!save.IsLoseFirst || (save.MainMenuUpgradeData && save.MainMenuUpgradeData->PowerUpLevel > 1)) return;
    bool isPowerUp = false;
    engine::RectTransform* target = upgradeController->GetFirstLossHintTarget(isPowerUp);
    // The controller may offer the max-health card instead; that one is not shown again on later
    // returns.
    if (isPowerUp) ShowUpgradeHint(target, true);
}

void UIMainMenuLayer::ShowUpgradeHint(engine::RectTransform* target, bool isPowerUp) {
    if (target == nullptr || !IsOnStage1() || !firstLossUpgradeHand) return;
    hintTarget_ = target;
    isPowerUpHint_ = isPowerUp;
    firstLossUpgradeHand->SetActive(true);
    firstLossUpgradeHand->transform()->SetPosition(target->transform()->position());
    // Presses of this same frame are ignored by UpdateFirstLossHint, so the touch that brought the
    // hint up cannot dismiss it.
    hintShownFrame_ = engine::Time::frameCount();
    // Removing first keeps a single subscription when the hint is shown twice in a row.
    MainMenuUpgradeManager::OnUpgradeChanged -= FirstLossPurchaseHandler(this);
    MainMenuUpgradeManager::OnUpgradeChanged += FirstLossPurchaseHandler(this);
}

void UIMainMenuLayer::HideFirstLossUpgradeHint() {
    MainMenuUpgradeManager::OnUpgradeChanged -= FirstLossPurchaseHandler(this);
    // Must come before hintTarget_ is cleared, since the unlock restores that card's scale.
    UnlockPowerUpFocus();
    hintTarget_ = nullptr;
    isPowerUpHint_ = false;
    if (firstLossUpgradeHand) firstLossUpgradeHand->SetActive(false);
}

void UIMainMenuLayer::UpdateFirstLossHint() {
    // The hand is placed anew each frame so that it follows a card that moves.
    if (hintTarget_) firstLossUpgradeHand->transform()->SetPosition(hintTarget_->transform()->position());
    if (!isPowerUpHint_) {
        if (engine::Time::frameCount() > hintShownFrame_ && hintTarget_ && PressedOutside(*hintTarget_))
            HideFirstLossUpgradeHint();
        return;
    }
    // If the card is gone or hidden, the hold must end, or the overlay would block the screen with
    // nothing to press.
    if (!hintTarget_ || !hintTarget_->gameObject()->activeInHierarchy()) {
        HideFirstLossUpgradeHint();
        return;
    }
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // The screen is held only while the main menu belongs to the last group shown. With another
    // group on top the focus is released but the hint stays, so the lock returns with the menu. No
    // layer manager counts as the menu being on top.
    if (!layers || layers->GetLastGroupShowingLayerTypes().contains(LayerType::MainMenuLayer)) {
        if (focusLocked_) {
            ApplyPowerUpFocusSorting();
        } else {
            LockOnPowerUpCard();
        }
    } else {
        UnlockPowerUpFocus();
    }
}

engine::Image* UIMainMenuLayer::CreatePowerUpFocusOverlay(engine::Transform* parent) {
    engine::GameObject* object =
        engine::GameObject::Create("FirstLossPowerUpFocusOverlay", gameObject()->scene());
    // Kept inactive while it is put together; LockOnPowerUpCard switches it on.
    object->SetActive(false);
    object->transform()->SetParent(parent, false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchors in opposite corners with no extra size stretch the overlay over its whole parent.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* image = object->AddComponent<engine::Image>();
    image->SetRaycastTarget(true);
    auto* button = object->AddComponent<engine::Button>();
    button->onClick().AddListener(engine::Action::Bind<&UIMainMenuLayer::OnPowerUpFocusOverlayClicked>(this));
    return image;
}

engine::Canvas* UIMainMenuLayer::SetOverrideSorting(engine::GameObject& object,
                                                    const engine::Canvas& /*reference*/, int order) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    // A canvas added here stays on the object; the unlock only turns its sorting override off.
    if (canvas == nullptr) canvas = object.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return canvas;
}

void UIMainMenuLayer::LockOnPowerUpCard() {
    engine::Canvas* own =
        canvas() != nullptr ? canvas() : gameObject()->GetComponentInParent<engine::Canvas>();
    if (own == nullptr || !hintTarget_) return;
    focusCanvas_ = own;
    const engine::Canvas* root = own->rootCanvas();
    engine::Transform* rootTransform = root != nullptr ? root->transform() : own->transform();
    layerCanvases_.clear();
    for (LayerBase* layer : rootTransform->gameObject()->GetComponentsInChildren<LayerBase>(false))
        if (engine::Canvas* layerCanvas = layer->canvas()) layerCanvases_.emplace_back(layerCanvas);
    if (!focusOverlay_) focusOverlay_ = CreatePowerUpFocusOverlay(rootTransform);
    // Fully transparent at first: it catches touches unseen until one lands on it and dims the
    // screen. A new lock also clears an earlier dim.
    focusOverlay_->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    focusOverlay_->transform()->SetAsLastSibling();
    focusOverlay_->gameObject()->SetActive(true);
    // No computed order can equal this value, so the call below applies the sorting even when the
    // orders match those of the last lock.
    appliedFocusOrder_ = std::numeric_limits<int>::min();
    ApplyPowerUpFocusSorting();
    auto* handGroup = firstLossUpgradeHand->GetComponent<engine::CanvasGroup>();
    if (handGroup == nullptr) handGroup = firstLossUpgradeHand->AddComponent<engine::CanvasGroup>();
    // The hand is drawn above the card and must let touches through to it.
    handGroup->SetBlocksRaycasts(false);
    // Taken before a pulse can start, as the size that pulses grow from and the unlock restores.
    cardScale_ = hintTarget_->transform()->localScale();
    focusLocked_ = true;
}

void UIMainMenuLayer::ApplyPowerUpFocusSorting() {
    if (!focusCanvas_ || !focusOverlay_ || !hintTarget_) return;
    int base = focusCanvas_->sortingOrder();
    for (const engine::Ref<engine::Canvas>& layerCanvas : layerCanvases_)
        if (layerCanvas && layerCanvas->isActiveAndEnabled())
            base = std::max(base, layerCanvas->sortingOrder());
    // Leaves room for three orders above the base. With a highest layer order of 40, the overlay
    // gets 41, the card 42 and the hand 43; at the limit the hand gets 32767.
    base = std::min(base, kFocusHighestBaseOrder);
    if (base + 1 == appliedFocusOrder_) return;
    appliedFocusOrder_ = base + 1;
    SetOverrideSorting(*focusOverlay_->gameObject(), *focusCanvas_, base + 1);
    cardCanvas_ = SetOverrideSorting(*hintTarget_->gameObject(), *focusCanvas_, base + 2);
    handCanvas_ = SetOverrideSorting(*firstLossUpgradeHand.Get(), *focusCanvas_, base + 3);
}

void UIMainMenuLayer::UnlockPowerUpFocus() {
    // Without a lock, cardScale_ may belong to an earlier card and must not be written.
    if (!focusLocked_) return;
    focusLocked_ = false;
    // Ends a running pulse, which would otherwise resize the card again on the next frame.
    ++pulseVersion_;
    if (hintTarget_) hintTarget_->transform()->SetLocalScale(cardScale_);
    if (focusOverlay_) focusOverlay_->gameObject()->SetActive(false);
    if (cardCanvas_) cardCanvas_->SetOverrideSorting(false);
    if (handCanvas_) handCanvas_->SetOverrideSorting(false);
    cardCanvas_ = nullptr;
    handCanvas_ = nullptr;
}

void UIMainMenuLayer::OnPowerUpFocusOverlayClicked() {
    if (!focusLocked_) return;
    if (focusOverlay_) focusOverlay_->SetColor({0.0f, 0.0f, 0.0f, kFocusDimAlpha});
    // The new version stops the previous pulse, so quick taps restart the effect instead of two
    // pulses writing the scale by turns.
    PulsePowerUpFocusCardAsync(++pulseVersion_).Forget();
}

engine::Task<> UIMainMenuLayer::PulsePowerUpFocusCardAsync(int version) {
    const engine::Ref<UIMainMenuLayer> self(this);
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // The menu can be destroyed during the wait, so self is tested before any member is read.
        if (!self || pulseVersion_ != version || !hintTarget_) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::clamp(elapsed / kFocusPulseSeconds, 0.0f, 1.0f);
        // Half a sine wave: at 0.175 of 0.35 s, t is 0.5 and the card is 1.15 times its size, then
        // it shrinks back. Working from cardScale_ keeps repeated pulses from adding up.
        hintTarget_->transform()->SetLocalScale(
            cardScale_ * (1.0f + kFocusPulseGrowth * std::sin(std::numbers::pi_v<float> * t)));
        if (elapsed >= kFocusPulseSeconds) break;
    }
    // The sine of a rounded pi is not exactly zero, so the exact size is written at the end.
    hintTarget_->transform()->SetLocalScale(cardScale_);
}

void UIMainMenuLayer::OnFirstLossHintUpgradePurchased() {
    // Done while hintTarget_ is still the power-up card, so the saved scale goes back to the right
    // one.
    UnlockPowerUpFocus();
    engine::RectTransform* maxHp =
        upgradeController ? upgradeController->GetAffordableMaxHpTarget() : nullptr;
    // The hand moves over at the next update, and an outside press can now dismiss it. The
    // subscription stays, so another purchase while the hint shows hides it.
    if (isPowerUpHint_ && maxHp != nullptr) {
        hintTarget_ = maxHp;
        isPowerUpHint_ = false;
        return;
    }
    HideFirstLossUpgradeHint();
}

}  // namespace game
