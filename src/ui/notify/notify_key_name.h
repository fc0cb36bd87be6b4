#pragma once

#include <cstdint>

namespace game {

// The key of a badge. A key with a registered logic evaluates itself; any other key but None reads a hub
// channel; None is set by its screen. Stored by screens' layouts as the number.
enum class NotifyKeyName : int32_t {
    None = 0,
    FreeGold = 1,
    DailyGift = 2,
    Profile = 3,
    Shop = 4,
    ShopPremium = 5,
    ShopOffers = 6,
    Challenge = 7,
    ChallengeEnergy = 8,
    ChallengeEquipment = 9,
    HeroEquipmentNav = 10,
    HeroEquipmentUpgrade = 11,
    HeroEquipmentMerge = 12,
    GrowthFund = 13,
    ChallengePet = 14,
    SummonPetByAds = 15,
    SummonPetByEgg = 16,
    SummonPet = 17,
    PetUpgrade = 18,
    GrowthFundStage = 19,
    Hero = 20,
    HeroUpgrade = 21,
    DeluxeStarterPack = 22,
    FortuneEquipment = 23,
    FortunePet = 24,
    Carnival = 25,
};

}  // namespace game
