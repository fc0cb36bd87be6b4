/*
 * Checks the pet database's validation, lookups and loading, starting mostly from a valid
 * catalogue made by shared test helpers. Most rules go through a table, where a row breaks
 * something in a fresh catalogue, runs one check and names the expected message. The small Check
 * functions give the database's TryValidate methods one signature so that the table can hold them.
 * The other tests cover accepted values near the limits, lookups after the lists are edited, the
 * full content report, the shipped data, and the slot target and pet card types.
 */
#include "config/pet_database_so.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "config/pet_card_so.h"
#include "config/pet_database_loading.h"
#include "config/progression_unlock/pet_equip_slot_progression_unlock_config.h"
#include "equipment/stats_type.h"
#include "pets/pet_test_catalogue.h"

namespace game {
namespace {

// Ordered comparisons with NaN are false, so a rule written as value <= 0 would let it through.
// The rows using it show that a rule tests for finiteness too.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

using PetCheck = std::function<bool(const PetDatabaseSO&, std::string&)>;

bool CheckRules(const PetDatabaseSO& database, std::string& error) {
    return database.TryValidateRules(error);
}
bool CheckAds(const PetDatabaseSO& database, std::string& error) {
    return database.TryValidateAdPolicy(error);
}
// The pet found is dropped, as the table needs just the verdict and the message. Id 1 belongs to
// the pet that FirstPet returns.
bool CheckPetOne(const PetDatabaseSO& database, std::string& error) {
    const PetDefinitionSO* pet = nullptr;
    return database.TryValidatePet(1, pet, error);
}
// A roll check covers the rate row of summon level 1 and the whole catalogue, so a null or
// duplicate pet fails here too.
bool CheckRollOne(const PetDatabaseSO& database, std::string& error) {
    return database.TryValidateRoll(1, error);
}
bool CheckCombat(const PetDatabaseSO& database, std::string& error) {
    return database.TryValidateCombat(error);
}
bool CheckBob(const PetDatabaseSO& database, std::string& error) {
    return database.TryValidateMenuBob(error);
}
bool CheckOfferOne(const PetDatabaseSO& database, std::string& error) {
    const PetFoodOffer* offer = nullptr;
    return database.TryValidateFoodOffer(1, offer, error);
}

// Returns a reference into the shared definition, so writing through it changes the database. The
// list must not be empty and its first entry must not be null.
PetDefinitionSO& FirstPet(PetDatabaseSO& database) {
    return *database.Pets.front();
}
std::vector<float>& FirstWeights(PetDatabaseSO& database) {
    return database.SummonRates.front()->Weights;
}

// One row of the table. breakIt has to leave the rules checked earlier intact, because a check
// reports a single message and an earlier failure would hide the expected one.
struct ValidationCase {
    const char* what;
    std::function<void(PetDatabaseSO&)> breakIt;
    PetCheck check;
    std::string message;
    bool prefixOnly = false;
};

const std::string kRulesMessage =
    "Pet rules require level cap 100, unlock/result shards 10, Gem x1/x10 costs 100/950 and Egg x1 cost 1.";
const std::string kCostsMessage =
    "Pet upgrade costs and growth must be finite, positive/nonnegative and within integer bounds.";
const std::string kAdsMessage =
    "Energy Ads policy requires a positive quota and a cooldown within the DateTime range.";
// Five weights in the level 1 row and two rows claiming level 1 give this same text, since both
// leave no single usable row.
const std::string kNoRowMessage = "Summon Lv1: one rate row with six rarity weights is required.";
const std::string kSpeedMessage =
    "Pet projectile speed/lifetime and follow sharpness must be finite and positive.";
const std::string kBobMessage = "Pet main menu bob speed and amplitude must be finite and nonnegative.";
const std::string kOfferInvalid =
    "Pet Food offer 1: invalid period/payment/icon type, quantity, limit or Gem cost.";

// One row per rule, in each check's order.
std::vector<ValidationCase> ValidationCases() {
    // Many values sit close to a limit. BaseShardCost 2147483630 fits a 32-bit int, 17 below its
    // maximum, so only growth takes it out of range. An attack of 0.04 is positive but rounds to
    // 0.0, and 1e38 fits a float until level growth is applied. The first five weights, 10 + 20 +
    // 30 + 20 + 15, make 95, so 4.5 gives 99.5 and 5.25 gives 100.25. Both fractions are exact in
    // binary, which keeps the printed totals exact.
    return {
        {"level cap", [](PetDatabaseSO& d) { d.MaxPetLevel = 99; }, CheckRules, kRulesMessage},
        {"batch cost", [](PetDatabaseSO& d) { d.GemBatchCost = 900; }, CheckRules, kRulesMessage},
        {"two slots", [](PetDatabaseSO& d) { d.Slots->pop_back(); }, CheckRules,
         "Pet slots require exactly three slot configs."},
        {"slot type", [](PetDatabaseSO& d) { (*d.Slots)[1]->UnlockType = static_cast<PetSlotUnlockType>(3); },
         CheckRules, "Pet slot 2 has no valid unlock type."},
        {"slot gate", [](PetDatabaseSO& d) { (*d.Slots)[2]->Wave = -1; }, CheckRules,
         "Pet slot 3 stage/wave gate must be nonnegative."},
        {"food growth NaN", [](PetDatabaseSO& d) { d.FoodGrowth = kNaN; }, CheckRules, kCostsMessage},
        {"food growth infinite", [](PetDatabaseSO& d) { d.FoodGrowth = kInfinity; }, CheckRules,
         kCostsMessage},
        {"attack growth NaN", [](PetDatabaseSO& d) { d.AttackGrowthPercent = kNaN; }, CheckRules,
         kCostsMessage},
        {"shard base beyond the level-99 cost", [](PetDatabaseSO& d) { d.BaseShardCost = 2147483630; },
         CheckRules, kCostsMessage},
        {"food cost overflow", [](PetDatabaseSO& d) { d.FoodGrowth = 1.5f; }, CheckRules,
         "Pet Food cost overflows or rounds to zero before the level cap."},
        {"eight requirements", [](PetDatabaseSO& d) { d.LevelXpRequirements->pop_back(); }, CheckRules,
         "Pet summon progression requires nine per-level XP requirements (levels 1 through 10)."},
        {"zero requirement", [](PetDatabaseSO& d) { (*d.LevelXpRequirements)[4] = 0; }, CheckRules,
         "Pet per-level XP requirements must be positive."},
        {"no energy config", [](PetDatabaseSO& d) { d.AdsQuotaConfig = nullptr; }, CheckAds,
         "Pet Ads must reference the Energy policy config; counters remain separate."},
        {"no ad quota", [](PetDatabaseSO& d) { d.AdsQuotaConfig->RewardedEnergyDailyLimit = 0; }, CheckAds,
         kAdsMessage},
        {"cooldown beyond the calendar",
         [](PetDatabaseSO& d) { d.AdsQuotaConfig->RewardedEnergyAdsCooldownHours = 2147483647; }, CheckAds,
         kAdsMessage},
        {"balance not configured", [](PetDatabaseSO& d) { FirstPet(d).BalanceConfigured = false; },
         CheckPetOne, "Pet Pet_1: GD must configure balance and enable BalanceConfigured."},
        {"blank name", [](PetDatabaseSO& d) { FirstPet(d).DisplayName = " \t"; }, CheckPetOne,
         "Pet Pet_1: positive ID and display name are required."},
        {"rarity", [](PetDatabaseSO& d) { FirstPet(d).Rarity = static_cast<RarityType>(6); }, CheckPetOne,
         "Pet Pet_1: rarity must be Common through Mythic."},
        {"attack NaN", [](PetDatabaseSO& d) { FirstPet(d).BaseAttack = kNaN; }, CheckPetOne,
         "Pet Pet_1: BaseAttack must be finite and positive."},
        {"attack 0.04", [](PetDatabaseSO& d) { FirstPet(d).BaseAttack = 0.04f; }, CheckPetOne,
         "Pet Pet_1: BaseAttack must remain positive after rounding to one decimal place."},
        {"interval infinite", [](PetDatabaseSO& d) { FirstPet(d).AttackIntervalSeconds = kInfinity; },
         CheckPetOne, "Pet Pet_1: attack interval must be finite and positive."},
        {"drop weight NaN", [](PetDatabaseSO& d) { FirstPet(d).DropWeight = kNaN; }, CheckPetOne,
         "Pet Pet_1: DropWeight must be finite and positive."},
        {"attack at the cap beyond float", [](PetDatabaseSO& d) { FirstPet(d).BaseAttack = 1e38f; },
         CheckPetOne, "Pet Pet_1: ATK growth exceeds the finite runtime range."},
        {"equipped bonus of a run-only stat",
         [](PetDatabaseSO& d) { FirstPet(d).EquippedBonus->Stat = StatsType::ExpMul; }, CheckPetOne,
         "Pet Pet_1: EquippedBonus requires one supported PlayerStats type and a finite positive "
         "percentage."},
        {"equipped bonus NaN", [](PetDatabaseSO& d) { FirstPet(d).EquippedBonus->Percent = kNaN; },
         CheckPetOne,
         "Pet Pet_1: EquippedBonus requires one supported PlayerStats type and a finite positive "
         "percentage."},
        {"no bonus list", [](PetDatabaseSO& d) { FirstPet(d).Bonuses = nullptr; }, CheckPetOne,
         "Pet Pet_1: level bonus list is missing."},
        {"bonus level 7", [](PetDatabaseSO& d) { (*FirstPet(d).Bonuses)[1]->RequiredLevel = 7; }, CheckPetOne,
         "Pet Pet_1: level bonus 1 needs a supported PlayerStats type, finite nonnegative percentage and a "
         "multiple of 5 from level 5 to 100."},
        {"missing pet", [](PetDatabaseSO& d) { FirstPet(d).Id = 42; }, CheckPetOne,
         "Pet ID 1 is missing from the database."},
        {"two definitions of id 1",
         [](PetDatabaseSO& d) { d.Pets.push_back(testing::BalancedPet(1, RarityType::Rare)); }, CheckPetOne,
         "Pet ID 1 is duplicated in the database."},
        {"empty catalogue", [](PetDatabaseSO& d) { d.Pets.clear(); }, CheckRollOne, "Pet catalog is empty."},
        {"duplicate id in a roll",
         [](PetDatabaseSO& d) { d.Pets.push_back(testing::BalancedPet(3, RarityType::Rare)); }, CheckRollOne,
         "Pet catalog contains a missing definition or invalid/duplicate ID."},
        {"missing definition", [](PetDatabaseSO& d) { d.Pets.push_back(nullptr); }, CheckRollOne,
         "Pet catalog contains a missing definition or invalid/duplicate ID."},
        {"configured pet out of balance", [](PetDatabaseSO& d) { d.Pets[2]->DropWeight = 0; }, CheckRollOne,
         "Pet Pet_3: DropWeight must be finite and positive."},
        {"five weights", [](PetDatabaseSO& d) { FirstWeights(d).pop_back(); }, CheckRollOne, kNoRowMessage},
        {"two rows of a level", [](PetDatabaseSO& d) { d.SummonRates[1]->Level = 1; }, CheckRollOne,
         kNoRowMessage},
        {"weight NaN", [](PetDatabaseSO& d) { FirstWeights(d)[2] = kNaN; }, CheckRollOne,
         "Summon Lv1: rarity 2 has a nonfinite/negative weight."},
        {"weight infinite", [](PetDatabaseSO& d) { FirstWeights(d)[4] = kInfinity; }, CheckRollOne,
         "Summon Lv1: rarity 4 has a nonfinite/negative weight."},
        {"weight negative", [](PetDatabaseSO& d) { FirstWeights(d)[0] = -1; }, CheckRollOne,
         "Summon Lv1: rarity 0 has a nonfinite/negative weight."},
        {"Mythic weight without a balanced Mythic pet",
         [](PetDatabaseSO& d) { d.Pets[5]->BalanceConfigured = false; }, CheckRollOne,
         "Summon Lv1: rarity Mythic has a positive weight but no valid balanced Pet."},
        {"total 99.5", [](PetDatabaseSO& d) { FirstWeights(d) = {10, 20, 30, 20, 15, 4.5f}; }, CheckRollOne,
         "Summon Lv1: six rarity weights total 99.5, not 100."},
        {"total 100.25", [](PetDatabaseSO& d) { FirstWeights(d) = {10, 20, 30, 20, 15, 5.25f}; },
         CheckRollOne, "Summon Lv1: six rarity weights total 100.25, not 100."},
        {"no projectile", [](PetDatabaseSO& d) { d.ProjectileTemplate.clear(); }, CheckCombat,
         "Pet combat requires a typed projectile", true},
        {"capacity 257", [](PetDatabaseSO& d) { d.ProjectileCapacity = 257; }, CheckCombat,
         "Pet projectile capacity must be between 1 and 256."},
        {"speed NaN", [](PetDatabaseSO& d) { d.ProjectileSpeed = kNaN; }, CheckCombat, kSpeedMessage},
        {"follow sharpness infinite", [](PetDatabaseSO& d) { d.FollowSharpness = kInfinity; }, CheckCombat,
         kSpeedMessage},
        {"travel beyond float", [](PetDatabaseSO& d) { d.ProjectileSpeed = 3e38f; }, CheckCombat,
         "Pet projectile travel exceeds the finite", true},
        {"bob amplitude NaN", [](PetDatabaseSO& d) { d.MenuBobAmplitude = kNaN; }, CheckBob, kBobMessage},
        {"bob amplitude infinite", [](PetDatabaseSO& d) { d.MenuBobAmplitude = kInfinity; }, CheckBob,
         kBobMessage},
        {"bob speed negative", [](PetDatabaseSO& d) { d.MenuBobSpeed = -0.5f; }, CheckBob, kBobMessage},
        {"offer unfinished", [](PetDatabaseSO& d) { d.FoodOffers[0]->Configured = false; }, CheckOfferOne,
         "Pet Food offer 1: one configured offer with a positive ID is required."},
        {"offer twice", [](PetDatabaseSO& d) { d.FoodOffers.push_back(d.FoodOffers[0]); }, CheckOfferOne,
         "Pet Food offer 1: one configured offer with a positive ID is required."},
        {"ad offer with a gem cost",
         [](PetDatabaseSO& d) {
             // Payment and cost change together because the pair is what gets refused: an offer
             // paid with an ad may not carry a gem cost as well.
             d.FoodOffers[0]->Payment = PetOfferPayment::RewardedAd;
             d.FoodOffers[0]->GemCost = 5;
         },
         CheckOfferOne, kOfferInvalid},
        {"gem offer for nothing", [](PetDatabaseSO& d) { d.FoodOffers[0]->Payment = PetOfferPayment::Gem; },
         CheckOfferOne, kOfferInvalid},
        {"offer without a limit", [](PetDatabaseSO& d) { d.FoodOffers[0]->Limit = 0; }, CheckOfferOne,
         kOfferInvalid},
    };
}

// The check must pass before the break and fail after it, which ties the failure to that change.
// Without the first run, a catalogue that was already invalid would go unnoticed.
TEST(PetDatabaseSOTest, EachBrokenRuleFailsItsCheckWithItsMessage) {
    for (const ValidationCase& c : ValidationCases()) {
        SCOPED_TRACE(c.what);
        // Rebuilt for each row because breakIt edits the catalogue in place, and a leftover break
        // could fail the next row's first check.
        PetDatabaseSO database = testing::ValidPetCatalogue();
        std::string error;
        ASSERT_TRUE(c.check(database, error)) << error;
        c.breakIt(database);
        // The first check may have built lookups from the old lists. Dropping them lets the second
        // check see what breakIt added, removed or changed.
        database.Invalidate();
        EXPECT_FALSE(c.check(database, error));
        if (c.prefixOnly) {
            EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
        } else {
            EXPECT_EQ(error, c.message);
        }
    }
}

TEST(PetDatabaseSOTest, NearlyWholeTotalsAndPositiveRoundedAttacksPass) {
    PetDatabaseSO database = testing::ValidPetCatalogue();
    // The sum is 95 + 4.99995 = 99.99995, and a shortfall of 0.00005 still counts as 100.
    FirstWeights(database) = {10, 20, 30, 20, 15, 4.99995f};
    // Rounds to 0.1 at one decimal place and so stays positive, unlike the 0.04 in the table.
    FirstPet(database).BaseAttack = 0.05f;
    // This row, for summon level 2, reaches 100 with a Mythic weight of 0, so the Mythic pet can
    // be left unbalanced on the next line without failing a level 2 roll.
    database.SummonRates[1]->Weights = {50, 20, 15, 10, 5, 0};
    database.Pets[5]->BalanceConfigured = false;
    std::string error;
    EXPECT_TRUE(CheckPetOne(database, error)) << error;
    EXPECT_TRUE(database.TryValidateRoll(2, error)) << "a Mythic weight of 0 needs no Mythic pet: " << error;
    // Level 1 still gives Mythic a positive weight, so its roll needs this pet balanced again.
    database.Pets[5]->BalanceConfigured = true;
    EXPECT_TRUE(database.TryValidateRoll(1, error)) << error;
    EXPECT_FALSE(database.TryValidateRoll(11, error));
    EXPECT_EQ(error, "Summon Lv11: one rate row with six rarity weights is required.");
    EXPECT_FALSE(database.CanRoll(0));
    EXPECT_TRUE(database.ValidateContent().empty());
}

TEST(PetDatabaseSOTest, LevelBonusesStandEveryFifthLevelUpToTheCap) {
    PetBonusDefinition bonus;
    for (int level = 5; level <= 100; level += 5) {
        bonus.RequiredLevel = level;
        EXPECT_TRUE(bonus.IsValid(100)) << level;
    }
    // 0 and 105 are multiples of 5 but lie outside 5 to 100, 7 is inside but no multiple, and 3
    // fails on both counts.
    for (int level : {0, 3, 7, 105}) {
        bonus.RequiredLevel = level;
        EXPECT_FALSE(bonus.IsValid(100)) << level;
    }
    // Back to a level accepted above, so that the NaN percentage is the one reason left for
    // refusal.
    bonus.RequiredLevel = 5;
    bonus.Percent = kNaN;
    EXPECT_FALSE(bonus.IsValid(100));
}

// The lists are edited here without calling Invalidate, so the lookups themselves must notice that
// an entry they remember is gone or has changed its key.
TEST(PetDatabaseSOTest, LookUpsTakeTheFirstEntryAndRebuildOnceWhenStale) {
    PetDatabaseSO database = testing::ValidPetCatalogue();
    // Held in a local too, so the test can compare pointers and change its id later. It joins the
    // list after the Epic pet with the same id, and that order decides which one is found.
    auto second = testing::BalancedPet(7, RarityType::Rare);
    database.Pets.push_back(testing::BalancedPet(7, RarityType::Epic));
    database.Pets.push_back(second);
    ASSERT_NE(database.GetPet(7), nullptr);
    EXPECT_EQ(database.GetPet(7)->Rarity, RarityType::Epic) << "the first definition of an id wins";
    std::string error;
    const PetDefinitionSO* pet = nullptr;
    EXPECT_FALSE(database.TryValidatePet(7, pet, error));
    // A failed validation still hands back the pet it found, here the first of the two duplicates.
    EXPECT_EQ(pet, database.GetPet(7));
    EXPECT_EQ(error, "Pet ID 7 is duplicated in the database.");
    EXPECT_FALSE(database.TryValidateRoll(1, error));
    EXPECT_EQ(error, "Pet catalog contains a missing definition or invalid/duplicate ID.");

    // The list ends with the Epic pet and then second, so end() - 2 is the definition GetPet(7)
    // has been returning.
    database.Pets.erase(database.Pets.end() - 2);
    EXPECT_EQ(database.GetPet(7), second.get()) << "a removed definition is not returned";
    // Changing the id in place leaves the list's size and pointers as they were, so those cannot
    // show that the lookup is stale. The found entry's own id has to be compared with the one
    // asked for.
    second->Id = 8;
    EXPECT_EQ(database.GetPet(7), nullptr);
    EXPECT_EQ(database.GetPet(8), second.get()) << "found under its new id after one rebuild";
    // Rate rows are keyed by Level in the same way: moving the only level 1 row to 12 leaves level
    // 1 empty.
    database.SummonRates.front()->Level = 12;
    EXPECT_EQ(database.GetRate(1), nullptr);
    EXPECT_EQ(database.GetRate(12), database.SummonRates.front().get());
    EXPECT_EQ(database.GetPet(0), nullptr);
    EXPECT_EQ(database.GetRate(0), nullptr);
    // Slots count from 0, so with three of them 3 is one past the end.
    EXPECT_EQ(database.GetSlot(3), nullptr);
    EXPECT_EQ(database.GetSlot(-1), nullptr);
    EXPECT_EQ(database.GetSlot(1)->Stage, 3);
    // Nine requirements, one per step up, give 9 + 1 = 10 levels. Without a list the maximum is
    // the starting level, 1.
    EXPECT_EQ(database.MaxSummonLevel(), 10);
    database.LevelXpRequirements.reset();
    EXPECT_EQ(database.MaxSummonLevel(), 1);
}

// ValidateContent collects its messages where the TryValidate methods report one. Four faults are
// planted, and the report must put the icon first, then the pets in list order, and an offer fault
// last.
TEST(PetDatabaseSOTest, ContentListsEveryMessageInOrder) {
    PetDatabaseSO database = testing::ValidPetCatalogue();
    database.FoodIcon.clear();
    FirstPet(database).BaseAttack = kNaN;
    database.Pets.push_back(nullptr);
    database.FoodOffers.push_back(database.FoodOffers[0]);
    const std::vector<std::string> messages = database.ValidateContent();
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages[0], "Assign the single Food icon for Pet upgrade and Food Shop UI.");
    EXPECT_EQ(messages[1], "Pet Pet_1: BaseAttack must be finite and positive.");
    EXPECT_EQ(messages[2], "Missing Pet definition.");
    EXPECT_EQ(messages.back(), "Missing/duplicate Pet Food offer.");
}

// The counts pin the shipped content, so adding or removing a pet, a summon level or a food offer
// means changing them here.
TEST(PetDatabaseSOTest, ShippedCatalogueIsValid) {
    const std::shared_ptr<PetDatabaseSO> database =
        LoadPetDatabase(OSTIV_CONTENT_DIR, std::make_shared<HeartConfigSO>());
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->ValidateContent(), std::vector<std::string>{});
    EXPECT_EQ(database->Pets.size(), 11u);
    EXPECT_EQ(database->SummonRates.size(), 10u);
    EXPECT_EQ(database->FoodOffers.size(), 9u);
}

// The description counts slots from 1 and the legacy key from 0, so index 0 gives both #1 and
// pet-slot-0. Legacy indexes are pulled into 0 to 2, which turns 7 into 2 and -3 into 0.
TEST(PetDatabaseSOTest, SlotTargetNamesItsSlotAndClampsLegacyIndexes) {
    PetEquipSlotProgressionUnlockConfig target;
    target.TargetPetSlotIndex = 0;
    EXPECT_EQ(target.DescribeTarget(), "PetEquipSlot #1");
    EXPECT_EQ(target.LegacyTargetKey(), "pet-slot-0");
    target.InitializeFromLegacy(LayerType::PetLayer, 7);
    EXPECT_EQ(target.TargetPetSlotIndex, 2);
    target.InitializeFromLegacy(LayerType::PetLayer, -3);
    EXPECT_EQ(target.TargetPetSlotIndex, 0);
}

TEST(PetDatabaseSOTest, PetCardModelSharesTheDailyRewardList) {
    PetCardSO card;
    card.shopRewardMultiplier = 3;
    const auto model = std::dynamic_pointer_cast<PetCardModel>(card.GetCardModel());
    ASSERT_NE(model, nullptr);
    // Added after the model was made, so the model can see it only by sharing the card's list. A
    // copy taken earlier would still be empty.
    card.dailyRewards->push_back(
        std::make_shared<RewardItem>(RewardItem{RewardType::Food, 0, 5, RarityType::Common}));
    ASSERT_EQ(model->DailyRewards().size(), 1u);
    EXPECT_EQ(model->DailyRewards().front()->Quantity, 5);
    EXPECT_EQ(model->shopRewardMultiplier, 3.0f);
}

}  // namespace
}  // namespace game
