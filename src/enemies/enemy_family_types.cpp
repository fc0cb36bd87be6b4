/*
 * Enters the stage enemies' component classes, the ranged relay and the projectile in the engine's
 * type table. One function does it in a single run of Register calls on the table its caller
 * passes in, and it keeps no state of its own. A local macro derives both the template argument
 * and the registered name from one word, so the two cannot differ.
 */
#include "enemies/enemy_family_types.h"

#include "enemies/enemy_animator.h"
#include "enemies/families/melee_family_enemies.h"
#include "enemies/families/plain_enemies.h"
#include "enemies/families/status_hitter_enemies.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "enemies/ranged/enemy_ranged_bot_animation_actions.h"
#include "enemies/ranged/ranged_enemies.h"
#include "engine/content/component_types.h"
#include "engine/scene/transform.h"
#include "run/collision/custom_cylinder_collider.h"

namespace game {

// Each line instantiates Register for one class, so that class must be declared by one of the
// headers included above. A new family class needs its own line, since nothing in this function
// finds classes by itself.
void RegisterEnemyFamilyTypes(engine::ComponentTypes& types) {
// #T turns the argument into text as written: REGISTER_TYPE(EnemyNormalBug) becomes
// types.Register<EnemyNormalBug>("EnemyNormalBug"). Renaming a class therefore changes its
// registered name too, and no entry is made here under the old one.
#define REGISTER_TYPE(T) types.Register<T>(#T)
    REGISTER_TYPE(EnemyEliteBearkin);
    REGISTER_TYPE(EnemyEliteBonescythe);
    REGISTER_TYPE(EnemyEliteBrock);
    REGISTER_TYPE(EnemyEliteChainmace);
    REGISTER_TYPE(EnemyEliteFishy);
    REGISTER_TYPE(EnemyEliteHeartstone);
    REGISTER_TYPE(EnemyEliteIcedbear);
    REGISTER_TYPE(EnemyEliteKarik);
    REGISTER_TYPE(EnemyEliteLancer);
    REGISTER_TYPE(EnemyEliteOrc);
    REGISTER_TYPE(EnemyEliteRibbelly);
    REGISTER_TYPE(EnemyEliteScorlion);
    REGISTER_TYPE(EnemyEliteScorpion);
    REGISTER_TYPE(EnemyEliteSuccubus);
    REGISTER_TYPE(EnemyEliteTusk);
    REGISTER_TYPE(EnemyEliteTuskKnight);
    REGISTER_TYPE(EnemyEliteYeti);
    REGISTER_TYPE(EnemyNormalArcher);
    REGISTER_TYPE(EnemyNormalBonemage);
    REGISTER_TYPE(EnemyNormalBrock);
    REGISTER_TYPE(EnemyNormalBug);
    REGISTER_TYPE(EnemyNormalCleric);
    REGISTER_TYPE(EnemyNormalCrabCannon);
    REGISTER_TYPE(EnemyNormalCurtle);
    REGISTER_TYPE(EnemyNormalDreadfang);
    REGISTER_TYPE(EnemyNormalEarWig);
    REGISTER_TYPE(EnemyNormalFrogy);
    REGISTER_TYPE(EnemyNormalFrostSpirit);
    REGISTER_TYPE(EnemyNormalGoblin);
    REGISTER_TYPE(EnemyNormalHammerHead);
    REGISTER_TYPE(EnemyNormalHorning);
    REGISTER_TYPE(EnemyNormalIceBat);
    REGISTER_TYPE(EnemyNormalIceWolf);
    REGISTER_TYPE(EnemyNormalJungleMask);
    REGISTER_TYPE(EnemyNormalLanceSoldier);
    REGISTER_TYPE(EnemyNormalLavaGoblin);
    REGISTER_TYPE(EnemyNormalMagicStone);
    REGISTER_TYPE(EnemyNormalMagmatail);
    REGISTER_TYPE(EnemyNormalMummy);
    REGISTER_TYPE(EnemyNormalMushroom);
    REGISTER_TYPE(EnemyNormalMushroomV2);
    REGISTER_TYPE(EnemyNormalMusketeer);
    REGISTER_TYPE(EnemyNormalNightprowler);
    REGISTER_TYPE(EnemyNormalRazorclaw);
    REGISTER_TYPE(EnemyNormalScorpion);
    REGISTER_TYPE(EnemyNormalShrimpy);
    REGISTER_TYPE(EnemyNormalSnake);
    REGISTER_TYPE(EnemyNormalSoulwing);
    REGISTER_TYPE(EnemyNormalTusk);
    REGISTER_TYPE(EnemyNormalTwinblade);
    REGISTER_TYPE(EnemyNormalVespa);
    REGISTER_TYPE(EnemyRangedBotAnimationActions);
    REGISTER_TYPE(EnemyBotProjectile);
#undef REGISTER_TYPE
}

}  // namespace game
