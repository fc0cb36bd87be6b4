#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// A skill's kind, as skill configurations store it by number; keys the skill-logic factory. Each value
// from 1 to 25 has one configuration class and one logic class.
enum class SkillType : int32_t {
    None = 0,
    Engetsu = 1,
    Issen = 2,
    Mushin = 3,
    RicochetArrow = 4,
    Volley = 5,
    PiercingFocus = 6,
    FrozenField = 7,
    MagicShield = 8,
    FrostComet = 9,
    BulletRain = 10,
    BulletSpin = 11,
    // The gunner's twin shot.
    TwinShot = 12,
    HealingPassive = 13,
    ProtectiveQi = 14,
    QiTrap = 15,
    QiBlast = 16,
    WindCyclone = 17,
    HuntingTornado = 18,
    WindCollapse = 19,
    StaticField = 20,
    ThundersWrath = 21,
    ThunderJudgment = 22,
    ExplosiveTagKunai = 23,
    ShadowCloneJutsu = 24,
    ShadowDance = 25
};

// The value's name ("Engetsu"); "Unknown" outside the enumeration.
std::string_view SkillTypeName(SkillType type);

}  // namespace game
