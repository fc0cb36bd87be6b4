/*
 * Checks the read-only side of the progression bar: which features count as unlocked, which locked
 * milestones are listed or announced, how far the bar extends and what text a locked pet slot
 * shows. The tests write unlocked ids or stage progress straight into the account, or swap the
 * milestone list, and then ask the service. Kill targets are campaign totals, so a milestone of
 * stage 2 has the 10 enemies of stage 1 added to its own waves.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "config/progression_unlock/fortune_progression_unlock_config.h"
#include "config/progression_unlock/game_speed_progression_unlock_config.h"
#include "config/progression_unlock/pet_equip_slot_progression_unlock_config.h"
#include "engine/text/localization.h"
#include "progression/progression_bar_fixture.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

// The description stays empty unless given, which lets two milestones for one slot differ in just
// that respect.
std::shared_ptr<ProgressionMilestoneConfig> SlotMilestone(int id, int stage, int wave, int slot,
                                                          std::string description = "") {
    auto target = std::make_shared<PetEquipSlotProgressionUnlockConfig>();
    target->TargetPetSlotIndex = slot;
    auto milestone = testing::TargetMilestone(id, stage, wave, target);
    milestone->Description = std::move(description);
    return milestone;
}

class ProgressionBarQueriesTest : public testing::ProgressionBarFixture {
protected:
    // Milestones 7 and 6 share wave 3 of stage 2, one shown and one hidden. Milestone 8 asks for
    // wave 9 of a stage with three waves, so it has no kill target and is missing from the totals
    // below.
    ProgressionBarQueriesTest() {
        auto x2 = std::make_shared<GameSpeedProgressionUnlockConfig>();
        x2->Speeds = GameSpeedOption::X2;
        auto fortune = std::make_shared<FortuneProgressionUnlockConfig>();
        fortune->Fortune = FortuneType::Pet;
        auto hidden = testing::LayerMilestone(6, 2, 3, LayerType::ChallengeLayer);
        hidden->ShowOnProgressBar = false;
        hidden->ShowOnBossLabel = false;
        auto unreachable = testing::LayerMilestone(8, 2, 9, LayerType::GemLayer);
        // Targets: 4, 10, 15, 20, 30 and 30 kills.
        Milestones() = {testing::LayerMilestone(2, 1, 1, LayerType::HeroLayer),
                        testing::TargetMilestone(3, 1, 2, x2),
                        SlotMilestone(4, 2, 1, 1),
                        SlotMilestone(5, 2, 2, 1, "slot_described"),
                        testing::TargetMilestone(7, 2, 3, fortune),
                        hidden,
                        unreachable};
    }
    // Replaces the whole list, so ids from an earlier call are locked again: after Unlock({5}) the
    // fortune of milestone 7 is closed once more.
    void Unlock(std::vector<int32_t> ids) { Player().UnlockedProgressionMilestoneIds = std::move(ids); }
};

TEST_F(ProgressionBarQueriesTest, EachKindOfFeatureAsksItsOwnMilestone) {
    EXPECT_FALSE(ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::X2));
    EXPECT_FALSE(ProgressionBarService::IsPetSlotUnlocked(1));
    EXPECT_FALSE(ProgressionBarService::IsFortuneUnlocked(FortuneType::Pet));
    Unlock({3, 4, 7});
    EXPECT_TRUE(ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::X2));
    EXPECT_FALSE(ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::X3));
    EXPECT_FALSE(ProgressionBarService::IsGameSpeedUnlocked(GameSpeedOption::None));
    // Milestones 4 and 5 both open slot 1. Id 4 is unlocked here, yet the slot waits for 5, the
    // one with a description.
    EXPECT_FALSE(ProgressionBarService::IsPetSlotUnlocked(1)) << "the slot's milestone is the described one";
    Unlock({5});
    EXPECT_TRUE(ProgressionBarService::IsPetSlotUnlocked(1));
    EXPECT_FALSE(ProgressionBarService::IsPetSlotUnlocked(3));
    EXPECT_FALSE(ProgressionBarService::IsFortuneUnlocked(FortuneType::Pet));
    Unlock({7});
    EXPECT_TRUE(ProgressionBarService::IsFortuneUnlocked(FortuneType::Pet));
    EXPECT_FALSE(ProgressionBarService::IsFortuneUnlocked(FortuneType::Equipment));
}

TEST_F(ProgressionBarQueriesTest, TheBarListsShownLockedMilestonesWithKnownTargets) {
    Unlock({2});
    // Id and kill target are packed into one number, which works while targets stay below 100:
    // milestone 4 at 10 + 5 = 15 kills gives 4 * 100 + 15 = 415. Milestone 2 is left out as
    // unlocked, 6 as hidden and 8 for want of a target.
    std::vector<int> listed;
    for (const ProgressionMilestoneState& state : ProgressionBarService::GetLockedMilestones())
        listed.push_back(state.Config->MilestoneId * 100 + state.TargetEnemyKills);
    EXPECT_EQ(listed, (std::vector<int>{310, 415, 520, 730}));
    EXPECT_THROW(ProgressionBarService::GetLockedMilestones(nullptr), std::invalid_argument);

    // Two locked milestones share 30 kills; 6 has ShowOnBossLabel off, so the out parameter has to
    // name 7.
    const ProgressionMilestoneConfig* announced = nullptr;
    EXPECT_TRUE(ProgressionBarService::HasLockedMilestoneAt(30, announced));
    EXPECT_EQ(announced->MilestoneId, 7) << "the hidden milestone of the same wave is not announced";
    EXPECT_FALSE(ProgressionBarService::HasLockedMilestoneAt(4)) << "unlocked";
    EXPECT_FALSE(ProgressionBarService::HasLockedMilestoneAt(0));

    // With stage 2 current, the campaign runs to 10 + 5 + 5 + 10 = 30 kills. The maximum is 30
    // with an empty list and also for a negative first argument; without a stage database it is
    // still 1.
    Player().LevelProgress = 2;
    EXPECT_EQ(ProgressionBarService::GetDisplayMaximum(20, {}), 30);
    EXPECT_EQ(ProgressionBarService::GetDisplayMaximum(-5, ProgressionBarService::GetLockedMilestones()), 30);
    holder->StageDatabase.reset();
    EXPECT_EQ(ProgressionBarService::GetDisplayMaximum(0, {}), 1);
}

TEST_F(ProgressionBarQueriesTest, AWaveIdBeatsTheWaveNumberAndAWaveOfNoStageIsNeverListed) {
    // The id "w2" matches wave "W2" regardless of case and overrides wave number 3: 10 + 5 + 5 =
    // 20 kills, not 30.
    auto named = testing::LayerMilestone(10, 2, 3, LayerType::ShopLayer);
    named->TargetWaveId = "w2";
    // Wave number 0 counts as the first wave, giving 10 + 5 = 15 kills.
    auto first = testing::LayerMilestone(11, 2, 0, LayerType::HeroLayer);
    auto nowhere = testing::LayerMilestone(12, 2, 1, LayerType::PetLayer);
    // Wave number 1 would be valid, but an id that matches no wave leaves the milestone without a
    // target instead of falling back to the number.
    nowhere->TargetWaveId = "W9";
    Milestones() = {named, first, nowhere};
    std::vector<int> listed;
    for (const ProgressionMilestoneState& state : ProgressionBarService::GetLockedMilestones())
        listed.push_back(state.Config->MilestoneId * 100 + state.TargetEnemyKills);
    EXPECT_EQ(listed, (std::vector<int>{1020, 1115}));
    // Both stages now lie behind the player, so all 30 kills count, and a milestone still locked
    // after BeginRun can't be reached at all.
    Player().LevelProgress = 3;
    ProgressionBarService::BeginRun();
    EXPECT_FALSE(ProgressionBarService::IsLayerUnlocked(LayerType::PetLayer)) << "never reached";
    EXPECT_TRUE(ProgressionBarService::IsLayerUnlocked(LayerType::HeroLayer));
}

TEST_F(ProgressionBarQueriesTest, APetSlotSaysWhereItOpens) {
    // The localization object is shared by the process, so the terms are cleared before use and
    // again at the end to keep them out of other tests.
    engine::Localization& terms = engine::Localization::Main();
    terms.Clear();
    terms.SetLanguage("en");
    terms.SetTerm("en", "pet_slot", "Slot");
    terms.SetTerm("en", "feature_unlock_condition_stage", "{0}: stage {1}");
    terms.SetTerm("en", "feature_unlock_condition_percent", "{0}: {1}% of stage {2}");
    // Ten waves of one enemy each make a wave worth 10% of stage 3.
    holder->StageDatabase->Stages.push_back(testing::StageOfWaves(3, std::vector<int>(10, 1)));
    struct Case {
        int stage;
        int wave;
        const char* waveId;
        const char* text;
    };
    // Wave 2 of 10 reads as 20%, and wave 0 as the first wave, 10%. The last wave means the stage
    // is finished, so the text names the next stage: stage 3, wave 10 gives "stage 4". An unknown
    // stage 9 also gives the number after it, and stage 0 gives no text. Unlike the kill target,
    // the text falls back to the wave number when the wave id matches nothing.
    const Case cases[] = {
        {3, 2, "", "Slot: 20% of stage 3"},   {3, 0, "", "Slot: 10% of stage 3"},
        {3, 2, "w5", "Slot: 50% of stage 3"}, {3, 2, "nope", "Slot: 20% of stage 3"},
        {3, 10, "", "Slot: stage 4"},         {2, 3, "", "Slot: stage 3"},
        {9, 1, "", "Slot: stage 10"},         {0, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stage << "/" << c.wave << "/" << c.waveId);
        Milestones() = {SlotMilestone(4, c.stage, c.wave, 2)};
        Milestones()[0]->TargetWaveId = c.waveId;
        EXPECT_EQ(ProgressionBarService::GetPetSlotLockDescription(2), c.text);
    }
    // The list now holds a milestone for slot 2 alone, so slot 1 has nothing to describe; a
    // negative slot gives an empty text too.
    EXPECT_EQ(ProgressionBarService::GetPetSlotLockDescription(1), "");
    EXPECT_EQ(ProgressionBarService::GetPetSlotLockDescription(-1), "");
    terms.Clear();
}

}  // namespace
}  // namespace game
