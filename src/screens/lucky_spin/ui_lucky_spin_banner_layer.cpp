/*
 * Shows the current wheel's name and picture and leads on to the spin screen. TryShowToday is the
 * gate: it checks the stored day, the event runtime and the current wheel before it asks the layer
 * manager for the banner. The day is stored in ShowLayerAsync, not in the gate, so a banner that
 * was requested but has not been shown does not use up the day.
 */
#include "screens/lucky_spin/ui_lucky_spin_banner_layer.h"

#include <memory>

#include "core/text/text_utility.h"
#include "core/time/clock_rules.h"
#include "core/time/time_service.h"
#include "engine/platform/player_prefs.h"
#include "engine/text/culture.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

void UILuckySpinBannerLayer::Awake() {
    // Listeners stay attached from Awake to OnDestroy, not per enable; OnDestroy must name the
    // same methods on the same object to remove them.
    if (closeButton)
        closeButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinBannerLayer::Close>(this));
    if (openSpinButton)
        openSpinButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinBannerLayer::OpenSpin>(this));
}

void UILuckySpinBannerLayer::OnDestroy() {
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinBannerLayer::Close>(this));
    if (openSpinButton)
        openSpinButton->onClick().RemoveListener(
            engine::Action::Bind<&UILuckySpinBannerLayer::OpenSpin>(this));
}

void UILuckySpinBannerLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    bannerImage.Remap(clones);
    titleText.Remap(clones);
    closeButton.Remap(clones);
    openSpinButton.Remap(clones);
}

void UILuckySpinBannerLayer::InitData() {
    LayerBase::InitData();
    const std::shared_ptr<LuckySpinService> service = LuckySpinRuntime::Service();
    const LuckySpinWheelPtr wheel = service ? service->CurrentWheel() : nullptr;
    // Without a service or a current wheel, the title and picture stay as they were.
    if (!wheel) return;
    if (titleText) titleText->SetText(TextUtility::GetI2(wheel->DisplayName));
    if (bannerImage) bannerImage->SetSprite(wheel->Banner.empty() ? wheel->MenuIcon : wheel->Banner);
}

void UILuckySpinBannerLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    engine::PlayerPrefs::SetString(kLastShownLocalDayKey, LocalDay());
    engine::PlayerPrefs::Save();
}

void UILuckySpinBannerLayer::Close() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UILuckySpinBannerLayer::OpenSpin() {
    // The close acts on the last layer group, so it has to come before the spin screen is opened
    // and becomes the last one itself.
    Close();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->ShowLuckySpinLayer();
}

std::string UILuckySpinBannerLayer::LocalDay() {
    // The invariant culture keeps the digits and calendar the same under any device language, so
    // stored days stay comparable.
    return TimeService::LocalNow().Format("yyyy-MM-dd", engine::Culture::Invariant());
}

bool UILuckySpinBannerLayer::CanShowToday() {
    return ClockRules::IsDailyResetDue(engine::PlayerPrefs::GetString(kLastShownLocalDayKey), LocalDay());
}

bool UILuckySpinBannerLayer::TryShowToday() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // The day is checked before TryInitialize, so once the banner has been shown today this call
    // does not start the event runtime.
    if (!layers || !CanShowToday() || !LuckySpinRuntime::TryInitialize()) return false;
    const std::shared_ptr<LuckySpinService> service = LuckySpinRuntime::Service();
    if (!service || !service->IsAvailable() || !service->CurrentWheel()) return false;
    layers->ShowLuckySpinBannerLayer();
    return true;
}

}  // namespace game
