/*
 * Forks a child that saves two large records in turn, kills it after a random delay, then loads
 * the stored record in the parent, where it must equal one of the two in full. The parent saves A
 * before the loop, so a load that finds nothing is a failure from the first round on.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <numeric>
#include <random>
#include <thread>

#include "data/local_database_manager.h"
#include "data/save_test_support.h"

namespace game {
namespace {

constexpr int kKills = 200;

// A holds 1 to 20000 and B 1000000 to 1019999: the lists share no value, so a mix of the two
// equals neither.
PlayerData LargeRecord(const char* name, int first) {
    PlayerData record = testing::RecordNamed(name);
    record.AvatarOwnedList = std::vector<int32_t>(20000);
    std::iota(record.AvatarOwnedList->begin(), record.AvatarOwnedList->end(), first);
    return record;
}

// Saves A and B in turn on the background writer until killed; writes one byte to `ready` after the
// first save was handed to the writer.
[[noreturn]] void SaveInALoop(const PlayerData& a, const PlayerData& b, int ready) {
    for (int i = 0; i < 100000; ++i) {
        // Turn 0 saves B, so the first child's first save replaces the parent's A with different
        // content.
        LocalDatabaseManager::SavePlayerData(i % 2 ? a : b).Forget();
        if (i == 0 && ::write(ready, "r", 1) != 1) ::_exit(2);
    }
    ::_exit(0);
}

TEST(SaveKillTest, EveryKillLeavesTheOldOrTheNewRecord) {
    engine::TestHost host;
    const PlayerData a = LargeRecord("A", 1);
    const PlayerData b = LargeRecord("B", 1000000);
    ASSERT_EQ(testing::RunToEnd(host, LocalDatabaseManager::SavePlayerData(a)).value,
              LocalDatabaseManager::SaveOutcome::Written);
    // A forked child has no writer thread: with this one stopped, the child's first save starts its own.
    LocalDatabaseManager::ShutdownWriter();

    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveInALoop(a, b, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        char byte = 0;
        // Blocks until the byte arrives or the child ends; with the parent's write end closed, an
        // early death gives 0 here instead of a hang.
        bool started = ::read(pipeEnds[0], &byte, 1) == 1;
        ::close(pipeEnds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Checked after waitpid, so a failure here leaves no child behind.
        ASSERT_TRUE(started) << "the saving child stopped before its first save";

        auto loaded = LocalDatabaseManager::LoadPlayerData();
        ASSERT_TRUE(loaded) << "no record after kill " << kill;
        ASSERT_TRUE(*loaded == a || *loaded == b) << "a mixed record after kill " << kill;
    }
    EXPECT_TRUE(
        engine::PersistentFiles::ListFiles("", std::string(LocalDatabaseManager::kUnreadableFilePrefix) + "*")
            .empty());
}

}  // namespace
}  // namespace game
