/*
 * Keeps an energy bar in step with the energy system and the save. Awake hooks the bar to
 * game-wide events, whose handlers rewrite the label, fill, countdown and visibility until
 * OnDestroy unhooks them. The label doubles as the memory of the last balance drawn:
 * UpdateHeartTxt reads it back before overwriting it, to see whether energy was spent. Visibility
 * is asked from the progression service in UpdateUnlock. The received-energy callback is one slot
 * shared by all bars, and a static pointer records which bar holds it.
 */
#include "screens/main_menu/ui_heart_layer.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/game_event_bus.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/scene/destroy.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"
#include "offers/energy/heart_system.h"
#include "progression/progression_bar_service.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// The number before the first "/" of the label, when it is one.
std::optional<int> ShownBalance(const std::string& label) {
    // Without a slash, find gives npos and substr keeps the whole label, so "7" reads as 7 just
    // like "7/5".
    const std::string_view number = std::string_view(label).substr(0, label.find('/'));
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole piece must be one integer that fits an int. "7/5" gives 7; an empty label or "7
    // /5" gives nothing, so placeholder text is not taken for a balance.
    if (error != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
    return value;
}

// Awake and OnDestroy both build the handler here, so the one removed is bound to the same method
// and bar as the one added.
ActionSealed<std::string>::Handler HeartLanguageHandler(UIHeartLayer* bar) {
    return ActionSealed<std::string>::Handler::Bind<&UIHeartLayer::OnLanguageChanged>(bar);
}

}  // namespace

void UIHeartLayer::Awake() {
    GameEventBus::OnNewLevel += engine::Action::Bind<&UIHeartLayer::UpdateUnlock>(this);
    // Remembers that the new-level subscription is live, because UpdateUnlock drops it early, once
    // energy is unlocked.
    newLevelSubscribed_ = true;
    HeartSystem::OnHeartCoolDownAction +=
        engine::Delegate<const std::string&>::Bind<&UIHeartLayer::OnHeartCoolDownAction>(this);
    GameEventBus::OnHeartDataChange += engine::Action::Bind<&UIHeartLayer::OnHeartDataChange>(this);
    // The energy system tells one listener: the bar made last.
    energyReceiver_ = this;
    // Assignment replaces the callback of an earlier bar. The reference is tested at call time, so
    // a bar that is gone is skipped.
    HeartSystem::OnEnergyReceivedAction = [bar = engine::Ref<UIHeartLayer>(this)](int amount) {
        if (bar) bar->OnEnergyReceived(amount);
    };
    GameEventBus::OnProgressionMilestoneUnlocked +=
        engine::Delegate<const ProgressionMilestoneConfig&, int>::Bind<&UIHeartLayer::OnMilestoneUnlocked>(
            this);
    GameEventBus::OnProgressionFeatureAccessChanged +=
        engine::Action::Bind<&UIHeartLayer::UpdateUnlock>(this);
    GameEventBus::OnLanguageChanged.Register(HeartLanguageHandler(this));
    if (addHeartButton)
        addHeartButton->onClick().AddListener(
            engine::Action::Bind<&UIHeartLayer::OnAddHeartButtonClicked>(this));
}

void UIHeartLayer::Start() {
    RefreshHeartUI();
}

void UIHeartLayer::OnDestroy() {
    // This also runs after UpdateUnlock has removed the same handler, so removing an absent one
    // has to be harmless.
    GameEventBus::OnNewLevel -= engine::Action::Bind<&UIHeartLayer::UpdateUnlock>(this);
    HeartSystem::OnHeartCoolDownAction -=
        engine::Delegate<const std::string&>::Bind<&UIHeartLayer::OnHeartCoolDownAction>(this);
    GameEventBus::OnHeartDataChange -= engine::Action::Bind<&UIHeartLayer::OnHeartDataChange>(this);
    // Only the holder empties the slot. If bar A wakes, then bar B, destroying A must leave B's
    // callback in place.
    if (energyReceiver_ == this) {
        energyReceiver_ = nullptr;
        HeartSystem::OnEnergyReceivedAction = {};
    }
    GameEventBus::OnProgressionMilestoneUnlocked -=
        engine::Delegate<const ProgressionMilestoneConfig&, int>::Bind<&UIHeartLayer::OnMilestoneUnlocked>(
            this);
    GameEventBus::OnProgressionFeatureAccessChanged -=
        engine::Action::Bind<&UIHeartLayer::UpdateUnlock>(this);
    GameEventBus::OnLanguageChanged.UnRegister(HeartLanguageHandler(this));
    if (addHeartButton)
        addHeartButton->onClick().RemoveListener(
            engine::Action::Bind<&UIHeartLayer::OnAddHeartButtonClicked>(this));
}

void UIHeartLayer::InitData() {
    LayerBase::InitData();
    RefreshHeartUI();
}

void UIHeartLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    RefreshHeartUI();
}

// The label and visibility are drawn first from what is known now. Without an energy system the
// method stops there and leaves the countdown alone.
void UIHeartLayer::RefreshHeartUI() {
    UpdateUnlock();
    UpdateHeartTxt();
    UpdateButton();
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    if (!hearts) return;
    if (cooldownGroup) cooldownGroup->SetActive(true);
    hearts->UpdateCoolDownHeart();
}

void UIHeartLayer::UpdateUnlock() {
    unlocked_ = ProgressionBarService::IsLayerUnlocked(LayerType::HeartLayer);
    // After the unlock new levels no longer matter, so the subscription goes, once. This can
    // happen while OnNewLevel is being raised. Milestone and feature-access events still lead
    // here, so the bar can also hide again.
    if (unlocked_ && newLevelSubscribed_) {
        GameEventBus::OnNewLevel -= engine::Action::Bind<&UIHeartLayer::UpdateUnlock>(this);
        newLevelSubscribed_ = false;
    }
    if (canvasPanel) canvasPanel->SetActive(unlocked_);
}

void UIHeartLayer::OnMilestoneUnlocked(const ProgressionMilestoneConfig& /*milestone*/, int /*index*/) {
    UpdateUnlock();
}

void UIHeartLayer::UpdateHeartTxt() {
    if (!DataManager::PlayerData || !currentHeartText) return;
    const int balance = DataManager::PlayerData->CurrentHeart;
    // Must be read before SetText below replaces it. With "7/5" shown and a balance of 6, the drop
    // plays; an equal or higher balance, or an unreadable label, stops it.
    const std::optional<int> shown = ShownBalance(currentHeartText->text());
    if (consumeHeartAnim) {
        if (shown && balance < *shown) {
            consumeHeartAnim->PlayAnim();
        } else {
            consumeHeartAnim->StopAnim();
        }
    }
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    // The save's own maximum stands in for the cap while there is no energy system.
    const int cap = hearts ? hearts->RecoveryCap() : DataManager::PlayerData->MaxHeart;
    currentHeartText->SetText(fmt::format("{}/{}", balance, cap));
    if (energySlider) energySlider->SetValue(static_cast<float>(balance), static_cast<float>(cap));
}

// Asks for the unlock state again, so the button is right even when this is called on its own.
void UIHeartLayer::UpdateButton() {
    UpdateUnlock();
    if (addHeartGO) addHeartGO->SetActive(unlocked_);
}

void UIHeartLayer::OnHeartCoolDownAction(const std::string& text) {
    if (!HeartSystem::Instance()) return;
    if (cooldownGroup) cooldownGroup->SetActive(true);
    if (cooldownText) cooldownText->SetText(text);
}

// A changed balance may have just filled the energy, so the full label is checked too. When it is
// not full, the countdown text stays until the next OnHeartCoolDownAction.
void UIHeartLayer::OnHeartDataChange() {
    UpdateHeartTxt();
    UpdateButton();
    ShowFullLabelWhenFull();
}

void UIHeartLayer::OnLanguageChanged(const std::string& /*language*/) {
    ShowFullLabelWhenFull();
}

void UIHeartLayer::ShowFullLabelWhenFull() {
    const engine::Ref<HeartSystem> hearts = HeartSystem::Instance();
    if (hearts && hearts->IsHeartFull() && cooldownText) cooldownText->SetText(TextUtility::GetI2("ui_full"));
}

void UIHeartLayer::OnAddHeartButtonClicked() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    if (!layers || layers->GetShowingLayerTypes().contains(LayerType::ShopLayer)) return;
    layers->ShowPopupBuyEnergyLayer();
}

// An amount below 1, a hidden balance or a label without a parent gives neither sound nor text.
void UIHeartLayer::OnEnergyReceived(int amount) {
    if (amount < 1 || !currentHeartText || !currentHeartText->gameObject()->activeInHierarchy()) return;
    engine::Transform* parent = currentHeartText->transform()->parent();
    if (parent == nullptr) return;
    SoundManager::PlayOnce(AudioClipName::sfx_button_click);
    engine::GameObject* feedback = engine::GameObject::Create(kReceivedFeedbackName);
    auto* rect = feedback->AddComponent<engine::RectTransform>();
    feedback->SetParent(parent->gameObject(), false);
    // Both anchors sit at the parent's centre, so positions are offsets from there: the text
    // starts at 55 and ends at 55 + 50 = 105.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 55});
    rect->SetSizeDelta({180, 60});
    auto* text = feedback->AddComponent<engine::Text>();
    text->SetText(fmt::format("+{}", amount));
    text->SetFont(currentHeartText->font());
    text->SetFontSize(currentHeartText->fontSize());
    text->SetAlignment(engine::TextAlignment::MiddleCenter);
    text->SetColor({0, 1, 0, 1});
    // The tween outlives this method, so it holds references it can test instead of raw pointers.
    const engine::Ref<engine::RectTransform> rising = rect;
    const engine::Ref<engine::Text> label = text;
    // Shared by the tween's getter and setter, which still need it after this method has returned.
    auto elapsed = std::make_shared<float>(0.0f);
    engine::Tweener::To([elapsed] { return *elapsed; },
                        [elapsed, rising, label](float seconds) {
                            *elapsed = seconds;
                            // The tweened value is in seconds and is turned into a 0 to 1 fraction
                            // here. At 0.4 of 0.8 s, t is 0.5: the text is at 80 and half
                            // transparent.
                            const float t = std::clamp(seconds / kReceivedFeedbackSeconds, 0.0f, 1.0f);
                            if (rising) rising->SetAnchoredPosition({0, 55 + kReceivedFeedbackRise * t});
                            if (label) label->SetColor({0, 1, 0, 1 - t});
                        },
                        kReceivedFeedbackSeconds, kReceivedFeedbackSeconds)
        .SetUpdate(true)
        .SetLink(feedback)
        .OnComplete([owner = engine::Ref<engine::GameObject>(feedback)] {
            if (owner) engine::Destroy(owner.Get());
        });
}

// Every link that Describe lists is remapped here; a new link needs its line in both places.
void UIHeartLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    currentHeartText.Remap(clones);
    energySlider.Remap(clones);
    cooldownText.Remap(clones);
    cooldownGroup.Remap(clones);
    addHeartButton.Remap(clones);
    addHeartGO.Remap(clones);
    canvasPanel.Remap(clones);
    consumeHeartAnim.Remap(clones);
}

}  // namespace game
