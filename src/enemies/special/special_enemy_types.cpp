/*
 * Enters the special enemies, along with the helper components they use, in the component registry
 * passed in. It works on that registry alone and keeps no state of its own.
 */
#include "enemies/special/special_enemy_types.h"

#include "enemies/enemy_animator.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/special/enemy_bomba_bot.h"
#include "enemies/special/enemy_elite_cryogor.h"
#include "enemies/special/enemy_elite_goblin_witch.h"
#include "enemies/special/enemy_elite_kharvok.h"
#include "enemies/special/enemy_elite_shaman.h"
#include "enemies/special/enemy_mimic_bot.h"
#include "enemies/special/enemy_normal_clawblade.h"
#include "enemies/special/enemy_normal_rocky.h"
#include "enemies/special/enemy_normal_sapling.h"
#include "enemies/special/enemy_rootling.h"
#include "enemies/special/enemy_slimes.h"
#include "enemies/special/rootling_projectile.h"
#include "engine/content/component_types.h"
#include "engine/fx/particle_system.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {

// Each name is a separate string that here equals its class name. Renaming a class leaves the
// string as it was, and the compiler can't notice a mismatch between the two.
void RegisterSpecialEnemyTypes(engine::ComponentTypes& types) {
    types.Register<EnemyBombaBot>("EnemyBombaBot");
    types.Register<EnemyBombaAnimationActions>("EnemyBombaAnimationActions");
    types.Register<EnemyNormalSapling>("EnemyNormalSapling");
    types.Register<EnemyRootling>("EnemyRootling");
    types.Register<EnemyRootlingAnimationActions>("EnemyRootlingAnimationActions");
    // A shot rather than an enemy: it derives directly from the engine's behaviour class, yet
    // needs its own entry as a component type.
    types.Register<RootlingProjectile>("RootlingProjectile");
    types.Register<EnemyNormalRocky>("EnemyNormalRocky");
    types.Register<EnemyMimicBot>("EnemyMimicBot");
    types.Register<EnemyNormalMimicChest>("EnemyNormalMimicChest");
    types.Register<EnemyNormalSlime>("EnemyNormalSlime");
    // The two slimes are entered separately, since each has its own overrides on top of the base
    // enemy.
    types.Register<EnemyEliteSlime>("EnemyEliteSlime");
    types.Register<EnemyEliteShaman>("EnemyEliteShaman");
    types.Register<EnemyEliteGoblinWitch>("EnemyEliteGoblinWitch");
    types.Register<EnemyEliteCryogor>("EnemyEliteCryogor");
    types.Register<EnemyEliteKharvok>("EnemyEliteKharvok");
    types.Register<EnemyNormalClawblade>("EnemyNormalClawblade");
}

}  // namespace game
