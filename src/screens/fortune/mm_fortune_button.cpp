/*
 * Ties a menu button to the state of one fortune type. Game events and enabling all lead to
 * Refresh, which decides whether the button is visible and stores the outcome in shown_. Open
 * relies on shown_ and does not ask again whether the wheel is active, so a click does nothing
 * until a Refresh has found a running wheel.
 */
#include "screens/fortune/mm_fortune_button.h"

#include <memory>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

void MMFortuneButton::Awake() {
    if (button) button->onClick().AddListener(engine::Action::Bind<&MMFortuneButton::Open>(this));
    // These subscriptions last from Awake to OnDestroy, not just while enabled: Refresh
    // deactivates its own object, and a hidden button must still hear the event that brings it
    // back.
    GameEventBus::OnFortuneChanged +=
        engine::Delegate<FortuneType>::Bind<&MMFortuneButton::OnFortuneChanged>(this);
    GameEventBus::OnFortuneDataChanged += engine::Action::Bind<&MMFortuneButton::Refresh>(this);
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&MMFortuneButton::OnLanguageChanged>(this));
}

void MMFortuneButton::OnDestroy() {
    if (button) button->onClick().RemoveListener(engine::Action::Bind<&MMFortuneButton::Open>(this));
    GameEventBus::OnFortuneChanged -=
        engine::Delegate<FortuneType>::Bind<&MMFortuneButton::OnFortuneChanged>(this);
    GameEventBus::OnFortuneDataChanged -= engine::Action::Bind<&MMFortuneButton::Refresh>(this);
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&MMFortuneButton::OnLanguageChanged>(this));
}

void MMFortuneButton::OnEnable() {
    Refresh();
}

void MMFortuneButton::OnFortuneChanged(FortuneType) {
    Refresh();
}

void MMFortuneButton::OnLanguageChanged(std::string) {
    Refresh();
}

void MMFortuneButton::Refresh() {
    FortuneType shown = FortuneType::None;
    // TryInitialize comes first in the condition so that Service is read only after the runtime
    // had its chance to set it up.
    if (FortuneRuntime::TryInitialize() && FortuneRuntime::Service &&
        FortuneRuntime::Service->IsActive(fortuneType))
        shown = fortuneType;
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    const FortuneSO* data = shown != FortuneType::None && service ? service->GetData(shown) : nullptr;
    // An active wheel without data counts as hidden too, so Open cannot lead to it.
    shown_ = data != nullptr ? shown : FortuneType::None;
    // Activating the object can run OnEnable and with it Refresh again; the comparison skips
    // SetActive once the state already matches.
    if (gameObject()->activeSelf() != (data != nullptr)) gameObject()->SetActive(data != nullptr);
    if (data == nullptr) return;
    const std::string* name = data->DisplayName();
    if (titleText) titleText->SetText(TextUtility::GetI2(name != nullptr ? *name : std::string()));
    if (iconImage) iconImage->SetSprite(data->MenuIcon);
}

void MMFortuneButton::Open() {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (shown_ == FortuneType::None || !layers) return;
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    if (service && service->HasOpenedBanner(shown_)) {
        layers->ShowFortuneLayer(shown_, false);
    } else {
        layers->ShowFortuneBannerLayer(shown_);
    }
}

}  // namespace game
