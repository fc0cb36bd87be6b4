// The event SDK in the game's main job, against a collector on this machine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/test_host.h"
#include "support/loopback_event_collector.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Each delivered event line's "event_name", in arrival order.
std::vector<std::string> DeliveredLines(const LoopbackEventCollector& collector) {
    // The whole line is kept, not only the name, so callers can also search it for other fields
    // such as the session number.
    std::vector<std::string> lines;
    for (const CollectedRequest& request : collector.Requests()) {
        // Only requests answered with a 2xx status count: 204 does, 503 does not. Events from a
        // refused request may be sent again and would be counted twice.
        if (request.answeredStatus < 200 || request.answeredStatus > 299) continue;
        for (const CollectedEvent& event : request.events) lines.push_back(event.line);
    }
    return lines;
}

// Each line adds 0 or 1, however often the part occurs in it. Passing from leaves out the lines of
// earlier runs.
size_t CountLines(const std::vector<std::string>& lines, const std::string& part, size_t from = 0) {
    size_t count = 0;
    for (size_t i = from; i < lines.size(); ++i) count += lines[i].find(part) != std::string::npos;
    return count;
}

JobEnvironment SdkEnvironment(const std::string& endpoint) {
    return {{"OSTIV_NETWORK", "offline"},
            {"OSTIV_TALLYBIN_ENDPOINT", endpoint},
            {"OSTIV_TALLYBIN_API_KEY", "job-key"}};
}

TEST(TallybinJobTest, AConfiguredGameDeliversItsStartEventsAndKeepsWhatItCouldNotSend) {
    engine::TestHost test;  // only for its temporary folder
    // All the runs below share this folder. The session numbers and the absence of a second
    // "first_open" depend on what the earlier runs stored there.
    const std::string data = (test.dataFolder() / "sdk").string();
    LoopbackEventCollector collector;

    const JobRun first = RunOstivJob(SdkEnvironment(collector.Endpoint()), data, "", 1200);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::vector<std::string> lines = DeliveredLines(collector);
    EXPECT_EQ(CountLines(lines, R"("event_name":"sdk_init")"), 1u) << first.output;
    EXPECT_EQ(CountLines(lines, R"("event_name":"first_open")"), 1u);
    EXPECT_EQ(CountLines(lines, R"("event_name":"session_start")"), 1u);
    size_t levelStarts = 0;
    for (const std::string& line : lines)
        levelStarts += line.find(R"("event_name":"level_start")") != std::string::npos &&
                       line.find(R"("current_level":1)") != std::string::npos;
    EXPECT_GE(levelStarts, 1u);
    EXPECT_FALSE(first.Told("job-key")) << "the key is never logged";

    // The collector keeps the requests of every run, so new lines are told apart by position: with
    // 10 lines now, the second run's begin at index 10.
    const size_t before = lines.size();
    const JobRun second = RunOstivJob(SdkEnvironment(collector.Endpoint()), data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    lines = DeliveredLines(collector);
    EXPECT_EQ(CountLines(lines, R"("event_name":"first_open")", before), 0u);
    EXPECT_EQ(CountLines(lines, R"("event_name":"sdk_init")", before), 1u);
    // Both fields must stand in the same line, or a session start and a number from different
    // events would match.
    size_t secondSession = 0;
    for (size_t i = before; i < lines.size(); ++i)
        secondSession += lines[i].find(R"("event_name":"session_start")") != std::string::npos &&
                         lines[i].find(R"("session_number":2)") != std::string::npos;
    EXPECT_EQ(secondSession, 1u);

    // Nothing listens on port 1: the job still quits, and keeps the run's events.
    const JobRun unreachable = RunOstivJob(SdkEnvironment("http://127.0.0.1:1/c"), data);
    ASSERT_EQ(unreachable.exitCode, 0) << unreachable.output;
    // Reads the stored state without an endpoint. It reports session 3, the number taken by the
    // run that reached no collector, and a stored count that is not zero.
    const JobRun state = RunOstivJob({}, data, "--sdk-state", std::nullopt);
    EXPECT_TRUE(state.Told("session 3")) << state.output;
    EXPECT_FALSE(state.Told("stored 0\n")) << state.output;

    // Counted after the unreachable run, so a session 3 line found beyond this index can only have
    // been delivered by the fourth run.
    const size_t beforeFourth = DeliveredLines(collector).size();
    const JobRun fourth = RunOstivJob(SdkEnvironment(collector.Endpoint()), data);
    ASSERT_EQ(fourth.exitCode, 0) << fourth.output;
    lines = DeliveredLines(collector);
    size_t thirdSession = 0;
    for (size_t i = beforeFourth; i < lines.size(); ++i)
        thirdSession += lines[i].find(R"("event_name":"session_start")") != std::string::npos &&
                        lines[i].find(R"("session_number":3)") != std::string::npos;
    EXPECT_EQ(thirdSession, 1u) << "the third start's events, kept in the store, went out at the fourth";
}

TEST(TallybinJobTest, WithoutAnEndpointTheSdkStaysOffAndSaysSo) {
    engine::TestHost test;
    // Neither an endpoint nor a key is given. The job must still exit with 0, so a missing
    // configuration is told but is not an error.
    const JobRun run = RunOstivJob({{"OSTIV_NETWORK", "offline"}}, (test.dataFolder() / "off").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("tallybin: no collection endpoint or API key is set")) << run.output;
}

}  // namespace
}  // namespace game::testing
