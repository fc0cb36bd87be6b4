#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/economy/heart_config_so.h"
#include "config/pet_catalogue_records.h"
#include "config/pet_definition_so.h"
#include "config/sprite.h"
#include "core/rarity_type.h"

namespace game {

// The pet catalogue: the pets, the fixed economy numbers, the summon odds per summon level, the equip slots,
// the food-shop offers, the rarity visuals and the numbers of pets in combat and on the menu. Look-ups go
// through two lazily built indexes; validations answer the first broken rule as one English message.
struct PetDatabaseSO {
    PetDefinitionList Pets;
    std::vector<std::shared_ptr<PetRarityVisual>> RarityVisuals;
    std::vector<std::shared_ptr<PetSummonRate>> SummonRates;
    std::vector<std::shared_ptr<PetFoodOffer>> FoodOffers;
    // The energy configuration whose rewarded-ad quota and cooldown the summon by ad reuses.
    std::shared_ptr<HeartConfigSO> AdsQuotaConfig;
    Sprite FoodIcon{};
    Sprite FoodBundleIcon{};
    Sprite EggIcon{};
    std::optional<std::vector<std::shared_ptr<PetSlotConfig>>> Slots =
        std::vector<std::shared_ptr<PetSlotConfig>>{
            std::make_shared<PetSlotConfig>(PetSlotConfig{PetSlotUnlockType::Free, 0, 0}),
            std::make_shared<PetSlotConfig>(PetSlotConfig{PetSlotUnlockType::StageWave, 3, 0}),
            std::make_shared<PetSlotConfig>(PetSlotConfig{PetSlotUnlockType::Vip, 0, 0})};
    int32_t UnlockShards = 10;
    int32_t ShardsPerRoll = 10;
    int32_t GemSingleCost = 100;
    int32_t GemBatchCost = 950;
    int32_t EggSingleCost = 1;
    int32_t MaxPetLevel = 100;
    int32_t BaseFoodCost = 3;
    int32_t BaseShardCost = 1;
    float FoodGrowth = 1.087f;
    float AttackGrowthPercent = 5;
    // Summon experience needed to pass summon levels 1 to 9.
    std::optional<std::vector<int32_t>> LevelXpRequirements =
        std::vector<int32_t>{10, 20, 40, 80, 160, 320, 640, 1280, 2560};
    // Name of the projectile template pets fire; empty: none.
    std::string ProjectileTemplate{};
    float ProjectileSpeed = 12;
    float ProjectileLifetime = 5;
    int32_t ProjectileCapacity = 32;
    float FollowSharpness = 8;
    float MenuBobSpeed = 3.5f;
    float MenuBobAmplitude = 0.35f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Pets", self.Pets);
        v.Member("RarityVisuals", self.RarityVisuals);
        v.Member("SummonRates", self.SummonRates);
        v.Member("FoodOffers", self.FoodOffers);
        v.Member("FoodIcon", self.FoodIcon);
        v.Member("FoodBundleIcon", self.FoodBundleIcon);
        v.Member("EggIcon", self.EggIcon);
        v.Member("Slots", self.Slots);
        v.Member("UnlockShards", self.UnlockShards);
        v.Member("ShardsPerRoll", self.ShardsPerRoll);
        v.Member("GemSingleCost", self.GemSingleCost);
        v.Member("GemBatchCost", self.GemBatchCost);
        v.Member("EggSingleCost", self.EggSingleCost);
        v.Member("MaxPetLevel", self.MaxPetLevel);
        v.Member("BaseFoodCost", self.BaseFoodCost);
        v.Member("BaseShardCost", self.BaseShardCost);
        v.Member("FoodGrowth", self.FoodGrowth);
        v.Member("AttackGrowthPercent", self.AttackGrowthPercent);
        v.Member("LevelXpRequirements", self.LevelXpRequirements);
        v.Member("ProjectileTemplate", self.ProjectileTemplate);
        v.Member("ProjectileSpeed", self.ProjectileSpeed);
        v.Member("ProjectileLifetime", self.ProjectileLifetime);
        v.Member("ProjectileCapacity", self.ProjectileCapacity);
        v.Member("FollowSharpness", self.FollowSharpness);
        v.Member("MenuBobSpeed", self.MenuBobSpeed);
        v.Member("MenuBobAmplitude", self.MenuBobAmplitude);
    }

    static bool Finite(float x) { return std::isfinite(x); }
    static bool FinitePositive(float x) { return std::isfinite(x) && x > 0; }

    // --- Look-ups ---
    // The quota and cooldown of AdsQuotaConfig; 0 without one.
    int AdsPerCycle() const;
    int AdsResetHours() const;
    // Requirements plus 1; 1 without requirements.
    int MaxSummonLevel() const;
    // FoodIcon for Single (and a missing offer), FoodBundleIcon for Bundle, none otherwise.
    Sprite GetFoodIcon(const PetFoodOffer* offer) const;
    Sprite GetFoodIcon(PetFoodIconType iconType) const;
    // Rebuilds the two indexes when they are not current; the first entry of an id or level wins.
    void Initialize() const;
    // Marks the indexes stale (after the lists were edited).
    void Invalidate() const { initialized_ = false; }
    // The indexed definition of the id (ids from 1); a stale entry rebuilds the index once.
    const PetDefinitionSO* GetPet(int32_t id) const;
    // The indexed row of the summon level (from 1); a stale entry rebuilds the index once.
    const PetSummonRate* GetRate(int32_t level) const;
    const PetSlotConfig* GetSlot(int index) const;
    // The first visual of the rarity.
    const PetRarityVisual* GetVisual(RarityType rarity) const;
    Sprite GetPetBackground(RarityType rarity) const;
    Sprite GetPetHeaderInforBackground(RarityType rarity) const;
    Sprite GetPetHeaderTagBackground(RarityType rarity) const;
    Sprite GetPetShardBackground(RarityType rarity) const;

    // --- Validation: true, or false with the first broken rule's message ---
    bool TryValidateRules(std::string& error) const;
    bool TryValidateSlots(std::string& error) const;
    bool TryValidateAdPolicy(std::string& error) const;
    // pet receives GetPet(id) whatever the result.
    bool TryValidatePet(int32_t id, const PetDefinitionSO*& pet, std::string& error) const;
    bool TryValidatePetActor(int32_t id, const PetDefinitionSO*& pet, std::string& error) const;
    // Everything a summon at the summon level needs.
    bool TryValidateRoll(int level, std::string& error) const;
    bool CanRoll(int level) const;
    bool TryValidateCombat(std::string& error) const;
    bool TryValidateMenuBob(std::string& error) const;
    // offer receives the last offer of the id.
    bool TryValidateFoodOffer(int32_t id, const PetFoodOffer*& offer, std::string& error) const;
    // Every message of the whole catalogue; empty when it is valid.
    std::vector<std::string> ValidateContent() const;

private:
    // Live definitions of the id in Pets.
    int CountPets(int32_t id) const;

    mutable std::map<int32_t, std::shared_ptr<PetDefinitionSO>> petsById_;
    mutable std::map<int32_t, std::shared_ptr<PetSummonRate>> ratesByLevel_;
    mutable bool initialized_ = false;
};

}  // namespace game
