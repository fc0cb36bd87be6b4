#pragma once

#include "ui/layers/layer_base.h"

namespace game {

// The popup shown with the support packs before a run is lost; it has no behaviour of its own.
class UIPopupPreLose : public LayerBase {
public:
    UIPopupPreLose() : LayerBase(LayerType::PopupPreLose) {}
};

}  // namespace game
