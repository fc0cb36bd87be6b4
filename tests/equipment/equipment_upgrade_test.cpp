/*
 * Checks how the equipment service quotes and carries out slot upgrades paid in Ruby. A quote
 * looks at the run lock, the record, the slot, its item and the progression, and its failure code
 * and levels tell where it stopped; the Try methods must refuse with the same code and leave level
 * and Ruby alone. A single quote ignores the Ruby balance, while a quick quote depends on it, as
 * it looks for the highest level the balance can pay for. The fixture's player is shared by the
 * rows of a test, so loops set it up again before each row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/equipment_progression_config_so.h"
#include "core/event_manager.h"
#include "equipment/equipment_service.h"

namespace game {
namespace {

using Failure = EquipmentOperationFailure;

// Costs 10, 20, 40, 80 for levels 3 to 6, up to level 7.
std::shared_ptr<EquipmentProgressionConfigSO> DoublingProgression() {
    auto progression = std::make_shared<EquipmentProgressionConfigSO>();
    progression->MaxSlotLevel = 7;
    // The cost at a level is base x growth^(level - 1): level 3 costs 2.5 x 2^2 = 10 and level 6
    // costs 2.5 x 2^5 = 80. From level 2 on these are whole numbers, so rounding doesn't affect
    // the sums below, which start at level 3.
    progression->BaseUpgradeCost = 2.5f;
    progression->UpgradeCostGrowth = 2;
    progression->CostRounding = EquipmentCostRounding::Ceiling;
    return progression;
}

// Costs 1, 1000, 10^6, 10^9 for levels 1 to 4; level 5's would pass the largest cost, so it has none.
std::shared_ptr<EquipmentProgressionConfigSO> SteepProgression() {
    auto progression = std::make_shared<EquipmentProgressionConfigSO>();
    // The maximum lies well above level 5, so a refusal there comes from the missing cost and not
    // from the level cap. Level 5 would cost 1000^4 = 10^12, more than an int can hold.
    progression->MaxSlotLevel = 10;
    progression->BaseUpgradeCost = 1;
    progression->UpgradeCostGrowth = 1000;
    progression->CostRounding = EquipmentCostRounding::Ceiling;
    return progression;
}

// A head item (owner 1) worn at the given level; a ring (owner 2, configured as an amulet) worn in the ring
// slot; the body slot empty. Public: the refusal rows prepare the fixture through a reference to it.
class EquipmentUpgradeTest : public ::testing::Test {
public:
    EquipmentUpgradeTest() {
        database->equipmentConfigs = {std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{
                                          .Id = 1003, .EquipmentType = EquipmentType::HeadArmor}),
                                      std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{
                                          .Id = 1006, .EquipmentType = EquipmentType::Amulet})};
        player.EquipmentOwnedList.emplace();
        player.EquippedEquipmentSlotList.emplace();
        player.EquipmentOwnedList->push_back(EquipmentItemSaveData{.OwnerId = 1, .ItemId = 1003});
        player.EquipmentOwnedList->push_back(EquipmentItemSaveData{.OwnerId = 2, .ItemId = 1006});
        // One slot per type in enum order, which Slot relies on when it uses the type as an index.
        // Owner 0 marks a slot as empty; its stored level of 3 remains.
        for (int type = 0; type < 6; ++type)
            player.EquippedEquipmentSlotList->push_back(
                EquippedEquipmentSlotSaveData{static_cast<EquipmentType>(type), 0, 3});
        HeadSlot().OwnerId = 1;
        Slot(EquipmentType::Ring).OwnerId = 2;
    }
    // Handlers are registered with the static EventManager and can capture locals of a test, so
    // none may remain for the next test.
    ~EquipmentUpgradeTest() override { EventManager::ClearAll(); }

    EquipmentService Service(std::shared_ptr<EquipmentProgressionConfigSO> progression) {
        // The lock is read through the fixture whenever the service asks, so the service must not
        // outlive the fixture.
        return EquipmentService(database, nullptr, std::move(progression), nullptr,
                                [this] { return locked; });
    }
    EquippedEquipmentSlotSaveData& Slot(EquipmentType type) {
        // The outer dereference unwraps the list element, the inner one the optional list; both
        // lists are filled in the constructor.
        return *(*player.EquippedEquipmentSlotList)[static_cast<size_t>(type)];
    }
    EquippedEquipmentSlotSaveData& HeadSlot() { return Slot(EquipmentType::HeadArmor); }
    // ChangeResource takes a difference, so the current balance is subtracted to land on the exact
    // amount.
    void SetRuby(int amount) { player.GameResources->ChangeResource(ResourceTypes::Ruby, amount - Ruby()); }
    int Ruby() const { return player.GameResources->GetResource(ResourceTypes::Ruby); }

    std::shared_ptr<EquipmentDatabaseSO> database = std::make_shared<EquipmentDatabaseSO>();
    PlayerData player;
    bool locked = false;
};

TEST_F(EquipmentUpgradeTest, EachRefusedQuoteNamesItsCodeWithItsLevelsAndUpgradesChangeNothing) {
    struct Row {
        const char* what;
        // Runs inside the loop, after the shared state is reset, and gets the fixture as an
        // argument because the rows are built before that.
        std::function<void(EquipmentUpgradeTest&)> prepare;
        std::shared_ptr<EquipmentProgressionConfigSO> progression;
        EquipmentType type;
        Failure failure;
        // The levels show how far the checks came. Refusals before the slot is accepted report 0
        // and 0, even where the slot stores level 3; a bad level is reported as stored with target
        // 0; refusals over configuration, maximum or cost report the current level twice.
        int currentLevel, targetLevel;
        bool withoutRecord = false;
    };
    const auto nothing = [](EquipmentUpgradeTest&) {};
    const Row rows[] = {
        {"locked during a run", [](EquipmentUpgradeTest& t) { t.locked = true; }, DoublingProgression(),
         EquipmentType::HeadArmor, Failure::EquipmentLockedDuringRun, 0, 0},
        {"no record", nothing, DoublingProgression(), EquipmentType::HeadArmor,
         Failure::PlayerDataUnavailable, 0, 0, true},
        {"an empty slot", nothing, DoublingProgression(), EquipmentType::BodyArmor, Failure::SlotEmpty, 0, 0},
        {"an item of another slot type", nothing, DoublingProgression(), EquipmentType::Ring,
         Failure::InvalidInventory, 0, 0},
        {"a level below 1", [](EquipmentUpgradeTest& t) { t.HeadSlot().Level = -2; }, DoublingProgression(),
         EquipmentType::HeadArmor, Failure::InvalidInventory, -2, 0},
        {"no progression", nothing, nullptr, EquipmentType::HeadArmor, Failure::InvalidConfiguration, 3, 3},
        {"at the highest level", [](EquipmentUpgradeTest& t) { t.HeadSlot().Level = 7; },
         DoublingProgression(), EquipmentType::HeadArmor, Failure::UpgradeAtMaxLevel, 7, 7},
        {"no cost for the level", [](EquipmentUpgradeTest& t) { t.HeadSlot().Level = 5; }, SteepProgression(),
         EquipmentType::HeadArmor, Failure::UpgradeCostUnavailable, 5, 5},
    };
    for (const Row& row : rows) {
        EquipmentUpgradeTest& fixture = *this;
        // The reset has to come before prepare, which would otherwise be undone. Without it the
        // lock set by the first row would refuse the rest as well.
        locked = false;
        HeadSlot().Level = 3;
        // Enough Ruby that a shortage can't hide the refusal a row is about.
        SetRuby(1'000'000);
        row.prepare(fixture);
        EquipmentService service = Service(row.progression);
        PlayerData* record = row.withoutRecord ? nullptr : &player;

        const EquipmentUpgradeQuote single = service.GetUpgradeQuote(record, row.type);
        EXPECT_EQ(single.Failure(), row.failure) << row.what;
        EXPECT_FALSE(single.IsAvailable()) << row.what;
        EXPECT_EQ(single.CurrentLevel(), row.currentLevel) << row.what;
        EXPECT_EQ(single.TargetLevel(), row.targetLevel) << row.what;
        const EquipmentQuickUpgradeQuote quick = service.GetQuickUpgradeQuote(record, row.type);
        EXPECT_EQ(quick.Failure(), row.failure) << "quick: " << row.what;
        EXPECT_EQ(quick.CurrentLevel(), row.currentLevel) << "quick: " << row.what;
        EXPECT_EQ(quick.TargetLevel(), row.targetLevel) << "quick: " << row.what;
        EXPECT_FALSE(service.CanAffordUpgrade(record, row.type)) << row.what;

        // Read from the fixture's player, which exists even in the row that hands the service no
        // record.
        const int levelBefore = Slot(row.type).Level;
        // Both ways of upgrading run on the same state, which works because the first refusal must
        // not have changed it. Each gets a new result, so no code carries over.
        for (bool quickly : {false, true}) {
            EquipmentMutationResult result;
            const bool upgraded = quickly ? service.TryQuickUpgrade(record, row.type, result)
                                          : service.TryUpgrade(record, row.type, result);
            EXPECT_FALSE(upgraded) << row.what;
            EXPECT_EQ(result.Failure(), row.failure) << row.what;
            EXPECT_EQ(Slot(row.type).Level, levelBefore) << row.what;
            EXPECT_EQ(Ruby(), 1'000'000) << row.what;
        }
    }
}

TEST_F(EquipmentUpgradeTest, TheQuickQuoteTakesTheLongestRunOfLevelsTheRubyPays) {
    struct Row {
        int ruby;
        Failure failure;
        int target, total;
    };
    EquipmentService service = Service(DoublingProgression());
    // From level 3, 75 Ruby pays 10 + 20 + 40 = 70 and can't cover the next 80, so the target is
    // 6. With 150 all four steps fit exactly, and 1000 buys no more because level 7 is the
    // maximum. With 5 not even the first step fits: the target stays at 3 and the total at 0.
    for (const Row& row : {Row{75, Failure::None, 6, 70}, Row{150, Failure::None, 7, 150},
                           Row{1000, Failure::None, 7, 150}, Row{5, Failure::InsufficientRuby, 3, 0}}) {
        SetRuby(row.ruby);
        const EquipmentQuickUpgradeQuote quote =
            service.GetQuickUpgradeQuote(&player, EquipmentType::HeadArmor);
        EXPECT_EQ(quote.Failure(), row.failure) << row.ruby;
        EXPECT_EQ(quote.CurrentLevel(), 3) << row.ruby;
        EXPECT_EQ(quote.TargetLevel(), row.target) << row.ruby;
        EXPECT_EQ(quote.TotalRubyCost(), row.total) << row.ruby;
    }

    // The last row left 5 Ruby. The quotes spent nothing and the level is still 3, so the upgrade
    // must match the row for 75 and leave 75 - 70 = 5.
    SetRuby(75);
    EquipmentMutationResult result;
    ASSERT_TRUE(service.TryQuickUpgrade(&player, EquipmentType::HeadArmor, result));
    EXPECT_EQ(HeadSlot().Level, 6);
    EXPECT_EQ(Ruby(), 5);
    EXPECT_EQ(result.PreviousLevel(), 3);
    EXPECT_EQ(result.CurrentLevel(), 6);
    EXPECT_EQ(result.RubySpent(), 70);
}

TEST_F(EquipmentUpgradeTest, AMissingCostOnTheWayFailsTheQuickQuoteEvenAfterAffordableLevels) {
    EquipmentService service = Service(SteepProgression());
    HeadSlot().Level = 3;  // 10^6 and 10^9 are affordable, level 5 has no cost
    // Levels 3 and 4 together cost 1,001,000,000, so the balance still has Ruby left on reaching
    // level 5. Running out of Ruby would merely end the run of levels, but a missing cost voids
    // it, and the target falls back to 3.
    SetRuby(2'000'000'000);
    const EquipmentQuickUpgradeQuote quote = service.GetQuickUpgradeQuote(&player, EquipmentType::HeadArmor);
    EXPECT_EQ(quote.Failure(), Failure::UpgradeCostUnavailable);
    EXPECT_EQ(quote.CurrentLevel(), 3);
    EXPECT_EQ(quote.TargetLevel(), 3);
    EXPECT_FALSE(quote.CanUpgrade());
}

TEST_F(EquipmentUpgradeTest, ASingleUpgradeIsQuotedWithoutTheRubyAndPaidOnlyWhenItCovers) {
    EquipmentService service = Service(DoublingProgression());
    int upgradedEvents = 0;
    // Registered before the first attempt, so that a refused upgrade raising the event would be
    // counted too.
    EventManager::Register("EquipmentUpgraded",
                           engine::Action::Closure([&upgradedEvents] { ++upgradedEvents; }));
    SetRuby(9);
    // One Ruby short of the cost, the quote is still available and names its price;
    // CanAffordUpgrade and TryUpgrade are where the balance counts.
    const EquipmentUpgradeQuote quote = service.GetUpgradeQuote(&player, EquipmentType::HeadArmor);
    EXPECT_TRUE(quote.IsAvailable());
    EXPECT_EQ(quote.TargetLevel(), 4);
    EXPECT_EQ(quote.RubyCost(), 10);
    EXPECT_FALSE(service.CanAffordUpgrade(&player, EquipmentType::HeadArmor));
    EquipmentMutationResult result;
    EXPECT_FALSE(service.TryUpgrade(&player, EquipmentType::HeadArmor, result));
    EXPECT_EQ(result.Failure(), Failure::InsufficientRuby);
    EXPECT_EQ(HeadSlot().Level, 3);
    EXPECT_EQ(Ruby(), 9);
    EXPECT_EQ(upgradedEvents, 0);

    // A balance equal to the cost is enough and goes down to exactly 0.
    SetRuby(10);
    EXPECT_TRUE(service.CanAffordUpgrade(&player, EquipmentType::HeadArmor));
    ASSERT_TRUE(service.TryUpgrade(&player, EquipmentType::HeadArmor, result));
    EXPECT_EQ(HeadSlot().Level, 4);
    EXPECT_EQ(Ruby(), 0);
    EXPECT_EQ(result.RubySpent(), 10);
    // An upgrade belongs to the slot and not to the item in it, so the result names no owner and
    // carries no item.
    EXPECT_EQ(result.OwnerId(), 0);
    EXPECT_FALSE(result.Item().has_value());
    EXPECT_EQ(upgradedEvents, 1);
}

}  // namespace
}  // namespace game
