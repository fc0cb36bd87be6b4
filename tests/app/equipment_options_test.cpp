/*
 * Checks the equipment options at two levels: the parser of the give text is called directly, and
 * the built game is run as a job with those options. Each job test has a temporary folder of its
 * own whose data subfolder holds the save, so starts within one test share a player and separate
 * tests do not. Results are read from the job's output, its exit code and the saved record. The
 * exit code tells content that fails its checks (1) from arguments that are refused (2).
 */
#include "app/equipment_options.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game::testing {
namespace {

TEST(EquipmentOptionsTest, GiveTakesATypeAnIdAQuantityAndAnOptionalRarity) {
    struct Case {
        const char* text;
        std::optional<RewardItem> expected;
    };
    // Type and rarity may be given by name or by number, so "12:1001:3:5" reads as three Mythic
    // pieces of equipment, and a rarity left out becomes Common. A missing or zero quantity, an
    // unknown name, an id that is not a number and a fifth field each refuse the whole text.
    const Case cases[] = {
        {"Equipment:1003:2", RewardItem{RewardType::Equipment, 1003, 2, RarityType::Common}},
        {"Equipment:1003:1:Epic", RewardItem{RewardType::Equipment, 1003, 1, RarityType::Epic}},
        {"12:1001:3:5", RewardItem{RewardType::Equipment, 1001, 3, RarityType::Mythic}},
        {"Gold:0:50", RewardItem{RewardType::Gold, 0, 50, RarityType::Common}},
        {"Equipment:1003", std::nullopt},
        {"Equipment:1003:0", std::nullopt},
        {"Equipment:1003:2:Shiny", std::nullopt},
        {"Weapon:1003:2", std::nullopt},
        {"Equipment:x:2", std::nullopt},
        {"Equipment:1003:2:Epic:9", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(app::ParseGive(c.text), c.expected) << c.text;
}

class EquipmentOptionsBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable string,
        // and folder_ may take the path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-equipment-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    JobRun Run(const std::string& arguments, std::optional<int> frames = 120) const {
        return RunOstivJob(
            {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}},
            (folder_ / "data").string(), arguments, frames);
    }

    PlayerData SavedRecord() const {
        const std::optional<PlayerData> saved = SavedPlayerData(folder_ / "data");
        // An ASSERT needs a function that returns void, so a missing save is recorded as a failure
        // here and an empty record goes back to the caller, whose own checks then stop the test.
        EXPECT_TRUE(saved);
        return saved.value_or(PlayerData{});
    }

    std::filesystem::path folder_;
};

TEST_F(EquipmentOptionsBinaryTest, GivenCopiesAreClaimedWornAndKeptAtTheNextStart) {
    const JobRun first = Run("--give Equipment:1003:2 --equip 1003");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("give: Equipment 1003 x2 claimed")) << first.output;
    // Two copies of 1003 were given, and the option names only the item. The newer copy, owner 2,
    // is the one worn.
    EXPECT_TRUE(first.Told("equipment: HeadArmor wears owner 2")) << first.output;

    // Started without options, so whatever the record holds afterwards was loaded from the first
    // start's save and not given again.
    const JobRun second = Run("");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const PlayerData record = SavedRecord();
    ASSERT_TRUE(record.EquipmentOwnedList.has_value());
    ASSERT_EQ(record.EquipmentOwnedList->size(), 2u);
    EXPECT_EQ((*record.EquipmentOwnedList)[0]->ItemId, 1003);
    EXPECT_EQ((*record.EquipmentOwnedList)[1]->OwnerId, 2);
    // The first slot of the list is the head slot, the one the first start told as HeadArmor.
    EXPECT_EQ((*record.EquippedEquipmentSlotList)[0]->OwnerId, 2);
    // The counter stands one past the last copy's id, 2, so the next copy cannot share an owner id
    // with a kept one.
    EXPECT_EQ(record.NextEquipmentOwnerId, 3);
}

TEST_F(EquipmentOptionsBinaryTest, ContentValidatesAndUnknownIdsExitTwo) {
    const JobRun validated = Run("--validate-content", std::nullopt);
    EXPECT_EQ(validated.exitCode, 0) << validated.output;
    EXPECT_TRUE(validated.Told("content: equipment ok")) << validated.output;
    EXPECT_TRUE(validated.Told("content: pets ok")) << validated.output;
    EXPECT_FALSE(validated.Told("content: error: ")) << validated.output;
    // Only warnings about equipment are ruled out; a warning on other content does not fail this
    // test.
    EXPECT_FALSE(validated.Told("content: warning: Equipment")) << validated.output;
    // The first two texts are well formed and fail because no item has the id 4242; the third
    // lacks its quantity and fails as text.
    EXPECT_EQ(Run("--equip 4242").exitCode, 2);
    EXPECT_EQ(Run("--give Equipment:4242:1").exitCode, 2);
    EXPECT_EQ(Run("--give Equipment:1003").exitCode, 2);
}

// A copy of the shipped content whose Fortune set asks for five pieces fails, naming the set; a folder that
// does not exist is refused.
TEST_F(EquipmentOptionsBinaryTest, AContentCopyWithABrokenSetFailsNamingIt) {
    // The change is made on a copy in the test's folder, which leaves the shipped content as it is
    // for the other tests.
    const std::filesystem::path copy = folder_ / "content";
    std::filesystem::copy(OSTIV_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path sets = copy / "EquipmentSetConfig.json";
    nlohmann::json document = nlohmann::json::parse(std::ifstream(sets));
    for (nlohmann::json& definition : document["setDefinitions"])
        if (definition["SetType"] == 3) definition["RequiredPieces"] = 5;
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the job reads it.
    std::ofstream(sets) << document.dump(2);

    const JobRun broken = Run("--validate-content " + copy.string(), std::nullopt);
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    EXPECT_TRUE(broken.Told("content: error: Set Fortune must require exactly 4 pieces per SDD.\n"))
        << broken.output;
    EXPECT_FALSE(broken.Told("content: equipment ok")) << broken.output;
    EXPECT_EQ(Run("--validate-content " + (folder_ / "none").string(), std::nullopt).exitCode, 2);
}

}  // namespace
}  // namespace game::testing
