/*
 * Closes the top popup group on a back press, as a frame service registered from construction to
 * destruction.
 */
#include "app/back_key.h"

#include "engine/host.h"
#include "engine/input/input.h"
#include "ui/layers/layer_manager.h"

namespace app {

BackKey::BackKey(engine::Host& host) : host_(host) {
    host_.AddFrameService(this);
}

BackKey::~BackKey() {
    host_.RemoveFrameService(this);
}

void BackKey::OnTaskPhase(const engine::FrameTime& /*time*/) {
    if (!engine::Input::BackPressedThisFrame()) return;
    // Without a layer manager the press does nothing.
    const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
    if (layers && layers->HasPopupGroupOnTop()) layers->CloseLastLayerGroup();
}

}  // namespace app
