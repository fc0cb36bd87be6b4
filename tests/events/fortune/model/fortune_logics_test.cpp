/*
 * Checks the logic of each fortune wheel, the progression target that unlocks it, and the service
 * that searches the rotation for unlocked wheels. The first tests run on the progression fixture,
 * where the player's list of unlocked milestone ids decides whether a wheel is open. The service
 * tests replace that answer with scripted logics, handed in through a lookup function. The service
 * consults configuration and lookup anew at each call, so the tests change the rotation and the
 * flags after it is built.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/progression_unlock/fortune_progression_unlock_config.h"
#include "events/fortune/model/fortune_factory.h"
#include "events/fortune/model/fortune_unlock_service.h"
#include "progression/progression_bar_fixture.h"

namespace game {
namespace {

// A milestone of each wheel, 12 for the equipment and 13 for the pet wheel, both still locked.
class FortuneLogicsTest : public testing::ProgressionBarFixture {
protected:
    FortuneLogicsTest() {
        // The order matters: index 1 holds the pet wheel's milestone 13, and the unlock target
        // test reads it by that position.
        Milestones() = {testing::TargetMilestone(12, 1, 1, FortuneTarget(FortuneType::Equipment)),
                        testing::TargetMilestone(13, 2, 1, FortuneTarget(FortuneType::Pet))};
    }
    static std::shared_ptr<FortuneProgressionUnlockConfig> FortuneTarget(FortuneType type) {
        auto target = std::make_shared<FortuneProgressionUnlockConfig>();
        target->Fortune = type;
        return target;
    }
    // Replaces the whole list, so Unlock({13}) after Unlock({12}) locks the equipment wheel again.
    void Unlock(std::vector<int32_t> ids) { Player().UnlockedProgressionMilestoneIds = std::move(ids); }
};

TEST_F(FortuneLogicsTest, TheFactoryMakesEachWheelsLogicWithItsTokenAndConfiguration) {
    FortuneConfigSO config;
    // Each wheel gets objects of its own for data, quests and shop, so a logic that picked those
    // of the other wheel would return a different address.
    config.EquipmentFortune = std::make_shared<EquipmentFortuneSO>();
    config.PetFortune = std::make_shared<PetFortuneSO>();
    config.EquipmentFortuneQuest = std::make_shared<EquipmentFortuneQuestSO>();
    config.PetFortuneQuest = std::make_shared<PetFortuneQuestSO>();
    config.EquipmentFortuneShop = std::make_shared<EquipmentFortuneShopSO>();
    config.PetFortuneShop = std::make_shared<PetFortuneShopSO>();
    struct Case {
        FortuneType type;
        ResourceTypes resource;
        RewardType reward;
        const FortuneSO* wheel;
        const FortuneQuestSO* quests;
        const FortuneShopSO* shop;
    };
    const Case cases[] = {
        {FortuneType::Equipment, ResourceTypes::FortuneEquipmentToken, RewardType::FortuneEquipmentToken,
         config.EquipmentFortune.get(), config.EquipmentFortuneQuest.get(),
         config.EquipmentFortuneShop.get()},
        {FortuneType::Pet, ResourceTypes::FortunePetToken, RewardType::FortunePetToken,
         config.PetFortune.get(), config.PetFortuneQuest.get(), config.PetFortuneShop.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::unique_ptr<FortuneBaseLogic> logic = FortuneFactory::Get(c.type);
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->type, c.type);
        // The first logic is still held here, so a newly made one cannot have been given its
        // address.
        EXPECT_NE(FortuneFactory::Get(c.type), logic) << "a new object each time";
        EXPECT_EQ(logic->TokenResource(), c.resource);
        EXPECT_EQ(logic->TokenRewardType(), c.reward);
        EXPECT_EQ(logic->GetData(&config), c.wheel);
        EXPECT_EQ(logic->GetQuestData(&config), c.quests);
        EXPECT_EQ(logic->GetShopData(&config), c.shop);
        EXPECT_EQ(logic->GetData(nullptr), nullptr);
        EXPECT_EQ(logic->GetQuestData(nullptr), nullptr);
        EXPECT_EQ(logic->GetShopData(nullptr), nullptr);
        // The wheels keep separate tokens: if both drew on one amount, the second pass would read
        // 12 instead of 6.
        DataManager::ChangeResource(c.resource, 6, ActiveEvent::No, IsSave::No);
        EXPECT_EQ(logic->GetTokenAmount(), 6);
    }
    // None and a value without a wheel both give null, so the result of Get needs a check before
    // use.
    EXPECT_EQ(FortuneFactory::Get(FortuneType::None), nullptr);
    EXPECT_EQ(FortuneFactory::Get(static_cast<FortuneType>(3)), nullptr);
}

TEST_F(FortuneLogicsTest, AWheelIsUnlockedByItsOwnProgressionMilestone) {
    const auto equipment = FortuneFactory::Get(FortuneType::Equipment);
    const auto pet = FortuneFactory::Get(FortuneType::Pet);
    EXPECT_FALSE(equipment->IsUnlocked());
    Unlock({12});
    EXPECT_TRUE(equipment->IsUnlocked());
    EXPECT_FALSE(pet->IsUnlocked());
    Unlock({13});
    EXPECT_FALSE(equipment->IsUnlocked());
    EXPECT_TRUE(pet->IsUnlocked());
}

TEST_F(FortuneLogicsTest, ResetDataClearsTheSessionButKeepsPityAndTheDailyShop) {
    FortuneStateSaveData state;
    state.PityCount = 40;
    state.TotalSuccessfulSpins = 25;
    state.ClaimedMilestoneIds = std::vector<Text>{"m10", "m20"};
    state.ExchangePurchaseCountByOfferId = OrderedMap<std::string, int32_t>{};
    state.ExchangePurchaseCountByOfferId->Set("x", 2);
    // An absent map has to come back as the default too, since the comparison below is made with a
    // fresh state.
    state.IapPurchaseCountByCategory = std::nullopt;
    state.QuestProgressById = OrderedMap<std::string, int32_t>{};
    state.QuestProgressById->Set("q", 5);
    state.ClaimedQuestIds = std::vector<Text>{"q"};
    state.DailyShop = FortuneDailyShopSaveData{"20270105", 1, 2, 3};
    state.BannerOpened = true;

    const auto logic = FortuneFactory::Get(FortuneType::Pet);
    logic->ResetData(&state);
    // Only the two kept fields are set on the fresh state, so equality means that the other
    // compared fields went back to their defaults.
    FortuneStateSaveData expected;
    expected.PityCount = 40;
    expected.DailyShop = FortuneDailyShopSaveData{"20270105", 1, 2, 3};
    EXPECT_EQ(state, expected);
    // A null state is accepted and nothing is done.
    logic->ResetData(nullptr);
}

TEST_F(FortuneLogicsTest, TheUnlockTargetNamesItsWheel) {
    const auto pet = FortuneTarget(FortuneType::Pet);
    EXPECT_EQ(pet->TargetType(), ProgressionUnlockTargetType::Fortune);
    EXPECT_EQ(pet->type, ProgressionUnlockTargetType::Fortune);
    EXPECT_TRUE(pet->IsValid());
    // The key carries a number for the wheel, 2 for Pet and 1 for Equipment, while the description
    // carries its name.
    EXPECT_EQ(pet->LegacyTargetKey(), "fortune-2");
    EXPECT_EQ(pet->DescribeTarget(), "Fortune (Pet)");
    EXPECT_EQ(FortuneProgressionUnlockConfig{}.Fortune, FortuneType::Equipment) << "the default";
    EXPECT_EQ(FortuneProgressionUnlockConfig{}.LegacyTargetKey(), "fortune-1");
    // A target of None can still be described but is not valid, so IsValid has to be asked
    // separately.
    EXPECT_FALSE(FortuneTarget(FortuneType::None)->IsValid());
    EXPECT_EQ(FortuneTarget(FortuneType::None)->DescribeTarget(), "Fortune (None)");
    // The target and the milestone stay the same in both calls; only the player's list of ids
    // changes the answer.
    EXPECT_FALSE(pet->IsTargetUnlocked(*Milestones()[1]));
    Unlock({13});
    EXPECT_TRUE(pet->IsTargetUnlocked(*Milestones()[1]));
}

// Logics whose unlock answers are set by the test.
class ScriptedFortuneLogic : public EquipmentFortuneLogic {
public:
    // Locked until a test sets it, which keeps the player record out of the answer.
    bool unlocked = false;
    bool IsUnlocked() const override { return unlocked; }
};

class FortuneUnlockServiceTest : public ::testing::Test {
protected:
    FortuneUnlockServiceTest() {
        config_.RotationOrder = std::make_shared<FortuneRotationSO>();
        // Both objects are of one class derived from the equipment logic, so their types have to
        // be set here to tell them apart.
        equipment_.type = FortuneType::Equipment;
        pet_.type = FortuneType::Pet;
    }
    void SetRotation(std::vector<std::optional<FortuneScheduleEntry>> entries) {
        config_.RotationOrder->Entries = std::move(entries);
    }
    FortuneUnlockService Service() {
        // The lookup captures the fixture and returns pointers to its members, and the service is
        // given the address of config_, so a service must not outlive its test. The flags are read
        // when the lookup is called, not when the service is made.
        return FortuneUnlockService(&config_, [this](FortuneType type) -> const FortuneBaseLogic* {
            if (type == FortuneType::Equipment) return &equipment_;
            if (type == FortuneType::Pet && hasPetLogic_) return &pet_;
            return nullptr;
        });
    }

    FortuneConfigSO config_;
    ScriptedFortuneLogic equipment_;
    ScriptedFortuneLogic pet_;
    bool hasPetLogic_ = true;
};

TEST_F(FortuneUnlockServiceTest, ANullConfigurationOrLookupIsRefusedByName) {
    try {
        // FAIL is reached only if the constructor does not throw. The message holds just the name
        // of the refused argument, which tells this refusal from the one below.
        FortuneUnlockService(nullptr, [](FortuneType) { return nullptr; });
        FAIL() << "no configuration";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "config");
    }
    try {
        // An empty lookup is refused at construction and not at the first question about a wheel.
        FortuneUnlockService(&config_, {});
        FAIL() << "no lookup";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "getLogic");
    }
}

TEST_F(FortuneUnlockServiceTest, OnlyUnlockedEntriesCountTowardsTheCycle) {
    const FortuneScheduleEntry equipment3{FortuneType::Equipment, 3};
    const FortuneScheduleEntry equipment2{FortuneType::Equipment, 2};
    const FortuneScheduleEntry pet4{FortuneType::Pet, 4};
    SetRotation({equipment3, pet4, equipment2});
    const FortuneUnlockService service = Service();
    constexpr int64_t day = FortuneScheduleEntry::SecondsPerDay;
    struct Case {
        const char* name;
        bool equipment;
        bool pet;
        int32_t count;
        int64_t cycle;
        int32_t nextFrom1;
    };
    // Equipment alone opens entries 0 and 2: the count is 2, the cycle 3 + 2 = 5 days, and the
    // search from 1 passes the locked pet entry to reach 2. Pet alone opens entry 1 with 4 days,
    // and both together give 3 + 4 + 2 = 9 days. With nothing unlocked the cycle is 0 and the
    // index -1, so a caller must check before dividing by the one or indexing with the other.
    const Case cases[] = {
        {"nothing unlocked", false, false, 0, 0, -1},
        {"equipment only", true, false, 2, 5 * day, 2},
        {"pet only", false, true, 1, 4 * day, 1},
        {"both", true, true, 3, 9 * day, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        equipment_.unlocked = c.equipment;
        pet_.unlocked = c.pet;
        EXPECT_EQ(service.CountUnlocked(), c.count);
        EXPECT_EQ(service.GetCycleSeconds(), c.cycle);
        EXPECT_EQ(service.FindNextUnlockedIndex(1), c.nextFrom1);
        EXPECT_EQ(service.IsUnlocked(FortuneType::Pet), c.pet);
    }
    EXPECT_FALSE(service.IsUnlocked(FortuneType::None));
    // The flags are still set from the last case, so the missing logic alone locks the pet wheel.
    // The two equipment entries remain, and the count falls from 3 to 2.
    hasPetLogic_ = false;
    EXPECT_FALSE(service.IsUnlocked(FortuneType::Pet)) << "a type without a logic";
    EXPECT_EQ(service.CountUnlocked(), 2);
}

TEST_F(FortuneUnlockServiceTest, TheSearchForTheNextWheelWrapsBothWays) {
    SetRotation({FortuneScheduleEntry{FortuneType::Equipment, 3}, FortuneScheduleEntry{FortuneType::Pet, 3}});
    equipment_.unlocked = true;
    pet_.unlocked = true;
    const FortuneUnlockService service = Service();
    struct Case {
        int32_t start;
        int32_t next;
    };
    // With both entries open the result is the start wrapped to 0 or 1: 2 becomes 0, while 5, -1
    // and the odd INT32_MAX become 1. Stepping on from INT32_MAX before wrapping it would
    // overflow.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{5, 1}, Case{-1, 1}, Case{INT32_MAX, 1}})
        EXPECT_EQ(service.FindNextUnlockedIndex(c.start), c.next) << c.start;
    pet_.unlocked = false;
    // Entry 1 is locked, so the search steps to 2, which wraps to 0.
    EXPECT_EQ(service.FindNextUnlockedIndex(1), 0) << "past the end to the first";

    // The service built above sees these entries without being made again. The search from 0
    // passes the empty entry and the None entry and stops at 2.
    SetRotation({std::nullopt, FortuneScheduleEntry{FortuneType::None, 3},
                 FortuneScheduleEntry{FortuneType::Equipment, 1}});
    EXPECT_EQ(service.FindNextUnlockedIndex(0), 2) << "empty and None entries are never unlocked";
    EXPECT_EQ(service.CountUnlocked(), 1);

    // Without a rotation object the answers are those of a rotation with nothing unlocked: index
    // -1, count 0 and cycle 0.
    config_.RotationOrder.reset();
    EXPECT_EQ(service.FindNextUnlockedIndex(0), -1);
    EXPECT_EQ(service.CountUnlocked(), 0);
    EXPECT_EQ(service.GetCycleSeconds(), 0);
}

}  // namespace
}  // namespace game
