/*
 * Tests two blocks of the Resources tab, the piggy bank and the growth fund, each addressed by its
 * block name. The state is set directly in the player record and in the collections, the tab is
 * selected again so that it rebuilds, and a button is pressed within the block. The resulting
 * points, conditions and exact status or summary texts are then compared. The piggy bank's
 * collection is held by its service outside the fixture, so it is installed and removed around
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/layer_type.h"
#include "development_tool/development_tool_tab_fixture.h"
#include "offers/growth_fund/growth_fund_stage_service.h"
#include "offers/piggy_bank/piggy_bank_energy_service.h"
#include "progression/progression_bar_service.h"

namespace game {
namespace {

// Block names passed to PressIn and InBlock, so that a control is looked for in its own section
// and not in the whole tab.
constexpr const char* kPiggy = "PiggyBankEnergy";
constexpr const char* kGrowth = "GrowthFundStage";

PiggyBankModel Tier(int32_t id, int32_t perPoint, int32_t minPoint, int32_t maxPoint) {
    PiggyBankModel tier;
    tier.id = id;
    tier.perPoint = perPoint;
    tier.minPoint = minPoint;
    tier.maxPoint = maxPoint;
    return tier;
}

// A milestone reached on a far campaign stage, so that only the development completion meets it.
PerGrowthFundStageModel FarRow(int32_t id) {
    PerGrowthFundStageModel row;
    row.idPerGrowth = id;
    row.condition = GrowthFundStageCondition::Stage;
    // Row 1 asks for stage 901 and row 4 for stage 904.
    row.conditionValue = 900 + id;
    return row;
}

// The piggy bank on tier 1 (5 points per unit, 100 to 300) with the shop unlocked; the Resources tab shown.
class DevelopmentToolOfferSectionsTest : public testing::DevelopmentToolTabTest {
protected:
    DevelopmentToolOfferSectionsTest() {
        // The collection and the run count are in place before the tab opens, because the content
        // is built from them at that moment.
        collection = std::make_shared<PiggyBankEnergyCollection>();
        collection->dataGroups = {Tier(1, 5, 100, 300)};
        PiggyBankEnergyService::SetCollection(collection);
        DataManager::PlayerData->CompletedRunCount = ProgressionBarService::GetShopUnlockCompletedRuns();
        Open("Resources");
    }
    // The service would otherwise keep this test's tiers for the tests that follow.
    ~DevelopmentToolOfferSectionsTest() override { PiggyBankEnergyService::SetCollection(nullptr); }

    // Writes the record only. The tab shows the new points after it is selected again.
    static void Fill(int32_t points) {
        DataManager::PlayerData->PiggyBankEnergyCurrentTierId = 1;
        DataManager::PlayerData->PiggyBankEnergyCurrentPoint = points;
    }
    // Two funds of two far milestones each; the first fund's first milestone claimed on both tracks.
    void InstallFunds() {
        holder->GrowthFundStageCollection = std::make_shared<GrowthFundStageCollection>();
        // Two funds with ids 0 and 1. The milestone ids run on from 1 to 4 across them, so marking
        // id 1 below touches only the first fund.
        holder->GrowthFundStageCollection->dataGroups = {{0, IAPCategory::None, {FarRow(1), FarRow(2)}},
                                                         {1, IAPCategory::None, {FarRow(3), FarRow(4)}}};
        PlayerData& record = *DataManager::PlayerData;
        // The id goes into both lists, the free and the purchased one, which is what the summary
        // counts as a fully claimed milestone: 1 of 2.
        GrowthFundStageService::MarkClaimed(record.GrowthFundClaimedFreeIds, 1);
        GrowthFundStageService::MarkClaimed(record.GrowthFundClaimedPurchaseIds, 1);
        // Makes the feature count as opened; the summary then reads "da mo" where it would read
        // "chua mo".
        record.UnlockedProgressionLayers->push_back(LayerType::PopupGrowthFundStage);
    }

    std::shared_ptr<PiggyBankEnergyCollection> collection;
};

// The state before a press, the button, and the points and full status line expected afterwards.
struct PiggyCase {
    const char* name;
    bool unlocked;
    bool tiers;
    int32_t points;
    const char* button;
    int32_t pointsAfter;
    const char* status;
};

TEST_F(DevelopmentToolOfferSectionsTest, PiggyBankButtonsReportTheChangeOrWhyThereWasNone) {
    // One unit adds 5 points: 10 becomes 15, while 298 would reach 303 and stops at 300. When
    // nothing changes, the points stay and the status gives the reason: already full, locked, or
    // no tiers. Without tiers the maximum reads 0.
    const PiggyCase cases[] = {
        {"one unit", true, true, 10, "+ POINT", 15, "Piggy Bank Energy: point 10 -> 15/300."},
        {"unit capped", true, true, 298, "+ POINT", 300, "Piggy Bank Energy: point 298 -> 300/300."},
        {"fill", true, true, 120, "FULL POINT", 300, "Piggy Bank Energy: point 120 -> 300/300."},
        {"full", true, true, 300, "FULL POINT", 300, "Piggy Bank Energy khong doi (300/300): point da day."},
        {"locked", false, true, 40, "+ POINT", 40,
         "Piggy Bank Energy khong doi (40/300): tinh nang chua mo."},
        {"locked fill", false, true, 40, "FULL POINT", 40,
         "Piggy Bank Energy khong doi (40/300): tinh nang chua mo."},
        {"no tiers", true, false, 40, "FULL POINT", 40,
         "Piggy Bank Energy khong doi (40/0): chua load duoc moc."},
    };
    for (const PiggyCase& c : cases) {
        // Lock, collection and points are set anew for each row, since the row before may have
        // changed any of them. Selecting the tab comes last, so that it shows this state.
        DataManager::PlayerData->CompletedRunCount =
            c.unlocked ? ProgressionBarService::GetShopUnlockCompletedRuns() : 0;
        // An empty collection, not a null one: the record still names tier 1, but there is no such
        // tier to take a maximum from.
        PiggyBankEnergyService::SetCollection(c.tiers ? collection
                                                      : std::make_shared<PiggyBankEnergyCollection>());
        Fill(c.points);
        tool->SelectTab("Resources");
        ASSERT_TRUE(PressIn(kPiggy, c.button)) << c.name;
        EXPECT_EQ(DataManager::PlayerData->PiggyBankEnergyCurrentPoint, c.pointsAfter) << c.name;
        EXPECT_EQ(tool->Status(), c.status) << c.name;
    }
}

TEST_F(DevelopmentToolOfferSectionsTest, PiggyBankSummaryShowsTheTierOrWhyItCannotFill) {
    Fill(40);
    tool->SelectTab("Resources");
    EXPECT_NE(InBlock(kPiggy,
                      "Piggy Bank Energy\n<size=62%>Point 40/300 · <color=#C8F2D2>da mo</color>\nmoc 1 · "
                      "min 100 · max 300 · perPoint 5</size>"),
              nullptr);
    // Locks the feature and takes away the tiers together, which shows that the block gives both
    // reasons at once. The 40 points remain in the record, though the maximum falls to 0.
    DataManager::PlayerData->CompletedRunCount = 0;
    PiggyBankEnergyService::SetCollection(std::make_shared<PiggyBankEnergyCollection>());
    tool->SelectTab("Resources");
    EXPECT_NE(InBlock(kPiggy,
                      "Piggy Bank Energy\n<size=62%>Point 40/0 · <color=#F2C8C8>CHUA MO: point khong "
                      "tich, hai nut duoi se khong lam gi</color>\n<color=#F2C8C8>Chua load duoc "
                      "collection: mo Main Menu mot lan de co moc.</color></size>"),
              nullptr);
}

TEST_F(DevelopmentToolOfferSectionsTest, FullPointFillsToTheMaximumExactlyAndIsSavedAtOnce) {
    // 123 is not a whole number of 5-point units below 300, so filling has to land on the maximum
    // itself and not on a multiple of the step.
    Fill(123);
    tool->SelectTab("Resources");
    ASSERT_TRUE(PressIn(kPiggy, "FULL POINT"));
    EXPECT_EQ(PiggyBankEnergyService::CurrentPoint(), PiggyBankEnergyService::MaxPoint());
    SavedOnce([](const PlayerData& record) { return record.PiggyBankEnergyCurrentPoint == 300; });
    // The rebuilt block shows the new points.
    EXPECT_NE(InBlock(kPiggy,
                      "Piggy Bank Energy\n<size=62%>Point 300/300 · <color=#C8F2D2>da mo</color>\nmoc 1 · "
                      "min 100 · max 300 · perPoint 5</size>"),
              nullptr);
}

// InstallFunds is not called here, so there is no collection. The two buttons answer differently:
// one misses the fund it would complete, the other the whole collection.
TEST_F(DevelopmentToolOfferSectionsTest, GrowthFundWithoutACollectionHasNothingToComplete) {
    EXPECT_NE(InBlock(kGrowth,
                      "Growth Fund Stage\n<size=62%>Goi 0 · chua mo\n<color=#F2C8C8>Khong co goi nay "
                      "trong collection (het goi hoac chua gan ConfigHolder).</color></size>"),
              nullptr);
    ASSERT_TRUE(PressIn(kGrowth, "DAT HET DIEU KIEN"));
    EXPECT_EQ(tool->Status(), "Growth Fund: goi 0 khong co trong collection, khong co gi de hoan thanh.");
    ASSERT_TRUE(PressIn(kGrowth, "DAT HET MOI GOI"));
    EXPECT_EQ(tool->Status(), "Growth Fund: chua co collection, khong co gi de hoan thanh.");
}

TEST_F(DevelopmentToolOfferSectionsTest, GrowthFundButtonsMeetTheConditionsWithoutClaimingAnything) {
    InstallFunds();
    tool->SelectTab("Resources");
    // Kept in a variable because the same text is expected before and after the press.
    const std::string summary =
        "Growth Fund Stage\n<size=62%>Goi 0 · da mo\nmoc da nhan het 1/2 · chua mua</size>";
    EXPECT_NE(InBlock(kGrowth, summary), nullptr);
    // Built afresh with the same id and condition value, 902, as the fund's second milestone; the
    // service is asked about it before and after the press.
    const PerGrowthFundStageModel second = FarRow(2);
    EXPECT_FALSE(GrowthFundStageService::IsConditionCompleted(second));

    ASSERT_TRUE(PressIn(kGrowth, "DAT HET DIEU KIEN"));
    EXPECT_EQ(tool->Status(), "Growth Fund: goi 0 da dat het dieu kien, mo popup de nhan gem.");
    EXPECT_TRUE(GrowthFundStageService::IsConditionCompleted(second));
    EXPECT_NE(InBlock(kGrowth, summary), nullptr) << "nothing is claimed by the button";

    // Works on every fund in the collection, here two, and reports their number.
    ASSERT_TRUE(PressIn(kGrowth, "DAT HET MOI GOI"));
    EXPECT_EQ(tool->Status(),
              "Growth Fund: 2 goi da dat het dieu kien. Nhan het tung goi (can mua goi de nhan "
              "phan purchase) de xem trang thai het goi.");
}

}  // namespace
}  // namespace game
