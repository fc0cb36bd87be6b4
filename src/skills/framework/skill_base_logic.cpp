/*
 * Gives the skill logics their shared plumbing: access to the hero, crit rolls, loop sounds,
 * stuns, area damage and visual effects. Bind stores the configuration, player and runtime that
 * the other methods read, so it comes first. The hero getters go through Player() on each call and
 * answer null or 0 when he is gone. SpawnVfx puts effects in vfx_, which pausing walks and Release
 * empties; the two static spawners leave the effect to their caller instead.
 */
#include "skills/framework/skill_base_logic.h"

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/platform/random.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_vfx_instance.h"

namespace game {

SkillBaseLogic::SkillBaseLogic(SkillType skillType) : DataWithOption<SkillType>(skillType) {}
SkillBaseLogic::~SkillBaseLogic() = default;

HeroBaseLogic* SkillBaseLogic::Hero() const {
    const PlayerControl* player = Player();
    return player != nullptr ? player->Logic() : nullptr;
}

CombatStats* SkillBaseLogic::GetCombatStats() const {
    const PlayerControl* player = Player();
    return player != nullptr ? player->GetCombatStats() : nullptr;
}

float SkillBaseLogic::EffectiveAttackRange() const {
    const PlayerControl* player = Player();
    return player != nullptr ? player->EffectiveAttackRange() : 0.0f;
}

BaseEnemyControl* SkillBaseLogic::CurrentTarget() const {
    const PlayerControl* player = Player();
    return player != nullptr ? player->CurrentTarget() : nullptr;
}

// The configuration is stored even when player or runtime is null, so a logic bound only to
// prewarm can still read it. OnBind overrides may count on both being present at that moment.
void SkillBaseLogic::Bind(std::shared_ptr<BaseAbilities> config, PlayerControl* player,
                          AbilityRuntimeInstance* runtime) {
    baseConfig_ = std::move(config);
    player_ = player;
    runtime_ = runtime;
    if (player != nullptr && runtime != nullptr) OnBind();
}

void SkillBaseLogic::Release() {
    // Set before Stop, so callbacks that check IsReleased already do nothing if Stop sets one off.
    // A second Release runs Stop again but finds no effects left to destroy.
    released_ = true;
    Stop();
    // Taken out first, so a destroy that reaches back into this logic finds an empty list.
    std::vector<std::shared_ptr<SkillVfxInstance>> effects = std::exchange(vfx_, {});
    for (const std::shared_ptr<SkillVfxInstance>& effect : effects) effect->Destroy();
}

void SkillBaseLogic::OnPresentationPaused(bool paused) {
    if (engine::Ref<SoundManager> sound = SoundManager::Instance()) {
        // The clips come from PlayLoopSound, which records them; a loop started directly on the
        // sound manager is not paused here.
        for (const AudioClipName clip : loopSounds_) {
            if (paused)
                sound->PauseLoop(clip);
            else
                sound->ResumeLoop(clip);
        }
    }
    for (const std::shared_ptr<SkillVfxInstance>& effect : vfx_) {
        // The list can still hold an effect whose game object is already gone, so each one is
        // checked before it is touched.
        if (effect->GameObject() != nullptr) effect->SetPresentationPaused(paused);
    }
}

engine::Task<void> SkillBaseLogic::PrewarmAsync(engine::CancellationToken /*cancellation*/) {
    co_return;
}

bool SkillBaseLogic::RollCrit() const {
    const CombatStats* stats = GetCombatStats();
    if (!baseConfig_ || !baseConfig_->CanCrit || stats == nullptr) return false;
    // The chance is in percent: 25 crits on draws below 0.25. Because the draw is below 1, a
    // chance of 100 crits each time, and a chance of 0 never does. The early return above takes no
    // draw, so a skill that cannot crit leaves the shared random sequence where it was.
    return engine::Random::Shared().NextDouble() < static_cast<double>(stats->CriticalChange()) / 100.0;
}

float SkillBaseLogic::CritMultiplier(bool isCrit) const {
    const CombatStats* stats = GetCombatStats();
    return isCrit && stats != nullptr ? stats->CriticalDamage() : 1.0f;
}

void SkillBaseLogic::PlayLoopSound(AudioClipName clipName) {
    // Recorded before the manager is looked up, so the clip is known to OnPresentationPaused even
    // if no manager was there to start it. The set keeps a clip played twice as one entry.
    loopSounds_.insert(clipName);
    if (engine::Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayLoop(clipName, 0.0f);
}

void SkillBaseLogic::EndLoopSound(AudioClipName clipName, float fadeOutSeconds) {
    const engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound) return;
    if (fadeOutSeconds > 0)
        sound->FadeOutLoop(clipName, fadeOutSeconds);
    else
        sound->StopLoop(clipName);
}

bool SkillBaseLogic::TryStun(BaseEnemyControl* enemy, float duration, StunTarget target) {
    if (enemy == nullptr) return false;
    const bool boss = enemy->IsBossByName();
    if ((target == StunTarget::EnemyOnly && boss) || (target == StunTarget::BossOnly && !boss)) return false;
    return enemy->ApplyStun(duration);
}

int SkillBaseLogic::DamageEnemiesInRange(engine::Vector3 center, float radius, const DamageInfo& info,
                                         bool requireActiveState, const EnemyHitCallback& onEnemyHit) const {
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    if (!enemies) return 0;
    // The lease lends a pooled list for this scope and hands it back on each way out. The enemies
    // are copied into it first, so the loop walks a list of its own while hits change the world.
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(center, radius, *found);
    int hit = 0;
    for (BaseEnemyControl* enemy : *found) {
        // An earlier hit or its callback may have destroyed an enemy further down the list, so
        // each is checked again just before its own hit.
        if (!engine::IsAlive(enemy)) continue;
        if (requireActiveState ? !enemy->IsActiveState() : !enemy->CanBeTargetedByProjectile()) continue;
        enemy->TakeDamage(info);
        // Runs after the damage, so the callback may meet an enemy this hit has just killed.
        if (onEnemyHit) onEnemyHit(enemy);
        ++hit;
    }
    return hit;
}

SkillVfxInstance* SkillBaseLogic::SpawnVfx(const SkillVfxConfig& config) {
    std::shared_ptr<SkillVfxInstance> effect = SkillVfxInstance::Spawn(config, Player());
    if (!effect) return nullptr;
    vfx_.push_back(std::move(effect));
    // The pointer is borrowed: vfx_ owns the effect, and Release destroys it, so callers must not
    // keep it past that.
    return vfx_.back().get();
}

std::shared_ptr<SkillVfxInstance> SkillBaseLogic::SpawnPooledVfx(const engine::GameObject* prefab,
                                                                 engine::Vector3 position, float scale,
                                                                 bool renderOnTop) {
    if (prefab == nullptr) return nullptr;
    std::shared_ptr<SkillVfxInstance> effect = SkillVfxInstance::SpawnAt(prefab, position);
    if (!effect) return nullptr;
    // The factor multiplies the template's own scale: a template at 2 with a factor of 1.5 ends at
    // 3. With a factor of about 1 the effect's scale is left untouched.
    if (!engine::Mathf::Approximately(scale, 1.0f))
        effect->SetLocalScale(prefab->transform()->localScale() * scale);
    if (renderOnTop) effect->SetRenderOnTop();
    return effect;
}

std::shared_ptr<SkillVfxInstance> SkillBaseLogic::SpawnTimedVfx(const engine::GameObject* prefab,
                                                                engine::Vector3 position, float lifetime,
                                                                float scale, bool renderOnTop) {
    std::shared_ptr<SkillVfxInstance> effect = SpawnPooledVfx(prefab, position, scale, renderOnTop);
    // A lifetime of 0 or less (or not a number) would leave the effect out of its pool for good.
    if (effect) effect->DestroyAfter(lifetime > kMinTimedVfxLifetime ? lifetime : kMinTimedVfxLifetime);
    return effect;
}

}  // namespace game
