/*
 * Runs the SDK in a separate process, cuts it off with SIGKILL and judges it from outside: by its
 * printed lines, its database file and what a loopback collector received. SdkChildProcess owns
 * the process and its pipe, and the free functions turn output and requests into sets and number
 * lists. The first test gathers the seqs reported durable over many killed runs in one folder,
 * then waits for the collector to have them. The second blocks both store and network and balances
 * held against refused events. Kill also drains the pipe, so a killed run's output is parsed after
 * it.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analytics_sdk/bounded_event_buffer.h"
#include "engine/platform/scratch_folder.h"
#include "engine/sqlite/sqlite_database.h"
#include "support/loopback_event_collector.h"

extern char** environ;

namespace game {
namespace {

using std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

constexpr const char* kKillTestApiKey = "kill-test-key-93d1c0aa";
// Whichever limit is met first ends the kill phase. Delays average about 775 ms, so 40 kills would
// need some 31 seconds and the 27-second phase usually ends it.
constexpr int kMaxKills = 40;
constexpr auto kKillPhase = std::chrono::seconds(27);
// Far above a real run's needs; only a hang reaches them.
constexpr auto kFinalRunBound = std::chrono::seconds(60);

// One sdk_child, its stdout and stderr read together through one pipe.
class SdkChildProcess {
public:
    // The first argument is the path of the program to run; posix_spawn does not search PATH for
    // it.
    explicit SdkChildProcess(const std::vector<std::string>& arguments) {
        int pipe[2];
        // Close-on-exec keeps the original pipe ends out of the child. The copies made by dup2
        // lose that flag, so its stdout and stderr stay open. With the parent's write end closed
        // as well, the pipe reports its end once the child is gone.
        if (::pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
        std::vector<char*> argv;
        // These pointers refer to the caller's strings, which must stay unchanged until the spawn
        // returns. The cast is there because argv is declared with non-const characters.
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        output_ = pipe[0];
        if (spawned != 0) throw std::runtime_error("sdk_child did not start");
    }
    ~SdkChildProcess() {
        Kill();
        ::close(output_);
    }

    // Reads output until the deadline, or until a line starting with `stopAt` (when given) arrives.
    void ReadUntil(SteadyClock::time_point deadline, const std::string& stopAt = {}) {
        for (;;) {
            // Checked before each wait, so a line that is already in the text returns at once,
            // even when the deadline has passed.
            if (!stopAt.empty() && HasLine(stopAt)) return;
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - SteadyClock::now());
            if (left.count() <= 0) return;
            pollfd ready{output_, POLLIN, 0};
            // A time-out or an interrupted poll goes round again, and the deadline check above
            // decides whether to stop.
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char chunk[4096];
            const ssize_t got = ::read(output_, chunk, sizeof(chunk));
            // Zero means the writers have closed the pipe, so nothing more can come and waiting
            // for the deadline would be wasted.
            if (got <= 0) return;
            text_.append(chunk, static_cast<size_t>(got));
        }
    }
    void Kill() {
        // Makes a second call harmless, as when the destructor follows an explicit Kill. It also
        // keeps -1 away from kill(), where it would address every process the test may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        // What was written before the kill is still in the pipe.
        ReadUntil(SteadyClock::now());
        char chunk[4096];
        ::fcntl(output_, F_SETFL, O_NONBLOCK);
        // Reads what is left in the pipe. In non-blocking mode an empty pipe ends the loop even if
        // some process still holds the write end, where a blocking read would hang.
        for (ssize_t got; (got = ::read(output_, chunk, sizeof(chunk))) > 0;)
            text_.append(chunk, static_cast<size_t>(got));
    }
    bool HasLine(const std::string& prefix) const {
        // Matches at the start of the text or just after a line feed, so the word in the middle of
        // a line does not count.
        return text_.starts_with(prefix) || text_.find("\n" + prefix) != std::string::npos;
    }
    const std::string& Output() const { return text_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string text_;
};

// Returns the numbers of the complete "durable" lines in order. The rest of such a line must begin
// with a number, because std::stoll throws otherwise.
std::vector<int64_t> DurableSeqsOf(const std::string& output) {
    std::vector<int64_t> seqs;
    for (size_t at = output.find("durable "); at != std::string::npos; at = output.find("durable ", at + 1)) {
        // Skips a match inside a line, so text such as "not durable 7" is not taken for a report.
        if (at > 0 && output[at - 1] != '\n') continue;
        const size_t end = output.find('\n', at);
        if (end == std::string::npos) break;  // a line cut off by the kill
        // The prefix is 8 characters long: for "durable 42" at position 0 the line feed is at 10,
        // and 10 - 0 - 8 leaves the two digits.
        seqs.push_back(std::stoll(output.substr(at + 8, end - at - 8)));
    }
    return seqs;
}

// The complete lines that start with "<word> ", each split at its spaces after the word.
std::vector<std::vector<int64_t>> NumberLinesOf(const std::string& output, const std::string& word) {
    std::vector<std::vector<int64_t>> lines;
    const std::string prefix = word + " ";
    size_t start = 0;
    // Moves from line feed to line feed, so a last piece without one, cut off by a kill, is
    // dropped and not read as a shorter number.
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(output.data() + start, end - start);
        if (!line.starts_with(prefix)) continue;
        std::vector<int64_t> numbers;
        std::istringstream fields{std::string(line.substr(prefix.size()))};
        // Stops at the first field that is not a number: "queue 12 3400" gives 12 and 3400.
        for (int64_t number; fields >> number;) numbers.push_back(number);
        lines.push_back(std::move(numbers));
    }
    return lines;
}

// What a child reported against its queue's bounds, each report within them; the reports in order.
std::vector<std::vector<int64_t>> ExpectOccupancyWithin(const std::string& output, int64_t events,
                                                        int64_t bytes) {
    std::vector<std::vector<int64_t>> occupancies = NumberLinesOf(output, "queue");
    for (const auto& occupancy : occupancies) {
        EXPECT_EQ(occupancy.size(), 2u);
        // The expectation above records a malformed report without stopping, so this keeps the
        // indexing below within the vector.
        if (occupancy.size() != 2) continue;
        EXPECT_LE(occupancy[0], events);
        EXPECT_LE(occupancy[1], bytes);
    }
    return occupancies;
}

std::string IntegrityOf(const std::filesystem::path& database) {
    // Opened for writing so that SQLite can recover from what a killed writer left behind. The
    // connection closes on return, before the next child opens the file.
    engine::SqliteDatabase connection = engine::SqliteDatabase::OpenReadWrite(database);
    engine::SqliteStatement check = connection.Prepare("PRAGMA integrity_check");
    // A sound file gives the single row "ok". Otherwise the first row describes a problem, so
    // reading one row is enough.
    return check.Step() ? check.ColumnText(0) : "no answer";
}

// Counts events from requests answered with a 2xx status, since the child is expected to send the
// others again. The set folds repeated deliveries of one seq together.
std::set<int64_t> DeliveredSeqs(const std::vector<testing::CollectedRequest>& requests) {
    std::set<int64_t> seqs;
    for (const auto& request : requests) {
        if (request.answeredStatus / 100 != 2) continue;
        for (const auto& event : request.events)
            if (event.seq) seqs.insert(*event.seq);
    }
    return seqs;
}

// The child is killed at random moments while it records, persists and uploads; whatever it reported
// durable must reach the collector, each event under one id and one text, and the file must stay sound.
TEST(EventPipelineKillTest, EveryDurableEventSurvivesKillsAndArrivesOnce) {
    engine::testing::ScratchFolder folder;
    testing::LoopbackEventCollector collector;
    const auto database = folder.Path() / "tallybin.db";
    // Runs share the folder and the endpoint, so each child takes up the store its predecessor
    // left. They differ in their seq range and count alone.
    auto childArguments = [&](int64_t firstSeq, int64_t count) {
        return std::vector<std::string>{OSTIV_SDK_CHILD,
                                        "--dir",
                                        folder.Path().string(),
                                        "--endpoint",
                                        collector.Endpoint(),
                                        "--key",
                                        kKillTestApiKey,
                                        "--first-seq",
                                        std::to_string(firstSeq),
                                        "--count",
                                        std::to_string(count),
                                        "--every",
                                        "20"};
    };

    // The fixed seed repeats the same list of delays from run to run, though where the child
    // stands at each kill still varies.
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> killDelay(50, 1'500);
    std::set<int64_t> durable;
    std::string allOutput;
    int kills = 0;
    const auto killPhaseEnd = SteadyClock::now() + kKillPhase;
    while (kills < kMaxKills && SteadyClock::now() < killPhaseEnd) {
        // Starts a million apart with 5,000 events each keep the ranges separate: 1,000,000 for
        // the first run, 2,000,000 for the second. A seq found under two ids further down
        // therefore cannot be a clash between two runs.
        SdkChildProcess child(childArguments((kills + 1) * 1'000'000, 5'000));
        child.ReadUntil(SteadyClock::now() + milliseconds(killDelay(random)));
        child.Kill();
        ++kills;
        // Read after Kill, so that reports still in the pipe at the moment of death are included.
        for (int64_t seq : DurableSeqsOf(child.Output())) durable.insert(seq);
        ExpectOccupancyWithin(child.Output(), BoundedEventBuffer::DefaultRamEventCapacity,
                              BoundedEventBuffer::DefaultRamSerializedByteCapacity);
        allOutput += child.Output();
        // Kill has waited for the process to end, so no child has the file open during this check.
        ASSERT_EQ(IntegrityOf(database), "ok") << "after kill " << kills;
        ASSERT_FALSE(std::filesystem::exists(folder.Path() / "tallybin.db.corrupt"));
    }

    // A short run that is left to finish, starting at seq 0, below the ranges of the killed runs.
    // It also has to deliver what they left in the store.
    SdkChildProcess last(childArguments(0, 100));
    last.ReadUntil(SteadyClock::now() + kFinalRunBound, "done");
    ASSERT_TRUE(last.HasLine("done 1")) << last.Output();
    for (int64_t seq : DurableSeqsOf(last.Output())) durable.insert(seq);
    // An empty set is included in whatever was delivered, so the wait below would succeed without
    // proving anything.
    ASSERT_FALSE(durable.empty());
    const bool arrived = collector.WaitUntil(
        [&durable](const std::vector<testing::CollectedRequest>& requests) {
            const std::set<int64_t> delivered = DeliveredSeqs(requests);
            // Both sets iterate in ascending order, as std::ranges::includes requires. Delivered
            // seqs may outnumber the durable ones, since a kill can fall between storing an event
            // and reporting it.
            return std::ranges::includes(delivered, durable);
        },
        kFinalRunBound);
    last.Kill();
    allOutput += last.Output();
    EXPECT_TRUE(arrived) << "some durable events never arrived after " << kills << " kills";

    // One text per id; an id sent twice is a batch cut off by a kill between its answer and its deletion.
    std::map<std::string, std::string> lineById;
    std::map<int64_t, std::set<std::string>> idsBySeq;
    std::map<std::string, int> copies;
    for (const auto& request : collector.Requests()) {
        for (const auto& event : request.events) {
            // The first text seen for an id stays in the map; emplace leaves it alone on later
            // sightings, so each copy is compared with the first.
            auto [known, added] = lineById.emplace(event.eventId, event.line);
            EXPECT_EQ(known->second, event.line) << "an id sent with two texts";
            if (event.seq) idsBySeq[*event.seq].insert(event.eventId);
            ++copies[event.eventId];
        }
    }
    for (const auto& [seq, ids] : idsBySeq) EXPECT_EQ(ids.size(), 1u) << "seq " << seq << " under two ids";
    // There are kills + 1 runs, counting the last, and each may send an id once more. After 30
    // kills, up to 31 copies are accepted.
    for (const auto& [id, count] : copies) EXPECT_LE(count, kills + 1) << id;

    // Searches the joined output of the runs, stderr included, since both streams share the pipe.
    EXPECT_EQ(allOutput.find(kKillTestApiKey), std::string::npos) << "the key reached the output";
    EXPECT_EQ(allOutput.find("event_id"), std::string::npos) << "a payload reached the output";
}

// With the collector refusing connections and the store unusable, the memory queue alone holds the events
// and every memory batch comes back: the queue fills to its bounds, never beyond, and loses nothing.
TEST(EventPipelineKillTest, TheQueueStaysBoundedWithTheCollectorDown) {
    constexpr int64_t kRecorded = 600;
    constexpr int64_t kQueueEvents = 400;
    // Spread over 400 events this is 125 bytes each, so larger events meet the byte bound first.
    constexpr int64_t kQueueBytes = 50'000;  // binds before the event bound
    engine::testing::ScratchFolder folder;
    // A directory at the database's path cannot be opened as a database file, which makes the
    // store unusable from the start.
    std::filesystem::create_directories(folder.Path() / "tallybin.db");
    const testing::RefusingLoopbackPort refusingPort;
    const std::string refusing = refusingPort.Url("c");
    SdkChildProcess child({OSTIV_SDK_CHILD, "--dir", folder.Path().string(), "--endpoint", refusing, "--key",
                           kKillTestApiKey, "--count", std::to_string(kRecorded), "--every", "20",
                           "--upload-ms", "20", "--queue-events", std::to_string(kQueueEvents),
                           "--queue-bytes", std::to_string(kQueueBytes)});
    child.ReadUntil(SteadyClock::now() + kFinalRunBound, "done");
    child.Kill();
    ASSERT_TRUE(child.HasLine("done 0")) << child.Output();

    const auto occupancies = ExpectOccupancyWithin(child.Output(), kQueueEvents, kQueueBytes);
    // 600 events with a report every 20 make at least 30 reports. This also ensures that back()
    // below has an element to return.
    ASSERT_GE(occupancies.size(), static_cast<size_t>(kRecorded / 20));
    ASSERT_EQ(occupancies.back().size(), 2u);
    const auto refused = NumberLinesOf(child.Output(), "refused");
    // The total is expected once, as a single number; a second line would make the sum below
    // ambiguous.
    ASSERT_EQ(refused.size(), 1u);
    ASSERT_EQ(refused[0].size(), 1u);
    EXPECT_GT(refused[0][0], 0) << "the bounds were reached";
    // Nothing can be delivered or stored here, so an event is either queued or refused. With 350
    // in the last report, 250 must have been refused; a smaller sum means that accepted events
    // were lost.
    EXPECT_EQ(occupancies.back()[0] + refused[0][0], kRecorded) << "every accepted event is still held";
    EXPECT_EQ(child.Output().find(kKillTestApiKey), std::string::npos) << "the key reached the output";
}

}  // namespace
}  // namespace game
