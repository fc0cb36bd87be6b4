/*
 * Checks when, on which thread and with what result the sandboxed outside services answer. The
 * usual path is to create a TestHost, set a service's options, make a request with a callback and
 * step the host, since delayed answers fall due by frame count. Options choose the delay, the
 * delivery and the outcome, while counters such as failingFetches script a number of bad results
 * before the good ones. Callbacks write into locals of the test, which must therefore stay alive
 * until the answers have come.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/persistent_files.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/services/sandbox_attribution.h"
#include "engine/services/sandbox_services_core.h"
#include "engine/services/sandbox_sign_in.h"
#include "engine/test_host.h"

namespace engine {
namespace {

// An answer and the thread it arrived on.
struct Answer {
    // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
    std::optional<bool> ok;
    std::thread::id thread;
};

struct InitCase {
    const char* name;
    SandboxOptions options;
};

class SandboxInitTest : public ::testing::TestWithParam<InitCase> {};

// Every sandbox answers only after its frames, with its failure setting, on the thread it was told to.
TEST_P(SandboxInitTest, AnswersAfterItsFramesOnTheChosenThread) {
    const SandboxOptions& options = GetParam().options;
    TestHost host;
    SandboxAnalytics analytics;
    SandboxSocialSdk social;
    analytics.options = social.options = options;

    Answer answers[2];
    // Returns a callback that holds a reference to one slot of answers, so the array has to
    // outlive both requests.
    auto record = [](Answer& answer) {
        return [&answer](bool ok) {
            answer.ok = ok;
            answer.thread = std::this_thread::get_id();
        };
    };
    analytics.Initialize(record(answers[0]));
    social.Initialize(record(answers[1]));

    // With answerFrames 3 this steps two frames and expects silence, then the third brings the
    // answer. With 1 it steps no frames, which checks that Initialize does not answer inside the
    // call.
    host.Step(options.answerFrames - 1);
    for (const Answer& answer : answers) EXPECT_FALSE(answer.ok.has_value());
    host.Step(1);
    for (const Answer& answer : answers) {
        ASSERT_TRUE(answer.ok.has_value());
        EXPECT_EQ(*answer.ok, !options.fail);
        // Compares two truths: the answer is on this thread exactly when the delivery is not
        // WorkerThread.
        EXPECT_EQ(answer.thread == std::this_thread::get_id(),
                  options.delivery != SandboxDelivery::WorkerThread);
    }
    EXPECT_EQ(analytics.IsInitialized(), !options.fail);
    EXPECT_EQ(social.IsInitialized(), !options.fail);
}

INSTANTIATE_TEST_SUITE_P(
    Options, SandboxInitTest,
    ::testing::Values(
        InitCase{"MainThread", {.answerFrames = 3, .fail = false, .delivery = SandboxDelivery::MainThread}},
        InitCase{"Worker", {.answerFrames = 2, .fail = false, .delivery = SandboxDelivery::WorkerThread}},
        InitCase{"Failing", {.answerFrames = 1, .fail = true, .delivery = SandboxDelivery::MainThread}}),
    [](const auto& row) { return std::string(row.param.name); });

// Scripted outcomes answer the next requests in order, then the failure setting decides; the call log
// tells each request and answer with its thread and frame.
TEST(SandboxOptionsTest, ScriptedOutcomesGoFirstAndTheLogTellsThreadAndFrame) {
    TestHost host;
    SandboxAnalytics analytics;
    analytics.options.scriptedOutcomes = {false, true};
    analytics.options.callLog = std::make_shared<SandboxCallLog>();
    std::vector<bool> answers;
    std::mutex mutex;
    const auto record = [&](bool ok) {
        std::lock_guard lock(mutex);
        answers.push_back(ok);
    };
    host.Step(3);
    // The outcome is fixed at the request, not at the answer. The first two calls use up false and
    // true, the third falls back to fail, which is still false, and succeeds. The fourth is made
    // after fail turns true and fails, while the third, still unanswered at that moment, keeps its
    // success.
    for (int i = 0; i < 3; ++i) analytics.Initialize(record);
    analytics.options.fail = true;
    analytics.Initialize(record);
    host.Step(analytics.options.answerFrames);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, false}));

    const auto calls = analytics.options.callLog->Calls();
    // Four requests and four answers make eight entries, with the requests first because no frame
    // passes between them.
    ASSERT_EQ(calls.size(), 8u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].name, "analytics initialize");
        EXPECT_EQ(calls[i].thread, std::this_thread::get_id());
        EXPECT_EQ(calls[i].frame, 3);
    }
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(calls[i].name, "analytics initialize answer");
        EXPECT_NE(calls[i].thread, std::this_thread::get_id()) << "answered by the worker";
        EXPECT_EQ(calls[i].frame, 3 + analytics.options.answerFrames);
    }
}

TEST(SandboxOptionsTest, AnAnswerAtAPickedFrameComesInThatFrame) {
    TestHost host;
    SandboxAnalytics analytics;
    analytics.options.delivery = SandboxDelivery::AtFrame;
    analytics.options.answerAtFrame = 7;
    analytics.options.callLog = std::make_shared<SandboxCallLog>();
    std::optional<bool> answer;
    analytics.Initialize([&](bool ok) { answer = ok; });
    // The frame count starts at 0 with the host, so six steps reach frame 6 and the next one
    // reaches the picked frame 7.
    host.Step(6);
    EXPECT_FALSE(answer.has_value());
    host.Step(1);
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(analytics.options.callLog->Calls().back().frame, 7);
    EXPECT_EQ(analytics.options.callLog->Calls().back().thread, std::this_thread::get_id());
}

TEST(SandboxAnalyticsTest, RemoteValuesAreTheDefaultsUntilAFetchIsActivated) {
    TestHost host;
    SandboxAnalytics analytics;
    analytics.options.delivery = SandboxDelivery::MainThread;
    std::vector<ServiceTaskStatus> answers;
    const auto record = [&](ServiceTaskStatus status) { answers.push_back(status); };
    // The float 0.8f has to read back as "0.8", without the extra digits it shows when widened to
    // a double.
    analytics.SetRemoteDefaults({{"net_iap", 0.8f}, {"user_camp", std::string()}}, record);
    host.Step(analytics.options.answerFrames);
    EXPECT_EQ(analytics.GetRemoteValue("net_iap").StringValue(), "0.8");
    EXPECT_EQ(analytics.GetRemoteValue("missing").StringValue(), "");

    // The data folder's file, with a value set here over it.
    ASSERT_TRUE(PersistentFiles::WriteText(SandboxAnalytics::kRemoteConfigFile,
                                           R"({"net_iap": 0.5, "x2_speed_ab_enabled": true, "user_camp":
                                               {"UserCamps": {}}, "update_version": "{1.0.5(105)}"})"));
    // This wins over the file's "{1.0.5(105)}", as the check after the activation shows.
    analytics.SetServerValue("update_version", "{1.0.6(106)}");
    // With both counters at 1 the failure is used up before the throttling, so the three fetches
    // give Failure, Throttled and Success.
    analytics.failingFetches = 1;
    analytics.throttledFetches = 1;
    for (int i = 0; i < 3; ++i) {
        analytics.FetchRemoteConfig(record);
        host.Step(analytics.options.answerFrames);
        const RemoteFetchStatus expected[] = {RemoteFetchStatus::Failure, RemoteFetchStatus::Throttled,
                                              RemoteFetchStatus::Success};
        EXPECT_EQ(analytics.LastFetchStatus(), expected[i]) << i;
    }
    EXPECT_EQ(analytics.GetRemoteValue("net_iap").StringValue(), "0.8") << "fetched, not yet active";

    analytics.failingActivations = 1;
    analytics.ActivateRemoteConfig(record);
    host.Step(analytics.options.answerFrames);
    EXPECT_EQ(analytics.GetRemoteValue("net_iap").StringValue(), "0.8");
    analytics.ActivateRemoteConfig(record);
    host.Step(analytics.options.answerFrames);
    EXPECT_EQ(analytics.GetRemoteValue("net_iap").StringValue(), "0.5");
    EXPECT_EQ(analytics.GetRemoteValue("x2_speed_ab_enabled").StringValue(), "true");
    // A JSON object comes back as compact text: the file's space after the colon is gone.
    EXPECT_EQ(analytics.GetRemoteValue("user_camp").StringValue(), R"({"UserCamps":{}})");
    EXPECT_EQ(analytics.GetRemoteValue("update_version").StringValue(), "{1.0.6(106)}");
    // In order these are the defaults, three fetches and two activations. The throttled fetch,
    // third in the list, is Completed like a successful one, so LastFetchStatus is what tells them
    // apart.
    EXPECT_EQ(answers,
              (std::vector<ServiceTaskStatus>{ServiceTaskStatus::Completed, ServiceTaskStatus::Faulted,
                                              ServiceTaskStatus::Completed, ServiceTaskStatus::Completed,
                                              ServiceTaskStatus::Faulted, ServiceTaskStatus::Completed}));
    // Attempts are counted whatever their result: the failed and throttled fetches and the failed
    // activation are included.
    EXPECT_EQ(analytics.FetchCount(), 3);
    EXPECT_EQ(analytics.ActivationCount(), 2);
}

TEST(SandboxAnalyticsTest, AppendsEachEventAsAJsonLineInTheDataFolderMarkedAnonymousUntilAGrant) {
    TestHost host;
    SandboxAnalytics analytics;
    analytics.LogTypedEvent("game_start", {{"play_id", std::string("p1")}, {"stage_number", int64_t{3}}});
    analytics.SetConsent({{ConsentType::AnalyticsStorage, ConsentStatus::Granted}});
    analytics.LogEvent("login", {{"event_name", "login"}});

    // No frame is stepped before this read, so an event has to be in the file when its log call
    // returns. The grant affects later events; the line already written stays anonymous.
    const auto text = PersistentFiles::ReadText(SandboxAnalytics::kEventFile);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\"anonymous\":true,\"event\":\"game_start\",\"parameters\":{\"play_id\":\"p1\",\"stage_"
              "number\":3}}\n"
              "{\"anonymous\":false,\"event\":\"login\",\"parameters\":{\"event_name\":\"login\"}}\n");
}

TEST(SandboxAttributionTest, SessionsAsScriptedAndAnswersFromAWorker) {
    TestHost host;
    SandboxAttribution attribution;
    attribution.deferredDeeplink = "ostiv://shop";
    attribution.throwingStarts = 1;
    attribution.failingSessions = 1;
    std::atomic<int> successes = 0, failures = 0;
    std::mutex mutex;
    std::string link;
    AttributionConfig config;
    config.onSessionSuccess = [&] { ++successes; };
    config.onSessionFailure = [&] { ++failures; };
    config.onDeferredDeeplink = [&](const std::string& l) {
        std::lock_guard lock(mutex);
        link = l;
    };
    // The three starts use up the script in turn: this one throws, the next reports a failed
    // session and the last succeeds. The throwing start leaves the service not started but still
    // counts, hence StartCount 3 below.
    EXPECT_THROW(attribution.Start(config), std::runtime_error);
    EXPECT_FALSE(attribution.IsStarted());
    for (int i = 0; i < 2; ++i) {
        attribution.Start(config);
        host.Step(attribution.options.answerFrames);
    }
    EXPECT_EQ(attribution.StartCount(), 3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 1);
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(link, "ostiv://shop");
    }

    std::optional<Attribution> answered;
    std::thread::id answeredOn;
    attribution.GetAttribution([&](const std::optional<Attribution>& a) {
        std::lock_guard lock(mutex);
        answered = a;
        answeredOn = std::this_thread::get_id();
    });
    // Cleared after the first request but before its answer, which shows that the value is taken
    // at the request: the first callback still gets "Organic" and the second gets nothing.
    attribution.attribution.reset();
    bool empty = false;
    attribution.GetAttribution([&](const std::optional<Attribution>& a) {
        std::lock_guard lock(mutex);
        empty = !a;
    });
    host.Step(attribution.options.answerFrames);
    // Has to come after Step, because both callbacks lock the same mutex on the worker and could
    // not finish while the test held it.
    std::lock_guard lock(mutex);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->network, "Organic");
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(empty);
}

// Awaits the task and turns a std::runtime_error into a set flag, so a test can check for failure
// without awaiting anything itself; other exception types are not caught here. The flag is shared,
// so the coroutine can still write to it after the caller has dropped its own copy.
Task<void> RecordFailure(Task<void> task, std::shared_ptr<bool> failed) {
    Task<void> awaited = std::move(task);
    std::shared_ptr<bool> flag = std::move(failed);
    try {
        co_await std::move(awaited);
    } catch (const std::runtime_error&) {
        *flag = true;
    }
}

TEST(SandboxServicesCoreTest, FailsAsToldAndRecordsTheEnvironment) {
    TestHost host;
    SandboxServicesCore core;
    core.options.fail = true;
    auto failed = std::make_shared<bool>(false);
    Task<void> task = RecordFailure(core.InitializeAsync({"production"}), failed);
    host.Step(core.options.answerFrames - 1);
    EXPECT_FALSE(task.IsCompleted());
    host.Step(1);
    EXPECT_TRUE(*failed);
    // The environment is recorded even though the initialization failed.
    EXPECT_EQ(core.Environments(), std::vector<std::string>{"production"});
    // fail is still set, yet this exception comes out of the statement itself with no frame
    // stepped, while the earlier failure arrived later through the awaited task.
    core.throwOnStart = true;
    EXPECT_THROW(core.InitializeAsync({"production"}).Forget(), std::runtime_error);
}

TEST(OutsideServicesTest, EveryHostStartsWithFreshSandboxes) {
    // Holding the old service past its host keeps its address in use, so the next one cannot be
    // allocated there and upset the inequality check by chance.
    std::shared_ptr<AnalyticsService> first;
    {
        TestHost host;
        auto installed = std::make_shared<SandboxAnalytics>();
        OutsideServices::Install(installed);
        EXPECT_EQ(OutsideServices::Analytics(), installed);
        first = installed;
    }
    TestHost host;
    EXPECT_NE(OutsideServices::Analytics(), first);
    EXPECT_NE(dynamic_cast<SandboxAnalytics*>(OutsideServices::Analytics().get()), nullptr);
}

}  // namespace
}  // namespace engine
