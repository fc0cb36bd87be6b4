#pragma once

#include "core/rarity_type.h"
#include "skills/framework/skill_stat_type.h"

namespace game {

// Draw weights of the five card rarities; Mythic is never drawn.
struct RoguelikeRarityWeights {
    float Common = 20;
    float UnCommon = 35;
    float Rare = 25;
    float Epic = 13;
    float Legendary = 7;

    // The rarity's weight; 0 for any other rarity.
    float GetWeight(RarityType rarity) const;
    float Total() const { return Common + UnCommon + Rare + Epic + Legendary; }
    // Walks Common to Legendary adding weights: the first whose running sum exceeds r; Legendary when none
    // does (r at the total).
    RarityType RarityAt(float r) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Common", self.Common);
        v.Member("UnCommon", self.UnCommon);
        v.Member("Rare", self.Rare);
        v.Member("Epic", self.Epic);
        v.Member("Legendary", self.Legendary);
    }
};

// Weights, limits and prices of the level-up offers ("RoguelikeConfigSO.json").
struct RoguelikeConfigSO {
    int rerollAdsLimitPerPlay = 2;
    int claimAllAdsLimitPerPlay = 2;
    int rerollGemCost = 50;
    int claimAllGemCost = 100;
    float skillDamageWeight = 45;
    float skillCooldownWeight = 35;
    float skillSpecialWeight = 20;
    float heroStatWeightWithoutSkill = 75;
    float skillWeightWithoutSkill = 25;
    float heroStatWeightWithSkill = 60;
    float skillWeightWithSkill = 40;
    RoguelikeRarityWeights heroStatRarityWeights{20, 35, 25, 13, 7};
    RoguelikeRarityWeights skillRarityWeights{35, 30, 20, 10, 5};

    int RerollAdsLimitPerPlay() const { return rerollAdsLimitPerPlay; }
    int ClaimAllAdsLimitPerPlay() const { return claimAllAdsLimitPerPlay; }
    int RerollGemCost() const { return rerollGemCost; }
    int ClaimAllGemCost() const { return claimAllGemCost; }

    // Each roll draws once from the shared generator, in [0, total of its weights]; a total of 0 or less
    // draws nothing.
    // True for the skill group: the draw reached the hero-stat weight (with or without a skill entry).
    bool RollSkillCardGroup(bool hasSkill) const;
    // By the damage, cooldown and special weights; Cooldown when they add up to nothing.
    SkillStatType RollSkillStatType() const;
    // By the skill or the hero-stat rarity weights; Common when they add up to nothing.
    RarityType RollRarity(bool isSkillCard) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rerollAdsLimitPerPlay", self.rerollAdsLimitPerPlay);
        v.Member("claimAllAdsLimitPerPlay", self.claimAllAdsLimitPerPlay);
        v.Member("rerollGemCost", self.rerollGemCost);
        v.Member("claimAllGemCost", self.claimAllGemCost);
        v.Member("skillDamageWeight", self.skillDamageWeight);
        v.Member("skillCooldownWeight", self.skillCooldownWeight);
        v.Member("skillSpecialWeight", self.skillSpecialWeight);
        v.Member("heroStatWeightWithoutSkill", self.heroStatWeightWithoutSkill);
        v.Member("skillWeightWithoutSkill", self.skillWeightWithoutSkill);
        v.Member("heroStatWeightWithSkill", self.heroStatWeightWithSkill);
        v.Member("skillWeightWithSkill", self.skillWeightWithSkill);
        v.Member("heroStatRarityWeights", self.heroStatRarityWeights);
        v.Member("skillRarityWeights", self.skillRarityWeights);
    }
};

}  // namespace game
