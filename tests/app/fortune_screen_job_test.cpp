// The Fortune main screen through the game's main job, on a player whose progression opened the equipment
// wheel: the menu's button opens the screen (after the wheel's banner on the first visit of a session), a
// press spins one token, the picture shows the wheel, the strip and the chances, and the screen's shop
// hands out the day's free token.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/fortune_type.h"
#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "support/returning_player_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

// The progression milestone of the shipped content that opens the equipment wheel.
constexpr int32_t kScreenJobEquipmentWheelMilestone = 12;
// Begins with a space so that it can be joined straight onto the seed. The starts that use it
// share one moment, which keeps repeated visits of a test inside the same session of the wheel.
constexpr const char* kClock = " --clock 2027-01-05T15:00:00Z";

// Each test plays on its own copy of the prepared player and takes its evidence from the job's
// lines, the record it saved and, where a screen is drawn, the picture's report. Saves are changed
// only between jobs, when the one before has ended and written its record.
class FortuneScreenJobTest : public ReturningPlayerJobTest {
protected:
    std::filesystem::path Save(const std::filesystem::path& data) const {
        return data / LocalDatabaseManager::kMainFileName;
    }
    // Changes the saved record of the folder.
    template <class Change>
    void Edit(const std::filesystem::path& data, Change change) {
        // The whole record is decoded, changed in memory and written back, so everything that the
        // change leaves alone is kept. If decoding fails the ASSERT leaves only this function; the
        // test is marked failed but its caller goes on.
        DecodeResult<PlayerData> decoded = DecodePlayerData(FileBytes(Save(data)));
        ASSERT_TRUE(decoded.Ok() && decoded.record);
        change(*decoded.record);
        const std::vector<uint8_t> encoded = EncodePlayerData(*decoded.record);
        // Opened with trunc so that nothing of a longer old record remains, and closed at the end
        // of the statement, before the next job loads it.
        std::ofstream(Save(data), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(encoded.data()),
                   static_cast<std::streamsize>(encoded.size()));
    }
    void SetUp() override {
        ReturningPlayerJobTest::SetUp();
        // The change is made to the player that the copies are taken from, so every CopyOfPlayer
        // in the tests already has the wheel open.
        Edit(Player(), [](PlayerData& record) {
            if (!record.UnlockedProgressionMilestoneIds) record.UnlockedProgressionMilestoneIds.emplace();
            record.UnlockedProgressionMilestoneIds->push_back(kScreenJobEquipmentWheelMilestone);
        });
    }
    // Null when the record has no fortune data, no table of states or no entry for this wheel. The
    // pointer leads into the record passed in, so the record must outlive it and the entry must
    // not be replaced while it is in use.
    static const FortuneStateSaveData* EquipmentState(const PlayerData& record) {
        if (!record.FortuneData || !record.FortuneData->StateByType) return nullptr;
        const auto* state =
            record.FortuneData->StateByType->Find(static_cast<int32_t>(FortuneType::Equipment));
        return state != nullptr && *state ? &**state : nullptr;
    }
    static std::string FileText(const std::filesystem::path& path) {
        // A file that cannot be opened reads as an empty string, so a missing report shows up as
        // parts not found.
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The equipment wheel's banner as seen this session, so the menu's button opens the main screen.
    void MarkBannerOpened(const std::filesystem::path& data) {
        Edit(data, [](PlayerData& record) {
            // The fortune data must already be in the save, which is why the tests run a plain
            // start before they call this.
            ASSERT_TRUE(record.FortuneData);
            // Works on a copy of the saved state, so the session, spins and quests stay as they
            // were and only the banner's flag changes. If there is no entry yet, a default one is
            // stored.
            FortuneStateSaveData state;
            if (const FortuneStateSaveData* saved = EquipmentState(record)) state = *saved;
            state.BannerOpened = true;
            if (!record.FortuneData->StateByType) record.FortuneData->StateByType.emplace();
            record.FortuneData->StateByType->Set(static_cast<int32_t>(FortuneType::Equipment), state);
        });
    }
    // The spin: one token gone of the ten given, one spin counted.
    static void ExpectOneSpin(const std::filesystem::path& data) {
        const std::optional<PlayerData> saved = SavedPlayerData(data);
        ASSERT_TRUE(saved && saved->GameResources);
        // Ten were given and one spent. The sum works out because the prepared player holds no
        // spin tokens of its own.
        EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::FortuneSpinToken), 9);
        const FortuneStateSaveData* state = EquipmentState(*saved);
        ASSERT_NE(state, nullptr);
        // Checked beside the balance, so a token lost without a spin, or a spin that cost nothing,
        // would be noticed.
        EXPECT_EQ(state->TotalSuccessfulSpins, 1);
    }
    // Whether a screen template of the shipped content is named for the equipment wheel's banner.
    static bool ShipsTheBanner() {
        const std::filesystem::path folder = std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates";
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (FileText(entry.path()).find(R"("name": "FortuneEquipmentBannerLayer")") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(FortuneScreenJobTest, OnAVisitAfterItsBannerTheMenuButtonOpensTheScreenAndAPressSpinsOneToken) {
    const std::filesystem::path data = CopyOfPlayer("d");
    // This start only brings the game up at the test's clock so that its fortune data is saved;
    // the banner is marked in that save, and the next start at the same moment is a later visit.
    const JobRun begun = RunOstivJob(Offline(), data.string(), std::string("--seed 7") + kClock);
    ASSERT_EQ(begun.exitCode, 0) << begun.output;
    MarkBannerOpened(data);
    const std::filesystem::path shot = folder_ / "fortune.png";
    const std::filesystem::path report = folder_ / "fortune.json";
    // The presses are given in the order they have to happen: the spin button exists only after
    // the menu's button has opened the screen.
    const JobRun run =
        RunOstivJob(Offline(), data.string(),
                    std::string("--seed 7") + kClock +
                        " --give FortuneSpinToken:0:10 --press FortuneEquipmentButton,SpinOneButton "
                        "--screenshot " +
                        shot.string() + " --ui-report " + report.string(),
                    1500);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("fortune: screen Equipment opened\n")) << run.output;
    EXPECT_TRUE(run.Told("press: SpinOneButton at frame")) << run.output;
    // Covers both ways to the banner, by the button and with the menu's offers; either would stand
    // between the press and the screen.
    EXPECT_FALSE(run.Told("fortune: banner ")) << run.output;
    ExpectOneSpin(data);
    ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
    // The report is searched as plain text for the names of the screen's parts, which does not
    // depend on how it is laid out.
    const std::string drawn = FileText(report);
    for (const char* part : {"FortuneEquipmentLayer", "SpinOneButton", "MilestoneStrip", "Chances"})
        EXPECT_NE(drawn.find(part), std::string::npos) << part << " is drawn";
}

TEST_F(FortuneScreenJobTest, TheFirstVisitGoesThroughTheBannerAndTheSecondStartOpensTheScreenAtOnce) {
    // Without a layout for the banner there is nothing to press through, so the test is skipped
    // instead of failing on content that is still to come.
    if (!ShipsTheBanner()) GTEST_SKIP() << "the equipment wheel's banner has no layout yet";
    const std::filesystem::path data = CopyOfPlayer("d");
    // The save is not marked here, so the first press leads to the banner, and OpenButton goes on
    // from there to the screen with the spin.
    const JobRun first = RunOstivJob(Offline(), data.string(),
                                     std::string("--seed 7") + kClock +
                                         " --give FortuneSpinToken:0:10 --press "
                                         "FortuneEquipmentButton,OpenButton,SpinOneButton --screenshot " +
                                         (folder_ / "fortune.png").string(),
                                     1500);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("fortune: banner Equipment\n")) << first.output;
    EXPECT_TRUE(first.Told("fortune: screen Equipment opened\n")) << first.output;
    EXPECT_TRUE(first.Told("press: SpinOneButton at frame")) << first.output;
    ExpectOneSpin(data);

    // The same folder again without any edit: that the banner stays away now comes from the flag
    // the first start saved itself.
    const JobRun second = RunOstivJob(
        Offline(), data.string(), std::string("--seed 7") + kClock + " --press FortuneEquipmentButton", 600);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Told("fortune: screen Equipment opened\n")) << second.output;
    EXPECT_FALSE(second.Told("fortune: banner ")) << second.output;
}

// The main screen's quest button opens the wheel's quest screen, which the picture draws with its rows; a
// row's go button leads to where its quest advances.
TEST_F(FortuneScreenJobTest, TheQuestButtonOpensTheQuestScreenAndARowsGoButtonLeadsToItsPlace) {
    const std::filesystem::path data = CopyOfPlayer("d");
    const JobRun begun = RunOstivJob(Offline(), data.string(), std::string("--seed 7") + kClock);
    ASSERT_EQ(begun.exitCode, 0) << begun.output;
    // Marked as seen so that the menu's button leads straight to the screen; otherwise the banner
    // would come between it and QuestButton.
    MarkBannerOpened(data);
    const std::filesystem::path shot = folder_ / "quests.png";
    const std::filesystem::path report = folder_ / "quests.json";
    const JobRun run = RunOstivJob(Offline(), data.string(),
                                   std::string("--seed 7") + kClock +
                                       " --press FortuneEquipmentButton,QuestButton --screenshot " +
                                       shot.string() + " --ui-report " + report.string(),
                                   1200);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("press: QuestButton at frame")) << run.output;
    ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
    const std::string drawn = FileText(report);
    for (const char* part : {"FortuneEquipmentQuestLayer", "ClaimAllButton", "DescriptionText", "GoButton"})
        EXPECT_NE(drawn.find(part), std::string::npos) << part << " is drawn";

    // A second start on the same folder, where the mark on the banner still holds. This one needs
    // no picture, as the place the go button leads to is told in a line.
    const JobRun went = RunOstivJob(
        Offline(), data.string(),
        std::string("--seed 7") + kClock + " --press FortuneEquipmentButton,QuestButton,GoButton", 1200);
    ASSERT_EQ(went.exitCode, 0) << went.output;
    // The button pressed belongs to the quest for killing enemies, whose place is the main menu,
    // from where a run is started.
    EXPECT_TRUE(went.Told("fortune: go KillEnemies to MainMenuLayer\n")) << went.output;
}

TEST_F(FortuneScreenJobTest, TheBannerLeadsToTheScreenWhoseShopHandsOutTheDaysFreeToken) {
    const std::filesystem::path data = CopyOfPlayer("d");
    // No tokens are given, so a spin token found in the save afterwards can only be the shop's
    // free one. The presses go by way of the banner, since this copy has not seen it yet.
    const JobRun run = RunOstivJob(
        Offline(), data.string(),
        std::string("--seed 7") + kClock + " --press FortuneEquipmentButton,OpenButton,ShopButton,FreeButton",
        1200);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("fortune: banner Equipment\n")) << run.output;
    EXPECT_TRUE(run.Told("fortune: screen Equipment opened\n")) << run.output;
    EXPECT_TRUE(run.Told("press: FreeButton at frame")) << run.output;
    // The line names the wheel, the resource and the amount, which the save must then bear out.
    EXPECT_TRUE(run.Told("fortune: shop Equipment free FortuneSpinToken x1\n")) << run.output;
    const std::optional<PlayerData> saved = SavedPlayerData(data);
    ASSERT_TRUE(saved && saved->GameResources);
    EXPECT_EQ(saved->GameResources->GetResource(ResourceTypes::FortuneSpinToken), 1);
    const FortuneStateSaveData* state = EquipmentState(*saved);
    ASSERT_TRUE(state != nullptr && state->DailyShop);
    // The claim is counted in the saved state of this wheel's daily shop, so that a later start
    // can tell that the free token was taken.
    EXPECT_EQ(state->DailyShop->FreeClaimCount, 1);
}

}  // namespace
}  // namespace game::testing
