/*
 * Runs the game as a separate job on a returning player's data, with the controls to press named
 * on the command line, and judges it by exit code, output, screenshot, screen-rule report and the
 * save it leaves. Runs whose pictures are compared each get their own copy of the player's folder,
 * so what one run saves cannot change the next one's picture. Repeatability is checked by
 * comparing the PNG files byte for byte.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "frontend/picture_probe.h"
#include "frontend/pixel_image.h"
#include "support/ostiv_job.h"
#include "support/returning_player_job.h"
#include "support/screen_rules.h"

namespace game::testing {
namespace {

// A player back from the first run: a control is pressed once the main menu shows, and the frame after is
// drawn, from a copy of the player's folder each time.
class PressOptionTest : public ReturningPlayerJobTest {
protected:
    // The picture of frame 400 after pressing the control (the main menu itself for none), drawn from a
    // copy of the player's folder (on a phone shape of --safe-area when one is named); the screen it shows
    // breaks no screen rule.
    std::optional<std::vector<uint8_t>> PressedPicture(const std::string& control, const std::string& name,
                                                       const std::string& safeArea = "") {
        // One name labels the folder copy, the picture and the report, so calls within a test need
        // different names or they would share files.
        const std::filesystem::path copy = CopyOfPlayer(name);
        const std::filesystem::path shot = folder_ / (name + ".png");
        const std::filesystem::path report = folder_ / (name + ".json");
        // Each optional part brings its own leading space, and an empty control leaves out --press
        // altogether: "HeroButton" with "notch" gives "--seed 7 --press HeroButton --safe-area
        // notch" before the screenshot options.
        const std::string press = control.empty() ? "" : " --press " + control;
        const std::string shape = safeArea.empty() ? "" : " --safe-area " + safeArea;
        const JobRun run = RunOstivJob(
            Offline(), copy.string(),
            "--seed 7" + press + shape + " --screenshot " + shot.string() + " --ui-report " + report.string(),
            400);
        // Fatal assertions cannot be used in a function that returns a value, so failures are only
        // recorded here and the caller learns of a missing picture from the empty optional.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        if (!control.empty()) {
            EXPECT_TRUE(run.Told("press: " + control + " at frame")) << run.output;
        }
        if (!std::filesystem::exists(shot)) return std::nullopt;
        // The rules come back as text, and an empty text means that none is broken. The picture
        // must exist by now, as the check and the return value both read it.
        EXPECT_EQ(BrokenScreenRules(report, shot), "") << control << shape;
        return FileBytes(shot);
    }

    // The save of the player's folder with the hero screen unlocked.
    void UnlockHeroScreen() {
        // This rewrites the player's own folder, so only copies taken after the call have the hero
        // screen unlocked.
        const std::filesystem::path save = Player() / LocalDatabaseManager::kMainFileName;
        const std::vector<uint8_t> bytes = FileBytes(save);
        DecodeResult<PlayerData> decoded = DecodePlayerData(bytes);
        ASSERT_TRUE(decoded.Ok() && decoded.record);
        PlayerData& record = *decoded.record;
        if (!record.UnlockedProgressionLayers) record.UnlockedProgressionLayers.emplace();
        record.UnlockedProgressionLayers->push_back(LayerType::HeroLayer);
        const std::vector<uint8_t> encoded = EncodePlayerData(record);
        // The stream is a temporary that closes at the end of the statement, so the whole save is
        // written out before a job can read it; trunc drops the old bytes, which may be more than
        // the new ones.
        std::ofstream(save, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(encoded.data()),
                   static_cast<std::streamsize>(encoded.size()));
    }
};

// Both locked pictures have to be drawn before the unlock, since every copy is taken from the
// folder that the unlock changes.
TEST_F(PressOptionTest, TheHeroTabDrawsItsLockedNoticeThenTheHeroScreenOnceUnlockedTheSameEachTime) {
    const std::optional<std::vector<uint8_t>> locked = PressedPicture("HeroButton", "locked-a");
    ASSERT_TRUE(locked);
    EXPECT_EQ(PressedPicture("HeroButton", "locked-b"), locked);

    UnlockHeroScreen();
    const std::optional<std::vector<uint8_t>> unlocked = PressedPicture("HeroButton", "unlocked-a");
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(PressedPicture("HeroButton", "unlocked-b"), unlocked);
    EXPECT_NE(unlocked, locked) << "the hero screen in place of its locked notice";
}

TEST_F(PressOptionTest, TheMenusSettingsButtonDrawsTheSettingsTheSameEachTime) {
    const std::optional<std::vector<uint8_t>> settings =
        PressedPicture("ShowSettingMainMenuButton", "settings-a");
    ASSERT_TRUE(settings);
    EXPECT_EQ(PressedPicture("ShowSettingMainMenuButton", "settings-b"), settings);
    EXPECT_NE(PressedPicture("ProfileButton", "profile"), settings) << "the profile popup, not the settings";
}

TEST_F(PressOptionTest, TheEquipmentTabEquipsFromTheCardsPopupAndDrawsTheSameEachTime) {
    std::vector<std::vector<uint8_t>> pictures;
    for (const char* name : {"equipment-a", "equipment-b"}) {
        const std::filesystem::path copy = CopyOfPlayer(name);
        const std::filesystem::path shot = folder_ / (std::string(name) + ".png");
        const std::filesystem::path report = folder_ / (std::string(name) + ".json");
        // The card's name fits the order of the grants: 1001 is given first and 1003 second, hence
        // Equipment_1003_2. Swapping the two --give options would call for another name in the
        // press list.
        const JobRun run =
            RunOstivJob(Offline(), copy.string(),
                        "--seed 7 --give Equipment:1001:1 --give Equipment:1003:1 --equip 1001 --press "
                        "EquipmentButton,Equipment_1003_2,EquipButton --screenshot " +
                            shot.string() + " --ui-report " + report.string(),
                        400);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Each press is looked for separately, so a failure shows which step of the chain was not
        // reached.
        for (const char* control : {"EquipmentButton", "Equipment_1003_2", "EquipButton"})
            EXPECT_TRUE(run.Told(std::string("press: ") + control + " at frame")) << run.output;
        ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
        EXPECT_EQ(BrokenScreenRules(report, shot), "") << name;
        pictures.push_back(FileBytes(shot));
    }
    EXPECT_EQ(pictures[0], pictures[1]);
    // The hero preview between the slot columns shows the current hero's icon in its tint.
    const std::optional<frontend::PixelImage> picture = frontend::ReadPng(folder_ / "equipment-a.png");
    ASSERT_TRUE(picture);
    const engine::Color32 heroTint{255, 180, 60, 255};
    // The area is given on a 540 by 960 layout and scaled to the picture: at 1080 by 1920 the four
    // values become 300, 334, 480 and 480. Multiplying before dividing matters, as 150 / 540 alone
    // is 0 in integers.
    const frontend::PixelRect preview{picture->width * 150 / 540, picture->height * 167 / 960,
                                      picture->width * 240 / 540, picture->height * 240 / 960};
    // The tolerance of 24 admits shades close to the tint, and more than 500 matching pixels asks
    // for a real area rather than a few stray ones.
    EXPECT_GT(frontend::testing::CountPixels(
                  *picture, preview,
                  [heroTint](engine::Color32 c) { return frontend::testing::Near(c, heroTint, 24); }),
              500);
}

TEST_F(PressOptionTest, TheMergeTabsQuickMergeMergesTheTripleTellsItAndSavesIt) {
    // This job works on the player's folder itself, because the save it leaves there is decoded
    // below.
    const JobRun run = RunOstivJob(Offline(), Player().string(),
                                   "--seed 7 --give Equipment:1003:3 --give Equipment:1001:1 --equip 1001 "
                                   "--press EquipmentButton,MergeTab,QuickMergeButton",
                                   600);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("equipment: merged 1003 into UnCommon, owner 5")) << run.output;
    const std::vector<uint8_t> bytes = FileBytes(Player() / LocalDatabaseManager::kMainFileName);
    DecodeResult<PlayerData> decoded = DecodePlayerData(bytes);
    ASSERT_TRUE(decoded.Ok() && decoded.record);
    ASSERT_TRUE(decoded.record->EquipmentOwnedList);
    // Three 1003 and one 1001 make four items; the merge takes three and adds one, which leaves 4
    // - 3 + 1 = 2. The new item's owner number, 5, likewise follows the four grants.
    EXPECT_EQ(decoded.record->EquipmentOwnedList->size(), 2u) << "1001 and the merged 1003";
    EXPECT_EQ(decoded.record->EquipmentMergeCount, 1);
}

// The summon screen's ad button: reachable, the sandbox's rewarded video plays for "ad_pet_summon" and its
// draw is saved; with --offline the player is told, no video plays and no shard is drawn.
TEST_F(PressOptionTest, ThePetSummonsAdButtonPaysWithAVideoOnlyWhenReachable) {
    // Sums the shards of all pets, so the result does not depend on which pet a draw favours. A
    // save that does not decode, or one without pet data, counts as 0, and null entries in the
    // list are skipped.
    const auto savedShards = [](const std::filesystem::path& folder) {
        DecodeResult<PlayerData> decoded =
            DecodePlayerData(FileBytes(folder / LocalDatabaseManager::kMainFileName));
        int32_t shards = 0;
        if (decoded.Ok() && decoded.record && decoded.record->PetData)
            for (const auto& pet :
                 decoded.record->PetData->Pets.value_or(std::vector<Nested<PetProgressData>>{}))
                if (pet) shards += pet->Shards;
        return shards;
    };
    // Both jobs share these arguments, so they differ only in the network variable and the
    // --offline option.
    const std::string arguments =
        "--seed 7 --pet 1 --log-level debug --press PetButton,SummonButton,AdsButton";
    // The copy has to be taken before the online job runs on the player's folder, so that both
    // start from the same save and the shard totals can be compared.
    const std::filesystem::path offline = CopyOfPlayer("offline");
    const JobRun refused = RunOstivJob(Offline(), offline.string(), arguments + " --offline", 600);
    EXPECT_EQ(refused.exitCode, 0) << refused.output;
    EXPECT_TRUE(refused.Told("press: AdsButton at frame")) << refused.output;
    EXPECT_FALSE(refused.Told("analytics: ad_impression")) << refused.output;

    // Only the network entry is replaced; the rest of the offline environment stays as it is for
    // the other job.
    JobEnvironment online = Offline();
    for (auto& [name, value] : online)
        if (name == "OSTIV_NETWORK") value = "online";
    const JobRun shown = RunOstivJob(online, Player().string(), arguments, 600);
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_TRUE(shown.Told("analytics: ad_impression")) << shown.output;
    EXPECT_TRUE(shown.Told("\"placement\":\"ad_pet_summon\"")) << shown.output;
    EXPECT_GT(savedShards(Player()), savedShards(offline)) << "the ad summon's draw";
}

TEST_F(PressOptionTest, TheMergeTabWithAChosenCardBreaksNoScreenRule) {
    // The press list ends at the card and never reaches QuickMergeButton, so the picture shows the
    // tab with a card chosen and nothing merged.
    const std::filesystem::path shot = folder_ / "merge-tab.png";
    const std::filesystem::path report = folder_ / "merge-tab.json";
    const JobRun run =
        RunOstivJob(Offline(), Player().string(),
                    "--seed 7 --give Equipment:1003:3 --give Equipment:1001:1 --equip 1001 --press "
                    "EquipmentButton,MergeTab,Equipment_1003_1 "
                    "--screenshot " +
                        shot.string() + " --ui-report " + report.string(),
                    400);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
    EXPECT_EQ(BrokenScreenRules(report, shot), "") << "the hidden hero tab is not checked";
}

// On a phone with a notch or an island above and a home indicator below, the main menu and every screen
// its controls open keep their texts and controls inside the safe area.
TEST_F(PressOptionTest, EveryPressedScreenStaysInsideTheSafeAreaOfNotchAndIslandPhones) {
    // Without the unlock, HeroButton would lead to the locked notice and the hero screen itself
    // would go unchecked.
    UnlockHeroScreen();
    for (const char* shape : {"notch", "island"}) {
        // The empty entry draws the main menu with no press. Seven entries on two shapes make 14
        // jobs, and the control and shape together keep their names apart, as in
        // "HeroButtonmenu-notch". The rules themselves are checked inside PressedPicture.
        for (const char* control : {"", "HeroButton", "EquipmentButton", "PetButton", "ShopButton",
                                    "ShowSettingMainMenuButton", "ProfileButton"})
            EXPECT_TRUE(PressedPicture(control, std::string(control) + "menu-" + shape, shape)) << control;
    }
}

// The reward popup a pet's unlock opens over the pet tab, on the plain screen and on both phone shapes:
// it is on top and breaks no screen rule.
TEST_F(PressOptionTest, ThePetUnlocksRewardPopupBreaksNoScreenRuleOnEveryPhoneShape) {
    // The plain screen is the empty shape, which leaves out --safe-area and names its files
    // "reward-". The loop variable is a std::string because empty() and the joining with + need
    // one.
    for (const std::string shape : {"", "notch", "island"}) {
        const std::string name = "reward-" + shape;
        const std::filesystem::path copy = CopyOfPlayer(name);
        const std::filesystem::path shot = folder_ / (name + ".png");
        const std::filesystem::path report = folder_ / (name + ".json");
        // The shards for pet 2 are given on the command line so that pressing its UnlockButton can
        // go through and open the reward popup.
        const JobRun run =
            RunOstivJob(Offline(), copy.string(),
                        "--seed 7 --pet 1 --give Shard:2:100 --press PetButton,Pet_2,UnlockButton" +
                            (shape.empty() ? "" : " --safe-area " + shape) + " --screenshot " +
                            shot.string() + " --ui-report " + report.string(),
                        400);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Told("press: UnlockButton at frame")) << run.output;
        EXPECT_TRUE(run.Told("popup on top: PopupRewardLayer")) << run.output;
        ASSERT_TRUE(std::filesystem::exists(shot)) << run.output;
        EXPECT_EQ(BrokenScreenRules(report, shot), "") << shape;
    }
}

TEST_F(PressOptionTest, ANameNoObjectHasIsToldAndExitsTwo) {
    // The unknown name stands first and is followed by a control that the other tests press
    // successfully, so the silence about HeroButton shows that the list was abandoned and not
    // merely that a second name failed.
    const JobRun run =
        RunOstivJob(Offline(), Player().string(), "--seed 7 --press NoSuchControl,HeroButton", 400);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_TRUE(run.Told("press: NoSuchControl not found at frame")) << run.output;
    EXPECT_FALSE(run.Told("press: HeroButton")) << "the presses end there";
}

}  // namespace
}  // namespace game::testing
