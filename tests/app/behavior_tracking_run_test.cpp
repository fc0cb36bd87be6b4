// The run events of a headless run as the debug log tells them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test_host.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// The first "analytics: NAME {...}" line of the output; empty when there is none.
std::string EventLine(const std::string& output, const std::string& name) {
    // The closing " {" makes the whole name match: looking for "game_start" skips a line for a
    // longer name that merely begins with it.
    const std::string start = "analytics: " + name + " {";
    const size_t at = output.find(start);
    if (at == std::string::npos) return {};
    // On a last line without a newline, find gives npos; the count is then huge and substr cuts it
    // at the end of the output.
    return output.substr(at, output.find('\n', at) - at);
}

// The first of the keys that is missing from the line or out of order; empty when all stand in order.
std::string FirstKeyOutOfOrder(const std::string& line, const std::vector<std::string>& keys) {
    // Each search starts where the previous key was found, so a key standing earlier counts as
    // missing. In {"a":1,"b":2} with the keys b, a: b is found at 7, the search for a from 7
    // fails, and "a" is returned.
    size_t from = 0;
    for (const std::string& key : keys) {
        // The quotes and the colon keep "level" from matching inside a longer key or a plain
        // string value.
        const size_t at = line.find("\"" + key + "\":", from);
        if (at == std::string::npos) return key;
        from = at;
    }
    return {};
}

TEST(BehaviorTrackingRunTest, ARunToldItsStartAndEndWithTheirParametersInOrder) {
    engine::TestHost test;  // only for its temporary folder
    const JobRun run = RunOstivJob({{"OSTIV_NETWORK", "offline"}, {"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}},
                                   (test.dataFolder() / "run").string(),
                                   "--autoplay --runs 1 --log-level debug", std::nullopt);
    // Checked first, so that a failed job is reported as such and not as a missing key.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string start = EventLine(run.output, "game_start");
    // Only the relative order is held: further keys between the listed ones pass. An event that
    // was never logged gives an empty line, which fails with "play_id", the first key.
    EXPECT_EQ(FirstKeyOutOfOrder(start, {"play_id", "stage_id", "stage_number", "game_mode", "loop_number",
                                         "play_type", "stage_play_number", "currency_value", "item_upgrades",
                                         "equipment", "resources", "reward_multiplier", "energy_cost"}),
              "")
        << start;
    const std::string end = EventLine(run.output, "game_end");
    EXPECT_EQ(FirstKeyOutOfOrder(end, {"play_id",
                                       "stage_id",
                                       "stage_number",
                                       "game_mode",
                                       "loop_number",
                                       "play_type",
                                       "stage_play_number",
                                       "game_result",
                                       "ingame_duration",
                                       "level",
                                       "progress",
                                       "is_battle_boss",
                                       "stats_health",
                                       "stats_damage_punch",
                                       "stats_range_punch",
                                       "stats_rate_punch",
                                       "stats_critical_chance",
                                       "stats_critical_damage",
                                       "stats_knockback",
                                       "stats_life_steal"}),
              "")
        << end;
}

}  // namespace
}  // namespace game::testing
