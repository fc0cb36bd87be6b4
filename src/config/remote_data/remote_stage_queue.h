#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "config/remote_data/remote_versions_json.h"

namespace game {

// One stage file still to download.
struct PendingStage {
    RemoteFileInfo Info;
    int32_t StageId = 0;
};

// Index of the stage to download next (pending must not be empty): names asked for first, then the current
// stage and those above it upwards, then the earlier ones from the nearest downwards; ties keep list order.
size_t PickStageIndex(const std::vector<PendingStage>& pending, int32_t currentStage,
                      const std::set<std::string, std::less<>>& priorityNames);

}  // namespace game
