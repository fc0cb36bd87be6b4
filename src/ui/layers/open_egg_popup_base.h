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

// The egg-opening popup.
class UIPopupOpenEggPet : public LayerBase {
public:
    UIPopupOpenEggPet() : LayerBase(LayerType::PopupOpenEggPet) {}

    // closedCallback gets whether the rolls were taken.
    void SetData(PetRollResults rolls, engine::Delegate<bool> closedCallback) {
        rolls_ = std::move(rolls);
        closedCallback_ = std::move(closedCallback);
    }
    const PetRollResults& rolls() const { return rolls_; }
    const engine::Delegate<bool>& closedCallback() const { return closedCallback_; }

private:
    PetRollResults rolls_;
    engine::Delegate<bool> closedCallback_;
};

}  // namespace game
