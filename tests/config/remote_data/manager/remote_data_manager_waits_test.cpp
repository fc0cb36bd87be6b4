/*
 * Drives the manager frame by frame through the fixture's host against a test site that can hold
 * requests, and checks what a caller sees while a run is still going. A test publishes a version,
 * optionally makes one file stall, starts a run or reload, then steps until the stall is reached.
 * Only at that point are the waits, the store and the request log examined, so the outcome depends
 * on the order of events and not on thread speed. Releasing the stall lets the held answer come
 * back, late or in time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/remote_data/remote_data_store.h"
#include "remote_data_manager_fixture.h"
#include "support/await_on_host.h"

namespace game::testing {
namespace {

// Turns counted host steps into seconds: 180 steps stand for 3 s.
constexpr int kFramesPerSecond = 60;

TEST_F(RemoteDataManagerTest, StagesComeInPickOrderAroundTheCurrentStage) {
    struct Case {
        const char* name;
        RemoteDataManager::StageProvider provider;
        std::vector<std::string> order;
    };
    // From stage 5 the order is 5 itself, then upwards to 8, then downwards from the nearest, 3
    // and 2. With 0 no stage lies below, so the same rule gives plain ascending order, and a
    // provider that throws must end up the same way instead of stopping the run.
    const Case cases[] = {
        {"current stage 5",
         [] { return 5; },
         {"Remote_Stage_5.bytes", "Remote_Stage_8.bytes", "Remote_Stage_3.bytes", "Remote_Stage_2.bytes"}},
        {"provider answers 0",
         [] { return 0; },
         {"Remote_Stage_2.bytes", "Remote_Stage_3.bytes", "Remote_Stage_5.bytes", "Remote_Stage_8.bytes"}},
        {"provider fails",
         []() -> int32_t { throw std::runtime_error("no save"); },
         {"Remote_Stage_2.bytes", "Remote_Stage_3.bytes", "Remote_Stage_5.bytes", "Remote_Stage_8.bytes"}},
    };
    int version = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Publish(version++, {3, 8, 5, 2});
        Restart();
        // The site's log keeps growing over the cases, so only names added after this count belong
        // to the current run.
        const size_t before = site_->RequestedNames("Remote_Stage_").size();
        RunToEnd(c.provider);
        const std::vector<std::string> names = site_->RequestedNames("Remote_Stage_");
        EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(before), names.end()),
                  c.order);
    }
}

TEST_F(RemoteDataManagerTest, EnsureStageJumpsAheadOfTheQueue) {
    EXPECT_TRUE(Manager().EnsureStageAsync(2).IsCompleted()) << "nothing to wait for before Begin";
    settings_.EnsureTimeoutSeconds = 600;  // long enough for the threads of a slow build
    Publish(3, {3, 8, 5, 2});
    // Holding stage 5 keeps the other three stages queued while the requests below are made.
    // Without the stall the queue could be empty before stage 2 is asked for.
    site_->SetFault("Remote_Stage_5.bytes", SiteFault::Stall, 1);
    Manager().Begin([] { return 5; });
    ASSERT_TRUE(StepUntil([&] { return site_->StalledNow() == 1; }));
    EXPECT_FALSE(Manager().IsCoreReady()) << "the current stage is still on its way";

    // Stage 2 is last in the normal order 5, 8, 3, 2. Asking for it now must give 5, 2, 8, 3: the
    // download under way is not interrupted, and the rest keep their order.
    engine::Task<bool> ensured = Manager().EnsureStageAsync(2);
    engine::Task<bool> inFlight = Manager().EnsureStageAsync(5);
    host_->Step();
    EXPECT_FALSE(ensured.IsCompleted());
    EXPECT_FALSE(inFlight.IsCompleted()) << "a stage being downloaded is not settled yet";
    site_->ReleaseStalls();
    EXPECT_TRUE(AwaitOnHost(*host_, std::move(inFlight)));
    EXPECT_TRUE(AwaitOnHost(*host_, std::move(ensured)));
    // Both awaited stages are settled before 8 and 3 are fetched, so the full request list can be
    // compared only once the run is idle.
    ASSERT_TRUE(StepUntil([] { return !Manager().IsBusy(); }));
    EXPECT_TRUE(RemoteDataStore::Has("Remote_Stage_5.bytes"));
    EXPECT_TRUE(RemoteDataStore::Has("Remote_Stage_2.bytes"));
    EXPECT_EQ(site_->RequestedNames("Remote_Stage_"),
              (std::vector<std::string>{"Remote_Stage_5.bytes", "Remote_Stage_2.bytes",
                                        "Remote_Stage_8.bytes", "Remote_Stage_3.bytes"}));
    EXPECT_TRUE(Manager().EnsureStageAsync(8).IsCompleted()) << "the run has ended";
}

TEST_F(RemoteDataManagerTest, WaitForCoreReadyIsBoundedInSteppedTime) {
    Publish(3);
    site_->SetFault("Remote_StageDb.bytes", SiteFault::Stall);
    Manager().Begin({});
    engine::Task<bool> wait = Manager().WaitForCoreReadyAsync();
    int frames = 0;
    // The limit of 600 steps makes a wait that never completes fail at the assertion below instead
    // of looping forever.
    while (!wait.IsCompleted() && frames < 10 * kFramesPerSecond) {
        host_->Step();
        ++frames;
    }
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_NEAR(frames, 3 * kFramesPerSecond, 2) << "CoreTimeoutSeconds from the start of the run";
    // The time-out ends the wait and not the run, which goes on with its held download and can
    // still make the core ready later.
    EXPECT_TRUE(Manager().IsBusy());

    engine::Task<bool> late = Manager().WaitForCoreReadyAsync();
    EXPECT_TRUE(late.IsCompleted()) << "after the time-out it answers at once";

    site_->ReleaseStalls();
    site_->ClearFaults();
    ASSERT_TRUE(StepUntil([] { return !Manager().IsBusy(); }));
    EXPECT_TRUE(Manager().WaitForCoreReadyAsync().IsCompleted());
    EXPECT_TRUE(Manager().IsCoreReady());
}

TEST_F(RemoteDataManagerTest, ReloadDuringADownloadDropsTheOlderRun) {
    Publish(3);
    RunToEnd();
    Publish(4);
    Restart();
    // Only one request is held: the older run's. The reload's own request for the same file gets
    // through.
    site_->SetFault("Remote_Stage_1.bytes", SiteFault::Stall, 1);
    Manager().Begin({});
    ASSERT_TRUE(StepUntil([&] { return site_->StalledNow() == 1; }));

    engine::Task<std::string> reload = Manager().ReloadAsync(30);
    ASSERT_TRUE(StepUntil([&] { return reload.IsCompleted(); }));
    const std::string summary =
        "RemoteData: installed v4, files 6, to download 0, downloaded 6, failed 0, rejected 0, idle, remote\n"
        "Updated to v4: 6 downloaded, 0 rejected.";
    EXPECT_EQ(Manager().GetStatusSummary(), summary);
    // One request each from the v3 run, the interrupted v4 run and the reload.
    EXPECT_EQ(site_->RequestsFor("Remote_StageDb.bytes"), 3) << "the wipe made the new run fetch all again";

    site_->ReleaseStalls();
    ASSERT_TRUE(StepUntil([&] { return site_->StallsEnded() == 1; }));
    // The condition is never true, so this steps on to its limit, and the result is ignored on
    // purpose.
    StepUntil([] { return false; }, 50);  // room for the older run's answer to come back
    EXPECT_EQ(Manager().GetStatusSummary(), summary);
    // One request from the v3 run and one from the reload. The older v4 run was held at stage 1
    // and must not move on to stage 2 once released.
    EXPECT_EQ(site_->RequestsFor("Remote_Stage_2.bytes"), 2) << "the older run went no further";
}

TEST_F(RemoteDataManagerTest, AReloadReplacesTheDataOnlyWhenItEnds) {
    Publish(3, {1, 2});
    RunToEnd();
    // Version 4 leaves out stage 2, so whether that file is stored tells which version is
    // installed.
    Publish(4, {1});

    // Held past its time-out: dropped, and the installed version serves on.
    site_->SetFault("Remote_Versions.json", SiteFault::Stall, 1);
    engine::Task<std::string> held = Manager().ReloadAsync(2);
    ASSERT_TRUE(StepUntil([&] { return site_->StalledNow() == 1; }));
    EXPECT_TRUE(RemoteDataStore::GetStage(2).has_value()) << "nothing is wiped while the reload runs";
    ASSERT_TRUE(StepUntil([&] { return held.IsCompleted(); }));
    EXPECT_EQ(StatusLine(), "Reload timed out after 2 s, keeping installed v3.");
    EXPECT_FALSE(Manager().IsBusy());
    site_->ReleaseStalls();
    ASSERT_TRUE(StepUntil([&] { return site_->StallsEnded() == 1; }));
    StepUntil([] { return false; }, 50);  // room for the dropped run's answer
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 3);
    EXPECT_TRUE(Stored("Remote_Stage_2.bytes"));

    // Ended in time: the new version alone, every file fetched again.
    const int stageDbRequests = site_->RequestsFor("Remote_StageDb.bytes");
    engine::Task<std::string> done = Manager().ReloadAsync(30);
    ASSERT_TRUE(StepUntil([&] { return done.IsCompleted(); }));
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 4);
    // Stage 1 and the database were already stored from v3, yet the database is requested once
    // more: a reload does not reuse stored files.
    EXPECT_EQ(site_->RequestsFor("Remote_StageDb.bytes"), stageDbRequests + 1);
    EXPECT_FALSE(Stored("Remote_Stage_2.bytes")) << "the earlier version's file went";

    // Ended without a version to install: the built-in data.
    settings_.BaseUrl.clear();
    // A reload that times out keeps v3, but one that ends with no version still clears the store:
    // the version drops from 4 to 0 and stage 1 goes.
    engine::Task<std::string> empty = Manager().ReloadAsync(30);
    ASSERT_TRUE(StepUntil([&] { return empty.IsCompleted(); }));
    EXPECT_EQ(RemoteDataStore::MasterVersion(), 0);
    EXPECT_FALSE(Stored("Remote_Stage_1.bytes"));
}

}  // namespace
}  // namespace game::testing
