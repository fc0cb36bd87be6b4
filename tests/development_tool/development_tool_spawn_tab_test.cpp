/*
 * Checks that the Spawn tab mirrors what the stage spawn tracker records. The tests call the
 * tracker directly, as a running stage would, step the host so the open tab can refresh, and read
 * the rows back as text. The tracker is static state shared with the tab, so no run manager takes
 * part here.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "development_tool/development_tool_controller.h"
#include "development_tool/development_tool_tab_fixture.h"
#include "development_tool/stage_spawn_debug_rows.h"
#include "engine/ui/text.h"
#include "run/debug/stage_spawn_debug_tracker.h"
#include "run/wave_test_scene.h"

namespace game::testing {
namespace {

class DevelopmentToolSpawnTabTest : public DevelopmentToolTabTest {
protected:
    // The text of the tab's read-only row of that name; empty when there is none.
    std::string Row(std::string_view name) const {
        // Takes the first read-only control whose object has the name. Such a row must carry a
        // Text component, since it is used unchecked. An empty result is how the tests below see
        // that a row is absent.
        for (const DevelopmentToolControl& control : tool->Controls()) {
            if (control.kind != DevelopmentToolControlKind::ReadOnly || !control.object) continue;
            if (control.object->name() == name) return control.object->GetComponent<engine::Text>()->text();
        }
        return {};
    }
};

TEST_F(DevelopmentToolSpawnTabTest, BeforeAnyStageTheTabSaysSo) {
    Open("Spawn");
    EXPECT_EQ(tool->Title(), "DEVELOPMENT TOOL  /  Spawn");
    EXPECT_EQ(Row("Stage"), "Stage — no stage has begun spawning yet");
    EXPECT_EQ(Row("Spawn"), "") << "the tab is built, not the placeholder row";
}

// The rows follow the tracker: a spawned enemy rewrites them the next frame, an error adds its row.
TEST_F(DevelopmentToolSpawnTabTest, TheRowsFollowTheTrackerWhileTheTabShows) {
    StageConfigSO stage = Stage({Wave({Entry(3), Entry(2, 0, 0, 7)}), Wave({Entry(1)})});
    stage.StageName = "Forest";
    stage.StageEnemyConfigs[0]->WaveID = "W1";
    StageSpawnDebugTracker::BeginSession(&stage);
    // The tracker counts waves and entries from 0 while the rows count from 1: entry (0, 1) is
    // shown as "Wave 1.2".
    StageSpawnDebugTracker::WaveTriggered(0, 0);
    StageSpawnDebugTracker::EntryStarted(0, 0, false);
    // Every state began now.
    const std::string at = fmt::format("{:.1f} s", StageSpawnDebugTracker::Clock());
    Open("Spawn");
    EXPECT_EQ(Row("Stage"), "Stage — 1 Forest (session 1, from " + at + ")");
    // Pending covers the triggered wave only: 3 + 2 = 5, without the single enemy of wave 2.
    EXPECT_EQ(Row("Enemies"), "Enemies — alive 0, killed 0, pending 5");
    EXPECT_EQ(Row("Error"), "Error — none");
    EXPECT_EQ(Row("Wave 1"), "Wave 1 — W1 Enemy: Spawning " + at + ", delay 0 s, clear at 0");
    EXPECT_EQ(Row("Wave 1.1"), "Wave 1.1 — enemy 1: Spawning " + at + ", 0/3 spawned, 3 pending");
    EXPECT_EQ(Row("Wave 1.2"), "Wave 1.2 — enemy 7: Waiting " + at + ", 0/2 spawned, 2 pending");
    EXPECT_EQ(Row("Wave 2"), "Wave 2 — Enemy: Waiting " + at + ", delay 0 s, clear at 0");
    EXPECT_EQ(StageSpawnDebugRows().size(), 8u);

    StageSpawnDebugTracker::EnemySpawned(0, 0);
    StageSpawnDebugTracker::UpdateCounters(1, 0);
    host.Step(1);
    EXPECT_EQ(Row("Wave 1.1"), "Wave 1.1 — enemy 1: Spawning " + at + ", 1/3 spawned, 2 pending");
    EXPECT_EQ(Row("Enemies"), "Enemies — alive 1, killed 0, pending 4");

    // Both enemies of the entry fail, so 2 - 0 spawned - 2 failed leaves 0 pending, though the
    // entry itself is still waiting.
    StageSpawnDebugTracker::SpawnFailed(0, 1, "The arena has no spawn point.", 2);
    host.Step(2);
    EXPECT_EQ(Row("Wave 1.2 error"), "Wave 1.2 error — The arena has no spawn point.");
    EXPECT_EQ(Row("Wave 1.2"), "Wave 1.2 — enemy 7: Waiting " + at + ", 0/2 spawned, 2 failed, 0 pending");

    // Another tab ends the following: a change then builds no Spawn rows over it.
    tool->SelectTab("Other");
    host.Step(1);
    StageSpawnDebugTracker::SpawnFailed(0, 0, "The arena has no spawn point.", 1);
    host.Step(2);
    EXPECT_EQ(tool->CurrentTab(), "Other");
    EXPECT_EQ(Row("Wave 1.1"), "");
}

}  // namespace
}  // namespace game::testing
