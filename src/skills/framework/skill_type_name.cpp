/*
 * Names a skill type by using its number as an index into a table of names. The table is written
 * out by hand, so its order has to follow the values in the kinds table.
 */
#include "skills/framework/skill_type.h"

#include <array>

namespace game {

std::string_view SkillTypeName(SkillType type) {
    // None = 0 takes index 0 and ShadowDance = 25 the last one, 26 entries in all. The compiler
    // does not compare the strings with the enumerators: a name in the wrong place gives the types
    // after it wrong names too.
    static constexpr std::array<std::string_view, 26> kNames{"None",
                                                             "Engetsu",
                                                             "Issen",
                                                             "Mushin",
                                                             "RicochetArrow",
                                                             "Volley",
                                                             "PiercingFocus",
                                                             "FrozenField",
                                                             "MagicShield",
                                                             "FrostComet",
                                                             "BulletRain",
                                                             "BulletSpin",
                                                             "TwinShot",
                                                             "HealingPassive",
                                                             "ProtectiveQi",
                                                             "QiTrap",
                                                             "QiBlast",
                                                             "WindCyclone",
                                                             "HuntingTornado",
                                                             "WindCollapse",
                                                             "StaticField",
                                                             "ThundersWrath",
                                                             "ThunderJudgment",
                                                             "ExplosiveTagKunai",
                                                             "ShadowCloneJutsu",
                                                             "ShadowDance"};
    // The cast makes -1 the largest size_t, so the single comparison below answers "Unknown" for
    // negative values as well as for 26 and above.
    const auto index = static_cast<size_t>(type);
    // The views point at string literals, so a caller may keep the result for as long as the
    // program runs.
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace game
