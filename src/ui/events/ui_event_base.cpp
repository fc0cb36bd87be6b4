/*
 * Plays a check, at once or some frames after the main menu initialises, and later hands control
 * on through EndEvent. Both delayed steps hold a Ref to the component and test it after the wait,
 * because it may be destroyed meanwhile.
 */
#include "ui/events/ui_event_base.h"

#include <algorithm>

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/tasks/frame_waits.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {

namespace {
constexpr int kFramesAfterMainMenuInit = 5;

bool IsMainMenuShowing() {
    engine::Ref<LayerManager> layers = LayerManager::Instance();
    return layers && layers->GetShowingLayerTypes().contains(LayerType::MainMenuLayer);
}
}  // namespace

void UIEventBase::PlayWithCheckMainMenu() {
    if (!IsPlayRequireMainMenu || IsMainMenuShowing()) {
        Play();
    } else {
        MainMenuLayerEvents::OnLayerInit.Register(
            engine::Delegate<>::Bind<&UIEventBase::OnMainMenuInit>(this));
    }
    // The flag keeps a check that plays again from registering a second time while it is still
    // watching.
    if (LayerHide != LayerType::None && !isWatchingLayers_) {
        GameEventBus::OnCloseLayerGroup.Register(
            engine::Delegate<ShowLayerGroupData>::Bind<&UIEventBase::OnHideLayer>(this));
        isWatchingLayers_ = true;
    }
}

void UIEventBase::OnMainMenuInit() {
    // Unregistered before the wait, so another menu initialisation during those 5 frames does not
    // play the check twice.
    MainMenuLayerEvents::OnLayerInit.UnRegister(engine::Delegate<>::Bind<&UIEventBase::OnMainMenuInit>(this));
    PlayAfterMainMenuInit().Forget();
}

engine::Task<void> UIEventBase::PlayAfterMainMenuInit() {
    const engine::Ref<UIEventBase> self(this);
    co_await engine::DelayFrame(kFramesAfterMainMenuInit);
    if (self) Play();
}

void UIEventBase::OnHideLayer(ShowLayerGroupData showLayer) {
    if (LayerHide == LayerType::None || !LayerManager::Instance()) return;
    const auto& closed = showLayer.LayerTypes;
    if (std::find(closed.begin(), closed.end(), LayerHide) != closed.end()) OnEndEvent();
}

void UIEventBase::OnEndEvent() {
    EndAfterAFrame().Forget();
}

engine::Task<void> UIEventBase::EndAfterAFrame() {
    const engine::Ref<UIEventBase> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    // Two ends may be pending in one frame, for example a layer close and a direct OnEndEvent. The
    // first takes EndEvent and the second finds it empty. Clearing it before the call also lets
    // next() set a new one without losing it.
    std::function<void()> next = std::move(EndEvent);
    EndEvent = nullptr;
    StopWatchingLayers();
    if (next) next();
}

void UIEventBase::StopWatchingLayers() {
    GameEventBus::OnCloseLayerGroup.UnRegister(
        engine::Delegate<ShowLayerGroupData>::Bind<&UIEventBase::OnHideLayer>(this));
    isWatchingLayers_ = false;
}

void UIEventBase::OnDestroy() {
    StopWatchingLayers();
    MainMenuLayerEvents::OnLayerInit.UnRegister(engine::Delegate<>::Bind<&UIEventBase::OnMainMenuInit>(this));
}

}  // namespace game
