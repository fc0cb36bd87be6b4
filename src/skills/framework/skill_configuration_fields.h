#pragma once

#include "skills/framework/base_abilities.h"

namespace game {

// The fields every skill configuration reads from content, under their own names; each configuration's
// Describe calls it before its own fields.
template <typename V, typename Self>
void DescribeBaseAbilities(V& v, Self& self) {
    v.Member("ID", self.ID);
    v.Member("Name", self.Name);
    v.Member("Icon", self.Icon);
    v.Member("RoguelikeIcon", self.RoguelikeIcon);
    v.Member("Description", self.Description);
    v.Member("RequiredEquipmentPieceCount", self.RequiredEquipmentPieceCount);
    v.Member("SkillCoolDown", self.SkillCoolDown);
    v.Member("SkillType", self.SkillType);
    v.Member("CastMode", self.CastMode);
    v.Member("CastAnimationState", self.CastAnimationState);
    v.Member("CastHitNormalizedTime", self.CastHitNormalizedTime);
    v.Member("CanCrit", self.CanCrit);
    v.Member("MaxDamageUpgradeLevel", self.MaxDamageUpgradeLevel);
    v.Member("MaxCooldownUpgradeLevel", self.MaxCooldownUpgradeLevel);
    v.Member("MaxSpecialUpgradeLevel", self.MaxSpecialUpgradeLevel);
}

}  // namespace game
