#include "config/stage_database.h"

#include <algorithm>

namespace game {

std::vector<const StageConfigSO*> StageDatabaseSO::GetStagesSortedById() const {
    std::vector<const StageConfigSO*> sorted;
    for (const auto& stage : Stages) {
        if (stage) sorted.push_back(stage.get());
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const StageConfigSO* a, const StageConfigSO* b) { return a->StageID < b->StageID; });
    return sorted;
}

}  // namespace game
