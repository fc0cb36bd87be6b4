#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "config/rewards/pet_food_icon_type.h"
#include "config/sprite.h"
#include "core/rarity_type.h"

namespace game {

struct PlayerData;
enum class StatsType : int32_t;

enum class PetSlotUnlockType : int32_t { Free = 0, StageWave = 1, Vip = 2 };
enum class PetOfferPeriod : int32_t { Daily = 0, Weekly = 1, Monthly = 2 };
enum class PetOfferPayment : int32_t { Gem = 0, RewardedAd = 1, Free = 2 };

// The stat kinds a pet bonus may raise: every kind PlayerStats has a field for (0 to 8, 10 and 11).
bool IsPetBonusStat(StatsType stat);

// The rarity odds of one summon level: element r is the chance, in percent, of rarity value r.
struct PetSummonRate {
    int32_t Level = 0;
    std::vector<float> Weights = std::vector<float>(6, 0.0f);

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Level", self.Level);
        v.Member("Weights", self.Weights);
    }
};

struct PetRarityVisual {
    RarityType Rarity = RarityType::Common;
    // Localisation key of the rarity's name; empty: the member name is shown.
    std::string DisplayName{};
    Sprite Background{};
    Sprite PetBackground{};
    Sprite HeaderInforBackground{};
    Sprite HeaderTagBackground{};
    Sprite ShardBackground{};
    glm::vec4 Color{1, 1, 1, 1};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Rarity", self.Rarity);
        v.Member("DisplayName", self.DisplayName);
        v.Member("Background", self.Background);
        v.Member("PetBackground", self.PetBackground);
        v.Member("HeaderInforBackground", self.HeaderInforBackground);
        v.Member("HeaderTagBackground", self.HeaderTagBackground);
        v.Member("ShardBackground", self.ShardBackground);
    }
};

// How one pet equip slot opens; Stage and Wave describe a stage-and-wave gate.
struct PetSlotConfig {
    PetSlotUnlockType UnlockType = PetSlotUnlockType::Free;
    int32_t Stage = 0;
    int32_t Wave = 0;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("UnlockType", self.UnlockType);
        v.Member("Stage", self.Stage);
        v.Member("Wave", self.Wave);
    }

    // The player is past the gate's stage, or in it with at least Wave waves recorded (Wave 1 or more).
    bool IsStageWaveReached(const PlayerData* playerData) const;
};

struct PetFoodOffer {
    int32_t Id = 0;
    std::string DisplayName{};
    PetOfferPeriod Period = PetOfferPeriod::Daily;
    PetOfferPayment Payment = PetOfferPayment::Gem;
    PetFoodIconType IconType = PetFoodIconType::Single;
    int32_t GemCost = 0;
    int32_t FoodAmount = 0;
    // Claims per period.
    int32_t Limit = 0;
    // Finished and may be shown.
    bool Configured = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Id", self.Id);
        v.Member("DisplayName", self.DisplayName);
        v.Member("Period", self.Period);
        v.Member("Payment", self.Payment);
        v.Member("IconType", self.IconType);
        v.Member("GemCost", self.GemCost);
        v.Member("FoodAmount", self.FoodAmount);
        v.Member("Limit", self.Limit);
        v.Member("Configured", self.Configured);
    }
};

// A bonus a pet gives from a level on.
struct PetBonusDefinition {
    StatsType Stat = static_cast<StatsType>(1);  // DamagePunch
    float Percent = 0;
    int32_t RequiredLevel = 5;
    Sprite Icon{};
    std::string Description{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Stat", self.Stat);
        v.Member("Percent", self.Percent);
        v.Member("RequiredLevel", self.RequiredLevel);
        v.Member("Icon", self.Icon);
        v.Member("Description", self.Description);
    }

    // A bonus stat, a finite percent of 0 or more, and a required level of 5 to maxLevel in steps of 5.
    bool IsValid(int maxLevel) const;
};

// The bonus a pet gives while equipped.
struct PetEquippedBonusDefinition {
    StatsType Stat = static_cast<StatsType>(1);  // DamagePunch
    float Percent = 0;
    std::string Description{};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Stat", self.Stat);
        v.Member("Percent", self.Percent);
        v.Member("Description", self.Description);
    }

    // A bonus stat and a finite percent above 0.
    bool IsValid() const;
};

}  // namespace game
