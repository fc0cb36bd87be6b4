/*
 * Gives each named boss its own type over EnemyBossSkillControl without adding fields or
 * overrides, so a change to that base reaches them all. Code that needs a boss's skills can work
 * through the base and need not know which of these types it has.
 */
#pragma once

#include "enemies/bosses/enemy_boss_skill_control.h"

namespace game {

// The named bosses: each differs from the others only in what its template sets and its configuration.
class EnemyBossAegor : public EnemyBossSkillControl {};
class EnemyBossArchangel : public EnemyBossSkillControl {};
class EnemyBossBoneking : public EnemyBossSkillControl {};
class EnemyBossCerberus : public EnemyBossSkillControl {};
class EnemyBossChimera : public EnemyBossSkillControl {};
class EnemyBossDavyJones : public EnemyBossSkillControl {};
class EnemyBossFrostDragon : public EnemyBossSkillControl {};
class EnemyBossGaygor : public EnemyBossSkillControl {};
class EnemyBossGr8Tusk : public EnemyBossSkillControl {};
class EnemyBossInfernoLord : public EnemyBossSkillControl {};
class EnemyBossKingSlime : public EnemyBossSkillControl {};
class EnemyBossLanternback : public EnemyBossSkillControl {};
// OverlordAttackEvents does not ask for this type: it casts its owner to EnemyBossSkillControl, so
// its events work under any boss derived from that base.
class EnemyBossOverlord : public EnemyBossSkillControl {};
class EnemyBossPaladin : public EnemyBossSkillControl {};
class EnemyBossPharaoh : public EnemyBossSkillControl {};
class EnemyBossPitcherlurk : public EnemyBossSkillControl {};
class EnemyBossQueenSpider : public EnemyBossSkillControl {};
class EnemyBossRekaton : public EnemyBossSkillControl {};
class EnemyBossRocket : public EnemyBossSkillControl {};
class EnemyBossSagittarius : public EnemyBossSkillControl {};
class EnemyBossShako : public EnemyBossSkillControl {};
class EnemyBossSkarnfrost : public EnemyBossSkillControl {};
class EnemyBossTitan : public EnemyBossSkillControl {};
class EnemyBossTreeSentinel : public EnemyBossSkillControl {};
class EnemyBossWarBoom : public EnemyBossSkillControl {};
class EnemyGuardianBot : public EnemyBossSkillControl {};

}  // namespace game
