/*
 * Enters the unique enemies' component classes in the engine's type registry, each paired with a
 * name. The work is one flat list in a single function, which keeps no state of its own and writes
 * only to the registry it is given.
 */
#include "enemies/unique/unique_enemy_types.h"

#include "enemies/enemy_animator.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/unique/enemy_bomba_bot.h"
#include "enemies/unique/enemy_elite_cryogor.h"
#include "enemies/unique/enemy_elite_goblin_witch.h"
#include "enemies/unique/enemy_elite_kharvok.h"
#include "enemies/unique/enemy_elite_shaman.h"
#include "enemies/unique/enemy_mimic_bot.h"
#include "enemies/unique/enemy_normal_clawblade.h"
#include "enemies/unique/enemy_normal_rocky.h"
#include "enemies/unique/enemy_normal_sapling.h"
#include "enemies/unique/enemy_rootling.h"
#include "enemies/unique/enemy_slimes.h"
#include "enemies/unique/rootling_projectile.h"
#include "engine/content/component_types.h"
#include "engine/fx/particle_system.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {

// Each name is a literal separate from the class, so renaming a class does not change the name it
// is registered under. Attack states are absent because they are not components: each enemy makes
// its own in CreateAttackState.
void RegisterUniqueEnemyTypes(engine::ComponentTypes& types) {
    types.Register<EnemyBombaBot>("EnemyBombaBot");
    types.Register<EnemyBombaAnimationActions>("EnemyBombaAnimationActions");
    types.Register<EnemyNormalSapling>("EnemyNormalSapling");
    types.Register<EnemyRootling>("EnemyRootling");
    // This relay is also added from code, when EnemyRootling finds none on its model.
    types.Register<EnemyRootlingAnimationActions>("EnemyRootlingAnimationActions");
    types.Register<RootlingProjectile>("RootlingProjectile");
    types.Register<EnemyNormalRocky>("EnemyNormalRocky");
    types.Register<EnemyMimicBot>("EnemyMimicBot");
    types.Register<EnemyNormalMimicChest>("EnemyNormalMimicChest");
    types.Register<EnemyNormalSlime>("EnemyNormalSlime");
    // Registered in its own right although it derives from EnemyNormalSlime, since each entry
    // names one concrete class.
    types.Register<EnemyEliteSlime>("EnemyEliteSlime");
    types.Register<EnemyEliteShaman>("EnemyEliteShaman");
    types.Register<EnemyEliteGoblinWitch>("EnemyEliteGoblinWitch");
    types.Register<EnemyEliteCryogor>("EnemyEliteCryogor");
    types.Register<EnemyEliteKharvok>("EnemyEliteKharvok");
    types.Register<EnemyNormalClawblade>("EnemyNormalClawblade");
}

}  // namespace game
