/*
 * Tests how shard rewards become concrete pets: TryResolve turns a reward list into shards per
 * pet, TryGrant adds them to the saved state, and CreateDisplayRewards puts granted shards in
 * place of the promised ones. The fixture feeds TryResolve a script of unit rolls, so each test
 * decides which rarity and pet come out and can count the rolls used. Failures are checked by
 * their exact message together with an empty result. The last test goes through PetSystem instead,
 * with the catalogue from ConfigHolder and the seeded engine::Random.
 */
#include "pets/pet_shard_rewards.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/records/pet_records.h"
#include "engine/platform/random.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "equipment/mystery_shard_config_so.h"
#include "pets/pet_system.h"
#include "pets/pet_test_catalogue.h"

namespace game {
namespace {

// The meaning of itemId depends on the type: for Shard it is a pet id, with 0 asking for a random
// pet, and for RarityShard it is the rarity as a number, so 2 is Rare.
RewardItemPtr Reward(RewardType type, int32_t itemId, int32_t quantity,
                     RarityType rarity = RarityType::Common) {
    return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, rarity});
}

RewardItem Shards(int32_t petId, int32_t quantity, RarityType rarity) {
    return RewardItem{RewardType::Shard, petId, quantity, rarity};
}

// Rewards are held by shared pointers, which compare by address, so the tests compare these copies
// instead. Each entry is dereferenced, so the list must hold no null.
std::vector<RewardItem> Values(const RewardList& list) {
    std::vector<RewardItem> values;
    for (const RewardItemPtr& item : list) values.push_back(*item);
    return values;
}

// The catalogue of pets 1 to 6 (Common to Mythic) plus a second Rare pet 7, an empty pet state at summon
// level 1, and unit rolls handed out in order.
class PetShardRewardsTest : public ::testing::Test {
public:
    // Pet 7 has the same drop weight as pet 3, so a Rare pet roll below 0.5 gives pet 3 and one
    // from 0.5 gives pet 7.
    PetShardRewardsTest() { database.Pets.push_back(testing::BalancedPet(7, RarityType::Rare)); }

    // Restarts the script and the count on each call, so drawn afterwards tells how many scripted
    // rolls this one call used.
    bool Resolve(const RewardList& rewards, std::vector<double> scripted) {
        rolls = std::move(scripted);
        drawn = 0;
        return PetShardRewards::TryResolve(&rewards, &database, &mystery, &state, NextUnit(), resolved,
                                           error);
    }
    PetShardRewards::UnitRolls NextUnit() {
        // Past the end of the script it returns 0.999 without counting, so drawn never exceeds the
        // script's length. A test that counts rolls has to script each roll it expects.
        return [this] { return drawn < rolls.size() ? rolls[drawn++] : 0.999; };
    }

    PetDatabaseSO database = testing::ValidPetCatalogue();
    MysteryShardConfigSO mystery;
    PetSaveData state;
    std::vector<double> rolls;
    size_t drawn = 0;
    RewardList resolved;
    std::string error;
};

TEST_F(PetShardRewardsTest, ShardsStandTogetherWhereTheFirstStoodOnePerPet) {
    const RewardList rewards = {Reward(RewardType::Gold, 0, 100), Reward(RewardType::Shard, 4, 5),
                                Reward(RewardType::Gem, 0, 50), Reward(RewardType::RarityShard, 2, 2),
                                Reward(RewardType::RarityShard, 3, 1)};
    // The two Rare shards roll 0.1 each and both give pet 3; the Epic one can only give pet 4,
    // which raises its 5 shards to 6. Pet 4 comes before pet 3 because it was met first, and Gold
    // and Gem keep their places around the group.
    ASSERT_TRUE(Resolve(rewards, {0.1, 0.1, 0.5})) << error;
    EXPECT_EQ(Values(resolved), (std::vector<RewardItem>{*rewards[0], Shards(4, 6, RarityType::Epic),
                                                         Shards(3, 2, RarityType::Rare), *rewards[2]}));
    EXPECT_EQ(drawn, 3u) << "one roll per rarity shard";
    EXPECT_NE(resolved[0], rewards[0]) << "a copy, not the caller's reward";
}

// Each shard of the quantity is drawn separately, so one reward of 2 can split over two pets and
// takes four rolls.
TEST_F(PetShardRewardsTest, ARandomPetDrawIsTheRarityRollThenThePetRoll) {
    // Level 1 weights 50, 20, 15, 10, 4, 1: 0.0 is Common, 0.995 Mythic; pets 1 and 6 are their only pets.
    ASSERT_TRUE(Resolve({Reward(RewardType::Shard, 0, 2)}, {0.0, 0.0, 0.995, 0.3})) << error;
    EXPECT_EQ(Values(resolved),
              (std::vector<RewardItem>{Shards(1, 1, RarityType::Common), Shards(6, 1, RarityType::Mythic)}));
    EXPECT_EQ(drawn, 4u);
}

// A pet roll is used even where the rarity has a single pet: the 0.0 after 0.6 is spent on pet 2.
// Without it, the later rolls would shift by one place.
TEST_F(PetShardRewardsTest, MysteryShardsDrawTheirRarityFromTheMysteryOdds) {
    // Odds 50, 25, 15, 7, 2.5, 0.5: 0.6 is UnCommon (pet 2); then 0.8 Rare, pet roll 0.6 draws pet 7.
    ASSERT_TRUE(Resolve({Reward(RewardType::MysteryShard, 0, 2)}, {0.6, 0.0, 0.8, 0.6})) << error;
    EXPECT_EQ(Values(resolved),
              (std::vector<RewardItem>{Shards(2, 1, RarityType::UnCommon), Shards(7, 1, RarityType::Rare)}));
}

TEST_F(PetShardRewardsTest, ACappedRarityGivesTheNearestRarityBelowTheCap) {
    state.Pets->push_back(PetProgressData{3, 0, true, 100, false});
    // Both Rare pets have to be capped, as one below the cap would still be drawn. UnCommon and
    // Epic are then equally near, and the lower one wins.
    state.Pets->push_back(PetProgressData{7, 0, true, 100, false});
    ASSERT_TRUE(Resolve({Reward(RewardType::RarityShard, 2, 1)}, {0.5})) << error;
    EXPECT_EQ(Values(resolved), (std::vector<RewardItem>{Shards(2, 1, RarityType::UnCommon)}));
}

TEST_F(PetShardRewardsTest, EachFailureNamesItsCauseAndResolvesNothing) {
    struct Case {
        const char* what;
        // Spoils one input of an otherwise valid setup; left empty where the rewards or the rolls
        // are themselves the cause.
        std::function<void(PetShardRewardsTest&)> arrange;
        RewardList rewards;
        std::vector<double> rolls;
        std::string message;
        // Stays 0 for the causes found before drawing, so a bad reward late in the list uses up no
        // roll from those ahead of it.
        size_t rollsDrawn = 0;
    };
    const int32_t intMax = std::numeric_limits<int32_t>::max();
    // The quantity limit covers the whole list: the largest int for pet 1 plus 1 for pet 2 fails,
    // though neither pet alone would overflow. A broken catalogue rule fails even a reward that
    // names its pet and needs no draw.
    const Case cases[] = {
        {"negative id",
         {},
         {Reward(RewardType::Shard, -1, 1)},
         {},
         "Shard rewards require a positive quantity and a nonnegative ItemId."},
        {"no quantity",
         {},
         {Reward(RewardType::RarityShard, 2, 1), Reward(RewardType::Shard, 3, 0)},
         {},
         "Shard rewards require a positive quantity and a nonnegative ItemId."},
        {"rarity 6",
         {},
         {Reward(RewardType::RarityShard, 6, 1)},
         {},
         "Rarity shard reward has no RarityType for ItemId 6."},
        {"quantities beyond int",
         {},
         {Reward(RewardType::Shard, 1, intMax), Reward(RewardType::Shard, 2, 1)},
         {},
         "Shard reward quantity exceeds the integer range."},
        {"broken rules",
         [](PetShardRewardsTest& t) { t.database.MaxPetLevel = 99; },
         {Reward(RewardType::Shard, 1, 1)},
         {},
         "Pet rules require level cap 100, unlock/result shards 10, Gem x1/x10 costs 100/950 and Egg x1 cost "
         "1."},
        {"mystery odds all zero",
         [](PetShardRewardsTest& t) { t.mystery.Weights.clear(); },
         {Reward(RewardType::Shard, 1, 1), Reward(RewardType::MysteryShard, 0, 1)},
         {},
         "MysteryShardConfig: Mystery Shard needs at least one rarity with a positive weight."},
        {"no rate row of the summon level",
         [](PetShardRewardsTest& t) { t.database.SummonRates.erase(t.database.SummonRates.begin()); },
         {Reward(RewardType::Shard, 0, 1)},
         {},
         "Summon Lv1: one rate row with six rarity weights is required."},
        {"unknown pet",
         {},
         {Reward(RewardType::Shard, 42, 1)},
         {},
         "Pet ID 42 is missing from the database."},
        {"saved balance overflow",
         [](PetShardRewardsTest& t) {
             // This leaves room for 7 more shards below 2147483647, so 8 is one too many.
             t.state.Pets->push_back(PetProgressData{4, 2147483640, false, 1, false});
         },
         {Reward(RewardType::Shard, 4, 8)},
         {},
         "Pet 4: shard reward overflows the saved balance."},
        {"resolved balance overflow",
         [](PetShardRewardsTest& t) {
             // The named reward alone just fits, 1 + 2147483646 = 2147483647. The Common shard
             // then draws pet 1 as well and goes one over, so this failure can only appear after a
             // roll.
             t.state.Pets->push_back(PetProgressData{1, 1, false, 1, false});
         },
         {Reward(RewardType::Shard, 1, intMax - 1), Reward(RewardType::RarityShard, 0, 1)},
         {0.0},
         "Pet 1: shard reward overflows the saved balance.",
         1},
        {"random pet roll outside the unit range",
         {},
         {Reward(RewardType::Shard, 0, 1)},
         {1.0, 0.0},
         "Shard reward roll did not select a valid Pet.",
         2},
        {"mystery roll outside the unit range",
         {},
         {Reward(RewardType::MysteryShard, 0, 1)},
         {1.0},
         "Mystery shard roll did not select a rarity.",
         1},
        {"no balanced pet anywhere",
         [](PetShardRewardsTest& t) {
             // The pets are shared objects, so this changes them for whoever holds them; the next
             // case is unaffected because it builds a new catalogue.
             for (auto& pet : t.database.Pets) pet->BalanceConfigured = false;
         },
         {Reward(RewardType::RarityShard, 5, 1)},
         {0.5},
         "Rarity shard reward found no balanced Mythic Pet.",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from clean inputs, which also removes the constructor's pet 7: the
        // cases run on pets 1 to 6 only.
        database = testing::ValidPetCatalogue();
        mystery = MysteryShardConfigSO{};
        state = PetSaveData{};
        // An empty std::function throws when called, so it is tested first.
        if (c.arrange) c.arrange(*this);
        EXPECT_FALSE(Resolve(c.rewards, c.rolls));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(resolved.empty());
        EXPECT_EQ(drawn, c.rollsDrawn);
    }
}

TEST_F(PetShardRewardsTest, MissingInputsFailBeforeAnyDraw) {
    const RewardList random = {Reward(RewardType::Shard, 0, 1)};
    const RewardList rarity = {Reward(RewardType::RarityShard, 1, 1)};
    const RewardList mixed = {Reward(RewardType::Gold, 0, 5), Reward(RewardType::MysteryShard, 0, 1)};
    // This overload takes no mystery configuration, which is why the mixed list further down fails
    // on its MysteryShard even though the Gold before it needs nothing.
    EXPECT_FALSE(PetShardRewards::TryResolve(nullptr, &database, &state, NextUnit(), resolved, error));
    EXPECT_EQ(error, "Shard rewards require a reward payload.");
    EXPECT_FALSE(PetShardRewards::TryResolve(&random, nullptr, &state, NextUnit(), resolved, error));
    EXPECT_EQ(error, "Shard rewards require a player Pet state and Pet database.");
    EXPECT_FALSE(PetShardRewards::TryResolve(&random, &database, nullptr, NextUnit(), resolved, error));
    EXPECT_EQ(error, "Shard rewards require a player Pet state and Pet database.");
    // The message for a missing roll provider depends on the reward: a RarityShard has its own, a
    // random Shard the general one.
    EXPECT_FALSE(PetShardRewards::TryResolve(&rarity, &database, &state, nullptr, resolved, error));
    EXPECT_EQ(error, "Rarity shard rewards require a random roll provider.");
    EXPECT_FALSE(PetShardRewards::TryResolve(&random, &database, &state, nullptr, resolved, error));
    EXPECT_EQ(error, "Shard rewards require a random roll provider.");
    EXPECT_FALSE(PetShardRewards::TryResolve(&mixed, &database, &state, NextUnit(), resolved, error));
    EXPECT_EQ(error, "Mystery shard rewards require a MysteryShardConfigSO.");
    EXPECT_EQ(drawn, 0u);
}

TEST_F(PetShardRewardsTest, AListWithoutShardsIsCopiedEvenWithoutACatalogue) {
    const RewardList rewards = {Reward(RewardType::Gold, 0, 5), nullptr, Reward(RewardType::Gem, 0, 2)};
    // Catalogue, state and rolls may all be null here because no reward needs them. The null entry
    // is dropped, which also lets Values read the result.
    ASSERT_TRUE(PetShardRewards::TryResolve(&rewards, nullptr, nullptr, nullptr, resolved, error)) << error;
    EXPECT_EQ(Values(resolved), (std::vector<RewardItem>{*rewards[0], *rewards[2]}));
    EXPECT_NE(resolved[0], rewards[0]);
}

TEST_F(PetShardRewardsTest, GrantingAddsShardsAndNeverUnlocks) {
    EXPECT_TRUE(PetShardRewards::TryGrant(&state, 5, 12));
    ASSERT_EQ(state.Pets->size(), 1u);
    // Shards for an unknown pet create its record at level 1, not owned; 12 shards do not unlock
    // it.
    EXPECT_TRUE(*state.Pets->front() == (PetProgressData{5, 12, false, 1, false}));
    EXPECT_TRUE(PetShardRewards::TryGrant(&state, 5, 3));
    EXPECT_EQ(state.Pets->front()->Shards, 15);
    state.Pets->front()->Shards = 2147483640;
    EXPECT_FALSE(PetShardRewards::TryGrant(&state, 5, 8));
    // A refused grant leaves the balance as it was: 2147483640 + 8 is neither stored nor cut down
    // to the limit.
    EXPECT_EQ(state.Pets->front()->Shards, 2147483640);
    EXPECT_FALSE(PetShardRewards::TryGrant(&state, 0, 1));
    EXPECT_FALSE(PetShardRewards::TryGrant(&state, 5, 0));
    EXPECT_FALSE(PetShardRewards::TryGrant(nullptr, 5, 1));
    state.Pets.reset();
    EXPECT_TRUE(PetShardRewards::TryGrant(&state, 2, 1)) << "a missing list is made";
}

TEST(PetShardRewardsDisplayTest, GrantedShardsReplaceTheShardRewardsOnceAtTheFirst) {
    const RewardList shown = {Reward(RewardType::Gold, 0, 5), Reward(RewardType::Shard, 0, 3),
                              Reward(RewardType::Gem, 0, 1), Reward(RewardType::RarityShard, 2, 1)};
    const RewardList granted = {Reward(RewardType::Shard, 1, 2), Reward(RewardType::Gold, 0, 5), nullptr,
                                Reward(RewardType::Shard, 6, 2)};
    // Only shards are taken from the granted list, so Gold appears once, from the shown list. Both
    // granted pets go where the first shard reward stood, and the later RarityShard leaves nothing
    // behind.
    EXPECT_EQ(Values(PetShardRewards::CreateDisplayRewards(shown, granted)),
              (std::vector<RewardItem>{*shown[0], *granted[0], *granted[3], *shown[2]}));
}

TEST(PetSystemShardTest, ResolvesWithTheHoldersCatalogueAndTheSharedSource) {
    engine::TestHost host;
    auto* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    holder->PetDatabase = std::make_shared<PetDatabaseSO>(testing::ValidPetCatalogue());
    holder->MysteryShardConfig = std::make_shared<MysteryShardConfigSO>();
    DataManager::PlayerData.emplace();
    const RewardList rewards = {Reward(RewardType::MysteryShard, 0, 3)};
    engine::Random::Seed(7);
    RewardList first;
    std::string error;
    ASSERT_TRUE(PetSystem::TryResolveShardRewards(rewards, first, error)) << error;
    // The first call has moved the random source on, so it must be seeded again to repeat the
    // draw.
    engine::Random::Seed(7);
    RewardList again;
    ASSERT_TRUE(PetSystem::TryResolveShardRewards(rewards, again, error)) << error;
    EXPECT_EQ(Values(first), Values(again)) << "the same seed draws the same pets";
    int32_t total = 0;
    // The number of entries depends on how the draws merge per pet, but the quantities must still
    // add up to the 3 shards promised.
    for (const RewardItemPtr& shard : first) total += shard->Quantity;
    EXPECT_EQ(total, 3);
    // PlayerData is static and outlives the test, so it is emptied for the next one.
    DataManager::PlayerData.reset();
}

}  // namespace
}  // namespace game
