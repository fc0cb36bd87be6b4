// Whether an offer pack may be displayed, and when it is at its last chance.
#include "shop/offers/offer_pack_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "shop/offers/offer_pack_fixture.h"
#include "shop/offers/offer_pack_so.h"

namespace game {
namespace {

constexpr const char* kStarterId = "com.brackwell.ostiv.starter.1";
// The clock stands at 2026-01-01 00:00:00; these starts lie that far back.
constexpr const char* kDayAgo = "2025-12-31 00:00:00";
// 86,399 seconds before the clock, one short of the 1440 minutes a pack's timer runs, while
// kDayAgo is exactly at the end.
constexpr const char* kDayAgoLessASecond = "2025-12-31 00:00:01";
// No record stored for the pack.
constexpr const char* kNoRecord = nullptr;

class OfferPackDataTest : public ::testing::Test {
protected:
    // PlayerData and the product lookup are static, so they are set up here and cleared in the
    // destructor, or they would leak into the next test. TransactionDataList is optional too and
    // needs its own emplace before a row can push a purchase.
    OfferPackDataTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->TransactionDataList.emplace();
        states = engine::GameObject::Create("states")->AddComponent<GameStateManager>();
        states->SetGameState(GameState::MainMenu);
        // Only the starter pack has a product here. The priority test still gets its HelperPack
        // and RemoveAds packs back as valid, so that list does not depend on a pack having a
        // product.
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            if (category != IAPCategory::StarterPack) return std::nullopt;
            return testing::CatalogueEntry(category, kStarterId, IAPProductType::StarterPack);
        };
    }
    ~OfferPackDataTest() override {
        DataManager::PlayerData.reset();
        GameEventBus::GetIAPProductByCategory = {};
    }

    // The condition holds the place, the lowest level, the display limit, where 0 means none, and
    // the timer's length in minutes.
    static OfferPackData Pack(OfferPackCondition condition = {AppearPlaceType::MainMenu, 1, 1, 1440},
                              IAPCategory category = IAPCategory::StarterPack, int priority = 0) {
        OfferPackData pack;
        pack.iapCategory = category;
        pack.condition = condition;
        pack.Priority = priority;
        return pack;
    }
    static void StoreRecord(int displayCount, const char* cooldownStart, bool ignored) {
        // Setting the start first makes sure there is a record to edit; that start is then
        // overwritten with the one asked for. cooldownStart must not be null.
        DataManager::SetPackCooldownStartTime(IAPCategory::StarterPack);
        PackAppearanceData* record = DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack);
        record->DisplayCount = displayCount;
        record->CooldownStartTime = cooldownStart;
        record->IsIgnoredLastTime = ignored;
    }

    engine::TestHost host;
    GameStateManager* states = nullptr;
};

// displayCount and ignored are used only when cooldownStart is not kNoRecord. displayable and
// lastChance are the two expected answers; in the rows a pack at its last chance is also
// displayable, but not the reverse.
struct DisplayCase {
    const char* name;
    OfferPackCondition condition;
    GameState state;
    int level;
    // kNoRecord, or the stored record's display count, timer start and dismissal.
    const char* cooldownStart;
    int displayCount;
    bool ignored;
    bool bought;
    bool displayable;
    bool lastChance;
};

class OfferPackDisplayTest : public OfferPackDataTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(OfferPackDisplayTest, TheDisplayRuleAndTheLastChanceFollowTheRecordAndTheGame) {
    const DisplayCase& row = GetParam();
    states->SetGameState(row.state);
    DataManager::PlayerData->LevelDisplay = row.level;
    // Compares the pointer, not the text: an empty string is a stored record with an empty start,
    // which the EmptyStartRuns row needs.
    if (row.cooldownStart != kNoRecord) StoreRecord(row.displayCount, row.cooldownStart, row.ignored);
    if (row.bought) DataManager::PlayerData->TransactionDataList->push_back(testing::PurchaseOf(kStarterId));
    const OfferPackData pack = Pack(row.condition);
    EXPECT_EQ(pack.CanDisplay(), row.displayable);
    EXPECT_EQ(pack.IsShowLastTime(), row.lastChance);
}

constexpr OfferPackCondition kDefaults{AppearPlaceType::MainMenu, 1, 1, 1440};

// With a limit of 1 and one display, the row at exactly 1440 minutes has run out: undismissed it
// gives a last chance, dismissed it is hidden. One second earlier the pack still shows, dismissed
// or not. A limit of 0 switches this off, so NoDisplayLimit shows after nine displays. An empty
// start counts as running, an unreadable one as run out. The Bought row takes limit 0 and an empty
// start so that the purchase alone can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferPackDisplayTest,
    ::testing::Values(
        DisplayCase{"NeverShown", kDefaults, GameState::MainMenu, 1, kNoRecord, 0, false, false, true, false},
        DisplayCase{"ShownOnceWithinTheDay", kDefaults, GameState::MainMenu, 1, kDayAgoLessASecond, 1, false,
                    false, true, false},
        DisplayCase{"DayOverLastChanceOpen", kDefaults, GameState::MainMenu, 1, kDayAgo, 1, false, false,
                    true, true},
        DisplayCase{"DayOverLastChanceDismissed", kDefaults, GameState::MainMenu, 1, kDayAgo, 1, true, false,
                    false, false},
        DisplayCase{"DismissedButTheDayRuns", kDefaults, GameState::MainMenu, 1, kDayAgoLessASecond, 1, true,
                    false, true, false},
        DisplayCase{"EmptyStartRuns", kDefaults, GameState::MainMenu, 1, "", 1, true, false, true, false},
        DisplayCase{"UnreadableStartHasRunOut", kDefaults, GameState::MainMenu, 1, "not a time", 1, true,
                    false, false, false},
        DisplayCase{"UnreadableStartAtLastChance", kDefaults, GameState::MainMenu, 1, "not a time", 1, false,
                    false, true, true},
        DisplayCase{"NoDisplayLimit",
                    {AppearPlaceType::MainMenu, 1, 0, 1440},
                    GameState::MainMenu,
                    1,
                    kDayAgo,
                    9,
                    true,
                    false,
                    true,
                    false},
        DisplayCase{"MenuPackInARun", kDefaults, GameState::InGame, 1, kNoRecord, 0, false, false, false,
                    false},
        DisplayCase{"BothInARun",
                    {AppearPlaceType::Both, 1, 1, 1440},
                    GameState::InGame,
                    1,
                    kNoRecord,
                    0,
                    false,
                    false,
                    true,
                    false},
        DisplayCase{"AnyPackWhileStarting", kDefaults, GameState::None, 1, kNoRecord, 0, false, false, true,
                    false},
        DisplayCase{"NoPlaceInTheMenu",
                    {AppearPlaceType::None, 1, 1, 1440},
                    GameState::MainMenu,
                    1,
                    kNoRecord,
                    0,
                    false,
                    false,
                    false,
                    false},
        DisplayCase{"LevelBelow",
                    {AppearPlaceType::MainMenu, 3, 1, 1440},
                    GameState::MainMenu,
                    2,
                    kNoRecord,
                    0,
                    false,
                    false,
                    false,
                    false},
        DisplayCase{"LevelAt",
                    {AppearPlaceType::MainMenu, 3, 1, 1440},
                    GameState::MainMenu,
                    3,
                    kNoRecord,
                    0,
                    false,
                    false,
                    true,
                    false},
        DisplayCase{"Bought",
                    {AppearPlaceType::MainMenu, 1, 0, 1440},
                    GameState::MainMenu,
                    1,
                    "",
                    0,
                    false,
                    true,
                    false,
                    false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(OfferPackDataTest, ATimerStartAheadOfTheClockStartsNowOnceAndRunsItsFullLength) {
    // The start lies two months ahead of the clock, and the record is marked dismissed so that the
    // pack disappears as soon as the timer has run out.
    StoreRecord(1, "2026-03-01 00:00:00", true);
    const OfferPackData pack = Pack();
    // CanDisplay is called on a const pack but changes the saved record: it writes the current
    // time over a start that lies in the future.
    EXPECT_TRUE(pack.CanDisplay());
    EXPECT_EQ(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->CooldownStartTime,
              "2026-01-01 00:00:00");
    // One minute short of the full length; the next step reaches 1440 and ends the timer.
    host.clock().Advance(std::chrono::minutes(1439));
    EXPECT_TRUE(pack.CanDisplay());
    host.clock().Advance(std::chrono::minutes(1));
    EXPECT_FALSE(pack.CanDisplay())
        << "the day from the rewritten start is over and the last chance was dismissed";
    EXPECT_EQ(DataManager::GetPackAppearanceDataInfo(IAPCategory::StarterPack)->CooldownStartTime,
              "2026-01-01 00:00:00");
}

TEST_F(OfferPackDataTest, WithoutASaveRecordAPackIsJudgedAtLevelOneOnAFreshRecord) {
    DataManager::PlayerData.reset();
    // Without player data the level counts as 1 and no display is on record, so a pack for level 1
    // shows, one for level 2 does not, and there is no last chance.
    EXPECT_TRUE(Pack().CanDisplay());
    EXPECT_FALSE(Pack({AppearPlaceType::MainMenu, 2, 1, 1440}).CanDisplay());
    EXPECT_FALSE(Pack().IsShowLastTime());
}

TEST_F(OfferPackDataTest, ValidPacksComeByPriorityAndACategoryFindsItsFirstPack) {
    // The priorities in authoring order are 5, 1, 0, 1. The in-run pack drops out and the rest
    // sort to indices 1, 3, 0. The results point into offerPacks, so the vector must not change
    // while they are in use.
    OfferPackSO so;
    so.offerPacks = {Pack(kDefaults, IAPCategory::StarterPack, 5),
                     Pack(kDefaults, IAPCategory::HelperPack, 1),
                     Pack({AppearPlaceType::InGame, 1, 1, 1440}, IAPCategory::StarterPack, 0),
                     Pack(kDefaults, IAPCategory::RemoveAds, 1)};
    const std::vector<const OfferPackData*> valid = so.GetValidOfferPacks();
    ASSERT_EQ(valid.size(), 3u) << "the in-run pack is not valid in the menu";
    EXPECT_EQ(valid[0], &so.offerPacks[1]);
    EXPECT_EQ(valid[1], &so.offerPacks[3]) << "equal priorities keep their authoring order";
    EXPECT_EQ(valid[2], &so.offerPacks[0]);
    // The lookup returns index 0, the first starter pack in authoring order, although index 2 has
    // the lower priority number.
    EXPECT_EQ(so.GetOfferPackDataByCategory(IAPCategory::StarterPack), &so.offerPacks[0]);
    EXPECT_EQ(so.GetOfferPackDataByCategory(IAPCategory::DeluxeStarterPack), nullptr);
}

}  // namespace
}  // namespace game
