// The growth fund through the game's main job: the menu button, the entry popup's card and claim-all on a
// player whose progression opened the fund and who cleared three stages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "support/ostiv_job.h"
#include "support/returning_player_job.h"
#include "support/saved_player_data.h"
#include "support/screen_rules.h"

namespace game::testing {
namespace {

// The leading space lets this be appended straight after another argument, as both jobs of the
// test do. The names are pressed in the order listed: the fund's menu button, the popup's button,
// then claim-all.
constexpr const char* kFundPresses = " --press GrowthFundButton,ShowFundButton,ClaimAllButton";
constexpr const char* kFundProduct = "com.brackwell.ostiv.growthfund.1";

class GrowthFundJobTest : public ReturningPlayerJobTest {
protected:
    // The player's save with the fund opened by progression and stages 1 to 3 cleared.
    void OpenFundAfterThreeStages() {
        const std::filesystem::path save = Player() / LocalDatabaseManager::kMainFileName;
        // The save is decoded, changed and encoded again as a whole record, so the fields not
        // touched here keep the player's values.
        const std::vector<uint8_t> bytes = FileBytes(save);
        DecodeResult<PlayerData> decoded = DecodePlayerData(bytes);
        ASSERT_TRUE(decoded.Ok() && decoded.record);
        PlayerData& record = *decoded.record;
        // The list of unlocked layers is optional in the record, so an empty one is made before
        // the push when the player has none.
        if (!record.UnlockedProgressionLayers) record.UnlockedProgressionLayers.emplace();
        record.UnlockedProgressionLayers->push_back(LayerType::PopupGrowthFundStage);
        // LevelDisplay is the stage to play next: 4 means stages 1 to 3 are cleared, which is
        // where the claimed ids 1, 2, 3 come from.
        record.LevelDisplay = 4;
        const std::vector<uint8_t> encoded = EncodePlayerData(record);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a job or a copy reads it.
        std::ofstream(save, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(encoded.data()),
                   static_cast<std::streamsize>(encoded.size()));
    }
    // The sandbox store connects only with a network; nothing else here leaves the machine.
    JobEnvironment Online() const {
        return {{"OSTIV_NETWORK", "online"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}};
    }
    // Gives the ids claimed under key 0 of the paid or the free claims. A save that is absent,
    // claims never written and a missing list give the same empty result.
    static std::vector<int32_t> Claimed(const std::filesystem::path& dataDir, bool paid) {
        const std::optional<PlayerData> saved = SavedPlayerData(dataDir);
        if (!saved) return {};
        const auto& claims = paid ? saved->GrowthFundClaimedPurchaseIds : saved->GrowthFundClaimedFreeIds;
        if (!claims) return {};
        const auto* list = claims->Find(0);
        return list != nullptr && *list ? **list : std::vector<int32_t>{};
    }
};

TEST_F(GrowthFundJobTest, ClaimAllTakesTheReachedFreeRewardsAndAfterThePurchaseThePaidOnes) {
    OpenFundAfterThreeStages();
    // The copy is taken after the save was changed, so it holds the opened fund. Both jobs below
    // run on it.
    const std::filesystem::path free = CopyOfPlayer("free");
    const std::filesystem::path shot = folder_ / "fund.png";
    const std::filesystem::path report = folder_ / "fund.json";
    const JobRun claimed = RunOstivJob(Offline(), free.string(),
                                       std::string("--seed 7") + kFundPresses + " --screenshot " +
                                           shot.string() + " --ui-report " + report.string(),
                                       900);
    ASSERT_EQ(claimed.exitCode, 0) << claimed.output;
    EXPECT_TRUE(claimed.Told("press: ClaimAllButton at frame")) << claimed.output;
    // The line break right after "paid" is part of the check: a paid id claimed before the
    // purchase would stand between them.
    EXPECT_TRUE(claimed.Told("growth fund: stage 0 claimed free 1,2,3 paid\n")) << claimed.output;
    EXPECT_EQ(Claimed(free, false), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Claimed(free, true).empty());
    ASSERT_TRUE(std::filesystem::exists(shot));
    std::ifstream reportFile(report);
    const std::string drawn{std::istreambuf_iterator<char>(reportFile), std::istreambuf_iterator<char>()};
    EXPECT_NE(drawn.find("PopupGrowthFundStage"), std::string::npos) << "the stage screen is drawn";
    EXPECT_EQ(BrokenScreenRules(report, shot), "");

    // This job goes on from the folder the first one left, with the free rewards already taken.
    // That is why its line below has nothing between "free" and "paid".
    const JobRun bought = RunOstivJob(Online(), free.string(),
                                      std::string("--seed 7 --buy ") + kFundProduct + kFundPresses, 900);
    ASSERT_EQ(bought.exitCode, 0) << bought.output;
    EXPECT_TRUE(bought.Told(std::string("purchase: ") + kFundProduct + " granted, confirmed\n"))
        << bought.output;
    EXPECT_TRUE(bought.Told("growth fund: stage 0 claimed free paid 1,2,3\n")) << bought.output;
    EXPECT_EQ(Claimed(free, true), (std::vector<int32_t>{1, 2, 3}));
}

}  // namespace
}  // namespace game::testing
