#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ostiv_job.h"
#include "support/returning_player_job.h"
#include "support/screen_rules.h"

namespace game::testing {
namespace {

// A player back from the first run (which opens the hero layer, and with it the pack) buys the deluxe
// starter pack; the next start presses the main menu's deluxe button: the claim popup is drawn with day 1
// claimable and the other days locked, and its preview plays over it.
class DeluxeStarterPackOptionTest : public ReturningPlayerJobTest {
protected:
    void SetUp() override {
        ReturningPlayerJobTest::SetUp();
        const JobRun first = RunOstivJob(Offline(), Finished().string(), "--seed 7", std::nullopt);
        ASSERT_TRUE(first.Told("menu: stage")) << first.output;
        const JobRun bought =
            RunOstivJob(Online(), Finished().string(), "--seed 7 --buy com.brackwell.ostiv.deluxe.1", 600);
        ASSERT_TRUE(bought.Told("purchase: com.brackwell.ostiv.deluxe.1 granted")) << bought.output;
    }

    // A new player's folder after the first run played to its end.
    std::filesystem::path Finished() const { return folder_ / "finished"; }
    // The sandbox store connects only with a network.
    JobEnvironment Online() const {
        return {{"OSTIV_NETWORK", "online"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}};
    }

    // The paths under the popup's day tiles that the UI report shows.
    static std::set<std::string> DrawnDayParts(const std::filesystem::path& report) {
        std::ifstream in(report);
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        std::set<std::string> parts;
        if (!document.is_object() || !document.contains("elements")) return parts;
        const std::string days = "PopupDeluxeStarterPack(Clone)/Panel/Days/";
        for (const nlohmann::json& element : document["elements"]) {
            const std::string path = element.value("path", "");
            const size_t at = path.find(days);
            if (at != std::string::npos) parts.insert(path.substr(at + days.size()));
        }
        return parts;
    }

    // A start drawing its frame 400 (the menu's launch popups closed first) into NAME.png with its UI report
    // in NAME.json.
    JobRun Draw(const std::string& name, const std::string& arguments) {
        const std::filesystem::path shot = folder_ / (name + ".png");
        const std::filesystem::path report = folder_ / (name + ".json");
        return RunOstivJob(
            Online(), Finished().string(),
            "--seed 7 " + arguments + " --screenshot " + shot.string() + " --ui-report " + report.string(),
            400);
    }
    JobRun Press(const std::string& name, const std::string& controls) {
        return Draw(name, "--press " + controls);
    }
};

TEST_F(DeluxeStarterPackOptionTest, TwoDaysLaterTheMenuOpensTheClaimPopupWithDaysOneToThreeClaimable) {
    const JobRun later = Draw("later", "--clock-days 2");
    EXPECT_EQ(later.exitCode, 0) << later.output;
    for (const char* line :
         {"deluxe: day 1 claimable\n", "deluxe: day 2 claimable\n", "deluxe: day 3 claimable\n"})
        EXPECT_TRUE(later.Told(line)) << line << later.output;
    const std::set<std::string> parts = DrawnDayParts(folder_ / "later.json");
    for (int day = 1; day <= 7; ++day) {
        const std::string tile = "Day" + std::to_string(day);
        EXPECT_EQ(parts.contains(tile + "/ClaimableMark"), day <= 3) << tile;
        EXPECT_EQ(parts.contains(tile + "/LockedMark"), day > 3) << tile;
    }
}

TEST_F(DeluxeStarterPackOptionTest, TheMenuButtonOpensTheClaimPopupWithDayOneClaimableAndItsPreview) {
    const JobRun claim = Press("claim", "DeluxeStarterPackButton");
    EXPECT_EQ(claim.exitCode, 0) << claim.output;
    EXPECT_TRUE(claim.Told("press: DeluxeStarterPackButton at frame")) << claim.output;
    EXPECT_TRUE(claim.Told("popup on top: PopupDeluxeStarterPack")) << claim.output;
    EXPECT_EQ(BrokenScreenRules(folder_ / "claim.json", folder_ / "claim.png"), "");
    const std::set<std::string> parts = DrawnDayParts(folder_ / "claim.json");
    EXPECT_TRUE(parts.contains("Day1/ClaimableMark"));
    EXPECT_TRUE(parts.contains("Day1/SelectedMark"));
    EXPECT_FALSE(parts.contains("Day1/LockedMark"));
    for (int day = 2; day <= 7; ++day) {
        const std::string tile = "Day" + std::to_string(day);
        EXPECT_TRUE(parts.contains(tile + "/LockedMark")) << tile;
        EXPECT_FALSE(parts.contains(tile + "/ClaimableMark")) << tile;
    }

    const JobRun preview = Press("preview", "DeluxeStarterPackButton,button_preview");
    EXPECT_EQ(preview.exitCode, 0) << preview.output;
    EXPECT_TRUE(preview.Told("press: button_preview at frame")) << preview.output;
    EXPECT_EQ(BrokenScreenRules(folder_ / "preview.json", folder_ / "preview.png"), "");
}

}  // namespace
}  // namespace game::testing
