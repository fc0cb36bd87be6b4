/*
 * Runs the game job with command-line arguments and checks the account flow by its output, its
 * exit code, the save files and the saves held by a loopback server. Each data folder name stands
 * for one device, so runs with the same name continue from the same save, while "a" and "b" meet
 * only through the server. The order of the runs inside a test matters, as later ones build on
 * what earlier ones left. Folder and server belong to the fixture, so each test starts with new
 * ones.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "account/account_link_manager.h"
#include "data/json/player_data_json.h"
#include "data/local_database_manager.h"
#include "engine/platform/persistent_files.h"
#include "engine/test_host.h"
#include "support/loopback_game_server.h"
#include "support/ostiv_job.h"

namespace game::testing {
namespace {

constexpr const char* kCommandApiKey = "6f1c2a9e-3b4d-4e5f-8a7b-9c0d1e2f3a4b";
constexpr const char* kCommandRemovalKey = "Rk7Qz2Lm9Xw4Tn6Vb8Hc1Jd3Fg5Sa0Pe";
constexpr const char* kCommandAccountId = "A1";

// The game's main job with --account against a loopback game server, in fresh data folders.
class AccountCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the X characters in place, so the pattern has to be a writable string
        // and is copied to folder_ only after the call succeeded.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-account-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing out of the
        // teardown.
        std::filesystem::remove_all(folder_, ignored);
    }

    JobRun RunAccount(const std::string& dataDir, const std::string& action) const {
        return Run(dataDir, "--account " + action + " --account-id " + kCommandAccountId, std::nullopt);
    }

    JobRun Run(const std::string& dataDir, const std::string& arguments, std::optional<int> frames) const {
        // The remote data root names a folder that the fixture never creates, and the two keys are
        // the ones server_ was built with, so both sides agree on them.
        const JobEnvironment environment{{"OSTIV_REMOTE_DATA_ROOT", (folder_ / "no-remote-data").string()},
                                         {"OSTIV_NETWORK", "online"},
                                         {"OSTIV_GAME_SERVER_URL", server_.BaseUrl()},
                                         {"OSTIV_GAME_SERVER_API_KEY", kCommandApiKey},
                                         {"OSTIV_ACCOUNT_REMOVAL_KEY", kCommandRemovalKey}};
        return RunOstivJob(environment, (folder_ / dataDir).string(), arguments, frames);
    }

    // The account's save on the server.
    std::optional<PlayerData> AccountSave() const {
        const auto account = server_.AccountSaveOf(ExternalAuthProvider::Google, kCommandAccountId);
        if (!account) return std::nullopt;
        return PlayerDataFromJson(account->json);
    }

    // The save file of a data folder as the next start would load it.
    std::optional<PlayerData> SaveFileOf(const std::string& dataDir) const {
        engine::TestHost host;
        // The host must exist before the root is redirected, and the root goes back to the host's
        // own folder before the host is destroyed at the end of the scope.
        engine::PersistentFiles::SetRoot(folder_ / dataDir);
        std::optional<PlayerData> loaded = LocalDatabaseManager::LoadPlayerData();
        engine::PersistentFiles::SetRoot(host.dataFolder());
        return loaded;
    }

    std::filesystem::path folder_;
    LoopbackGameServer server_{kCommandApiKey, kCommandRemovalKey};
};

TEST_F(AccountCommandTest, LinkThenConflictThenTakeOverOnASecondDevice) {
    const JobRun first = RunAccount("a", "link");
    ASSERT_TRUE(first.Told("account: Success 204")) << first.output;
    EXPECT_EQ(first.exitCode, 0) << first.output;
    const auto account = server_.AccountSaveOf(ExternalAuthProvider::Google, kCommandAccountId);
    ASSERT_TRUE(account.has_value());
    const PlayerData accountSave = PlayerDataFromJson(account->json);

    const JobRun second = RunAccount("b", "link");
    // The prefix stops before the gem amount, so only the stage is compared with the account's
    // save.
    const std::string conflict =
        fmt::format("account: Conflict (server: stage {}, gem ", accountSave.LevelDisplay);
    EXPECT_TRUE(second.Told(conflict)) << second.output;

    const JobRun take = RunAccount("b", "take");
    ASSERT_TRUE(take.Told("account: Success 200")) << take.output;
    EXPECT_EQ(take.exitCode, 0) << take.output;
    const std::optional<PlayerData> installed = SaveFileOf("b");
    ASSERT_TRUE(installed.has_value());
    // Folder b now holds the save that a uploaded, a's device id included, so the take-over
    // replaced b's own record.
    EXPECT_EQ(installed->DeviceId, accountSave.DeviceId);
    EXPECT_EQ(installed->UpdatedAt, accountSave.UpdatedAt);
    EXPECT_EQ(installed->GoogleId, kCommandAccountId);
}

// Two devices on one account: each start after the other device played offers both saves, and nothing is
// replaced until the player chose.
TEST_F(AccountCommandTest, AnotherDevicesProgressIsOfferedAsAChoiceOnEachDeviceInTurn) {
    constexpr const char* kChoiceShown = "account: the account's server save was changed on another device";
    ASSERT_TRUE(RunAccount("a", "link").Told("account: Success 204"));
    ASSERT_TRUE(RunAccount("b", "take").Told("account: Success 200"));
    // b took the account over, so its own play is no foreign change and must not bring up the
    // choice.
    const JobRun played = Run("b", "--autoplay --runs 1", std::nullopt);
    ASSERT_EQ(played.exitCode, 0) << played.output;
    EXPECT_FALSE(played.Told(kChoiceShown)) << played.output;
    const std::optional<PlayerData> fromB = AccountSave();
    ASSERT_TRUE(fromB.has_value());
    const std::optional<PlayerData> aBefore = SaveFileOf("a");
    ASSERT_TRUE(aBefore.has_value());
    // Later checks tell the saves apart by device id, so two equal ids would make them prove
    // nothing.
    ASSERT_NE(fromB->DeviceId, aBefore->DeviceId);

    const std::filesystem::path picture = folder_ / "choice.png";
    // No button is pressed here, so the limit of 300 frames is what ends the run.
    const JobRun asked = Run("a", "--screenshot " + picture.string(), 300);
    EXPECT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_TRUE(asked.Told(kChoiceShown)) << asked.output;
    EXPECT_TRUE(std::filesystem::exists(picture));
    // Quit without a choice: both saves stay as they were.
    EXPECT_EQ(AccountSave()->UpdatedAt, fromB->UpdatedAt);
    const std::optional<PlayerData> aAfter = SaveFileOf("a");
    ASSERT_TRUE(aAfter.has_value());
    EXPECT_EQ(aAfter->DeviceId, aBefore->DeviceId);
    EXPECT_EQ(aAfter->LevelDisplay, aBefore->LevelDisplay);

    // This device's data is kept: it goes to the account, and the other device is asked in turn.
    const JobRun kept = Run("a", "--press cancelButton", std::nullopt);
    EXPECT_TRUE(kept.Told("press: cancelButton at frame")) << kept.output;
    EXPECT_EQ(AccountSave()->DeviceId, aBefore->DeviceId);
    // Folder b still holds its own progress while the account now carries a's, so b is asked; the
    // account keeps a's device id because nobody chose.
    const JobRun turned = Run("b", "", 300);
    EXPECT_TRUE(turned.Told(kChoiceShown)) << turned.output;
    EXPECT_EQ(AccountSave()->DeviceId, aBefore->DeviceId);
}

// A server slower than the first run: the job waits for the link's answer instead of ending with the run.
TEST_F(AccountCommandTest, ALinkAnsweredAfterTheFirstRunEndsIsStillTold) {
    // Set before the job starts, so that the link request itself gets the late answer.
    server_.SetAnswerDelay(std::chrono::milliseconds(1500));
    const JobRun run = RunAccount("slow", "link");
    EXPECT_TRUE(run.Told("account: Success 204")) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace game::testing
