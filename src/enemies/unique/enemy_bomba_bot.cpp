/*
 * Drives an enemy that attacks by blowing itself up. A cast begins in TryBeginDetonation, reached
 * from the per-frame update or from the attack state, and ends in Detonate, reached from the cast
 * timer or from the clip's hit frame. The flags isCasting and hasDetonated keep these competing
 * routes down to one blast per cast. ResetDetonationPresentation is the common way out when a cast
 * is cut short, and it also prepares the enemy for its next life.
 */
#include "enemies/unique/enemy_bomba_bot.h"

#include "enemies/enemy_animator.h"
#include "enemies/enemy_hero_links.h"
#include "enemies/states/enemy_approach_states.h"
#include "enemies/states/enemy_reaction_states.h"
#include "enemies/unique/unique_combat.h"
#include "enemies/unique/unique_enemy_effects.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"

namespace game {

EnemyBombaAttackState::EnemyBombaAttackState(EnemyBombaBot& owner)
    : BaseEnemyAttackState(owner), bomber(owner) {}

void EnemyBombaAttackState::Enter() {
    // The base Enter is not called, so no attack timer runs. A refused cast is noted here and
    // acted on in OnUpdate, which keeps the state change out of Enter.
    returnToMoving = !bomber.TryBeginDetonation();
}

void EnemyBombaAttackState::OnUpdate(float /*deltaTime*/, engine::Vector3 /*playerPosition*/) {
    if (!returnToMoving) return;
    returnToMoving = false;
    bomber.ChangeState(bomber.MovingState());
}

void EnemyBombaAnimationActions::Bind(EnemyBombaBot* enemy) {
    bomber = enemy;
    EnemyImportedAnimationActions::Bind(enemy);
}

void EnemyBombaAnimationActions::OnAttackHitEvent() {
    if (bomber) bomber->OnAnimationAttackHit();
}

void EnemyBombaBot::OnCloned(const engine::CloneMap& clones) {
    BaseEnemyControl::OnCloned(clones);
    explosionVfxPrefab.Remap(clones);
    attackIndicatorPrefab.Remap(clones);
    explosionOrigin.Remap(clones);
    shadow.Remap(clones);
}

void EnemyBombaBot::Awake() {
    BaseEnemyControl::Awake();
    shadow.CacheOffset(*transform());
    BindAnimationActions();
}

void EnemyBombaBot::OnDisable() {
    ResetDetonationPresentation();
    BaseEnemyControl::OnDisable();
}

void EnemyBombaBot::Init(const EnemyConfigs* config, float stageAttackDistance) {
    BaseEnemyControl::Init(config, stageAttackDistance);
    BindAnimationActions();
}

void EnemyBombaBot::BindAnimationActions() {
    if (!enemyAnimator) return;
    engine::GameObject* model = enemyAnimator->gameObject();
    auto* relay = model->GetComponent<EnemyBombaAnimationActions>();
    // Binding happens in both Awake and Init, so an existing relay is reused rather than a second
    // one added.
    if (relay == nullptr) relay = model->AddComponent<EnemyBombaAnimationActions>();
    if (relay != nullptr) relay->Bind(this);
}

std::unique_ptr<BaseEnemyAttackState> EnemyBombaBot::CreateAttackState() {
    return std::make_unique<EnemyBombaAttackState>(*this);
}

void EnemyBombaBot::ResetToBase() {
    ResetDetonationPresentation();
    BaseEnemyControl::ResetToBase();
}

void EnemyBombaBot::FreezeCombatForPlayerDeath() {
    ResetDetonationPresentation();
    BaseEnemyControl::FreezeCombatForPlayerDeath();
}

void EnemyBombaBot::TakeDamage(DamageInfo info) {
    BaseEnemyControl::TakeDamage(info);
    // Checked after the base call, since this very hit may have been the fatal one.
    if (IsDying()) ResetDetonationPresentation();
}

void EnemyBombaBot::ApplyKnockback(engine::Vector3 attackerPosition, float knockbackDistance) {
    if (isCasting) return;
    BaseEnemyControl::ApplyKnockback(attackerPosition, knockbackDistance);
}

void EnemyBombaBot::OnUpdate(float deltaTime, engine::Vector3 playerPosition) {
    // A dying bomber must not start a new cast, so it skips the proximity check.
    if (IsDying()) {
        BaseEnemyControl::OnUpdate(deltaTime, playerPosition);
        return;
    }
    if (!isCasting) {
        // On the frame a cast starts, the base update is skipped.
        if (!TryBeginDetonation()) BaseEnemyControl::OnUpdate(deltaTime, playerPosition);
        return;
    }
    // Frozen in its cast: only the damage over time goes on.
    UpdateDotEffects(deltaTime);
    // The damage over time may just have killed it; without this check the timer could still run
    // on towards a blast.
    if (IsDying()) {
        ResetDetonationPresentation();
        return;
    }
    castTimer += deltaTime;
    // At 0.1 second frames and the default duration, the fifth frame sets it off (0.5 against
    // 0.433), unless the clip's hit frame came earlier.
    if (!hasDetonated && castTimer >= castDuration) Detonate();
}

void EnemyBombaBot::OnNormalAttackDamageAnimationEvent() {
    OnAnimationAttackHit();
}

void EnemyBombaBot::OnAnimationAttackHit() {
    // Both hit events end here; a second one finds isCasting already false and does nothing.
    if (isCasting && IsUniqueEnemyCombatRunning()) Detonate();
}

bool EnemyBombaBot::TryBeginDetonation() {
    if (isCasting || !IsActiveState() || !IsUniqueEnemyCombatRunning() || !EnemyHeroLinks::HasPlayer())
        return false;
    // Measured from the blast centre, which can differ from the enemy's own position.
    if (!IsWithinRadius(EnemyHeroLinks::GetPlayerPosition(), proximityRadius)) return false;
    isCasting = true;
    hasDetonated = false;
    castTimer = 0;
    SpawnIndicator();
    PlayAttackAnimation();
    return true;
}

void EnemyBombaBot::Detonate() {
    if (!isCasting || hasDetonated || !IsActiveState()) return;
    // Set before the damage and the effects, so a call back into Detonate from any of them returns
    // at the guard.
    hasDetonated = true;
    RemoveIndicator();
    const engine::Vector3 centre = ExplosionPosition();
    // The hero's distance is tested again at blast time, with the wider radius: by default a cast
    // begins within 4, a hero now at 5 is still hit, and one at 7 has escaped.
    if (EnemyHeroLinks::HasPlayer() && IsWithinRadius(EnemyHeroLinks::GetPlayerPosition(), explosionRadius)) {
        DamageInfo info;
        info.Damage = enemyStats.Damage;
        info.AttackerPosition = centre;
        info.Source = DamageSource::EnemyAttack;
        EnemyHeroLinks::Get().DamagePlayer(info);
    }
    PlayExplosionVfx(centre);
    isCasting = false;
    ClearActiveDotEffects();
    // Must be set before the change of state, because the die state asks CanSpawnDropsOnDeath on
    // entry and would otherwise drop loot.
    diedByExplosion = true;
    ChangeState(DieState());
}

void EnemyBombaBot::ResetDetonationPresentation() {
    isCasting = false;
    hasDetonated = false;
    // This also forgets how the enemy died, so calling it between the blast and the die state's
    // entry would bring the drops back.
    diedByExplosion = false;
    castTimer = 0;
    RemoveIndicator();
}

engine::Vector3 EnemyBombaBot::ExplosionPosition() const {
    // Without an origin object the blast is centred on the enemy's root.
    return explosionOrigin ? explosionOrigin->position() : transform()->position();
}

bool EnemyBombaBot::IsWithinRadius(engine::Vector3 point, float radius) const {
    return IsWithinRadius(ExplosionPosition(), radius, point);
}

bool EnemyBombaBot::IsWithinRadius(engine::Vector3 centre, float radius, engine::Vector3 point) {
    const engine::Vector3 offset = point - centre;
    // Compares squares to spare the root; height counts and the edge is inside. For radius 4, an
    // offset of (3, 0, 2) gives 13 against 16 and passes.
    return glm::dot(offset, offset) <= radius * radius;
}

void EnemyBombaBot::SpawnIndicator() {
    RemoveIndicator();
    if (!attackIndicatorPrefab) return;
    engine::GameObject* marker = engine::Instantiate(*attackIndicatorPrefab.Get(), ExplosionPosition(),
                                                     engine::Quaternion(1, 0, 0, 0));
    if (marker == nullptr) return;
    // A radius of 6 gives a scale of 12, which matches the blast when the prefab is one unit
    // across.
    const float diameter = 2.0f * explosionRadius;
    marker->transform()->SetLocalScale(engine::Vector3(diameter));
    marker->SetActive(true);
    UniqueEnemyEffects::RestartParticles(*marker);
    indicatorInstance = marker;
}

void EnemyBombaBot::RemoveIndicator() {
    if (indicatorInstance) engine::Destroy(indicatorInstance.Get());
    indicatorInstance = nullptr;
}

void EnemyBombaBot::PlayExplosionVfx(engine::Vector3 position) {
    UniqueEnemyEffects::Spawn(explosionVfxPrefab.Get(), position, transform()->rotation(),
                              ExplosionVfxLifetime);
}

}  // namespace game
