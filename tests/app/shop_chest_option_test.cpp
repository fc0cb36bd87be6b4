#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/local_database_manager.h"
#include "data/records/player_data_codec.h"
#include "support/ostiv_job.h"
#include "support/returning_player_job.h"
#include "support/screen_rules.h"

namespace game::testing {
namespace {

// A player whose first run has ended (which unlocks the shop), given 1000 Gems, presses the navigation bar's
// shop tab by its type and the gold chest's gem button: the chest opens for Gems and its popup is drawn.
class ShopChestOptionTest : public ReturningPlayerJobTest {
protected:
    void SetUp() override {
        ReturningPlayerJobTest::SetUp();
        const JobRun first = RunOstivJob(Offline(), Finished().string(), "--seed 7", std::nullopt);
        ASSERT_TRUE(first.Told("menu: stage")) << first.output;
    }

    // A new player's folder after the first run played to its end.
    std::filesystem::path Finished() const { return folder_ / "finished"; }

    static constexpr const char* kChestPress = "--seed 7 --give Gem:0:1000 --press ShopToggle,GemButton";

    struct SavedChest {
        int32_t gems = 0;
        size_t items = 0;
        // The newest owned item: its equipment id and rarity.
        int32_t lastItem = 0;
        int32_t lastRarity = -1;
    };

    static SavedChest ReadSave(const std::filesystem::path& folder) {
        DecodeResult<PlayerData> decoded =
            DecodePlayerData(FileBytes(folder / LocalDatabaseManager::kMainFileName));
        SavedChest saved;
        if (!decoded.Ok() || !decoded.record) return saved;
        const PlayerData& record = *decoded.record;
        if (record.GameResources) saved.gems = record.GameResources->GetResource(ResourceTypes::Gem, 0);
        if (record.EquipmentOwnedList && !record.EquipmentOwnedList->empty()) {
            saved.items = record.EquipmentOwnedList->size();
            const auto& last = record.EquipmentOwnedList->back();
            saved.lastItem = last->ItemId;
            saved.lastRarity = static_cast<int32_t>(last->RarityType);
        }
        return saved;
    }

    // The text the UI report shows at the element whose path ends so; empty when none.
    static std::string ShownText(const std::filesystem::path& report, const std::string& pathEnd) {
        std::ifstream in(report);
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        if (!document.is_object() || !document.contains("elements")) return {};
        for (const nlohmann::json& element : document["elements"]) {
            const std::string path = element.value("path", "");
            if (path.size() >= pathEnd.size() && path.ends_with(pathEnd)) return element.value("text", "");
        }
        return {};
    }

    // The chest job on a fresh copy of the player, drawing frame 600 into NAME.png.
    JobRun OpenChest(const std::string& name) {
        const std::filesystem::path copy = folder_ / name;
        std::filesystem::copy(Finished(), copy, std::filesystem::copy_options::recursive);
        const std::filesystem::path shot = folder_ / (name + ".png");
        const std::filesystem::path report = folder_ / (name + ".json");
        return RunOstivJob(
            Offline(), copy.string(),
            std::string(kChestPress) + " --screenshot " + shot.string() + " --ui-report " + report.string(),
            600);
    }
};

TEST_F(ShopChestOptionTest, TheGoldChestOpensForGemsIsSavedAndRollsTheSameItemForTheSameSeed) {
    const SavedChest before = ReadSave(Finished());
    const JobRun run = OpenChest("a");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Told("press: ShopToggle at frame")) << run.output;
    EXPECT_TRUE(run.Told("press: GemButton at frame")) << run.output;
    EXPECT_TRUE(run.Told("chest: Gold x1 by Gems")) << run.output;
    EXPECT_TRUE(run.Told("popup on top: PopupOpenChessEquipment")) << run.output;
    ASSERT_TRUE(std::filesystem::exists(folder_ / "a.png")) << run.output;
    EXPECT_EQ(BrokenScreenRules(folder_ / "a.json", folder_ / "a.png"), "");

    // The next start on the same folder: the gem bar shows the Gems left, and the item won is in the save.
    const std::filesystem::path report = folder_ / "next.json";
    const JobRun next = RunOstivJob(
        Offline(), (folder_ / "a").string(),
        "--seed 7 --screenshot " + (folder_ / "next.png").string() + " --ui-report " + report.string(), 120);
    EXPECT_EQ(next.exitCode, 0) << next.output;
    const SavedChest after = ReadSave(folder_ / "a");
    EXPECT_EQ(after.gems, before.gems + 1000 - 300) << "the gold chest's price";
    EXPECT_EQ(ShownText(report, "GemLayer(Clone)/GemBar/GemText"), std::to_string(after.gems));
    ASSERT_EQ(after.items, before.items + 1) << "the item won";
    EXPECT_GT(after.lastItem, 0);

    const JobRun again = OpenChest("b");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    const SavedChest twin = ReadSave(folder_ / "b");
    EXPECT_EQ(twin.lastItem, after.lastItem) << "the same seed rolls the same item";
    EXPECT_EQ(twin.lastRarity, after.lastRarity);
    EXPECT_EQ(FileBytes(folder_ / "b.png"), FileBytes(folder_ / "a.png")) << "and draws the same popup";
}

}  // namespace
}  // namespace game::testing
