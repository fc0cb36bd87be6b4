#pragma once

#include "core/iap_category.h"
#include "engine/scene/behaviour.h"

namespace game {

// One support pack's offer view; a completed purchase of it ends the pre-lose offer it was shown in.
// Main thread only.
class SupportPackBase : public engine::Behaviour {
public:
    IAPCategory packCategory = IAPCategory::HelperPack;

    // After the pack's purchase: over the pre-lose popup, raises GameEventBus::ActiveHelperItem and closes
    // that group; then refreshes the pack's visibility.
    void ActionRewardIAPComplete();

protected:
    // Shown while the store offers the pack.
    virtual void RefreshVisibility();
};

}  // namespace game
