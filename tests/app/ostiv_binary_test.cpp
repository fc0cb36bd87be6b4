/*
 * Runs the game's job as a separate process under different network and storage conditions, and
 * judges it by its exit code, the lines it told and the files it left. The game server is played
 * by a refusing port, a silent socket or a loopback server living in the test process. Runs within
 * one test share a data folder by default, so a second run is a returning player's start on the
 * save of the first. Each test gets a fresh folder, which is removed afterwards.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/persistent_files.h"
#include "support/loopback_game_server.h"
#include "support/loopback_remote_data_site.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

// Handed to the job through Online and to the loopback servers, so that both sides hold the same
// key.
constexpr const char* kApiKey = "6f1c2a9e-3b4d-4e5f-8a7b-9c0d1e2f3a4b";

// Runs the game's main job as a player does, in a fresh data folder, with the given environment. The job
// bounds its own start and quit in wall-clock time; `timeout` only guards against a hung binary.
class OstivBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the six X characters in place, so the pattern has
        // to be a writable string and afterwards holds the real folder's path.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-binary-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // The overload taking an error code keeps a failed clean-up from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // An empty `dataDir` means the test's own data folder, and `frames` without a value means no
    // frame limit. The default remote data root is put in front of the caller's entries, so a root
    // given by the caller comes later in the list and has to win.
    JobRun RunOstiv(JobEnvironment environment, const std::string& dataDir = "",
                    std::optional<int> frames = 300, const std::string& arguments = "") const {
        // Nothing may reach outside this machine: the remote data root is a missing local folder unless set.
        environment.insert(environment.begin(),
                           {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "no-remote-data").string()});
        return RunOstivJob(environment, dataDir.empty() ? (folder_ / "data").string() : dataDir, arguments,
                           frames);
    }

    // Sets only the game server's side. The remote data root stays at RunOstiv's missing folder,
    // so these runs are online for the account alone.
    static JobEnvironment Online(const std::string& serverUrl) {
        return {{"OSTIV_NETWORK", "online"},
                {"OSTIV_GAME_SERVER_URL", serverUrl},
                {"OSTIV_GAME_SERVER_API_KEY", kApiKey}};
    }

    // A new player's start ends in the first run and a returning player's in the main menu; either
    // one counts as having ended.
    static bool StartEnded(const JobRun& run) {
        return run.Told("start-up: first run started") || run.Told("start-up: main menu shown");
    }

    std::filesystem::path folder_;
};

// Accepts connections (the kernel's backlog) and never reads or answers them.
class SilentServer {
public:
    SilentServer() {
        socket_ = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the kernel for any free one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The chain stops at the first call that fails and leaves port_ at 0, which the test
        // checks before using the server. getsockname has to come last, because it reads back the
        // port that bind was given.
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(socket_, 16) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (socket_ >= 0) close(socket_);
    }
    // A copy would hold the same descriptor and close it a second time.
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

TEST_F(OstivBinaryTest, ARefusingGameServerStillEndsTheStartInTheFirstRun) {
    const JobRun run = RunOstiv(Online("http://127.0.0.1:1/"));  // nothing listens there

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("start-up: first run started")) << run.output;
    EXPECT_TRUE(run.Told("start-up: login: no server answer, new account written")) << run.output;
}

TEST_F(OstivBinaryTest, OnlineWithoutAConfiguredGameServerNoServerIsAsked) {
    const JobRun run = RunOstiv({{"OSTIV_NETWORK", "online"}});

    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Both this line and "no server answer" must be absent: without an address the login skips the
    // server rather than trying it and failing.
    EXPECT_FALSE(run.Told("waiting: connecting to the game server")) << run.output;
    EXPECT_TRUE(run.Told("start-up: login: no game server configured, new account written")) << run.output;
    EXPECT_FALSE(run.Told("no server answer")) << run.output;
    EXPECT_TRUE(run.Told("start-up: first run started")) << run.output;
}

TEST_F(OstivBinaryTest, AGameServerThatNeverAnswersIsWaitedForItsTimeOutAndTheStartGoesOn) {
    // The connection succeeds but no reply follows, so only the job's own time-out can move the
    // start on. The server must outlive the run, or the case would turn into a refused connection.
    SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    const JobRun run = RunOstiv(Online("http://127.0.0.1:" + std::to_string(silent.port()) + "/"));

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(StartEnded(run)) << run.output;
    EXPECT_TRUE(run.Told("start-up: waiting: connecting to the game server")) << run.output;
    EXPECT_TRUE(run.Told("start-up: login: no server answer")) << run.output;
}

TEST_F(OstivBinaryTest, AGameServerAnsweringAfterTwoSecondsIsHeard) {
    LoopbackGameServer server(kApiKey, "removal-key");
    // The delay has to fit within the time the job waits for a reply. The "no record" line below
    // can only come from an answer that was heard, not from a time-out.
    server.SetAnswerDelay(std::chrono::seconds(2));
    const JobRun run = RunOstiv(Online(server.BaseUrl()));

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("start-up: login: the server has no record, new account installed")) << run.output;
    EXPECT_TRUE(StartEnded(run)) << run.output;
}

TEST_F(OstivBinaryTest, AnUnwritableDataFolderToldAsAFailedSaveAndAFailingQuit) {
    // /dev/null is not a directory, so no folder can be made beneath it, whatever rights the test
    // runs with.
    const JobRun run = RunOstiv({{"OSTIV_NETWORK", "offline"}}, "/dev/null/ostiv-data");

    EXPECT_TRUE(run.Told("start-up: login: offline, new account not written (the save failed)"))
        << run.output;
    // The line expected above reads "new account not written", which does not contain this text,
    // so the two checks do not clash.
    EXPECT_FALSE(run.Told("new account written")) << run.output;
    EXPECT_TRUE(run.Told("[error] Saving the player data failed")) << run.output;
    EXPECT_FALSE(run.Told("Unhandled task error")) << run.output;
    EXPECT_TRUE(run.Told("ostiv: the save at quit failed")) << run.output;
    EXPECT_NE(run.exitCode, 0) << run.output;
}

TEST_F(OstivBinaryTest, ALocalSaveTheServerHasNoRecordOfIsKeptAndToldSo) {
    // The offline start leaves a local save behind, and the loopback server created afterwards
    // knows no accounts. The online start therefore meets a save that only the device has.
    ASSERT_TRUE(
        RunOstiv({{"OSTIV_NETWORK", "offline"}}).Told("start-up: login: offline, new account written"));
    LoopbackGameServer server(kApiKey, "removal-key");
    const JobRun run = RunOstiv(Online(server.BaseUrl()));

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("start-up: login: the server has no record, local save kept")) << run.output;
    EXPECT_FALSE(run.Told("over the server's record")) << run.output;
}

TEST_F(OstivBinaryTest, AnUploadTheServerRefusedIsToldAndSentAtTheNextStart) {
    LoopbackGameServer server(kApiKey, "removal-key");
    const std::filesystem::path prefs = folder_ / "data" / "prefs" / "prefs.json";
    // Looks for the key as plain text in the preferences file. A file that cannot be read counts
    // as nothing pending.
    const auto pending = [&prefs] {
        const std::optional<std::string> text = engine::PersistentFiles::ReadText(prefs);
        return text && text->find("PendingServerSave_VQ") != std::string::npos;
    };
    // With the server answering normally the first start must leave no marker, so the one found
    // after the refused start comes from the refusal.
    ASSERT_TRUE(RunOstiv(Online(server.BaseUrl())).Told("start-up: login: the server has no record"));
    ASSERT_FALSE(pending());

    server.SetAnswer(LoopbackGameServer::Answer::ServerError500);
    const JobRun refused = RunOstiv(Online(server.BaseUrl()));
    // A refused upload is only a warning: the job still ends well, and the marker in the
    // preferences carries the work over to the next start.
    EXPECT_EQ(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(refused.Told(
        "[warning] account: the server copy was not updated (HTTP 500); it will be sent at the next start"))
        << refused.output;
    EXPECT_TRUE(pending());

    server.SetAnswer(LoopbackGameServer::Answer::Normal);
    // The server has counted since the first start, so the difference isolates the requests of the
    // third.
    const int requestsBefore = server.RequestCount();
    const JobRun next = RunOstiv(Online(server.BaseUrl()));
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_FALSE(next.Told("the server copy was not updated")) << next.output;
    EXPECT_FALSE(pending());
    // The start's upload, then the one of the save at quit: a returning player's start changes nothing else.
    EXPECT_GE(server.RequestCount() - requestsBefore, 2) << next.output;
}

TEST_F(OstivBinaryTest, AFixedStepStartInstallsANewRemoteDataVersionAndTellsTheOutcome) {
    LoopbackRemoteDataSite site(folder_ / "site");
    // The 2 given here is the version that the told line names as v2. The site's address takes the
    // place of the missing folder RunOstiv sets by default.
    site.Publish("1.0.0/android", LoopbackRemoteDataSite::SampleVersion(2, {1}));
    const JobRun run = RunOstiv({{"OSTIV_NETWORK", "online"}, {"OSTIV_REMOTE_DATA_ROOT", site.RootUrl()}});

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("start-up: remote data: Updated to v2")) << run.output;
    EXPECT_TRUE(StartEnded(run)) << run.output;
}

TEST_F(OstivBinaryTest, AReturningPlayersMainMenuIsShownOnceItsGroupCompletedAt101To106) {
    const JobRun first = RunOstiv({{"OSTIV_NETWORK", "offline"}});
    ASSERT_TRUE(first.Told("start-up: first run started")) << first.output;

    const JobRun menu = RunOstiv({{"OSTIV_NETWORK", "offline"}}, "", 120);
    EXPECT_EQ(menu.exitCode, 0) << menu.output;
    const size_t layers = menu.output.find(
        "start-up: main menu layers: MainMenuLayer 101, NavigationBarLayer 102, CurrencyLayer 103, "
        "HeartLayer 104, "
        "GemLayer 105, MaintainInternetLayer 106");
    const size_t shown = menu.output.find("start-up: main menu shown");
    // Both positions must be known before they are compared: a missing "shown" would be npos, the
    // largest value, and the order check would pass without it.
    ASSERT_NE(layers, std::string::npos) << menu.output;
    ASSERT_NE(shown, std::string::npos) << menu.output;
    EXPECT_LT(layers, shown);
}

TEST_F(OstivBinaryTest, AReturningPlayerWithNothingToPlayEndsOnceTheMainMenuAndItsPopupAreUp) {
    const JobRun first = RunOstiv({{"OSTIV_NETWORK", "offline"}});
    ASSERT_TRUE(first.Told("start-up: first run started")) << first.output;

    // No frame limit: the job's own `timeout` fails a job that steps on.
    for (const std::string arguments : {"", "--hero 1 --skills"}) {
        SCOPED_TRACE(arguments);
        const JobRun menu = RunOstiv({{"OSTIV_NETWORK", "offline"}}, "", std::nullopt, arguments);
        EXPECT_EQ(menu.exitCode, 0) << menu.output;
        EXPECT_TRUE(menu.Told("start-up: main menu shown")) << menu.output;
        EXPECT_TRUE(menu.Told("\npopup on top: PopupDailyGift\n")) << menu.output;
        // The leading newline ties the text to the start of a line. Choosing a hero and skills
        // must not start a run by itself.
        EXPECT_FALSE(menu.Told("\nrun: ")) << menu.output;
    }
}

}  // namespace
}  // namespace game::testing
