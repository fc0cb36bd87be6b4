/*
 * Exercises the unlock targets directly, without a milestone file around them. Small builders hand
 * out targets through the shared base, so one table can check the type, validity, key and
 * description of several kinds. The fixture then follows a layer target into a player record:
 * unlocking writes the layer to the record and may announce a challenge through the tracker's
 * sink, while repair writes the same entry without the announcement.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "config/progression_unlock/layer_progression_unlock_config.h"
#include "config/progression_unlock/progression_milestone_config.h"
#include "config/progression_unlock/rogue_like_action_progression_unlock_config.h"
#include "data/records/player_data.h"
#include "engine/test_host.h"
#include "services/user_behavior_tracker.h"

namespace game {
namespace {

// Returns the base type so that the table below reaches the kind's own behaviour through virtual
// calls, as the game does with a loaded target.
std::shared_ptr<ProgressionUnlockTargetBase> TargetOfLayer(LayerType layer) {
    auto target = std::make_shared<LayerProgressionUnlockConfig>();
    target->TargetLayerType = layer;
    return target;
}

std::shared_ptr<ProgressionUnlockTargetBase> Speeds(GameSpeedOption speeds) {
    auto target = std::make_shared<GameSpeedProgressionUnlockConfig>();
    target->Speeds = speeds;
    return target;
}

std::shared_ptr<ProgressionUnlockTargetBase> Actions(RogueLikeRewardedAction actions) {
    auto target = std::make_shared<RogueLikeActionProgressionUnlockConfig>();
    target->Actions = actions;
    return target;
}

TEST(ProgressionUnlockTargetTest, EachKindNamesItsTarget) {
    struct Case {
        std::shared_ptr<ProgressionUnlockTargetBase> target;
        ProgressionUnlockTargetType type;
        bool valid;
        const char* key;
        const char* description;
    };
    // A layer's key is its name in lower case without a trailing "Layer": EnergyChallengeLayer
    // gives energychallenge, and PopupRemoveAds has no suffix to lose. A value without a name,
    // such as 999, is written as its number and still counts as valid; only None is invalid. The
    // flag kinds put the number in the key and the name in the description, so All gives
    // game-speed-3 and "GameSpeed (All)".
    const Case cases[] = {
        {TargetOfLayer(LayerType::EnergyChallengeLayer), ProgressionUnlockTargetType::Layer, true,
         "energychallenge", "EnergyChallengeLayer"},
        {TargetOfLayer(LayerType::PopupRemoveAds), ProgressionUnlockTargetType::Layer, true, "popupremoveads",
         "PopupRemoveAds"},
        {TargetOfLayer(LayerType::None), ProgressionUnlockTargetType::Layer, false, "none", "None"},
        {TargetOfLayer(static_cast<LayerType>(999)), ProgressionUnlockTargetType::Layer, true, "999", "999"},
        {Speeds(GameSpeedOption::All), ProgressionUnlockTargetType::GameSpeed, true, "game-speed-3",
         "GameSpeed (All)"},
        {Speeds(GameSpeedOption::None), ProgressionUnlockTargetType::GameSpeed, false, "game-speed-0",
         "GameSpeed (None)"},
        {Actions(RogueLikeRewardedAction::Reroll), ProgressionUnlockTargetType::RogueLikeAction, true,
         "roguelike-action-1", "RogueLikeAction (Reroll)"},
        {Actions(RogueLikeRewardedAction::None), ProgressionUnlockTargetType::RogueLikeAction, false,
         "roguelike-action-0", "RogueLikeAction (None)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.target->TargetType(), c.type);
        // The type field and the TargetType() answer are separate sources of the same fact and
        // must agree.
        EXPECT_EQ(c.target->type, c.type);
        EXPECT_EQ(c.target->IsValid(), c.valid);
        EXPECT_EQ(c.target->LegacyTargetKey(), c.key);
        EXPECT_EQ(c.target->DescribeTarget(), c.description);
    }
}

// Both flag kinds follow one rule: the asked bits must all be in the set, and there must be at
// least one. With set 1 and value 3 the common bits are 1, not 3, so the answer is false.
TEST(ProgressionUnlockTargetTest, IncludesNeedsEveryBit) {
    GameSpeedProgressionUnlockConfig speeds;
    RogueLikeActionProgressionUnlockConfig actions;
    struct Case {
        int32_t set;
        int32_t value;
        bool included;
    };
    // The rows with value 0 matter most: a plain mask test, (set & 0) == 0, would be true for
    // them, so zero needs its own check.
    const Case cases[] = {{2, 1, false}, {3, 3, true}, {3, 0, false},
                          {0, 0, false}, {1, 1, true}, {1, 3, false}};
    for (const Case& c : cases) {
        speeds.Speeds = static_cast<GameSpeedOption>(c.set);
        actions.Actions = static_cast<RogueLikeRewardedAction>(c.set);
        EXPECT_EQ(speeds.Includes(static_cast<GameSpeedOption>(c.value)), c.included)
            << c.set << " " << c.value;
        EXPECT_EQ(actions.Includes(static_cast<RogueLikeRewardedAction>(c.value)), c.included)
            << c.set << " " << c.value;
    }
}

// Collects the challenge announcements of a test. The constructor body runs after the members are
// built, so the host is up and events_ exists before the sink that writes to it is set.
class LayerRecordingTest : public ::testing::Test {
protected:
    LayerRecordingTest() {
        UserBehaviorTracker::SetChallengeUnlockSink([this](ChallengeType type) { events_.push_back(type); });
    }

    engine::TestHost host_;
    std::vector<ChallengeType> events_;
    ProgressionMilestoneConfig milestone_;
};

TEST_F(LayerRecordingTest, AScreenIsRecordedOnceAndAChallengeScreenAnnouncedOnce) {
    PlayerData record;
    // Starts with no list at all rather than an empty one, so the first unlock has to create it.
    record.UnlockedProgressionLayers.reset();
    LayerProgressionUnlockConfig energy;
    energy.TargetLayerType = LayerType::EnergyChallengeLayer;
    energy.OnMilestoneUnlocked(milestone_, &record);
    // The repeated unlock must add neither a second entry nor a second announcement.
    energy.OnMilestoneUnlocked(milestone_, &record);
    LayerProgressionUnlockConfig equipment;
    equipment.TargetLayerType = LayerType::EquipmentChallengeLayer;
    equipment.OnMilestoneUnlocked(milestone_, &record);
    LayerProgressionUnlockConfig pets;
    pets.TargetLayerType = LayerType::PetLayer;
    pets.OnMilestoneUnlocked(milestone_, &record);

    // Layers are kept in the order they were unlocked. PetLayer is recorded like the others but
    // belongs to no challenge, which is why three entries go with two events.
    EXPECT_EQ(*record.UnlockedProgressionLayers,
              (std::vector{LayerType::EnergyChallengeLayer, LayerType::EquipmentChallengeLayer,
                           LayerType::PetLayer}));
    EXPECT_EQ(events_, (std::vector{ChallengeType::Energy, ChallengeType::Equipment}));
    EXPECT_TRUE(pets.IsUnlockedByExistingPlayerData(&record));
}

TEST_F(LayerRecordingTest, RepairRecordsSilentlyAndAnInvalidTargetChangesNothing) {
    PlayerData record;
    LayerProgressionUnlockConfig energy;
    energy.TargetLayerType = LayerType::EnergyChallengeLayer;
    // The result tells whether the record changed: true for the first repair, false once the layer
    // is there, and false for a null record, which must be tolerated.
    EXPECT_TRUE(energy.RepairCompletedStageUnlock(&record));
    EXPECT_FALSE(energy.RepairCompletedStageUnlock(&record));
    EXPECT_FALSE(energy.RepairCompletedStageUnlock(nullptr));
    EXPECT_TRUE(events_.empty());

    // A target left at its default has layer None. Each way of unlocking must then leave the
    // record as it was, so that None never enters the list.
    LayerProgressionUnlockConfig none;
    EXPECT_FALSE(none.RepairCompletedStageUnlock(&record));
    EXPECT_FALSE(none.ApplyLegacyMigrationUnlock(&record));
    none.OnMilestoneUnlocked(milestone_, &record);
    EXPECT_EQ(*record.UnlockedProgressionLayers, std::vector{LayerType::EnergyChallengeLayer});

    // Game speed targets do not take part in layer recording, so there is nothing to repair or to
    // find in a record that holds only a layer.
    GameSpeedProgressionUnlockConfig speeds;
    EXPECT_FALSE(speeds.RepairCompletedStageUnlock(&record));
    EXPECT_FALSE(speeds.IsUnlockedByExistingPlayerData(&record));
}

// Three steps on one target: a legacy None leaves it unset, PetLayer fills it, and the later
// ShopLayer is ignored because a layer that is already set wins over the legacy one.
TEST_F(LayerRecordingTest, LegacyLayerFillsOnlyAnUnsetTarget) {
    LayerProgressionUnlockConfig target;
    target.InitializeFromLegacy(LayerType::None, 2);
    EXPECT_EQ(target.TargetLayerType, LayerType::None);
    target.InitializeFromLegacy(LayerType::PetLayer, 2);
    EXPECT_EQ(target.TargetLayerType, LayerType::PetLayer);
    target.InitializeFromLegacy(LayerType::ShopLayer, 0);
    EXPECT_EQ(target.TargetLayerType, LayerType::PetLayer);
}

}  // namespace
}  // namespace game
