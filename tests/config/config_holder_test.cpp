/*
 * Checks what ConfigHolder serves in three situations: with nothing assigned, with the shipped
 * content, and with a downloaded stage laid over it. It also checks how the player's creation time
 * selects a user segment and how that choice is reported. The holder's instance, the segment
 * tracker and DataManager::PlayerData are static, so the tests clear what they set.
 */
#include "config/config_holder.h"

#include <gtest/gtest.h>

#include "config/builtin/builtin_content.h"
#include "config/remote_data/remote_data_codec.h"
#include "config/remote_data/remote_data_files.h"
#include "config/remote_data/remote_data_store.h"
#include "config/stage_database.h"
#include "data/data_manager.h"
#include "engine/scene/destroy.h"
#include "engine/test_host.h"

namespace game {
namespace {

TEST(ConfigHolderTest, ServesItsStageDatabaseUntilItsObjectIsDestroyed) {
    engine::TestHost host;
    auto* object = engine::GameObject::Create("config");
    auto* holder = object->AddComponent<ConfigHolder>();
    // A bare holder answers null or 0 instead of failing, so it may be asked before its content is
    // assigned.
    EXPECT_EQ(holder->ActiveStageDatabase(), nullptr);
    EXPECT_EQ(holder->GetStageConfig(1), nullptr);
    EXPECT_EQ(holder->GetEnemyConfig(1), nullptr);
    EXPECT_EQ(holder->StageCount(), 0);

    holder->StageDatabase = std::make_shared<StageDatabaseSO>();
    ASSERT_TRUE(ConfigHolder::Instance());
    EXPECT_EQ(ConfigHolder::Instance()->ActiveStageDatabase(), holder->StageDatabase);

    engine::Destroy(object);
    // The step lets the destruction take place before the instance is asked for again.
    host.Step();
    EXPECT_FALSE(ConfigHolder::Instance());
}

// A holder assembled from the shipped content, reporting segments to a recorder.
class AssembledHolderTest : public ::testing::Test {
protected:
    AssembledHolderTest() {
        // The tracker is static and its lambda holds this fixture's address. The destructor has to
        // remove it, or a later report would write into a vector that is gone.
        ConfigHolder::SetSegmentTracker(
            [this](const std::optional<std::string>& name) { tracked_.push_back(name); });
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        BuiltInContent::Load(OSTIV_CONTENT_DIR).AssignTo(*holder_);
    }
    ~AssembledHolderTest() override {
        ConfigHolder::SetSegmentTracker(nullptr);
        DataManager::PlayerData.reset();
    }
    void CreatedAt(const char* text) {
        // Emplacing replaces the data of the previous case, so only the creation time set here
        // differs from the defaults.
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CreateTimeString = text;
    }

    engine::TestHost host_;
    ConfigHolder* holder_ = nullptr;
    std::vector<std::optional<std::string>> tracked_;
};

TEST_F(AssembledHolderTest, OfflineItServesTheShippedObjects) {
    EXPECT_EQ(holder_->ActiveStageDatabase(), holder_->StageDatabase);
    EXPECT_EQ(holder_->StageCount(), static_cast<int>(holder_->StageDatabase->Stages.size()));
    EXPECT_GE(holder_->StageCount(), 10);
    EXPECT_EQ(holder_->GetStageConfig(10)->StageName, "Lich Citadel");
    // Enemy 9 sits at index 8. Comparing pointers shows that the holder hands out the shipped
    // object itself and not a copy.
    EXPECT_EQ(holder_->GetEnemyConfig(9), holder_->EnemyDatabase->Enemies[8]);
    EXPECT_EQ(holder_->GetEnemyPrefab(9), "Enemy_SlimeKing");
    EXPECT_EQ(holder_->GetEnemyConfig(77), nullptr);
    EXPECT_EQ(holder_->ActiveUserSegmentConfig(), holder_->UserSegmentConfig);
}

TEST_F(AssembledHolderTest, DownloadedStageComesBackAsANamedCopy) {
    RemoteData::StageConfigDto stage;
    stage.StageID = 3;
    stage.Waves->push_back(RemoteData::StageWaveDto{});
    RemoteDataStore::Write(RemoteDataFiles::StageFile(3), RemoteDataCodec::Encode(stage));
    EXPECT_EQ(holder_->GetStageConfig(3)->name, "Stage_3(Remote)");
    // Only the downloaded stage is replaced: stage 2 is still the shipped object. The shipped
    // stage 3 keeps its name as well, so the remote data must never be written into the shipped
    // database.
    EXPECT_EQ(holder_->GetStageConfig(2), holder_->StageDatabase->Stages[1]);
    EXPECT_EQ(holder_->ActiveStageDatabase()->name, "StageDatabase(Remote)");
    EXPECT_EQ(holder_->StageDatabase->Stages[2]->name, "Stage_3");
}

// The first two times lie one second apart on either side of a rule's boundary. A date before the
// rules and one with month 13 both end without a segment.
TEST_F(AssembledHolderTest, RefreshUserSegmentKeepsTheMatchingRuleAndReportsIt) {
    const struct {
        const char* createTime;
        std::optional<std::string> segment;
    } cases[] = {
        {"2025-06-30 23:59:59", "launch_2025h1"},
        {"2025-07-01 00:00:00", "from_2025h2"},
        {"2024-12-31 10:00:00", std::nullopt},
        {"2025-13-01 10:00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        CreatedAt(c.createTime);
        tracked_.clear();
        holder_->RefreshUserSegment();
        EXPECT_EQ(holder_->ActiveUserSegmentName(), c.segment) << c.createTime;
        EXPECT_EQ(holder_->ActiveUserSegment() != nullptr, c.segment.has_value()) << c.createTime;
        // Exactly one report is expected for each refresh, also when no rule matches; that report
        // then carries an empty name.
        EXPECT_EQ(tracked_, std::vector<std::optional<std::string>>{c.segment}) << c.createTime;
    }
    CreatedAt("2025-08-01 10:00:00");
    holder_->RefreshUserSegment();
    // Starting from 0 shows that the call really wrote the multiplier.
    float multiplier = 0;
    EXPECT_TRUE(holder_->ActiveUserSegment()->TryGetStageMultiplier(5, multiplier));
    EXPECT_FLOAT_EQ(multiplier, 1.4f);
}

}  // namespace
}  // namespace game
