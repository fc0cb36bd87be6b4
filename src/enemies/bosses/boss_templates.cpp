/*
 * Links the type names used in content to the C++ classes of bosses and their attack parts, and
 * answers whether something is a boss. The two questions are answered from different sources: a
 * name is looked up in the fixed array above, while a live enemy is judged by its C++ type.
 * Registration does not read that array, so the two lists have to be kept in step by hand.
 */
#include "enemies/bosses/boss_templates.h"

#include <algorithm>
#include <array>

#include "enemies/bosses/boss_attack_events.h"
#include "enemies/bosses/boss_skill_animation_relay.h"
#include "enemies/bosses/enemy_attack_indicator_object.h"
#include "enemies/bosses/enemy_attack_vfx.h"
#include "enemies/bosses/enemy_boss_lion_ant.h"
#include "enemies/bosses/named_bosses.h"
#include "enemies/bosses/overlord_attack_events.h"
#include "enemies/enemy_animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/plane_collider.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/forward_laser_impact_raycaster.h"

namespace game {
namespace {

// Every boss class a template may name.
constexpr std::array<std::string_view, 27> kBossClassNames{
    "EnemyBossAegor",       "EnemyBossArchangel",   "EnemyBossBoneking",    "EnemyBossCerberus",
    "EnemyBossChimera",     "EnemyBossDavyJones",   "EnemyBossFrostDragon", "EnemyBossGaygor",
    "EnemyBossGr8Tusk",     "EnemyBossInfernoLord", "EnemyBossKingSlime",   "EnemyBossLanternback",
    "EnemyBossOverlord",    "EnemyBossPaladin",     "EnemyBossPharaoh",     "EnemyBossPitcherlurk",
    "EnemyBossQueenSpider", "EnemyBossRekaton",     "EnemyBossRocket",      "EnemyBossSagittarius",
    "EnemyBossShako",       "EnemyBossSkarnfrost",  "EnemyBossTitan",       "EnemyBossTreeSentinel",
    "EnemyBossWarBoom",     "EnemyGuardianBot",     "EnemyBossLionAnt",
};

}  // namespace

// Each call pairs a class with the name content uses for it. The string is independent of the
// template argument, so renaming a class does not rename it in content, and changing a string
// breaks the templates that still use the old one. The first 27 entries are the same names as in
// the array above; a boss added only here would be registered, yet IsBossEnemyClass would answer
// false for it.
void BossTemplates::RegisterComponentTypes(engine::ComponentTypes& types) {
    types.Register<EnemyBossAegor>("EnemyBossAegor");
    types.Register<EnemyBossArchangel>("EnemyBossArchangel");
    types.Register<EnemyBossBoneking>("EnemyBossBoneking");
    types.Register<EnemyBossCerberus>("EnemyBossCerberus");
    types.Register<EnemyBossChimera>("EnemyBossChimera");
    types.Register<EnemyBossDavyJones>("EnemyBossDavyJones");
    types.Register<EnemyBossFrostDragon>("EnemyBossFrostDragon");
    types.Register<EnemyBossGaygor>("EnemyBossGaygor");
    types.Register<EnemyBossGr8Tusk>("EnemyBossGr8Tusk");
    types.Register<EnemyBossInfernoLord>("EnemyBossInfernoLord");
    types.Register<EnemyBossKingSlime>("EnemyBossKingSlime");
    types.Register<EnemyBossLanternback>("EnemyBossLanternback");
    types.Register<EnemyBossOverlord>("EnemyBossOverlord");
    types.Register<EnemyBossPaladin>("EnemyBossPaladin");
    types.Register<EnemyBossPharaoh>("EnemyBossPharaoh");
    types.Register<EnemyBossPitcherlurk>("EnemyBossPitcherlurk");
    types.Register<EnemyBossQueenSpider>("EnemyBossQueenSpider");
    types.Register<EnemyBossRekaton>("EnemyBossRekaton");
    types.Register<EnemyBossRocket>("EnemyBossRocket");
    types.Register<EnemyBossSagittarius>("EnemyBossSagittarius");
    types.Register<EnemyBossShako>("EnemyBossShako");
    types.Register<EnemyBossSkarnfrost>("EnemyBossSkarnfrost");
    types.Register<EnemyBossTitan>("EnemyBossTitan");
    types.Register<EnemyBossTreeSentinel>("EnemyBossTreeSentinel");
    types.Register<EnemyBossWarBoom>("EnemyBossWarBoom");
    // This boss lacks the EnemyBoss prefix, which is one reason the name check uses a list instead
    // of comparing prefixes.
    types.Register<EnemyGuardianBot>("EnemyGuardianBot");
    types.Register<EnemyBossLionAnt>("EnemyBossLionAnt");
    // From here on the types are parts that boss and telegraph templates carry, not bosses, so
    // they stay out of the array.
    types.Register<EnemyAttackIndicatorObject>("EnemyAttackIndicatorObject");
    types.Register<EnemyAttackVFX>("EnemyAttackVFX");
    types.Register<BossSkillAnimationRelay>("BossSkillAnimationRelay");
    types.Register<OverlordAttackEvents>("OverlordAttackEvents");
    types.Register<ForwardLaserImpactRaycaster>("ForwardLaserImpactRaycaster");
    types.Register<GaygorAttackEvents>("GaygorAttackEvents");
    types.Register<PaladinAttackEvents>("PaladinAttackEvents");
    types.Register<ArchangelAttackEvents>("ArchangelAttackEvents");
    types.Register<RocketAttackEvents>("RocketAttackEvents");
    types.Register<SkarnfrostAttackEvents>("SkarnfrostAttackEvents");
    types.Register<WarBoomAttackEvents>("WarBoomAttackEvents");
    types.Register<AegorAttackEvents>("AegorAttackEvents");
    types.Register<TreeSentinelAttackEvents>("TreeSentinelAttackEvents");
    types.Register<CerberusAttackEvents>("CerberusAttackEvents");
    types.Register<InfernoLordAttackEvents>("InfernoLordAttackEvents");
    types.Register<LanternbackAttackEvents>("LanternbackAttackEvents");
    types.Register<RekatonAttackEvents>("RekatonAttackEvents");
    types.Register<SagittariusAttackEvents>("SagittariusAttackEvents");
    // The engine colliders go by their bare names, without the namespace.
    types.Register<engine::BoxCollider>("BoxCollider");
    types.Register<engine::PlaneCollider>("PlaneCollider");
}

// An exact, case-sensitive search: "EnemyBossTitan" is found, while "EnemyAttackVFX", an empty
// name and the shared base "EnemyBossBot" are not.
bool BossTemplates::IsBossEnemyClass(std::string_view componentTypeName) {
    return std::find(kBossClassNames.begin(), kBossClassNames.end(), componentTypeName) !=
           kBossClassNames.end();
}

// The cast gives null for a null enemy as well as for an ordinary one, so callers need no check of
// their own. A new class derived from EnemyBossBot passes here even when its name is not in the
// array.
bool BossTemplates::IsBossEnemy(const BaseEnemyControl* enemy) {
    return dynamic_cast<const EnemyBossBot*>(enemy) != nullptr;
}

}  // namespace game
