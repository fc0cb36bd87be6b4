/*
 * Runs the game's job twice on one temporary data folder to check that a purchase is granted only
 * once when its confirmation is lost. The first run buys and saves the grant; the second, started
 * without a purchase, confirms the order that stayed open and must leave the gems as they were.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

class PurchaseOptionsBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so it needs a writable string, and the folder's
        // real name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-purchase-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so the clean-up
        // cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The sandbox store connects only with a network; nothing else here leaves the machine.
    JobRun Run(const std::string& arguments) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "online"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}},
            (folder_ / "data").string(), arguments, 600);
    }

    PlayerData SavedRecord() const {
        const std::optional<PlayerData> saved = SavedPlayerData(folder_ / "data");
        EXPECT_TRUE(saved);
        return saved.value_or(PlayerData{});
    }

    std::filesystem::path folder_;
};

TEST_F(PurchaseOptionsBinaryTest,
       AGrantWhoseConfirmationWasLostIsConfirmedAtTheNextStartWithoutASecondGrant) {
    const JobRun first = Run("--buy com.brackwell.ostiv.gem.1 --store-lose-confirm");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("purchase: com.brackwell.ostiv.gem.1 granted\n")) << first.output;
    const int gems = SavedRecord().GameResources->GetResource(ResourceTypes::Gem);
    EXPECT_EQ(gems, 80) << "a new player has none; the product sells 80";

    const JobRun second = Run("");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Told("purchase: sandbox_1 already granted, confirmed")) << second.output;
    const PlayerData record = SavedRecord();
    EXPECT_EQ(record.GameResources->GetResource(ResourceTypes::Gem), gems);
    // One saved transaction after both runs shows that the second start did not record the order
    // again.
    ASSERT_EQ(record.TransactionDataList->size(), 1u);
    EXPECT_EQ(record.TransactionDataList->at(0)->TransactionId, "sandbox_1");
}

}  // namespace
}  // namespace game::testing
