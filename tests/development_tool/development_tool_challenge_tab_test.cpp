/*
 * Checks the Challenge tab, which shows one block per challenge mode with its stored record, its
 * configured limits and buttons that change the record. The fixture configures one mode with a
 * ladder, one without and leaves the third unconfigured, which covers the three forms a block can
 * take. A test sets or reads the progress record directly, presses a button inside one block, then
 * compares the record, the status line and the rebuilt block. The last test follows the changes
 * into the saved record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_database_so.h"
#include "challenges/challenge_progress_service.h"
#include "development_tool/development_tool_tab_fixture.h"

namespace game {
namespace {

// An energy challenge of five rungs, three attempts a day and two ad views; an equipment challenge without
// rungs; no pet challenge configured. The editor shows the Challenge tab.
class DevelopmentToolChallengeTabTest : public testing::DevelopmentToolTabTest {
protected:
    DevelopmentToolChallengeTabTest() {
        // Only the ad limit and the ladder length are set; the cap of 3 attempts that the block
        // shows is the configuration's own default.
        energy = std::make_shared<ChallengeConfigSO>();
        energy->ChallengeType = ChallengeType::Energy;
        energy->Attempts->MaxExtraAttemptsPerDay = 2;
        // Only the number of rungs matters here, so they keep their default contents.
        energy->Difficulties.resize(5);
        auto equipment = std::make_shared<ChallengeConfigSO>();
        equipment->ChallengeType = ChallengeType::Equipment;
        // The database is in place before the tab opens, because the blocks take their limits from
        // it while being built.
        holder->ChallengeDatabase = std::make_shared<ChallengeDatabaseSO>();
        holder->ChallengeDatabase->Challenges = {energy, equipment};
        Open("Challenge");
    }

    // Looks the record up on each call instead of keeping a reference, and returns it writable so
    // that a test can set its starting values. A player record must be present.
    ChallengeProgressData& Energy() { return *ChallengeProgressService::GetProgress(energy.get()); }

    std::shared_ptr<ChallengeConfigSO> energy;
};

TEST_F(DevelopmentToolChallengeTabTest, EachModeShowsItsRecordAndConfiguration) {
    EXPECT_EQ(DevelopmentToolController::FindChallengeConfig(ChallengeType::Energy), energy);
    EXPECT_EQ(DevelopmentToolController::FindChallengeConfig(ChallengeType::Pet), nullptr);
    // The untouched record starts with the full cap of 3 attempts, and 2 allowed ad views less 0
    // used leave 2.
    EXPECT_NE(InBlock("Challenge_Energy",
                      "Energy Challenge\n<size=62%>Ve 3 · da clear bac 0 · ads da xem hom nay "
                      "0\ncap 3 · ladder 5 · ads con 2</size>"),
              nullptr);
    // Without a configuration the line with the limits gives way to a hint, and the attempts read
    // 0 since no cap is known.
    EXPECT_NE(
        InBlock("Challenge_Pet",
                "Pet Challenge\n<size=62%>Ve 0 · da clear bac 0 · ads da xem hom nay 0\n<color=#F2C8C8>Chua "
                "load duoc config: mo man Challenge mot lan de co cap va ladder.</color></size>"),
        nullptr);
    // The top-of-ladder button only where there is a ladder.
    EXPECT_NE(InBlock("Challenge_Energy", "CLEAR HET LADDER"), nullptr);
    // The button is missing for two different reasons: this mode is configured with an empty
    // ladder, the pet mode has no configuration.
    EXPECT_EQ(InBlock("Challenge_Equipment", "CLEAR HET LADDER"), nullptr);
    EXPECT_EQ(InBlock("Challenge_Pet", "CLEAR HET LADDER"), nullptr);
    // These buttons act on the record alone, so they are offered even without a configuration.
    for (const char* label : {"+1 VE", "+10 VE", "HET VE", "RESET QUOTA ADS", "CLEAR +1 BAC", "RESET CLEAR"})
        EXPECT_NE(InBlock("Challenge_Pet", label), nullptr) << label;

    // Without a player record the tab holds a single message and no blocks.
    DataManager::PlayerData.reset();
    tool->SelectTab("Challenge");
    EXPECT_NE(tool->FindControl("Challenge — PlayerData chua san sang."), nullptr);
    EXPECT_EQ(InBlock("Challenge_Energy", "+1 VE"), nullptr);
}

// The first three numbers are written to the record before the press; the last three are expected
// after it.
struct ChallengeButtonCase {
    const char* button;
    int attempts, cleared, adsUsed;
    int attemptsAfter, clearedAfter, adsUsedAfter;
};

TEST_F(DevelopmentToolChallengeTabTest, ButtonsChangeTheStoredRecordAndReportIt) {
    // Attempts below zero count as zero before adding, so -3 and +1 give 1, not -2. Adding ignores
    // the daily cap: 3 + 10 = 13. Clearing stops at the top of the ladder, so 5 of 5 stays 5. Each
    // button leaves the other values alone; resetting the clears keeps the one ad view already
    // used.
    const ChallengeButtonCase cases[] = {
        {"+1 VE", -3, 0, 0, 1, 0, 0},          {"+1 VE", 2, 0, 0, 3, 0, 0},
        {"+10 VE", 3, 0, 0, 13, 0, 0},         {"HET VE", 7, 1, 0, 0, 1, 0},
        {"RESET QUOTA ADS", 2, 0, 2, 2, 0, 0}, {"CLEAR +1 BAC", 3, 2, 0, 3, 3, 0},
        {"CLEAR +1 BAC", 3, 5, 0, 3, 5, 0},    {"CLEAR HET LADDER", 3, 1, 0, 3, 5, 0},
        {"RESET CLEAR", 3, 4, 1, 3, 0, 1},
    };
    for (const ChallengeButtonCase& c : cases) {
        Energy().AttemptsRemaining = c.attempts;
        Energy().HighestClearedDifficulty = c.cleared;
        Energy().ExtraAttemptsUsedToday = c.adsUsed;
        // Filled again for every case, so the list checked after the loop was emptied by the last
        // press; the reset case has to stay last in the table.
        Energy().BonusClaimedDifficulties = std::vector<int32_t>{1, 2};
        // The same labels appear in each block, so the press names the block as well.
        ASSERT_TRUE(PressIn("Challenge_Energy", c.button)) << c.button;
        EXPECT_EQ(Energy().AttemptsRemaining, c.attemptsAfter) << c.button << " " << c.attempts;
        EXPECT_EQ(Energy().HighestClearedDifficulty, c.clearedAfter) << c.button << " " << c.cleared;
        EXPECT_EQ(Energy().ExtraAttemptsUsedToday, c.adsUsedAfter) << c.button;
        EXPECT_EQ(tool->Status(), "Energy: ve " + std::to_string(c.attemptsAfter) + ", clear bac " +
                                      std::to_string(c.clearedAfter) + ".");
        // The rebuilt block shows the new values.
        EXPECT_NE(InBlock("Challenge_Energy",
                          "Energy Challenge\n<size=62%>Ve " + std::to_string(c.attemptsAfter) +
                              " · da clear bac " + std::to_string(c.clearedAfter) + " · ads da xem hom nay " +
                              std::to_string(c.adsUsedAfter) + "\ncap 3 · ladder 5 · ads con " +
                              std::to_string(2 - c.adsUsedAfter) + "</size>"),
                  nullptr)
            << c.button;
    }
    EXPECT_TRUE(Energy().BonusClaimedDifficulties->empty()) << "RESET CLEAR empties the claimed bonuses";
}

TEST_F(DevelopmentToolChallengeTabTest, WithoutALadderClearingGrowsAndAnOldListStaysAbsent) {
    // Seven presses go past the five rungs of the energy ladder: with no ladder configured there
    // is no top to stop at.
    for (int press = 1; press <= 7; ++press) ASSERT_TRUE(PressIn("Challenge_Equipment", "CLEAR +1 BAC"));
    const auto* equipment = DataManager::PlayerData->ChallengeProgressList->Find(ChallengeType::Equipment);
    // Two things can be missing, the entry for the type and the record inside it, so both are
    // tested before reading.
    ASSERT_TRUE(equipment != nullptr && *equipment);
    EXPECT_EQ((*equipment)->HighestClearedDifficulty, 7);

    Energy().HighestClearedDifficulty = 3;
    // A record may lack the list altogether. The reset must leave it absent and not store an empty
    // list in its place.
    Energy().BonusClaimedDifficulties.reset();
    ASSERT_TRUE(PressIn("Challenge_Energy", "RESET CLEAR"));
    EXPECT_EQ(Energy().HighestClearedDifficulty, 0);
    EXPECT_FALSE(Energy().BonusClaimedDifficulties.has_value());
}

TEST_F(DevelopmentToolChallengeTabTest, ChangesAreSavedAtOnceAndAnOldRecordGetsItsType) {
    // This record never sets its type; only the key it is stored under says which mode it belongs
    // to.
    ChallengeProgressData old;
    old.AttemptsRemaining = 2;
    DataManager::PlayerData->ChallengeProgressList->Set(ChallengeType::Pet, old);
    tool->SelectTab("Challenge");
    ASSERT_TRUE(PressIn("Challenge_Pet", "+1 VE"));
    // Pressed right after the first button, with no frame stepped here in between, so both changes
    // have to reach the save.
    ASSERT_TRUE(PressIn("Challenge_Energy", "+10 VE"));
    EXPECT_EQ(tool->Status(), "Energy: ve 13, clear bac 0.");

    auto attemptsOf = [](const PlayerData& record, ChallengeType type) {
        const auto* entry = record.ChallengeProgressList ? record.ChallengeProgressList->Find(type) : nullptr;
        // -1 stands for a missing list, entry or record; it equals neither awaited count, so an
        // incomplete save does not pass for the right one.
        return entry != nullptr && *entry ? (*entry)->AttemptsRemaining : -1;
    };
    const PlayerData saved = SavedOnce([&](const PlayerData& record) {
        // Waits for one saved record that holds both changes: 3 + 10 = 13 for energy and 2 + 1 = 3
        // for pet.
        return attemptsOf(record, ChallengeType::Energy) == 13 && attemptsOf(record, ChallengeType::Pet) == 3;
    });
    const auto* pet = saved.ChallengeProgressList->Find(ChallengeType::Pet);
    ASSERT_TRUE(pet != nullptr && *pet);
    // The press filled in the type from the mode of the block.
    EXPECT_EQ((*pet)->ChallengeType, ChallengeType::Pet);
}

}  // namespace
}  // namespace game
