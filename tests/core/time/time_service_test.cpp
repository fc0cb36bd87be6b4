/*
 * Runs the time service's once-a-second loop on a test host and compares the events it raises with
 * the host's simulated clock. Four frames make one second, and a wake-up raises the UTC day
 * change, then the local one, then the tick, leaving out a day that has not changed. Subscribers
 * sit in static events apart from the loop, so they outlast a stop and restart. The fixture stops
 * the loop after each test.
 */
#include "core/time/time_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::year;

constexpr int kServiceFramesPerSecond = 4;

engine::TestHostOptions HostAt(std::chrono::system_clock::time_point start,
                               std::chrono::minutes offset = 0min) {
    engine::TestHostOptions options;
    options.start = start;
    options.utcOffset = offset;
    options.frameSeconds = 1.0f / kServiceFramesPerSecond;
    return options;
}

// Names the events of each wake-up in the order they were raised.
struct EventLog {
    std::vector<std::string> events;

    void Subscribe() {
        TimeService::OnDayChanged.Add(engine::Action::Closure([this] { events.push_back("utc-day"); }));
        TimeService::OnLocalDayChanged.Add(
            engine::Action::Closure([this] { events.push_back("local-day"); }));
        TimeService::OnSecondTick.Add(engine::Action::Closure([this] { events.push_back("tick"); }));
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// One second of frames, which the test host's clock follows.
void PassOneSecond(engine::TestHost& host) {
    host.Step(kServiceFramesPerSecond);
}

class TimeServiceTest : public ::testing::Test {
protected:
    void TearDown() override { TimeService::Dispose(); }
};

TEST_F(TimeServiceTest, DayChangesComeOnceBeforeTheTickOfTheWakeUpThatCrossesMidnight) {
    // Starting 500 ms before a midnight puts the first wake-up 500 ms after it. At 7 h ahead,
    // local midnight is 17:00 UTC of the day before; at 3.5 h behind, it is 03:30 UTC. In those
    // rows only one of the two days changes.
    const auto day = sys_days{year{2026} / 3 / 14};
    const struct {
        const char* name;
        std::chrono::minutes offset;
        std::chrono::system_clock::time_point start;
        std::vector<std::string> crossing;
    } rows[] = {
        {"zone is UTC", 0min, day - 500ms, {"utc-day", "local-day", "tick"}},
        {"local midnight, 7 h ahead", 7h, day - 7h - 500ms, {"local-day", "tick"}},
        {"UTC midnight, 7 h ahead", 7h, day - 500ms, {"utc-day", "tick"}},
        {"local midnight, 3.5 h behind", -210min, day + 210min - 500ms, {"local-day", "tick"}},
        {"UTC midnight, 3.5 h behind", -210min, day - 500ms, {"utc-day", "tick"}},
        {"midday", 0min, day + 12h, {"tick"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine::TestHost host(HostAt(row.start, row.offset));
        EventLog log;
        log.Subscribe();
        TimeService::Init();
        PassOneSecond(host);
        EXPECT_EQ(log.Take(), row.crossing);
        // The second wake-up stays within the same days, so a day change must not repeat.
        PassOneSecond(host);
        EXPECT_EQ(log.Take(), std::vector<std::string>{"tick"});
    }
}

TEST_F(TimeServiceTest, OneLoopAtATimeAndARestartTakesFreshBaselines) {
    engine::TestHost host(HostAt(sys_days{year{2026} / 3 / 14} - 10s));
    EventLog log;
    log.Subscribe();

    TimeService::Init();
    // A second loop would double the ticks below from two to four.
    TimeService::Init();
    EXPECT_TRUE(TimeService::IsRunning());
    host.Step(2 * kServiceFramesPerSecond);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"tick", "tick"}));

    TimeService::Dispose();
    EXPECT_FALSE(TimeService::IsRunning());
    host.clock().Advance(1min);  // past midnight while stopped
    host.Step(2 * kServiceFramesPerSecond);
    EXPECT_TRUE(log.Take().empty());

    // While stopped, the clock went from 23:59:52 to 00:00:54. Init takes the new day as its
    // baseline, so no late day change comes. The earlier subscriptions still hear the tick.
    TimeService::Init();
    host.Step(kServiceFramesPerSecond);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"tick"});
}

TEST_F(TimeServiceTest, TicksOnRealTimeWhileTheGameIsPaused) {
    engine::TestHost host(HostAt(sys_days{year{2026} / 3 / 14}));
    int ticks = 0;
    TimeService::OnSecondTick.Add(engine::Action::Closure([&] { ++ticks; }));
    // Game time stands still at scale 0, so a loop waiting on it would never tick.
    host.host().SetTimeScale(0);
    TimeService::Init();
    host.Step(3 * kServiceFramesPerSecond);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimeServiceTest, DisposeFromASubscriberRaisesNothingMoreInThatWakeUp) {
    const auto day = sys_days{year{2026} / 3 / 14};
    engine::TestHost host(HostAt(day - 500ms));
    EventLog log;
    // Added ahead of the log, so the service is already stopped when the log's handler runs. The
    // raise in progress still finishes, which records utc-day, but the local day change and the
    // tick of that wake-up are withheld.
    TimeService::OnDayChanged.Add(engine::Action::Static<&TimeService::Dispose>());
    log.Subscribe();
    TimeService::Init();
    PassOneSecond(host);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"utc-day"});
    PassOneSecond(host);
    EXPECT_TRUE(log.Take().empty());
}

class Listener : public engine::Behaviour {
public:
    void OnTick() { ++calls; }
    int calls = 0;
};

TEST_F(TimeServiceTest, FailingRemovedAndDestroyedSubscribersDoNotStopTheRest) {
    engine::TestHost host(HostAt(sys_days{year{2026} / 3 / 14}));
    engine::GameObject* object = engine::GameObject::Create("listener");
    auto* destroyed = object->AddComponent<Listener>();
    Listener* removed = engine::GameObject::Create("removed")->AddComponent<Listener>();
    int later = 0;
    TimeService::OnSecondTick.Add(engine::Action::Closure([] { throw std::runtime_error("subscriber"); }));
    TimeService::OnSecondTick.Add(engine::Action::Bind<&Listener::OnTick>(destroyed));
    TimeService::OnSecondTick.Add(engine::Action::Bind<&Listener::OnTick>(removed));
    TimeService::OnSecondTick.Add(engine::Action::Closure([&] { ++later; }));
    // Removal matches by listener and method: this newly built action equals the one added above
    // without being the same object.
    TimeService::OnSecondTick.Remove(engine::Action::Bind<&Listener::OnTick>(removed));
    TimeService::Init();

    // Destroyed after subscribing but before the first tick, so the dead target has to be noticed
    // when the event is raised.
    engine::DestroyImmediate(object);
    host.Step(2 * kServiceFramesPerSecond);
    EXPECT_EQ(later, 2);
    EXPECT_EQ(removed->calls, 0);
    // Of four subscribers one was removed and one died. The throwing one keeps its place beside
    // the last.
    EXPECT_EQ(TimeService::OnSecondTick.Count(), 2);  // the destroyed listener was dropped
}

TEST_F(TimeServiceTest, SubscribersAddedFromManyThreadsAreAllKept) {
    TimeEvent event;
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) event.Add(engine::Action::Closure([] {}));
        });
    }
    for (auto& thread : threads) thread.join();
    // Overlapping adds to an unguarded list could lose entries; all 1000 must be there.
    EXPECT_EQ(event.Count(), kThreads * kEach);
}

TEST_F(TimeServiceTest, ReadingsFollowTheDeviceClock) {
    const auto now = sys_days{year{2026} / 3 / 14} + 5h + 30min + 15s;
    engine::TestHost host(HostAt(now, 7h));
    const int64_t nowSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    EXPECT_EQ(TimeService::NowSeconds(), nowSeconds);
    // 05:30:15 is 19815 s into the UTC day, and taking that off gives its midnight. The local
    // reading adds 7 h instead and shows 12:30:15.
    EXPECT_EQ(TimeService::TodayUtcSeconds(), nowSeconds - (5 * 3600 + 30 * 60 + 15));
    EXPECT_EQ(TimeService::LocalNow(), engine::DateTime(2026, 3, 14, 12, 30, 15));
    EXPECT_EQ(TimeService::TimeRemaining(nowSeconds + 3600), "01h00m");
    EXPECT_EQ(TimeService::TimeRemaining(nowSeconds - 1), "00m00s");
}

TEST_F(TimeServiceTest, DoesNotStartWithoutATaskRuntime) {
    // No host exists in this test, so Init has nothing to run its loop on. It must log an error
    // and leave the service stopped.
    engine::LogCapture capture;
    TimeService::Init();
    EXPECT_FALSE(TimeService::IsRunning());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "TimeService::Init"));
}

}  // namespace
}  // namespace game
