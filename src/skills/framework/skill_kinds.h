#pragma once

// Every skill kind, one row each: ROW(name, value, name key). The kind's configuration class is name +
// "Skill" and its logic class name + "SkillLogic"; the skill type, the kind names, the logic factory, the
// content loader's class names and the text keys are all made from this table, so a new skill adds its row
// here, its header to skills/heroes/hero_skills.h, and nothing else. The name key is the localisation key
// of the skill's name (its description's is the name key + "_des"); empty for a kind without one.
#define OSTIV_SKILL_KINDS(ROW)                                \
    ROW(Engetsu, 1, "")                                       \
    ROW(Issen, 2, "")                                         \
    ROW(Mushin, 3, "")                                        \
    ROW(RicochetArrow, 4, "ui_hero_scarf_skill_1")            \
    ROW(Volley, 5, "ui_hero_scarf_skill_2")                   \
    ROW(PiercingFocus, 6, "ui_hero_scarf_skill_3")            \
    ROW(FrozenField, 7, "ui_hero_mage_skill_1")               \
    ROW(MagicShield, 8, "ui_hero_mage_skill_2")               \
    ROW(FrostComet, 9, "ui_hero_mage_skill_3")                \
    ROW(BulletRain, 10, "ui_hero_gunner_skill_2")             \
    ROW(BulletSpin, 11, "ui_hero_gunner_skill_3")             \
    ROW(TwinShot, 12, "ui_hero_gunner_skill_1")               \
    ROW(HealingPassive, 13, "")                               \
    ROW(ProtectiveQi, 14, "ui_hero_qimaster_skill_1")         \
    ROW(QiTrap, 15, "ui_hero_qimaster_skill_2")               \
    ROW(QiBlast, 16, "ui_hero_qimaster_skill_3")              \
    ROW(WindCyclone, 17, "ui_hero_windy_skill_1")             \
    ROW(HuntingTornado, 18, "ui_hero_windy_skill_2")          \
    ROW(WindCollapse, 19, "ui_hero_windy_skill_3")            \
    ROW(StaticField, 20, "ui_hero_thundercaller_skill_1")     \
    ROW(ThundersWrath, 21, "ui_hero_thundercaller_skill_2")   \
    ROW(ThunderJudgment, 22, "ui_hero_thundercaller_skill_3") \
    ROW(ExplosiveTagKunai, 23, "")                            \
    ROW(ShadowCloneJutsu, 24, "")                             \
    ROW(ShadowDance, 25, "")
