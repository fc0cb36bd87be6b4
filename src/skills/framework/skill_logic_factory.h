#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "skills/framework/healing_passive_skill.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_type.h"
#include "skills/heroes/bullet_rain_skill.h"
#include "skills/heroes/bullet_spin_skill.h"
#include "skills/heroes/engetsu_skill.h"
#include "skills/heroes/explosive_tag_kunai_skill.h"
#include "skills/heroes/frost_comet_skill.h"
#include "skills/heroes/frozen_field_skill.h"
#include "skills/heroes/hunting_tornado_skill.h"
#include "skills/heroes/issen_skill.h"
#include "skills/heroes/magic_shield_skill.h"
#include "skills/heroes/mushin_skill.h"
#include "skills/heroes/piercing_focus_skill.h"
#include "skills/heroes/protective_qi_skill.h"
#include "skills/heroes/qi_blast_skill.h"
#include "skills/heroes/qi_trap_skill.h"
#include "skills/heroes/ricochet_arrow_skill.h"
#include "skills/heroes/shadow_clone_jutsu_skill.h"
#include "skills/heroes/shadow_dance_skill.h"
#include "skills/heroes/static_field_skill.h"
#include "skills/heroes/thunder_judgment_skill.h"
#include "skills/heroes/thunders_wrath_skill.h"
#include "skills/heroes/twin_shot_skill.h"
#include "skills/heroes/volley_skill.h"
#include "skills/heroes/wind_collapse_skill.h"
#include "skills/heroes/wind_cyclone_skill.h"

namespace game {

// Every skill logic the factory can make, the first class listed for a type winning it; each skill adds
// its logic here.
template <>
struct ProductList<SkillBaseLogic>
    : Products<SkillBaseLogic, EngetsuSkillLogic, HealingPassiveSkillLogic, MagicShieldSkillLogic,
               MushinSkillLogic, PiercingFocusSkillLogic, ProtectiveQiSkillLogic, TwinShotSkillLogic,
               VolleySkillLogic, IssenSkillLogic, RicochetArrowSkillLogic, WindCycloneSkillLogic,
               ExplosiveTagKunaiSkillLogic, ShadowDanceSkillLogic, ThunderJudgmentSkillLogic,
               ThundersWrathSkillLogic, ShadowCloneJutsuSkillLogic, BulletSpinSkillLogic,
               WindCollapseSkillLogic, QiBlastSkillLogic, FrozenFieldSkillLogic, BulletRainSkillLogic,
               FrostCometSkillLogic, HuntingTornadoSkillLogic, QiTrapSkillLogic, StaticFieldSkillLogic> {};

// Makes a new skill logic of a type on every Get; none for a type without a class.
class SkillLogicFactory : public FactoryGeneric<SkillType, SkillBaseLogic> {};

}  // namespace game
