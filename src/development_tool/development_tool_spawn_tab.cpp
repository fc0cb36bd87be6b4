// The Spawn tab of the development tool: the stage spawn debug tracker's waves and entries of the running
// stage, as read-only rows kept current while the tab shows.
#include <utility>
#include <vector>

#include "development_tool/development_tool_controller.h"
#include "development_tool/stage_spawn_debug_rows.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace game {

void DevelopmentToolController::CreateSpawnTab() {
    engine::Transform* block = CreateSectionBlock("SpawnTracker", 0);
    std::vector<engine::Ref<engine::Text>> texts;
    for (const StageSpawnDebugRow& row : StageSpawnDebugRows())
        texts.emplace_back(CreateReadOnlyRow(block, row.label, row.value));
    block->gameObject()->AddComponent<StageSpawnDebugTabRefresh>()->Follow(std::move(texts), [this] {
        if (currentTab_ == "Spawn") SelectTab("Spawn");
    });
}

}  // namespace game
