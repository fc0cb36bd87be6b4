/*
 * Keeps a shared, read-only config for the popup; a later InitData replaces it.
 */
#pragma once

#include <memory>

#include "ui/layers/layer_base.h"

namespace game {

class ChallengeConfigSO;

// The detail popup of one challenge.
class UIPopupChallengeDetail : public LayerBase {
public:
    UIPopupChallengeDetail() : LayerBase(LayerType::ChallengeDetailLayer) {}

    using LayerBase::InitData;
    // Stores the config only; the base InitData is not called from here.
    void InitData(std::shared_ptr<const ChallengeConfigSO> config) { config_ = std::move(config); }
    const std::shared_ptr<const ChallengeConfigSO>& config() const { return config_; }

private:
    // Null until InitData hands one over.
    std::shared_ptr<const ChallengeConfigSO> config_;
};

}  // namespace game
