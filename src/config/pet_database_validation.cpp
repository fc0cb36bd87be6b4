// The catalogue's validations: each answers the first broken rule of its part as one English message.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "config/pet_database_so.h"
#include "config/pet_food_cost.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace game {
namespace {

// TryValidateRules compares the catalogue's fields with these values by equality, so changing a
// price or the level cap in the data means changing the constant here and the wording of the
// message with it.
constexpr int32_t kPetLevelCap = 100;
constexpr int32_t kPetUnlockShards = 10;
constexpr int32_t kPetShardsPerRoll = 10;
constexpr int32_t kPetGemSingleCost = 100;
constexpr int32_t kPetGemBatchCost = 950;
constexpr int32_t kPetEggSingleCost = 1;
// MaxSummonLevel is the number of requirements plus 1, so nine of them give the ten summon levels
// that ValidateContent walks through.
constexpr size_t kPetXpRequirementCount = 9;
constexpr size_t kPetSlotCount = 3;
constexpr size_t kPetRarityCount = 6;
// Works out to 2147483629, which leaves room to add 18 to the base shard cost without passing the
// int32 maximum.
constexpr int32_t kLargestBaseShardCost = std::numeric_limits<int32_t>::max() - 18;
constexpr int kContentSummonLevels = 10;

// Returns false in every case, so that a check can set its message and leave in one return
// statement.
bool FailPetCheck(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Both ends are included. Enum fields are cast to integers and tested here too, because a field
// can hold a number that matches no enumerator.
bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// Has a balanced pet of the rarity value, as the summon odds need.
bool HasBalancedPetOf(const PetDefinitionList& pets, int rarity, int maxLevel, float growth) {
    // Only the yes or no matters here; the balance message of a rejected pet is dropped so that it
    // can't replace the caller's own.
    std::string ignored;
    for (const std::shared_ptr<PetDefinitionSO>& pet : pets) {
        if (pet && static_cast<int>(pet->Rarity) == rarity &&
            pet->TryValidateBalance(maxLevel, growth, ignored))
            return true;
    }
    return false;
}

}  // namespace

// Goes from the fixed numbers to the slots, the upgrade costs and the experience list, and stops
// at the first failure. TryValidateRoll starts with this check, so any rule broken here also
// blocks summoning.
bool PetDatabaseSO::TryValidateRules(std::string& error) const {
    error.clear();
    if (MaxPetLevel != kPetLevelCap || UnlockShards != kPetUnlockShards ||
        ShardsPerRoll != kPetShardsPerRoll || GemSingleCost != kPetGemSingleCost ||
        GemBatchCost != kPetGemBatchCost || EggSingleCost != kPetEggSingleCost)
        return FailPetCheck(
            error,
            "Pet rules require level cap 100, unlock/result shards 10, Gem x1/x10 costs 100/950 "
            "and Egg x1 cost 1.");
    if (!TryValidateSlots(error)) return false;
    // Growth of exactly 1 (flat food cost) and attack growth of 0 are allowed; the base costs must
    // be at least 1.
    if (BaseFoodCost < 1 || !InRange(BaseShardCost, 1, kLargestBaseShardCost) ||
        !(Finite(FoodGrowth) && FoodGrowth >= 1) ||
        !(Finite(AttackGrowthPercent) && AttackGrowthPercent >= 0))
        return FailPetCheck(
            error,
            "Pet upgrade costs and growth must be finite, positive/nonnegative and within integer "
            "bounds.");
    // Tests the last upgrade only, from level 99 to 100. As growth is at least 1, the cost never
    // falls with the level, so if this one fits an int the earlier ones do too. With the default
    // numbers it is 3 × 1.087^98, about 10,700. PetFoodCost answers 0 when the result is out of
    // range, which is what the comparison catches.
    if (PetFoodCost(MaxPetLevel - 1, this) < 1)
        return FailPetCheck(error, "Pet Food cost overflows or rounds to zero before the level cap.");
    if (!LevelXpRequirements || LevelXpRequirements->size() != kPetXpRequirementCount)
        return FailPetCheck(
            error, "Pet summon progression requires nine per-level XP requirements (levels 1 through 10).");
    for (int32_t need : *LevelXpRequirements) {
        if (need < 1) return FailPetCheck(error, "Pet per-level XP requirements must be positive.");
    }
    return true;
}

// Callable alone as well as through TryValidateRules, hence its own clearing of the error. An
// unset list fails just like one of the wrong length.
bool PetDatabaseSO::TryValidateSlots(std::string& error) const {
    error.clear();
    if (!Slots || Slots->size() != kPetSlotCount)
        return FailPetCheck(error, "Pet slots require exactly three slot configs.");
    for (size_t index = 0; index < Slots->size(); ++index) {
        const std::shared_ptr<PetSlotConfig>& slot = (*Slots)[index];
        // The null test has to come first, as the rest of the condition reads the slot. Messages
        // count slots from 1 while the loop counts from 0.
        if (!slot || !InRange(static_cast<int32_t>(slot->UnlockType), 0, 2))
            return FailPetCheck(error, fmt::format("Pet slot {} has no valid unlock type.", index + 1));
        // Applied whatever the unlock type, so a Free or Vip slot must not carry negative gates
        // either; the default 0 and 0 pass.
        if (slot->Stage < 0 || slot->Wave < 0)
            return FailPetCheck(error,
                                fmt::format("Pet slot {} stage/wave gate must be nonnegative.", index + 1));
    }
    return true;
}

bool PetDatabaseSO::TryValidateAdPolicy(std::string& error) const {
    error.clear();
    // Without a config AdsPerCycle and AdsResetHours both answer 0, so this test must come first
    // to report the absent reference instead of a bad quota.
    if (!AdsQuotaConfig)
        return FailPetCheck(error,
                            "Pet Ads must reference the Energy policy config; counters remain separate.");
    // Whole hours between now and the largest DateTime. The division rounds down, so a cooldown of
    // at most this many hours can be added to the current time without leaving the DateTime range.
    const int64_t hoursLeft =
        (engine::DateTime::MaxTicks - engine::DateTime::UtcNow().Ticks()) / engine::TimeSpan::TicksPerHour;
    if (AdsPerCycle() < 1 || AdsResetHours() < 1 || AdsResetHours() > hoursLeft)
        return FailPetCheck(
            error, "Energy Ads policy requires a positive quota and a cooldown within the DateTime range.");
    return true;
}

bool PetDatabaseSO::TryValidatePet(int32_t id, const PetDefinitionSO*& pet, std::string& error) const {
    error.clear();
    pet = GetPet(id);
    if (pet == nullptr)
        return FailPetCheck(error, fmt::format("Pet ID {} is missing from the database.", id));
    // The index keeps the first definition of an id and so hides repeats; counting the entries in
    // Pets is what reveals them.
    if (CountPets(id) != 1)
        return FailPetCheck(error, fmt::format("Pet ID {} is duplicated in the database.", id));
    return pet->TryValidateBalance(MaxPetLevel, AttackGrowthPercent, error);
}

// Looks at presence, actor and uniqueness but not at balance, so a pet whose numbers are not yet
// configured can still pass.
bool PetDatabaseSO::TryValidatePetActor(int32_t id, const PetDefinitionSO*& pet, std::string& error) const {
    error.clear();
    pet = GetPet(id);
    if (pet == nullptr || pet->ActorTemplate.empty())
        return FailPetCheck(error, fmt::format("Pet ID {} is missing its actor template.", id));
    if (CountPets(id) != 1)
        return FailPetCheck(error, fmt::format("Pet ID {} is duplicated in the database.", id));
    return true;
}

// Checks in order the general rules, the whole pet list, the single rate row of the level and then
// its weights. The weights are read only once the row is known to exist and to hold six entries.
bool PetDatabaseSO::TryValidateRoll(int level, std::string& error) const {
    if (!TryValidateRules(error)) return false;
    if (Pets.empty()) return FailPetCheck(error, "Pet catalog is empty.");
    std::set<int32_t> seen;
    for (const std::shared_ptr<PetDefinitionSO>& pet : Pets) {
        // The insertion reports false for an id already seen, so one pass over the list finds
        // duplicates as well as null entries and ids below 1.
        if (!pet || pet->Id < 1 || !seen.insert(pet->Id).second)
            return FailPetCheck(error, "Pet catalog contains a missing definition or invalid/duplicate ID.");
        // An unconfigured pet is tolerated and doesn't block the summon, but it can't back a
        // rarity either, since HasBalancedPetOf rejects it. A configured pet with bad numbers
        // blocks every level.
        if (pet->BalanceConfigured && !pet->TryValidateBalance(MaxPetLevel, AttackGrowthPercent, error))
            return false;
    }
    const PetSummonRate* rate = GetRate(level);
    // GetRate yields one row even if the level is listed twice, so the rows are counted in the
    // list itself.
    const auto rows = std::count_if(SummonRates.begin(), SummonRates.end(),
                                    [level](const auto& row) { return row && row->Level == level; });
    if (rate == nullptr || rows != 1 || level > MaxSummonLevel() || rate->Weights.size() != kPetRarityCount)
        return FailPetCheck(
            error, fmt::format("Summon Lv{}: one rate row with six rarity weights is required.", level));
    double sum = 0;
    for (size_t rarity = 0; rarity < kPetRarityCount; ++rarity) {
        const float weight = rate->Weights[rarity];
        if (!(Finite(weight) && weight >= 0))
            return FailPetCheck(
                error, fmt::format("Summon Lv{}: rarity {} has a nonfinite/negative weight.", level, rarity));
        // A rarity with weight 0 may have no pets. A positive weight without a usable pet would
        // let the odds select a rarity from which nothing can be drawn.
        if (weight > 0 && !HasBalancedPetOf(Pets, static_cast<int>(rarity), MaxPetLevel, AttackGrowthPercent))
            return FailPetCheck(
                error, fmt::format("Summon Lv{}: rarity {} has a positive weight but no valid balanced Pet.",
                                   level, RarityTypeName(static_cast<RarityType>(rarity))));
        sum += weight;
    }
    // The tolerance absorbs the rounding of float weights such as 0.1, which have no exact binary
    // form. Weights adding up to 99.9 miss by 0.1 and fail.
    if (!(std::abs(sum - 100.0) < 0.0001))
        return FailPetCheck(error,
                            fmt::format("Summon Lv{}: six rarity weights total {}, not 100.", level, sum));
    error.clear();
    return true;
}

// Runs the full validation on each call, including the pass over all pets, and keeps only the
// result.
bool PetDatabaseSO::CanRoll(int level) const {
    std::string ignored;
    return TryValidateRoll(level, ignored);
}

bool PetDatabaseSO::TryValidateCombat(std::string& error) const {
    error.clear();
    if (ProjectileTemplate.empty())
        return FailPetCheck(
            error, "Pet combat requires a typed projectile template (ProjectileTemplate is missing).");
    if (!InRange(ProjectileCapacity, 1, 256))
        return FailPetCheck(error, "Pet projectile capacity must be between 1 and 256.");
    if (!FinitePositive(ProjectileSpeed) || !FinitePositive(ProjectileLifetime) ||
        !FinitePositive(FollowSharpness))
        return FailPetCheck(
            error, "Pet projectile speed/lifetime and follow sharpness must be finite and positive.");
    // Two finite floats can multiply past the float range: 1e20 × 1e20 is 1e40, above the limit of
    // about 3.4e38. The product is therefore taken in double. The defaults give 12 × 5 = 60.
    if (static_cast<double>(ProjectileSpeed) * ProjectileLifetime > std::numeric_limits<float>::max())
        return FailPetCheck(
            error, "Pet projectile travel exceeds the finite range of a 3-vector (speed x lifetime).");
    return true;
}

bool PetDatabaseSO::TryValidateMenuBob(std::string& error) const {
    error.clear();
    // Zero is accepted for both, unlike the projectile numbers, which must be positive.
    if (!(Finite(MenuBobSpeed) && MenuBobSpeed >= 0) || !(Finite(MenuBobAmplitude) && MenuBobAmplitude >= 0))
        return FailPetCheck(error, "Pet main menu bob speed and amplitude must be finite and nonnegative.");
    return true;
}

bool PetDatabaseSO::TryValidateFoodOffer(int32_t id, const PetFoodOffer*& offer, std::string& error) const {
    error.clear();
    offer = nullptr;
    int matches = 0;
    for (const std::shared_ptr<PetFoodOffer>& entry : FoodOffers) {
        if (!entry || entry->Id != id) continue;
        // No early exit on a match, because the loop must also count repeats. The caller may get a
        // non-null offer together with a false result.
        offer = entry.get();
        ++matches;
    }
    // The count is tested before Configured is read: with no match the offer is still null, and
    // the short circuit keeps it from being dereferenced.
    if (id < 1 || matches != 1 || !offer->Configured)
        return FailPetCheck(
            error,
            fmt::format("Pet Food offer {}: one configured offer with a positive ID is required.", id));
    // A Gem offer must cost at least 1 and any other payment exactly 0, so a leftover Gem cost on
    // a non-Gem offer is reported.
    const bool gemPaid = offer->Payment == PetOfferPayment::Gem;
    if (!InRange(static_cast<int32_t>(offer->Period), 0, 2) ||
        !InRange(static_cast<int32_t>(offer->Payment), 0, 2) ||
        !InRange(static_cast<int32_t>(offer->IconType), 0, 1) || offer->FoodAmount < 1 || offer->Limit < 1 ||
        (gemPaid ? offer->GemCost < 1 : offer->GemCost != 0))
        return FailPetCheck(
            error,
            fmt::format("Pet Food offer {}: invalid period/payment/icon type, quantity, limit or Gem cost.",
                        id));
    return true;
}

// Collects messages instead of stopping, though each validation it calls adds at most its own
// first broken rule. Fixing one problem can therefore bring up the next on a later run.
std::vector<std::string> PetDatabaseSO::ValidateContent() const {
    std::vector<std::string> messages;
    std::string error;
    if (FoodIcon.empty())
        messages.emplace_back("Assign the single Food icon for Pet upgrade and Food Shop UI.");
    const bool usesBundle = std::any_of(FoodOffers.begin(), FoodOffers.end(), [](const auto& offer) {
        return offer && offer->IconType == PetFoodIconType::Bundle;
    });
    if (FoodBundleIcon.empty() && usesBundle)
        messages.emplace_back("Assign the Food bundle icon for Shop offers using the Bundle icon type.");
    if (!TryValidateRules(error)) messages.push_back(error);
    if (!TryValidateAdPolicy(error)) messages.push_back(error);
    if (!TryValidateCombat(error)) messages.push_back(error);
    if (!TryValidateMenuBob(error)) messages.push_back(error);
    if (Pets.empty()) {
        messages.emplace_back("Pet catalog is empty.");
    } else {
        std::set<int32_t> seenPets;
        for (const std::shared_ptr<PetDefinitionSO>& pet : Pets) {
            if (!pet) {
                messages.emplace_back("Missing Pet definition.");
                continue;
            }
            if (pet->Id < 1 || !seenPets.insert(pet->Id).second)
                messages.push_back(fmt::format("Invalid/duplicate Pet ID: {}.", pet->Id));
            // Stricter than TryValidateRoll: an unconfigured pet is reported here. There is no
            // skip after a bad id, so one pet can add several messages.
            if (!pet->TryValidateBalance(MaxPetLevel, AttackGrowthPercent, error)) messages.push_back(error);
            if (pet->UnlockIcon.empty() || pet->ActorTemplate.empty())
                messages.push_back(fmt::format("Pet {}: missing icon/typed actor.", pet->name));
        }
    }
    for (int level = 1; level <= kContentSummonLevels; ++level) {
        // Each level repeats the general rules, so one wrong Gem price appears eleven times: once
        // from TryValidateRules above and once for each of the ten levels.
        if (!TryValidateRoll(level, error)) messages.push_back(error);
    }
    std::set<int32_t> seenOffers;
    for (const std::shared_ptr<PetFoodOffer>& offer : FoodOffers) {
        // An id listed twice gives two messages: the first entry fails TryValidateFoodOffer, which
        // counts two matches, and the second is caught here.
        if (!offer || !seenOffers.insert(offer->Id).second) {
            messages.emplace_back("Missing/duplicate Pet Food offer.");
            continue;
        }
        const PetFoodOffer* found = nullptr;
        if (!TryValidateFoodOffer(offer->Id, found, error)) messages.push_back(error);
    }
    return messages;
}

}  // namespace game
