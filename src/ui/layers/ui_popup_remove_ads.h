#pragma once

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The offer to remove adverts; continuing with adverts runs the continuation it was given.
class UIPopupRemoveAds : public LayerBase {
public:
    UIPopupRemoveAds() : LayerBase(LayerType::PopupRemoveAds) {}

    engine::Action onContinueWithAds;
};

}  // namespace game
