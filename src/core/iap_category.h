#pragma once

#include <cstdint>

namespace game {

// Store product categories: a product's place in the shop. The catalogue keys its products by them, and a
// pass card names the category of the product that sells it. Values are stored in content files.
enum class IAPCategory : int32_t {
    None = 0,
    RemoveAds = 101,
    RemoveAdsBundle = 102,
    StarterPackRemoveAds = 103,
    Gold300 = 202,
    Gold1500 = 203,
    Gold4000 = 204,
    Gold10000 = 205,
    StarterPack = 301,
    HelperPack = 302,
    DeluxeStarterPack = 307,
    Gem80 = 401,
    Gem500 = 402,
    Gem1200 = 403,
    Gem2500 = 404,
    Gem6500 = 405,
    Gem14000 = 406,
    StageOffer = 601,
    StageOffer1 = 602,
    StageOffer2 = 603,
    StageOffer3 = 604,
    StageOffer4 = 605,
    StageOffer5 = 606,
    StageOffer6 = 607,
    StageOffer7 = 608,
    StageOffer8 = 609,
    StageOffer9 = 610,
    StageOffer10 = 611,
    StageOffer11 = 612,
    StageOffer12 = 613,
    EnergyCard = 701,
    GemCard = 702,
    EnergyChallengeCard = 703,
    EquipmentChallengeCard = 704,
    AllChallengeCard = 705,
    PetCard = 706,
    SpeedCard = 707,
    PiggyBankEnergy = 801,
    GrowthFundStage1 = 901,
    GrowthFundStage2 = 902,
    LuckySpinTokenSmall = 1400,
    LuckySpinTokenMedium = 1401,
    LuckySpinTokenLarge = 1402,
    LuckySpinTokenMega = 1403,
    CarnivalPackDay1 = 1500,
    CarnivalPackDay2 = 1501,
    CarnivalPackDay3 = 1502,
    CarnivalPackDay4 = 1503,
    CarnivalPackDay5 = 1504,
    CarnivalPackDay6 = 1505,
    CarnivalPackDay7 = 1506,
};

}  // namespace game
