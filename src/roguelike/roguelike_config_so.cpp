/*
 * Turns configured weights into random choices of card group, skill stat and rarity. A roll adds
 * up its weights, gives a fixed answer when the sum isn't above 0, and otherwise compares one draw
 * with the running sums. Weights are therefore relative and needn't add up to 100.
 */
#include "roguelike/roguelike_config_so.h"

#include <array>

#include "engine/platform/random.h"

namespace game {

float RoguelikeRarityWeights::GetWeight(RarityType rarity) const {
    switch (rarity) {
        case RarityType::Common:
            return Common;
        case RarityType::UnCommon:
            return UnCommon;
        case RarityType::Rare:
            return Rare;
        case RarityType::Epic:
            return Epic;
        case RarityType::Legendary:
            return Legendary;
        default:
            return 0;
    }
}

RarityType RoguelikeRarityWeights::RarityAt(float r) const {
    static constexpr std::array<RarityType, 5> kDrawnRarities{
        RarityType::Common, RarityType::UnCommon, RarityType::Rare, RarityType::Epic, RarityType::Legendary};
    float runningSum = 0;
    for (RarityType rarity : kDrawnRarities) {
        runningSum += GetWeight(rarity);
        // With weights 20, 35, 25, 13, 7 and r = 60 the sums run 20, 55, 80, so Rare is returned.
        // The comparison is strict: r = 20 already gives UnCommon.
        if (runningSum > r) return rarity;
    }
    return RarityType::Legendary;
}

bool RoguelikeConfigSO::RollSkillCardGroup(bool hasSkill) const {
    const float heroStat = hasSkill ? heroStatWeightWithSkill : heroStatWeightWithoutSkill;
    const float skill = hasSkill ? skillWeightWithSkill : skillWeightWithoutSkill;
    const float total = heroStat + skill;
    // Written as a negation so that a NaN total is refused too.
    if (!(total > 0)) return false;
    // With weights 60 and 40, a draw of 59 gives a stat card and 60 or more a skill card.
    return heroStat <= engine::Random::Range(0.0f, total);
}

SkillStatType RoguelikeConfigSO::RollSkillStatType() const {
    const float total = skillDamageWeight + skillCooldownWeight + skillSpecialWeight;
    if (!(total > 0)) return SkillStatType::Cooldown;
    const float r = engine::Random::Range(0.0f, total);
    if (r < skillDamageWeight) return SkillStatType::Damage;
    // With weights 45, 35 and 20, a draw of 50 lies below 80 and gives Cooldown; from 80 on it is
    // Special.
    if (r < skillDamageWeight + skillCooldownWeight) return SkillStatType::Cooldown;
    return SkillStatType::Special;
}

RarityType RoguelikeConfigSO::RollRarity(bool isSkillCard) const {
    const RoguelikeRarityWeights& weights = isSkillCard ? skillRarityWeights : heroStatRarityWeights;
    const float total = weights.Total();
    if (!(total > 0)) return RarityType::Common;
    return weights.RarityAt(engine::Random::Range(0.0f, total));
}

}  // namespace game
