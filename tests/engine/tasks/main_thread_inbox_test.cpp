/*
 * Checks work handed to the scheduler with Post, both from worker threads and from work that is
 * already running. The closures wait until the test calls Step, which runs them on the test's own
 * thread.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/task_scheduler.h"
#include "task_test_fixture.h"

namespace engine {
namespace {

using MainThreadInboxTest = testing::TaskTest;

TEST_F(MainThreadInboxTest, WorkPostedFromWorkersRunsOnTheMainThreadInTheNextPhase) {
    constexpr int kWorkers = 4;
    constexpr int kItems = 100;
    // Needs no lock, like the list of thread ids below: the workers just post, and the closures
    // that write here run one after another in Step.
    std::vector<std::vector<int>> seen(kWorkers);
    std::vector<std::thread::id> threads;
    std::vector<std::thread> workers;
    for (size_t w = 0; w < kWorkers; ++w) {
        workers.emplace_back([this, w, &seen, &threads] {
            for (int i = 0; i < kItems; ++i) {
                scheduler_.Post([w, i, &seen, &threads] {
                    seen[w].push_back(i);
                    threads.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& worker : workers) worker.join();
    // By now the workers have posted all 400 items, so an empty list shows that none ran early.
    EXPECT_TRUE(threads.empty());
    Step();
    ASSERT_EQ(threads.size(), static_cast<size_t>(kWorkers * kItems));
    for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    for (const auto& items : seen) {
        ASSERT_EQ(items.size(), static_cast<size_t>(kItems));
        // Items of one worker keep their posting order; how the workers' items interleave is left
        // open.
        for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i], static_cast<int>(i));
    }
}

TEST_F(MainThreadInboxTest, DrainRunsWhatItsWorkPostsAndSurvivesFailures) {
    std::vector<std::string> ran;
    scheduler_.Post([&] {
        ran.push_back("first");
        // Queued behind "second", which is already waiting by the time this runs, yet still
        // handled in the same drain.
        scheduler_.Post([&] { ran.emplace_back("posted during the drain"); });
        throw std::runtime_error("work failed");
    });
    scheduler_.Post([&] { ran.push_back("second"); });
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "posted during the drain"}));
    EXPECT_EQ(UnhandledTaskErrors::Messages(), std::vector<std::string>{"work failed"});
    // Empties the shared list, so the expected failure is not taken for one of a later test.
    UnhandledTaskErrors::Clear();
}

}  // namespace
}  // namespace engine
