#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/signal.h"

namespace engine {
class Text;
}

namespace game {

// One read-only row of the tool: its label (also the row's object name) and its value.
struct StageSpawnDebugRow {
    std::string label;
    std::string value;
};

// The Spawn tab's rows from the stage spawn debug tracker, top to bottom: the stage and its session, the
// enemy counts, the last global error, then each wave ("Wave 1") followed by its entries ("Wave 1.1"), an
// entry's last error on a row of its own ("Wave 1.1 error").
std::vector<StageSpawnDebugRow> StageSpawnDebugRows();

// Keeps the Spawn tab's rows current while it is shown: a change of the tracker marks them, and the next
// frame rewrites their texts, or rebuilds the tab when rows came or went. Lives on the tab's block, so the
// next tab built ends it. Main thread only.
class StageSpawnDebugTabRefresh final : public engine::Behaviour {
public:
    // The texts of the rows StageSpawnDebugRows gave, in its order; rebuild runs when their number changes.
    void Follow(std::vector<engine::Ref<engine::Text>> rows, std::function<void()> rebuild);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::Text>> rows_;
    std::function<void()> rebuild_;
    engine::ScopedConnection changed_;
    bool dirty_ = false;
};

}  // namespace game
