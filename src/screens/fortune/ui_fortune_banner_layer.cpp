/*
 * Presents one fortune, records that it did so, and leads on to the main screen or closes.
 * InitData fills the picture and name, ShowLayerAsync does the recording, and buttons and game
 * events end in calls to LayerManager. The subclass's Type() selects the fortune throughout. Event
 * subscriptions follow enabling and disabling, while button listeners last from Awake to
 * OnDestroy.
 */
#include "screens/fortune/ui_fortune_banner_layer.h"

#include <memory>

#include "core/fortune_type_name.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "events/fortune/fortune_banner_day.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// Shared by OnEnable and OnDisable, so that the delegate removed binds the same method and object
// as the one added.
engine::Delegate<FortuneType> EndedHandler(UIFortuneBannerLayer* banner) {
    return engine::Delegate<FortuneType>::Bind<&UIFortuneBannerLayer::HandleFortuneEnded>(banner);
}

engine::Delegate<FortuneType> ChangedHandler(UIFortuneBannerLayer* banner) {
    return engine::Delegate<FortuneType>::Bind<&UIFortuneBannerLayer::HandleFortuneChanged>(banner);
}

}  // namespace

std::string UIFortuneBannerLayer::LastShownDayKey() const {
    return FortuneBannerDay::LastShownDayKey(Type());
}

std::string UIFortuneBannerLayer::LocalDay() {
    return FortuneBannerDay::LocalDay();
}

bool UIFortuneBannerLayer::CanShowToday(FortuneType type) {
    return FortuneBannerDay::CanShowToday(type);
}

void UIFortuneBannerLayer::InitData() {
    LayerBase::InitData();
    const std::shared_ptr<FortuneService> service = FortuneRuntime::Service;
    const FortuneSO* data = service ? service->GetData(Type()) : nullptr;
    // Without a service or data the title and picture keep whatever they showed before.
    if (data == nullptr) return;
    const std::string* name = data->DisplayName();
    if (titleText) titleText->SetText(TextUtility::GetI2(name != nullptr ? *name : std::string()));
    if (bannerImage) bannerImage->SetSprite(!data->Banner.empty() ? data->Banner : data->MenuIcon);
}

void UIFortuneBannerLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    FortuneBannerDay::MarkShownToday(Type());
    // The day is recorded even without a service, but the opened mark lives in the service.
    // MMFortuneButton::Open reads that mark to choose between banner and main screen.
    if (const std::shared_ptr<FortuneService> service = FortuneRuntime::Service)
        service->MarkBannerOpened(Type());
    engine::Log::Info("fortune: banner {}", FortuneTypeName(Type()));
}

void UIFortuneBannerLayer::HandleFortuneEnded(FortuneType type) {
    if (type == Type()) CloseIfShown();
}

// The test is the reverse of the one for an ended fortune: on a pet banner, a change to Equipment
// closes it, while a change to Pet leaves it open.
void UIFortuneBannerLayer::HandleFortuneChanged(FortuneType type) {
    if (type != Type()) CloseIfShown();
}

void UIFortuneBannerLayer::CloseIfShown() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // An event can arrive while another group lies on top, so this closes by fortune type and not
    // simply the last group, as Close does.
    if (IsActive() && layers) layers->CloseFortuneGroups(Type(), {});
}

void UIFortuneBannerLayer::Close() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIFortuneBannerLayer::OpenPopup() {
    // Closing has to come first: Close removes the last layer group, which after ShowFortuneLayer
    // could be the screen just opened.
    Close();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->ShowFortuneLayer(Type(), false);
}

void UIFortuneBannerLayer::Awake() {
    if (closeButton)
        closeButton->onClick().AddListener(engine::Action::Bind<&UIFortuneBannerLayer::Close>(this));
    if (openButton)
        openButton->onClick().AddListener(engine::Action::Bind<&UIFortuneBannerLayer::OpenPopup>(this));
}

void UIFortuneBannerLayer::OnEnable() {
    GameEventBus::OnFortuneEnded += EndedHandler(this);
    GameEventBus::OnFortuneChanged += ChangedHandler(this);
}

void UIFortuneBannerLayer::OnDisable() {
    GameEventBus::OnFortuneEnded -= EndedHandler(this);
    GameEventBus::OnFortuneChanged -= ChangedHandler(this);
}

void UIFortuneBannerLayer::OnDestroy() {
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneBannerLayer::Close>(this));
    if (openButton)
        openButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneBannerLayer::OpenPopup>(this));
}

void UIFortuneBannerLayer::OnCloned(const engine::CloneMap& clones) {
    // Each link is remapped so that the clone uses its own objects; a new link field needs a line
    // here as well as in Describe.
    LayerBase::OnCloned(clones);
    bannerImage.Remap(clones);
    titleText.Remap(clones);
    closeButton.Remap(clones);
    openButton.Remap(clones);
}

}  // namespace game
