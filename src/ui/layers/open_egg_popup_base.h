#pragma once

#include <memory>
#include <vector>

#include "engine/delegate.h"
#include "ui/layers/layer_base.h"

namespace game {

// The pets feature defines it.
struct PetRollResult;

// The egg rolls to present; the list is shared and never changed once handed over. May be null.
using PetRollResults = std::shared_ptr<const std::vector<PetRollResult>>;

// The egg-opening popup's layer as the layer manager fills it; its behaviour is the screen's class linked
// for the layer type.
class OpenEggPopupBase : public LayerBase {
public:
    OpenEggPopupBase() : LayerBase(LayerType::PopupOpenEggPet) {}

    // closedCallback gets whether the rolls were taken.
    void SetData(PetRollResults rolls, engine::Delegate<bool> closedCallback) {
        rolls_ = std::move(rolls);
        closedCallback_ = std::move(closedCallback);
    }
    const PetRollResults& rolls() const { return rolls_; }
    const engine::Delegate<bool>& closedCallback() const { return closedCallback_; }

protected:
    // The callback once, then the callback and the rolls forgotten.
    void TakeClosedCallback(engine::Delegate<bool>& callback) {
        callback = std::move(closedCallback_);
        closedCallback_ = {};
        rolls_.reset();
    }

private:
    PetRollResults rolls_;
    engine::Delegate<bool> closedCallback_;
};

}  // namespace game
