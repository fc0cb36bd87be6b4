/*
 * Gives each kind of reward a fixed 32-bit number, from 0 for no reward up to 27 without gaps.
 * Because the values are written out, a kind added at the end leaves the others unchanged.
 */
#pragma once

#include <cstdint>

namespace game {

// Kinds of reward.
enum class RewardType : int32_t {
    None = 0,
    Gold = 1,
    RemoveAds = 2,
    InfiniteHeart = 3,
    Frame = 4,
    Avatar = 5,
    SampleBooster = 6,
    Energy = 7,
    Gem = 8,
    Diamond = 9,
    EnergyCap = 10,
    EnergyDeductTime = 11,
    Equipment = 12,
    Ruby = 13,
    Chest = 14,
    Key = 15,
    Egg = 16,
    Food = 17,
    Shard = 18,
    RarityShard = 19,
    MysteryShard = 20,
    Hero = 21,
    SpinToken = 22,
    EquipmentToken = 23,
    PetToken = 24,
    FortuneEquipmentToken = 25,
    FortunePetToken = 26,
    FortuneSpinToken = 27,
};

}  // namespace game
