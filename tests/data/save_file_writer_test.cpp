/*
 * Checks how SaveFileWriter queues, runs and reports save jobs on its own thread. The fixture
 * supplies jobs that note their id and one that blocks, so a test can decide what is still waiting
 * when more work arrives. Tickets show whether a job has finished or failed, and the last test
 * steps the host to see on which frame a waiter resumes.
 */
#include "data/save_file_writer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "data/save_test_support.h"
#include "engine/test_host.h"

namespace game {
namespace {

// Records which jobs ran, in order; the first job can be held until released.
class SaveFileWriterTest : public ::testing::Test {
protected:
    SaveFileWriter::Job Recording(int id) {
        return [this, id] {
            std::lock_guard lock(mutex_);
            ran_.push_back(id);
        };
    }
    // Usable once per test, because a promise gives out its future once and can be set once. The
    // wait happens before the mutex is taken, so Ran can be called while the job is held.
    SaveFileWriter::Job Held(int id) {
        return [this, id, release = release_.get_future().share()] {
            started_.set_value();
            release.wait();
            std::lock_guard lock(mutex_);
            ran_.push_back(id);
        };
    }
    std::vector<int> Ran() {
        std::lock_guard lock(mutex_);
        return ran_;
    }

    engine::TestHost host_;
    std::promise<void> started_;
    std::promise<void> release_;
    std::mutex mutex_;
    std::vector<int> ran_;
    SaveFileWriter writer_;  // last: joined before the state its jobs touch goes
};

TEST_F(SaveFileWriterTest, JobsQueuedBehindARunningOneFoldIntoTheNewest) {
    auto first = writer_.Submit(Held(1));
    // Job 1 has to be running before more are queued, or it could itself be folded into a later
    // one.
    started_.get_future().wait();
    auto second = writer_.Submit(Recording(2));
    auto third = writer_.Submit(Recording(3));
    auto fourth = writer_.Submit([] { throw std::runtime_error("disk full"); });
    release_.set_value();
    writer_.Drain();

    // Jobs 2 and 3 never ran: the fourth, as the newest, stood in for them.
    EXPECT_EQ(Ran(), std::vector<int>{1});
    for (const auto& ticket : {first, second, third, fourth}) EXPECT_TRUE(ticket->done);
    EXPECT_FALSE(first->error);
    // The folded saves share the outcome of the job that served them.
    EXPECT_TRUE(second->error && third->error && fourth->error);

    // A failed job does not stop the writer from taking the next one.
    writer_.Submit(Recording(5));
    writer_.Drain();
    EXPECT_EQ(Ran(), (std::vector<int>{1, 5}));
}

TEST_F(SaveFileWriterTest, ShutdownRunsWhatIsQueuedAndALaterJobStartsTheThreadAgain) {
    auto first = writer_.Submit(Held(1));
    started_.get_future().wait();
    auto second = writer_.Submit(Recording(2));
    // Shutdown waits for the held job, so the release has to come from another thread. The short
    // sleep gives Shutdown time to start waiting first.
    std::thread releaser([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release_.set_value();
    });
    writer_.Shutdown();
    releaser.join();
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(first->done && second->done);

    auto third = writer_.Submit(Recording(3));
    writer_.Shutdown();
    EXPECT_TRUE(third->done);
    EXPECT_EQ(Ran(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SaveFileWriterTest, WaiterResumesOnItsDueFrameWhateverTheDiskSpeed) {
    for (auto jobTime : {std::chrono::milliseconds(0), std::chrono::milliseconds(30)}) {
        SCOPED_TRACE(jobTime.count());
        auto ticket = writer_.Submit([jobTime] { std::this_thread::sleep_for(jobTime); });
        auto waited = testing::Start(writer_.WaitAsync(ticket));
        // A fast job is not seen early, a slow one holds the due frame until it has ended.
        if (jobTime.count() == 0) writer_.Drain();
        // Steps up to one frame short of the due one; the single step after the loop is the due
        // frame.
        for (int64_t frame = 1; frame < SaveFileWriter::kDueAfterPhases; ++frame) {
            host_.Step();
            EXPECT_FALSE(waited->done) << frame;
        }
        host_.Step();
        EXPECT_TRUE(waited->done);
        EXPECT_TRUE(ticket->done);
    }
}

}  // namespace
}  // namespace game
