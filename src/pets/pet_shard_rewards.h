#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/reward_item.h"

namespace game {

struct PetDatabaseSO;
struct PetDefinitionSO;
struct PetSaveData;
class MysteryShardConfigSO;

// Pet shard rewards: shards of one pet, of random pets by the summon odds, of a rarity, or of a mystery
// rarity. Resolution turns them into one Shard reward per concrete pet and changes nothing; granting adds
// shards to the saved state.
class PetShardRewards {
public:
    PetShardRewards() = delete;

    // A source of unit rolls, each from 0 inclusive to 1 exclusive.
    using UnitRolls = std::function<double()>;

    static bool IsShardReward(const RewardItem* item);
    // A copy of the rewards (missing elements left out) in which the shard rewards, resolved to concrete
    // pets, stand together where the first shard reward stood: one entry per pet in the order the pets first
    // received a shard. False with one message (resolved empty) at the first check or draw that fails.
    static bool TryResolve(const RewardList* rewards, const PetDatabaseSO* database, const PetSaveData* state,
                           const UnitRolls& nextUnit, RewardList& resolved, std::string& error);
    static bool TryResolve(const RewardList* rewards, const PetDatabaseSO* database,
                           const MysteryShardConfigSO* mystery, const PetSaveData* state,
                           const UnitRolls& nextUnit, RewardList& resolved, std::string& error);
    // Adds the shards to the pet's record, made (not owned, level 1) when missing; never unlocks. False,
    // changing nothing, for a missing state, an id below 1, a quantity below 1 or a balance overflow.
    static bool TryGrant(PetSaveData* state, int32_t petId, int32_t quantity);
    // What the reward popup shows: the display rewards with the shard rewards replaced, once, at the first
    // of them, by the Shard rewards actually granted.
    static RewardList CreateDisplayRewards(const RewardList& displayRewards,
                                           const RewardList& grantedRewards);

private:
    // The working data of one resolution.
    struct Resolution {
        const PetDatabaseSO* database = nullptr;
        const PetSaveData* state = nullptr;
        const UnitRolls* nextUnit = nullptr;
        std::map<int32_t, int64_t> balances;
        std::map<int32_t, RewardItemPtr> entries;
        RewardList order;
    };

    static RewardItemPtr Clone(const RewardItemPtr& reward);
    static bool TryOpenRarityShard(Resolution& resolution, int rarity, std::string& error);
    static bool TryAccumulate(Resolution& resolution, const PetDefinitionSO& pet, int64_t shards,
                              std::string& error);
};

}  // namespace game
