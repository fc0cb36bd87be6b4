/*
 * Works out what a skill upgrade card displays: a label, the value before and after the upgrade,
 * and a unit. The constructor asks the running skill instance for its present value and for a
 * preview with the upgrade, choosing the calculation by stat kind. The results are stored, so
 * later changes to the instance do not alter the card.
 */
#include "roguelike/skill_upgrade_card_data.h"

#include <utility>

#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"

namespace game {

SkillUpgradeCardData::SkillUpgradeCardData(SkillUpgradeEntry config, AbilityRuntimeInstance& runtime)
    : config_(std::move(config)), runtime_(&runtime) {
    // Read from config_, because the config parameter has already been moved from.
    const SkillUpgradeInfor& info = config_.UpgradeInfo();
    const BaseAbilities* skill = config_.TargetSkill().get();
    switch (info.SkillStatType) {
        case SkillStatType::Special: {
            const std::string_view key = info.SpecialStatKey();
            // The same base feeds the current value and the preview, so the two differ only by the
            // upgrade; without a target skill it is 0.
            const float base = skill != nullptr ? skill->GetBaseStatValue(key, &runtime) : 0.0f;
            currentValue_ = runtime.GetSpecialStat(key, base);
            newValue_ = runtime.PreviewSpecialStat(info, base);
            if (skill != nullptr) {
                // Conversion to display form comes last, after both raw values are known.
                currentValue_ = skill->GetSpecialStatDisplayValue(key, currentValue_, &runtime);
                newValue_ = skill->GetSpecialStatDisplayValue(key, newValue_, &runtime);
                unit_ = skill->GetSpecialStatDisplayUnit(key);
            }
            statLabel_ = key;
            break;
        }
        case SkillStatType::Cooldown:
            currentValue_ = runtime.EffectiveCooldown();
            newValue_ = runtime.PreviewCooldown(info);
            statLabel_ = "Cooldown";
            unit_.assign(1, 's');
            break;
        case SkillStatType::Damage: {
            statLabel_ = "Damage";
            const PlayerControl* hero = runtime.OwnerPlayer();
            const CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
            if (stats != nullptr && skill != nullptr) {
                currentValue_ = skill->GetHitDamage(stats, &runtime);
                newValue_ = runtime.PreviewHitDamage(info, stats);
                // A positive hit damage is shown as a plain number without a unit; otherwise both
                // values are replaced by the percentages below.
                if (currentValue_ > 0) break;
            }
            const float baseDamage = skill != nullptr ? skill->BaseDamage() : 0.0f;
            // A base damage of 1.5 with a multiplier of 1.2 shows as 180%; without a target skill
            // both values are 0.
            currentValue_ = baseDamage * runtime.GetDamageMultiplier() * 100;
            newValue_ = baseDamage * runtime.PreviewDamageMultiplier(info) * 100;
            unit_.assign(1, '%');
            break;
        }
    }
}

std::string SkillUpgradeCardData::SkillName() const {
    const BaseAbilities* skill = config_.TargetSkill().get();
    return skill != nullptr ? skill->Name : std::string();
}

Sprite SkillUpgradeCardData::SkillIcon() const {
    const BaseAbilities* skill = config_.TargetSkill().get();
    if (skill != nullptr && !skill->RoguelikeIcon.empty()) return skill->RoguelikeIcon;
    if (!config_.UpgradeInfo().IconCard.empty()) return config_.UpgradeInfo().IconCard;
    return skill != nullptr ? skill->Icon : Sprite();
}

}  // namespace game
