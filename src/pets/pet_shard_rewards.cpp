/*
 * Turns shard rewards into rewards for concrete pets and adds shards to the saved pets. TryResolve
 * checks the whole list, then the configuration the list needs, and only then draws, merging the
 * shards per pet in a Resolution. It reads the PetSaveData but leaves it unchanged; TryGrant is
 * the method that writes shards there. CreateDisplayRewards puts granted pet shards in the place
 * of the shard rewards in a display list.
 */
#include "pets/pet_shard_rewards.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "config/pet_database_so.h"
#include "data/records/pet_records.h"
#include "equipment/mystery_shard_config_so.h"
#include "pets/pet_rules.h"
#include "pets/shard_resource_factory.h"

namespace game {
namespace {

// Quantities are 32-bit, so sums are formed in 64 bits and compared with this limit before they
// are narrowed.
constexpr int64_t kLargestShardBalance = std::numeric_limits<int32_t>::max();

bool IsRarityValue(int32_t value) {
    return value >= 0 && value <= 5;
}

std::string_view ShardRarityName(int rarity) {
    return RarityTypeName(static_cast<RarityType>(rarity));
}

// Returns false in every case, so a caller can record the message and leave in one statement.
bool FailShardResolution(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

}  // namespace

bool PetShardRewards::IsShardReward(const RewardItem* item) {
    if (item == nullptr) return false;
    return item->RewardType == RewardType::Shard || item->RewardType == RewardType::RarityShard ||
           item->RewardType == RewardType::MysteryShard;
}

RewardItemPtr PetShardRewards::Clone(const RewardItemPtr& reward) {
    return reward ? std::make_shared<RewardItem>(*reward) : nullptr;
}

bool PetShardRewards::TryResolve(const RewardList* rewards, const PetDatabaseSO* database,
                                 const PetSaveData* state, const UnitRolls& nextUnit, RewardList& resolved,
                                 std::string& error) {
    // Passing no mystery config makes a list with a MysteryShard reward fail; the other kinds do
    // not need it.
    return TryResolve(rewards, database, nullptr, state, nextUnit, resolved, error);
}

bool PetShardRewards::TryResolve(const RewardList* rewards, const PetDatabaseSO* database,
                                 const MysteryShardConfigSO* mystery, const PetSaveData* state,
                                 const UnitRolls& nextUnit, RewardList& resolved, std::string& error) {
    // Both outputs are cleared before the input is read, so rewards must not point to the list
    // passed as resolved. A failure at any later step leaves resolved empty.
    resolved.clear();
    error.clear();
    if (rewards == nullptr) return FailShardResolution(error, "Shard rewards require a reward payload.");

    // Checking the list: no draw, no change.
    bool randomPet = false;
    bool drawnRarity = false;
    bool mysteryShard = false;
    int64_t total = 0;
    for (const RewardItemPtr& reward : *rewards) {
        if (!IsShardReward(reward.get())) continue;
        if (reward->Quantity < 1 || reward->ItemId < 0)
            return FailShardResolution(error,
                                       "Shard rewards require a positive quantity and a nonnegative ItemId.");
        if (reward->RewardType == RewardType::RarityShard && !IsRarityValue(reward->ItemId))
            return FailShardResolution(
                error, fmt::format("Rarity shard reward has no RarityType for ItemId {}.", reward->ItemId));
        // For a Shard reward, ItemId 0 asks for a random pet and an ItemId from 1 names the pet.
        randomPet = randomPet || (reward->RewardType == RewardType::Shard && reward->ItemId == 0);
        drawnRarity = drawnRarity || reward->RewardType != RewardType::Shard;
        mysteryShard = mysteryShard || reward->RewardType == RewardType::MysteryShard;
        total += reward->Quantity;
        // Testing after each addition keeps the 64-bit total from overflowing and also bounds the
        // number of draws made below.
        if (total > kLargestShardBalance)
            return FailShardResolution(error, "Shard reward quantity exceeds the integer range.");
    }
    // Each shard reward adds at least 1, so a total of 0 means the list has none. It is then
    // copied without its null entries, and neither database nor state is needed.
    if (total == 0) {
        for (const RewardItemPtr& reward : *rewards) {
            if (reward) resolved.push_back(Clone(reward));
        }
        return true;
    }

    // Preparing.
    if (database == nullptr || state == nullptr)
        return FailShardResolution(error, "Shard rewards require a player Pet state and Pet database.");
    if (!database->TryValidateRules(error)) return false;
    if (drawnRarity && !nextUnit)
        return FailShardResolution(error, "Rarity shard rewards require a random roll provider.");
    if (mysteryShard) {
        if (mystery == nullptr)
            return FailShardResolution(error, "Mystery shard rewards require a MysteryShardConfigSO.");
        if (!mystery->TryValidate(error)) return false;
    }
    const PetSummonRate* rate = nullptr;
    if (randomPet) {
        int64_t levelXp = 0;
        // The level comes from the saved experience, which this method does not raise, so all
        // random Shard draws of one call share the same rate.
        const int level = PetRules::SummonLevel(state->TotalSummonXp, database->LevelXpRequirements, levelXp);
        if (!nextUnit) return FailShardResolution(error, "Shard rewards require a random roll provider.");
        if (!database->TryValidateRoll(level, error)) return false;
        rate = database->GetRate(level);
    }
    Resolution resolution{database, state, &nextUnit, {}, {}, {}};
    // Running balances start from the saved shards, with a negative count taken as 0, so
    // TryAccumulate can detect an overflow before anything is granted.
    if (state->Pets) {
        for (const Nested<PetProgressData>& pet : *state->Pets) {
            if (pet) resolution.balances[pet->PetId] += std::max(0, pet->Shards);
        }
    }
    const PetRules::PetExclusion atCap = [state, database](const PetDefinitionSO& pet) {
        return PetRules::IsMaxLevel(state, pet.Id, database);
    };

    // Resolving.
    RewardList output;
    // Position in output of the first shard reward. For the list other A, shard, other B, shard it
    // is 1, and the merged pet shards end up between A and B.
    std::optional<size_t> insertAt;
    for (const RewardItemPtr& reward : *rewards) {
        if (!IsShardReward(reward.get())) {
            if (reward) output.push_back(Clone(reward));
            continue;
        }
        if (!insertAt) insertAt = output.size();
        if (reward->RewardType == RewardType::Shard && reward->ItemId >= 1) {
            const PetDefinitionSO* pet = nullptr;
            if (!database->TryValidatePet(reward->ItemId, pet, error)) return false;
            // A named pet receives the whole quantity at once, without a roll; atCap applies to
            // draws only.
            if (!TryAccumulate(resolution, *pet, reward->Quantity, error)) return false;
            continue;
        }
        // One draw per shard: a quantity of 3 can reach three different pets.
        for (int32_t draw = 0; draw < reward->Quantity; ++draw) {
            if (reward->RewardType == RewardType::Shard) {
                // The rarity takes the first roll and the pet the second; swapping them would
                // change the result of a given roll sequence. If no rarity is drawn, the -1 makes
                // PickPet return nullptr, which fails below.
                const int rarity = PetRules::PickRarity(rate->Weights, nextUnit());
                const PetDefinitionSO* pet = PetRules::PickPet(database, rarity, nextUnit(), atCap);
                if (pet == nullptr)
                    return FailShardResolution(error, "Shard reward roll did not select a valid Pet.");
                if (!TryAccumulate(resolution, *pet, 1, error)) return false;
                continue;
            }
            int rarity = reward->ItemId;
            if (reward->RewardType == RewardType::MysteryShard) {
                rarity = mystery->PickRarity(nextUnit());
                if (rarity < 0)
                    return FailShardResolution(error, "Mystery shard roll did not select a rarity.");
            }
            if (!TryOpenRarityShard(resolution, rarity, error)) return false;
        }
    }
    // insertAt is set here, because a total above 0 means the loop met at least one shard reward.
    output.insert(output.begin() + static_cast<std::ptrdiff_t>(*insertAt), resolution.order.begin(),
                  resolution.order.end());
    resolved = std::move(output);
    return true;
}

// Opens a single shard of the rarity, using one roll for the module's choice of pet. The roll
// provider is called without a test, so the caller must have checked it, as TryResolve does
// through drawnRarity.
bool PetShardRewards::TryOpenRarityShard(Resolution& resolution, int rarity, std::string& error) {
    const std::shared_ptr<ShardResourceLogic> module =
        ShardResourceFactory::GetModule(static_cast<RarityType>(rarity));
    if (!module)
        return FailShardResolution(error,
                                   fmt::format("No shard module for rarity {}.", ShardRarityName(rarity)));
    const PetDatabaseSO* database = resolution.database;
    const PetSaveData* state = resolution.state;
    const PetDefinitionSO* pet =
        module->Roll(database, (*resolution.nextUnit)(), [state, database](const PetDefinitionSO& candidate) {
            return PetRules::IsMaxLevel(state, candidate.Id, database);
        });
    if (pet == nullptr)
        return FailShardResolution(
            error, fmt::format("Rarity shard reward found no balanced {} Pet.", ShardRarityName(rarity)));
    return TryAccumulate(resolution, *pet, 1, error);
}

// Adds shards to the pet's running balance and to its one merged reward: a pet drawn three times
// yields one entry with a Quantity of 3.
bool PetShardRewards::TryAccumulate(Resolution& resolution, const PetDefinitionSO& pet, int64_t shards,
                                    std::string& error) {
    int64_t& balance = resolution.balances[pet.Id];
    // Tested before either value changes. A balance of 2147483640 accepts 7 more shards but
    // refuses 8.
    if (balance + shards > kLargestShardBalance)
        return FailShardResolution(error,
                                   fmt::format("Pet {}: shard reward overflows the saved balance.", pet.Id));
    balance += shards;
    RewardItemPtr& entry = resolution.entries[pet.Id];
    if (!entry) {
        entry = std::make_shared<RewardItem>(RewardItem{RewardType::Shard, pet.Id, 0, pet.Rarity});
        // order shares the object with entries, so later additions reach the output too, and pets
        // appear in the order they were first drawn or named.
        resolution.order.push_back(entry);
    }
    entry->Quantity += static_cast<int32_t>(shards);
    return true;
}

// Every refusal comes before the first write, so false means the state is unchanged. An amount
// that would pass the limit is refused whole, not cut down to fit.
bool PetShardRewards::TryGrant(PetSaveData* state, int32_t petId, int32_t quantity) {
    if (state == nullptr || petId < 1 || quantity < 1) return false;
    if (state->Pets) {
        for (Nested<PetProgressData>& pet : *state->Pets) {
            if (!pet || pet->PetId != petId) continue;
            if (static_cast<int64_t>(pet->Shards) + quantity > kLargestShardBalance) return false;
            pet->Shards += quantity;
            return true;
        }
    } else {
        state->Pets.emplace();
    }
    // A pet without an entry gets one with its id and shards; the other fields, Owned and Level
    // among them, keep their defaults.
    PetProgressData created;
    created.PetId = petId;
    created.Shards = quantity;
    state->Pets->push_back(created);
    return true;
}

RewardList PetShardRewards::CreateDisplayRewards(const RewardList& displayRewards,
                                                 const RewardList& grantedRewards) {
    RewardList shown;
    bool grantedShown = false;
    for (const RewardItemPtr& reward : displayRewards) {
        if (!IsShardReward(reward.get())) {
            if (reward) shown.push_back(Clone(reward));
            continue;
        }
        // The first shard reward was already replaced by all granted pet shards, so later ones are
        // dropped to avoid repeating them. A display list of shard, egg, shard with pets 1 and 4
        // granted shows pet 1, pet 4, egg.
        if (grantedShown) continue;
        grantedShown = true;
        for (const RewardItemPtr& granted : grantedRewards) {
            if (granted && granted->RewardType == RewardType::Shard) shown.push_back(Clone(granted));
        }
    }
    return shown;
}

}  // namespace game
