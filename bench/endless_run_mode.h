#pragma once

#include <memory>

#include "run/modes/run_mode_base.h"

namespace bench {

// A run that never ends by itself and asks nothing of content.
class EndlessRunMode : public game::RunModeBase {
public:
    EndlessRunMode() : RunModeBase(game::RunModeType::Campaign) {}
    std::shared_ptr<game::StageConfigSO> ResolveStage() override { return nullptr; }
    game::EnemyScaling GetEnemyScaling(int32_t) override { return game::EnemyScaling::None; }
};

}  // namespace bench
