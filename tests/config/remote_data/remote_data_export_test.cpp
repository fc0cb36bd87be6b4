/*
 * Exports a JSON description into a version folder, then reads the folder back with the same
 * parsing, hashing and validation code that handles downloaded files. The first test compares the
 * returned manifest with the stored one and each listed file with its hash and size. The second
 * feeds descriptions that must be refused and checks that no manifest is left behind. Both write
 * below the data folder of a TestHost.
 */
#include "config/remote_data/remote_data_export.h"

#include <gtest/gtest.h>

#include <string>

#include "config/remote_data/remote_data_files.h"
#include "engine/platform/persistent_files.h"
#include "engine/test_host.h"

namespace game {
namespace {

using engine::PersistentFiles;
using namespace RemoteData;

// Null and left-out fields are both here on purpose: StageName is null and must stay without a
// value, while AttackDistance is left out and must take the value of a new record.
const char* const kDescription = R"({
  "master_version": 4,
  "min_app_version": "1.2.0",
  "app_version": "1.4.2",
  "exported_at_utc": "2026-01-02T03:04:05Z",
  "stage_db": {"BossBaseHealth": 350},
  "segments": {"Rules": [{"SegmentName": "early", "StageMultipliers": [{"StageID": 2, "StageMultiplier": 2}]}]},
  "enemies": {"Enemies": [{"ID": 3, "Health": 40, "Drops": [{"EconomyType": 2, "Amount": 1, "DropChance": 50}]}]},
  "stages": [{"StageID": 2, "StageName": null, "Waves": [{"WaveID": "W1", "Enemies": [{"EnemyID": 3, "EnemyCount": 5}]}]}]
})";

TEST(RemoteDataExportTest, WritesAFolderTheGameAccepts) {
    engine::TestHost host;
    const auto folder = host.dataFolder() / "1.4.2" / "android";
    const RemoteVersionsData manifest = ExportVersionFolder(nlohmann::json::parse(kDescription), folder);

    const auto text = PersistentFiles::ReadText(folder / "Remote_Versions.json");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(ParseRemoteVersions(*text), manifest);
    EXPECT_EQ(manifest.master_version, 4);
    EXPECT_EQ(manifest.min_app_version, "1.2.0");
    // One file each for stage_db, segments and enemies, plus one for the single stage.
    ASSERT_EQ(manifest.files.size(), 4u);
    for (const RemoteFileInfo& file : manifest.files) {
        SCOPED_TRACE(file.name);
        const auto bytes = PersistentFiles::ReadBytes(folder / file.name);
        ASSERT_TRUE(bytes.has_value());
        // Hash and size cover the stored, compressed bytes, not the record inside them.
        EXPECT_EQ(file.hash, RemoteDataCodec::Sha256Hex(*bytes));
        EXPECT_EQ(file.size, static_cast<int64_t>(bytes->size()));
        std::optional<std::string> error;
        EXPECT_TRUE(RemoteDataFiles::Validate(file.name, *bytes, error)) << error.value_or("");
    }
    std::optional<std::string> error;
    const auto stage = RemoteDataFiles::DecodeStage(
        2, *PersistentFiles::ReadBytes(folder / "Remote_Stage_2.bytes"), false, error);
    ASSERT_TRUE(stage.has_value());
    EXPECT_FALSE(stage->StageName.has_value());
    EXPECT_FLOAT_EQ(stage->AttackDistance, 1.5f) << "left out: the new record's value";
    EXPECT_EQ((*(*stage->Waves)[0]->Enemies)[0]->EnemyCount, 5);
    const auto db =
        RemoteDataFiles::DecodeStageDb(*PersistentFiles::ReadBytes(folder / "Remote_StageDb.bytes"), error);
    ASSERT_TRUE(db.has_value());
    EXPECT_FLOAT_EQ(db->BossBaseHealth, 350);
    // Not in the description, so it shows that an export with only some fields set keeps the
    // defaults of the others.
    EXPECT_FLOAT_EQ(db->EnemyHealthWaveMultiplier, 1.1f);
}

TEST(RemoteDataExportTest, RefusesDescriptionsTheGameWouldReject) {
    engine::TestHost host;
    // The refusals come from different checks: the shape of the whole text, a stage id below 1, an
    // empty wave list, a multiplier below 1, a null entry, and values of the wrong type.
    const char* const bad[] = {
        R"([1, 2])",
        R"({"stages": [{"StageID": 0, "Waves": [{}]}]})",
        R"({"stages": [{"StageID": 1, "Waves": []}]})",
        R"({"stage_db": {"EnemyHealthStageMultiplier": 0.5}})",
        R"({"enemies": {"Enemies": [null]}})",
        R"({"segments": {"Rules": "none"}})",
        R"({"stage_db": {"BossBaseHealth": "high"}})",
    };
    for (const char* description : bad) {
        SCOPED_TRACE(description);
        EXPECT_ANY_THROW(ExportVersionFolder(nlohmann::json::parse(description), host.dataFolder() / "out"));
        // All cases write to the same folder, so a manifest left by one would also fail those
        // after it. Only the manifest is checked, not whether other files were written.
        EXPECT_FALSE(PersistentFiles::Exists(host.dataFolder() / "out" / "Remote_Versions.json"));
    }
}

}  // namespace
}  // namespace game
