#pragma once

#include <memory>
#include <vector>

#include "config/stage_config.h"

namespace game {

// The campaign's stage database.
class StageDatabaseSO {
public:
    std::vector<std::shared_ptr<StageConfigSO>> Stages;

    // The present stages ascending by StageID; stages sharing an id keep their list order.
    std::vector<const StageConfigSO*> GetStagesSortedById() const;
};

}  // namespace game
