/*
 * Runs CountDownTask on a simulated host and checks the texts it reports, its final action and the
 * ways it can end: time running out, cancellation, a destroyed screen or a throwing callback. A
 * Screen collects texts and completions through bound delegates. Time passes only when a test
 * steps frames, four to a second. Errors of failed tasks gather in a static list, which is emptied
 * before and after each test.
 */
#include "core/time/count_down_task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/unhandled_task_errors.h"
#include "engine/test_host.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// A quarter of a second is exact in binary floating point, so four frames add up to one second
// without drift.
constexpr int kFramesPerSecond = 4;

engine::TestHostOptions QuarterSecondFrames() {
    engine::TestHostOptions options;
    options.frameSeconds = 1.0f / kFramesPerSecond;
    return options;
}

// A behaviour rather than a plain object, so that a test can destroy the receiver of the callbacks
// while the countdown runs.
class Screen : public engine::Behaviour {
public:
    void OnText(const std::string& text) { texts.push_back(text); }
    void OnDone() { ++done; }
    std::vector<std::string> texts;
    int done = 0;
};

class CountDownTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UnhandledTaskErrors::Clear();
        screen = engine::GameObject::Create("screen")->AddComponent<Screen>();
    }
    void TearDown() override { engine::UnhandledTaskErrors::Clear(); }

    // Tasks started here share the fixture's token, so a single Cancel reaches all of them.
    engine::Task<> Start(engine::DateTime nextTime, TimeDisplayFormat format = TimeDisplayFormat::Compact) {
        return CountDownTask(nextTime, engine::Delegate<const std::string&>::Bind<&Screen::OnText>(screen),
                             engine::Action::Bind<&Screen::OnDone>(screen), source.Token(), format);
    }

    // One second of frames, which the test host's clock follows.
    void PassOneSecond() { host.Step(kFramesPerSecond); }

    // Measured from the clock at the moment of the call; a negative span gives a target already in
    // the past.
    engine::DateTime In(std::chrono::seconds seconds) const {
        return engine::DateTime::UtcNow().AddSeconds(static_cast<double>(seconds.count()));
    }

    engine::TestHost host{QuarterSecondFrames()};
    engine::CancellationTokenSource source;
    Screen* screen = nullptr;
};

TEST_F(CountDownTaskTest, TextAtOnceThenEverySecondAndAlwaysZeroZeroAtTheEnd) {
    // Three seconds give four texts, one at the start and one after each second. The last is
    // "00:00" in every format, even where the others read like "01s".
    const struct {
        TimeDisplayFormat format;
        std::vector<std::string> texts;
    } rows[] = {
        {TimeDisplayFormat::Compact, {"00:03", "00:02", "00:01", "00:00"}},
        {TimeDisplayFormat::Standard, {"03s", "02s", "01s", "00:00"}},
        {TimeDisplayFormat::HourMinuteOrMinuteSecond, {"00m 03s", "00m 02s", "00m 01s", "00:00"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.format));
        screen->texts.clear();
        screen->done = 0;
        engine::Task<> task = Start(In(3s), row.format);
        EXPECT_EQ(screen->texts.size(), 1u);  // before the first wait
        for (int i = 0; i < 3; ++i) PassOneSecond();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(screen->texts, row.texts);
        EXPECT_EQ(screen->done, 1);
    }
}

TEST_F(CountDownTaskTest, PastTargetFinishesAtOnce) {
    engine::Task<> task = Start(In(-5s));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(screen->texts, std::vector<std::string>{"00:00"});
    EXPECT_EQ(screen->done, 1);
}

TEST_F(CountDownTaskTest, CancellationEndsQuietlyWithoutTheAction) {
    engine::Task<> task = Start(In(10s));
    // Lets "00:09" be written first, so the later check can tell that no text follows the
    // cancellation.
    PassOneSecond();
    source.Cancel();
    host.Step();
    EXPECT_TRUE(task.IsCompleted());
    PassOneSecond();
    EXPECT_EQ(screen->texts, (std::vector<std::string>{"00:10", "00:09"}));
    EXPECT_EQ(screen->done, 0);
    // Dropping the task is what would report an unobserved error, so the list is checked only
    // after this.
    task = {};
    EXPECT_TRUE(engine::UnhandledTaskErrors::IsEmpty());

    engine::CancellationTokenSource canceled;
    // With a token cancelled beforehand not even the first text is written, so the screen still
    // holds the two from above.
    canceled.Cancel();
    engine::Task<> never =
        CountDownTask(In(10s), engine::Delegate<const std::string&>::Bind<&Screen::OnText>(screen),
                      engine::Action(), canceled.Token(), TimeDisplayFormat::Compact);
    EXPECT_TRUE(never.IsCompleted());
    EXPECT_EQ(screen->texts.size(), 2u);
}

TEST_F(CountDownTaskTest, WaitsOnGameTime) {
    engine::Task<> task = Start(In(2s));
    // At scale 0 the frames still run but the wait does not advance, so no second text appears.
    host.host().SetTimeScale(0);
    PassOneSecond();
    PassOneSecond();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(screen->texts.size(), 1u);
    host.host().SetTimeScale(1);
    // One second of game time is enough for a target two seconds ahead. The clock moved past the
    // target during the pause, so the first wait to finish is also the last.
    host.Step(kFramesPerSecond);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(screen->done, 1);
}

TEST_F(CountDownTaskTest, EndsOnceItsScreenIsDestroyed) {
    engine::Task<> task = Start(In(10s));
    // Takes effect at once, so the countdown finds its receiver gone when it next wakes. The
    // screen pointer must not be used after this.
    engine::DestroyImmediate(screen->gameObject());
    PassOneSecond();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(CountDownTaskTest, AFailingCallbackFailsTheTask) {
    {
        // The callback throws on the first text, before any wait, so the task is complete without
        // a frame. The inner block drops the task, which passes its error to the list read below.
        engine::Task<> task =
            CountDownTask(In(10s), engine::Delegate<const std::string&>::Closure([](const std::string&) {
                              throw std::runtime_error("text callback");
                          }),
                          engine::Action(), source.Token(), TimeDisplayFormat::Compact);
        EXPECT_TRUE(task.IsCompleted());
    }
    ASSERT_EQ(engine::UnhandledTaskErrors::Messages().size(), 1u);
    EXPECT_NE(engine::UnhandledTaskErrors::Messages()[0].find("text callback"), std::string::npos);
}

}  // namespace
}  // namespace game
