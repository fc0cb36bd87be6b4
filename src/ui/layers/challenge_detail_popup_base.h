#pragma once

#include <memory>

#include "ui/layers/layer_base.h"

namespace game {

class ChallengeConfigSO;

// What the layer manager knows of the detail popup of one challenge: it is initialised with the
// challenge's configuration each time it is shown. The popup itself stands above this floor.
class ChallengeDetailPopupBase : public LayerBase {
public:
    ChallengeDetailPopupBase() : LayerBase(LayerType::ChallengeDetailLayer) {}

    using LayerBase::InitData;
    virtual void InitData(std::shared_ptr<const ChallengeConfigSO> config) { config_ = std::move(config); }
    const std::shared_ptr<const ChallengeConfigSO>& config() const { return config_; }

private:
    std::shared_ptr<const ChallengeConfigSO> config_;
};

}  // namespace game
