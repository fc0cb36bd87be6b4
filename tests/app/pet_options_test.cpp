/*
 * Checks the pet content report directly in the test process, and the job's --pet and --give
 * options by running the game and reading back its save. The runs of one test share a data folder,
 * so the test can follow what one start leaves for the next: the equipped pet, the completed grant
 * and the shards.
 */
#include "app/pet_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "config/pet_database_loading.h"
#include "config/pet_database_so.h"
#include "support/ostiv_job.h"
#include "support/saved_player_data.h"

namespace game {
namespace {

TEST(PetOptionsTest, TheShippedCatalogueIsOkAndABrokenPetIsNamed) {
    const std::shared_ptr<PetDatabaseSO> database =
        LoadPetDatabase(OSTIV_CONTENT_DIR, std::make_shared<HeartConfigSO>());
    ASSERT_NE(database, nullptr);
    std::ostringstream ok;
    EXPECT_EQ(app::ReportPetContent(database.get(), ok), 0);
    EXPECT_EQ(ok.str(), "content: pets ok\n");

    // Breaks the loaded database in place, so the clean report has to be taken first. NaN makes
    // every ordered comparison false, so a check that only asks whether the value is zero or less
    // would let it through.
    database->Pets.front()->BaseAttack = std::numeric_limits<float>::quiet_NaN();
    std::ostringstream broken;
    EXPECT_EQ(app::ReportPetContent(database.get(), broken), 1);
    EXPECT_NE(broken.str().find("content: error: Pet Pet_BirdPet: BaseAttack must be finite and positive.\n"),
              std::string::npos)
        << broken.str();
    EXPECT_EQ(broken.str().find("pets ok"), std::string::npos);

    std::ostringstream missing;
    // A database that is not there must count as an error too, not as a catalogue without faults.
    EXPECT_EQ(app::ReportPetContent(nullptr, missing), 1);
}

class PetOptionBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-pet-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    testing::JobRun Run(const std::string& arguments) const {
        return testing::RunOstivJob(
            {{"OSTIV_NETWORK", "offline"}, {"OSTIV_REMOTE_DATA_ROOT", (folder_ / "none").string()}},
            (folder_ / "data").string(), arguments, 120);
    }

    PetSaveData SavedPets() const {
        const std::optional<PlayerData> saved = testing::SavedPlayerData(folder_ / "data");
        // EXPECT is used because ASSERT needs a function that returns nothing. Without a save the
        // failure is recorded and the caller gets empty pet data.
        EXPECT_TRUE(saved);
        return saved && saved->PetData ? *saved->PetData : PetSaveData{};
    }
    // Shards by pet id of the saved pet records.
    std::map<int32_t, int32_t> SavedShards() const {
        std::map<int32_t, int32_t> shards;
        const PetSaveData pets = SavedPets();
        // A missing list is read as an empty one and null records are skipped. Records with the
        // same pet id are added up, so the map holds one total for each pet.
        for (const Nested<PetProgressData>& pet : pets.Pets.value_or(std::vector<Nested<PetProgressData>>{}))
            if (pet) shards[pet->PetId] += pet->Shards;
        return shards;
    }

    std::filesystem::path folder_;
};

TEST_F(PetOptionBinaryTest, ThePetIsEquippedKeptAndMysteryShardsThenReachConcretePets) {
    const testing::JobRun first = Run("--pet 1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Told("pets: 1 equipped in slot 0\n")) << first.output;
    PetSaveData pets = SavedPets();
    // The three lists are optional in the save and are dereferenced below, so the test stops here
    // if one is absent.
    ASSERT_TRUE(pets.EquippedPetIds && pets.CompletedOperations && pets.Pets);
    EXPECT_EQ((*pets.EquippedPetIds)[0], 1);
    const std::vector<Text>& operations = *pets.CompletedOperations;
    // The grant leaves its operation id in the save. That record lets a later start with the same
    // option see that the shards were already given.
    EXPECT_NE(std::find(operations.begin(), operations.end(), Text(app::PetOptionGrantOperationId(1))),
              operations.end());

    const testing::JobRun second = Run("--give MysteryShard:0:3");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(second.Told("give: MysteryShard 0 x3 claimed")) << second.output;
    pets = SavedPets();
    EXPECT_EQ((*pets.EquippedPetIds)[0], 1) << "kept at the next start";
    // Kept for the third start as well, whose shards are compared with this map pet by pet.
    const std::map<int32_t, int32_t> shards = SavedShards();
    int32_t total = 0;
    for (const auto& [petId, count] : shards) {
        EXPECT_GE(petId, 1) << "a concrete pet";
        EXPECT_LE(petId, 11) << "a catalogue pet";
        total += count;
    }
    EXPECT_GT(total, 0) << "the mystery shards were granted as shards of pets";

    // Asking for the same pet again must still report it as equipped, yet add no shards, since the
    // operation id from the first start is already saved.
    const testing::JobRun again = Run("--pet 1");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(again.Told("pets: 1 equipped in slot 0\n")) << again.output;
    EXPECT_EQ(SavedShards(), shards) << "the unlock shards are granted once";
}

TEST_F(PetOptionBinaryTest, AnUnknownOrMalformedPetIdExitsTwo) {
    // A well-formed number that matches no pet and a word that is no number at all must end with
    // the same exit code, 2.
    const testing::JobRun unknown = Run("--pet 4242");
    EXPECT_EQ(unknown.exitCode, 2) << unknown.output;
    EXPECT_TRUE(unknown.Told("ostiv: --pet 4242: no such pet")) << unknown.output;
    EXPECT_EQ(Run("--pet one").exitCode, 2);
}

}  // namespace
}  // namespace game
