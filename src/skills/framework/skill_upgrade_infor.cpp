#include "skills/framework/skill_upgrade_infor.h"

namespace game {

float SkillUpgradeInfor::DisplayValue() const {
    if (PercentValue != 0) return PercentValue;
    return SkillStatType != SkillStatType::Damage ? FlatValue : 0.0f;
}

}  // namespace game
