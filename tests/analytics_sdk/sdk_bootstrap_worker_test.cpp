/*
 * Runs SdkBootstrapWorker in the background and checks the start-up batch it delivers: sdk_init at
 * each start, joined by first_open until that has been delivered once. BootstrapStart plays one
 * process start on a data folder, so several in turn on one folder show what survives a restart.
 * Fake clients and delay functions take the place of the network and the waits, and waits for the
 * worker are bounded in real time. The shared-pause tests put an EventPipelineWorker on the same
 * UploadPause and step it from the test while the start-up batch waits or retries.
 */
#include "analytics_sdk/sdk_bootstrap_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analytics_sdk/event_pipeline_worker.h"
#include "analytics_sdk/scripted_event_http_client.h"
#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sdk_event_samples.h"
#include "analytics_sdk/sqlite_store.h"
#include "engine/platform/log.h"
#include "engine/platform/scratch_folder.h"

namespace game {
namespace {

using std::chrono::milliseconds;

constexpr int64_t kFirstStartMillis = 1'700'000'000'000;
// A limit for a test that hangs; waits end as soon as their condition holds.
constexpr auto kBootstrapBound = std::chrono::seconds(20);
constexpr const char* kBootstrapEndpoint = "http://127.0.0.1:9/c";
constexpr const char* kBootstrapApiKey = "key";

// Answers every post at once with the next scripted result, then with 200.
class AnsweringHttpClient : public IEventHttpClient {
public:
    explicit AnsweringHttpClient(std::deque<HttpPostResult> script) : script_(std::move(script)) {}
    void PostAsync(std::string_view, std::string_view, EventPayloadBatchPtr payload, bool resolveCountry,
                   Completion onCompleted) override {
        // The fallback once the script is empty, so a script need only list the answers that come
        // before a plain delivery.
        HttpPostResult result = HttpPostResult::Response(200, std::nullopt);
        {
            std::lock_guard guard(lock_);
            bodies_.push_back(payload->Body);
            resolveCountry_.push_back(resolveCountry);
            if (!script_.empty()) {
                result = script_.front();
                script_.pop_front();
            }
        }
        // Called from within PostAsync, with the lock released: a sender that posts again from its
        // callback would otherwise lock the mutex twice.
        onCompleted(result);
    }
    void Dispose() override {}
    std::vector<std::string> Bodies() const {
        std::lock_guard guard(lock_);
        return bodies_;
    }

private:
    mutable std::mutex lock_;
    std::deque<HttpPostResult> script_;
    std::vector<std::string> bodies_;
    std::vector<bool> resolveCountry_;
};

// Splits a newline-separated body and parses each piece. With a newline at index 1 of a
// three-character body the pieces are [0, 1) and [2, 3); npos is cut to the size, after which
// start passes it and the loop ends. An empty body or a trailing newline gives an empty piece, on
// which parse throws, so the tests also hold bodies to having neither.
std::vector<nlohmann::ordered_json> BodyLines(const std::string& body) {
    std::vector<nlohmann::ordered_json> lines;
    size_t start = 0;
    while (start <= body.size()) {
        const size_t end = std::min(body.find('\n', start), body.size());
        lines.push_back(nlohmann::ordered_json::parse(body.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// ordered_json keeps the order of the parsed text, so comparing this list checks the order of the
// fields as well as their names.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& line) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items()) keys.push_back(key);
    return keys;
}

// One start of the SDK on a data folder: its state store loaded at `nowMillis`.
class BootstrapStart {
public:
    BootstrapStart(const std::filesystem::path& folder, int64_t nowMillis)
        : store(std::make_shared<SdkStateStore>()),
          pause(std::make_shared<UploadPause>(
              UploadPause::RecordPathFor(folder / SQLiteStore::DatabaseFileName))),
          nowMillis_(nowMillis) {
        // Loads the folder's state and counts a session: the second start on the same folder has
        // SessionNumber 2.
        store->Initialize(folder, nowMillis, std::nullopt);
        store->TryEnsureWriterStarted();
    }
    // The next BootstrapStart on this folder has to read what this one changed, so the writer is
    // stopped before the object goes.
    ~BootstrapStart() { store->StopWriter(std::chrono::steady_clock::now() + kBootstrapBound); }

    // Builds a worker on the state as it is at this moment; starting it is left to the test. An
    // empty jitter selects the worker's default, whereas an empty delay must be replaced, since
    // the constructor refuses one.
    std::unique_ptr<SdkBootstrapWorker> Worker(std::unique_ptr<IEventHttpClient> client,
                                               SdkBootstrapWorker::JitterFunction jitter = {},
                                               SdkBootstrapWorker::DelayFunction delay = {}) {
        // Returns at once, so retries follow without real waiting; true lets the worker go on to
        // its next try.
        if (!delay) delay = [](milliseconds, std::stop_token) { return true; };
        return std::make_unique<SdkBootstrapWorker>(
            store, store->GetSnapshot(),
            std::make_shared<SdkRuntimeMetadata>(SdkRuntimeMetadata::Capture(nowMillis_)),
            SdkCredentials{kBootstrapEndpoint, kBootstrapApiKey}, nowMillis_, std::move(client), pause,
            SdkBootstrapWorker::DefaultRetryDelays(), std::move(jitter), std::move(delay));
    }

    std::shared_ptr<SdkStateStore> store;
    // The process's pause, which a pipeline of the same start would share.
    std::shared_ptr<UploadPause> pause;

private:
    int64_t nowMillis_;
};

// Blocks until the worker completes or the bound passes. Tests check it before they read bodies,
// statuses or recorded waits, which the worker may still be changing until then.
bool Finished(const SdkBootstrapWorker& worker) {
    return worker.Completion().wait_for(kBootstrapBound) == std::future_status::ready;
}

TEST(SdkBootstrapWorkerTest, TheFirstStartSendsInitAndFirstOpenThenLaterStartsInitAlone) {
    engine::testing::ScratchFolder folder;
    std::string firstOpenId;
    {
        // The block ends the first start, its worker first and then its state writer, before the
        // second start opens the same folder.
        BootstrapStart start(folder.Path(), kFirstStartMillis);
        // Read before the send, to show that the event carries the id kept in the state and not
        // one made for the batch.
        firstOpenId = start.store->GetSnapshot()->FirstOpenEventId;
        auto client = std::make_unique<AnsweringHttpClient>(
            std::deque<HttpPostResult>{HttpPostResult::Response(200, "COUNTRY:VN")});
        // Bound before the move hands the client to the worker, so it is valid only as long as
        // that worker lives.
        AnsweringHttpClient& posts = *client;
        std::unique_ptr<SdkBootstrapWorker> worker = start.Worker(std::move(client));
        ASSERT_TRUE(worker->Start());
        ASSERT_TRUE(Finished(*worker));
        EXPECT_EQ(worker->CurrentStatus(), SdkBootstrapWorker::Status::Delivered);

        ASSERT_EQ(posts.Bodies().size(), 1u);
        const std::vector<nlohmann::ordered_json> lines = BodyLines(posts.Bodies()[0]);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["event_name"], "sdk_init");
        EXPECT_EQ(lines[1]["event_name"], "first_open");
        EXPECT_EQ(lines[1]["event_id"], firstOpenId);
        // Pins both the names and the order of the fields; adding, dropping or moving one fails
        // here.
        EXPECT_EQ(KeysOf(lines[0]), (std::vector<std::string>{"event_id",
                                                              "event_name",
                                                              "_ts",
                                                              "user_pseudo_id",
                                                              "session_number",
                                                              "country",
                                                              "sdk_version",
                                                              "platform",
                                                              "app_version",
                                                              "app_id",
                                                              "device",
                                                              "install_day",
                                                              "retention_day",
                                                              "retention_hour",
                                                              "retention_minute",
                                                              "event_date",
                                                              "event_local_day_of_week",
                                                              "event_local_hour",
                                                              "event_local_hour_minute",
                                                              "session_id"}));
        // The batch goes out while the country is still unknown. Its own answer brings VN into the
        // state, and the second start then sends VN.
        EXPECT_EQ(lines[0]["country"], "__");
        EXPECT_TRUE(start.store->GetSnapshot()->IsFirstOpenSent);
        EXPECT_EQ(start.store->GetSnapshot()->Country(), "VN");
    }
    // One minute later the folder already records first_open as sent, so the batch shrinks to the
    // sdk_init line.
    BootstrapStart second(folder.Path(), kFirstStartMillis + 60'000);
    EXPECT_EQ(second.store->GetSnapshot()->SessionNumber, 2);
    auto client = std::make_unique<AnsweringHttpClient>(std::deque<HttpPostResult>{});
    AnsweringHttpClient& posts = *client;
    std::unique_ptr<SdkBootstrapWorker> worker = second.Worker(std::move(client));
    ASSERT_TRUE(worker->Start());
    ASSERT_TRUE(Finished(*worker));
    ASSERT_EQ(posts.Bodies().size(), 1u);
    const std::vector<nlohmann::ordered_json> lines = BodyLines(posts.Bodies()[0]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event_name"], "sdk_init");
    EXPECT_EQ(lines[0]["country"], "VN");
}

// Seven failures of five kinds come before the 200 that follows the emptied script. The start-up
// batch is sent again even after a 400, an answer for which the pipeline gives up its rows.
TEST(SdkBootstrapWorkerTest, RefusalsAreRetriedOnTheJitteredDelaysAndEachStatusIsWarnedOnce) {
    engine::testing::ScratchFolder folder;
    BootstrapStart start(folder.Path(), kFirstStartMillis);
    std::deque<HttpPostResult> script;
    for (int i = 0; i < 3; ++i) script.push_back(HttpPostResult::Response(400, std::nullopt));
    script.push_back(HttpPostResult::Response(404, std::nullopt));
    script.push_back(HttpPostResult::Timeout());
    script.push_back(HttpPostResult::NoResponse());
    script.push_back(HttpPostResult::Response(503, std::nullopt));
    auto client = std::make_unique<AnsweringHttpClient>(script);
    std::vector<int64_t> waited;
    std::vector<double> factors{0.8, 1.19, 1.0};
    size_t nextFactor = 0;
    // Cycles through the three factors, which replaces the random jitter with values that make
    // each wait predictable.
    auto jitter = [&](milliseconds delay) {
        const double factor = factors[nextFactor++ % factors.size()];
        return milliseconds(static_cast<int64_t>(static_cast<double>(delay.count()) * factor));
    };
    // Records the wait after the jitter was applied and returns at once, so more than 100 s of
    // back-off take no real time.
    auto delay = [&](milliseconds wait, std::stop_token) {
        waited.push_back(wait.count());
        return true;
    };
    engine::LogCapture log;
    std::unique_ptr<SdkBootstrapWorker> worker = start.Worker(std::move(client), jitter, delay);
    ASSERT_TRUE(worker->Start());
    ASSERT_TRUE(Finished(*worker));

    // The plain delays are 1, 2, 5 and 10 s, then 30 s for each later failure, times 0.8, 1.19 and
    // 1.0 in turn: 1,000 * 0.8 = 800, 2,000 * 1.19 = 2,380, 5,000 * 1.0 = 5,000, 10,000 * 0.8 =
    // 8,000 and 30,000 * 1.19 = 35,700.
    EXPECT_EQ(waited, (std::vector<int64_t>{800, 2380, 5000, 8000, 35700, 30000, 24000}));
    EXPECT_EQ(worker->CurrentStatus(), SdkBootstrapWorker::Status::Delivered);
    // Three answers had status 400, but one line may name it; the 404 is a status of its own and
    // gets its own warning.
    size_t refusalWarnings = 0;
    for (const engine::LogLine& line : log.Lines())
        refusalWarnings += line.text.find("status 400") != std::string::npos;
    EXPECT_EQ(refusalWarnings, 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "status 404"));
}

// Forty failures give forty waits with the built-in jitter, which the empty function selects. The
// lower end is included and the upper is not: the first wait lies in 800 to 1,199 ms, and those
// from the fifth on in 24,000 to 35,999 ms.
TEST(SdkBootstrapWorkerTest, TheDefaultJitterStaysWithinFourFifthsAndSixFifths) {
    engine::testing::ScratchFolder folder;
    BootstrapStart start(folder.Path(), kFirstStartMillis);
    std::deque<HttpPostResult> script(40, HttpPostResult::Response(500, std::nullopt));
    std::vector<int64_t> waited;
    auto delay = [&](milliseconds wait, std::stop_token) {
        waited.push_back(wait.count());
        return true;
    };
    std::unique_ptr<SdkBootstrapWorker> worker =
        start.Worker(std::make_unique<AnsweringHttpClient>(script), {}, delay);
    ASSERT_TRUE(worker->Start());
    ASSERT_TRUE(Finished(*worker));
    ASSERT_EQ(waited.size(), 40u);
    const std::vector<int64_t> nominal{1'000, 2'000, 5'000, 10'000};
    for (size_t i = 0; i < waited.size(); ++i) {
        const int64_t base = i < nominal.size() ? nominal[i] : 30'000;
        EXPECT_GE(waited[i], base * 8 / 10) << i;
        EXPECT_LT(waited[i], base * 12 / 10) << i;
    }
}

// Two starts end undelivered, so the third still owes first_open. The event keeps the id and time
// that the first start gave it, while session_number is that of the start which sends it.
TEST(SdkBootstrapWorkerTest, AFirstOpenDeliveredAtTheThirdStartKeepsTheFirstStartsIdAndTime) {
    engine::testing::ScratchFolder folder;
    std::string firstOpenId;
    // The three starts fall one, two and three hours after kFirstStartMillis, which is why
    // first_open is expected at kFirstStartMillis + 3,600,000.
    for (int session = 1; session <= 2; ++session) {
        BootstrapStart start(folder.Path(), kFirstStartMillis + session * 3'600'000);
        if (session == 1) firstOpenId = start.store->GetSnapshot()->FirstOpenEventId;
        // The collector never answers; the process ends before delivery.
        std::unique_ptr<SdkBootstrapWorker> worker =
            start.Worker(std::make_unique<testing::ScriptedEventHttpClient>());
        ASSERT_TRUE(worker->Start());
        // Nothing completes the post, so the worker would wait on; Stop has to end that wait, and
        // first_open stays unsent.
        EXPECT_TRUE(worker->Stop(std::chrono::steady_clock::now() + kBootstrapBound));
        EXPECT_EQ(worker->CurrentStatus(), SdkBootstrapWorker::Status::Cancelled);
    }
    BootstrapStart third(folder.Path(), kFirstStartMillis + 3 * 3'600'000);
    auto client = std::make_unique<AnsweringHttpClient>(std::deque<HttpPostResult>{});
    AnsweringHttpClient& posts = *client;
    std::unique_ptr<SdkBootstrapWorker> worker = third.Worker(std::move(client));
    ASSERT_TRUE(worker->Start());
    ASSERT_TRUE(Finished(*worker));
    const std::vector<nlohmann::ordered_json> lines = BodyLines(posts.Bodies().at(0));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event_name"], "first_open");
    EXPECT_EQ(lines[1]["session_number"], 3);
    EXPECT_EQ(lines[1]["event_id"], firstOpenId);
    // Two lines of one body carry different times: first_open that of the first start, sdk_init
    // that of the third, two hours later.
    EXPECT_EQ(lines[1]["_ts"], kFirstStartMillis + 3'600'000);
    EXPECT_EQ(lines[0]["_ts"], kFirstStartMillis + 3 * 3'600'000);
}

// A user id in the wrong form keeps the batch from being built, and Start then returns false. The
// second half checks that the constructor refuses a null or empty part and that the exception text
// is the name of that part.
TEST(SdkBootstrapWorkerTest, ABadSnapshotMakesNoBatchAndMissingPartsAreNamed) {
    auto store = std::make_shared<SdkStateStore>();
    auto metadata = std::make_shared<SdkRuntimeMetadata>(SdkRuntimeMetadata::Capture(kFirstStartMillis));
    auto snapshot = std::make_shared<SdkStateSnapshot>(SdkStateSnapshot::Fresh(kFirstStartMillis));
    snapshot->PersistentProperties.UserPseudoId = "tb-NOT-CANONICAL";
    engine::testing::ScratchFolder folder;
    auto pause = std::make_shared<UploadPause>(UploadPause::RecordPathFor(folder.Path() / "tallybin.db"));
    SdkBootstrapWorker worker(store, snapshot, metadata, {kBootstrapEndpoint, kBootstrapApiKey},
                              kFirstStartMillis, std::make_unique<testing::ScriptedEventHttpClient>(), pause);
    EXPECT_EQ(worker.BuildBatch(), nullptr);
    EXPECT_FALSE(worker.Start());

    struct NullCase {
        const char* name;
        std::function<void()> construct;
    };
    // The credentials are empty in all seven cases, so a message that names another part also
    // shows that they were not what was refused.
    const std::vector<NullCase> cases{
        {"stateStore",
         [&] {
             SdkBootstrapWorker made(nullptr, snapshot, metadata, {}, 1,
                                     std::make_unique<testing::ScriptedEventHttpClient>(), pause);
         }},
        {"snapshot",
         [&] {
             SdkBootstrapWorker made(store, nullptr, metadata, {}, 1,
                                     std::make_unique<testing::ScriptedEventHttpClient>(), pause);
         }},
        {"runtimeMetadata",
         [&] {
             SdkBootstrapWorker made(store, snapshot, nullptr, {}, 1,
                                     std::make_unique<testing::ScriptedEventHttpClient>(), pause);
         }},
        {"httpClient", [&] { SdkBootstrapWorker made(store, snapshot, metadata, {}, 1, nullptr, pause); }},
        {"uploadPause",
         [&] {
             SdkBootstrapWorker made(store, snapshot, metadata, {}, 1,
                                     std::make_unique<testing::ScriptedEventHttpClient>(), nullptr);
         }},
        {"retryDelays",
         [&] {
             // The last argument is an empty list of delays, which would leave no wait to use
             // after a failure.
             SdkBootstrapWorker made(store, snapshot, metadata, {}, 1,
                                     std::make_unique<testing::ScriptedEventHttpClient>(), pause, {});
         }},
        {"delayAsync",
         [&] {
             // Two empty functions follow the delays: the jitter is accepted and means the
             // default, the delay is refused.
             SdkBootstrapWorker made(store, snapshot, metadata, {}, 1,
                                     std::make_unique<testing::ScriptedEventHttpClient>(), pause,
                                     SdkBootstrapWorker::DefaultRetryDelays(), {}, {});
         }},
    };
    for (const NullCase& c : cases) {
        try {
            c.construct();
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.name);
        }
    }
}

// The pipeline of the same start, stepped on a fake clock, holding the start's pause; its posts wait until
// the test answers them.
class SharedPausePipeline {
public:
    // Hands the pipeline the start's own pause object and the key that the start-up worker uses,
    // so a refusal met by one sender holds both.
    SharedPausePipeline(const std::filesystem::path& folder, std::shared_ptr<UploadPause> pause)
        : databasePath_(folder / SQLiteStore::DatabaseFileName) {
        EventPipelineOptions options;
        options.Pause = std::move(pause);
        options.UnixMillis = [] { return kFirstStartMillis; };
        options.UnitRandom = [] { return 0.5; };
        auto scripted = std::make_unique<testing::ScriptedEventHttpClient>();
        client = scripted.get();
        worker = std::make_unique<EventPipelineWorker>(
            queue_,
            [] {
                return SdkCredentials{kBootstrapEndpoint, kBootstrapApiKey};
            },
            nullptr, databasePath_, std::move(scripted), options);
        At(milliseconds(0));
    }

    void At(milliseconds now) {
        now_ = now;
        worker->RunOnce(now);
    }
    // By the end of this step a 401 or 403 has turned into a pause, so a test may check IsPaused()
    // right after it.
    void Answer(const HttpPostResult& result) {
        client->CompleteAll(result);
        worker->RunOnce(now_);
    }
    void Record(int64_t firstSeq, int64_t count) {
        for (int64_t seq = firstSeq; seq < firstSeq + count; ++seq)
            ASSERT_TRUE(queue_->TryEnqueue(testing::SeqSdkEvent(seq)));
    }
    // Counts by path and not through the worker, so the number is what has reached the file.
    std::optional<int64_t> StoredEvents() const { return SQLiteStore::CountStoredEvents(databasePath_); }

    testing::ScriptedEventHttpClient* client = nullptr;
    std::unique_ptr<EventPipelineWorker> worker;

private:
    std::filesystem::path databasePath_;
    std::shared_ptr<BoundedEventBuffer> queue_ = std::make_shared<BoundedEventBuffer>();
    milliseconds now_{0};
};

// Polls, because the refusal reaches the pause from the start-up worker, which does not complete
// at that point and so offers no future to wait on.
bool WaitUntilPaused(const UploadPause& pause) {
    const auto deadline = std::chrono::steady_clock::now() + kBootstrapBound;
    while (!pause.IsPaused()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

// Both tests below expect one error for a refused key, however many refusals or senders there
// were.
size_t LoggedErrors(const engine::LogCapture& log) {
    size_t errors = 0;
    for (const engine::LogLine& line : log.Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
    return errors;
}

TEST(SdkBootstrapSharedPauseTest, AKeyRefusedToTheStartUpBatchHoldsThePipelineUntilAStartLetsOneTry) {
    engine::testing::ScratchFolder folder;
    engine::LogCapture log;
    BootstrapStart start(folder.Path(), kFirstStartMillis);
    SharedPausePipeline pipeline(folder.Path(), start.pause);
    auto client = std::make_unique<AnsweringHttpClient>(std::deque<HttpPostResult>{
        HttpPostResult::Response(401, std::nullopt), HttpPostResult::Response(200, std::nullopt)});
    AnsweringHttpClient& posts = *client;
    std::unique_ptr<SdkBootstrapWorker> worker = start.Worker(std::move(client));
    ASSERT_TRUE(worker->Start());
    // Without this wait the pipeline could reach its wave at 10,000 before the refusal and post
    // its rows.
    ASSERT_TRUE(WaitUntilPaused(*start.pause));

    pipeline.Record(1, 3);
    pipeline.At(milliseconds(10'000));
    EXPECT_EQ(pipeline.client->PostCount(), 0u) << "the pipeline holds its waves";
    EXPECT_EQ(pipeline.StoredEvents(), 3) << "and persistence goes on";
    EXPECT_EQ(posts.Bodies().size(), 1u) << "the start-up batch waits instead of retrying";

    // A start with the same key lets one batch try: the waiting start-up batch takes it and is delivered,
    // which lifts the pause for both.
    pipeline.worker->ReviewUploadPause();
    // The pipeline is not stepped between the call above and this wait, so it cannot take the one
    // try from the start-up batch.
    ASSERT_TRUE(Finished(*worker));
    EXPECT_EQ(worker->CurrentStatus(), SdkBootstrapWorker::Status::Delivered);
    EXPECT_EQ(posts.Bodies().size(), 2u);
    EXPECT_FALSE(start.pause->IsPaused());
    // The tick at 10,000 passed without a wave, so the three stored rows wait for this one and
    // leave in a single batch.
    pipeline.At(milliseconds(20'000));
    ASSERT_EQ(pipeline.client->PostCount(), 1u);
    EXPECT_EQ(pipeline.client->PostAt(0).payload->Events.size(), 3u);
    EXPECT_EQ(LoggedErrors(log), 1u);
}

// The pipeline meets the refusal first here, so the start-up worker begins with the pause already
// in force and posts only once a try is granted.
TEST(SdkBootstrapSharedPauseTest, AKeyRefusedToThePipelineHoldsTheStartUpBatch) {
    engine::testing::ScratchFolder folder;
    engine::LogCapture log;
    BootstrapStart start(folder.Path(), kFirstStartMillis);
    SharedPausePipeline pipeline(folder.Path(), start.pause);
    pipeline.Record(1, 2);
    pipeline.At(milliseconds(10'000));
    ASSERT_EQ(pipeline.client->PostCount(), 1u);
    pipeline.Answer(HttpPostResult::Response(403, std::nullopt));
    ASSERT_TRUE(start.pause->IsPaused());

    // The 200 stays unused: a batch that tried again without a grant would be delivered, and the
    // checks for Cancelled and for a single body would fail.
    auto client = std::make_unique<AnsweringHttpClient>(std::deque<HttpPostResult>{
        HttpPostResult::Response(403, std::nullopt), HttpPostResult::Response(200, std::nullopt)});
    AnsweringHttpClient& posts = *client;
    std::unique_ptr<SdkBootstrapWorker> worker = start.Worker(std::move(client));
    ASSERT_TRUE(worker->Start());
    // The start's one try goes to whichever sender asks first: here the waiting start-up batch, refused
    // again; the pipeline's next wave then sends nothing.
    pipeline.worker->ReviewUploadPause();
    // The recorded body is the sign that the start-up batch has taken the try; a pipeline step
    // before that could take it instead.
    const auto deadline = std::chrono::steady_clock::now() + kBootstrapBound;
    while (posts.Bodies().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(1));
    ASSERT_EQ(posts.Bodies().size(), 1u);
    pipeline.At(milliseconds(20'000));
    EXPECT_EQ(pipeline.client->PostCount(), 1u);

    // No further start comes to grant another try, so the paused worker would wait on without this
    // Stop.
    EXPECT_TRUE(worker->Stop(std::chrono::steady_clock::now() + kBootstrapBound)) << "a stop ends the wait";
    EXPECT_EQ(worker->CurrentStatus(), SdkBootstrapWorker::Status::Cancelled);
    EXPECT_EQ(posts.Bodies().size(), 1u);
    EXPECT_EQ(LoggedErrors(log), 1u) << "one error for the refused key, whoever saw it";
}

}  // namespace
}  // namespace game
