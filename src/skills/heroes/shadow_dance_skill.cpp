/*
 * Runs the dance as a timed sequence driven by Tick. Activate flags the hero's stats, hides his
 * model and starts the clock; each Tick then adds the frame time, starts the area effect once its
 * delay has passed and makes the strikes that have fallen due. EndDance puts the model back and
 * hands over to a grace countdown, which Tick also runs, until ReleaseInvulnerability clears the
 * flags. The stats object flagged at the start is held throughout, so the same object is cleared
 * at the end. Stop cuts through both phases at once.
 */
#include "skills/heroes/shadow_dance_skill.h"

#include <algorithm>

#include "core/pool/list_pool.h"
#include "core/sound/sound_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/anim/state_name_hash.h"
#include "engine/fx/renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_area_gizmo.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/vfx_radius_scale.h"

namespace game {
namespace {

// Slack for times that should meet exactly.
constexpr float kTimeEpsilon = 0.0001f;
constexpr float kReappearTransition = 0.05f;

// Switches off every drawn part under root, active ones only, that is on, and remembers it.
void HideParts(const engine::Transform& root, std::vector<engine::Ref<engine::Renderer>>& hidden) {
    std::vector<engine::Renderer*> parts;
    engine::CollectRenderersInChildren(root, false, parts);
    for (engine::Renderer* part : parts) {
        // Parts that were already off are not remembered, so the end of the dance doesn't switch
        // on something that was hidden before it.
        if (!part->enabled()) continue;
        part->SetEnabled(false);
        hidden.emplace_back(part);
    }
}

}  // namespace

// EndDance takes 0 as no animation, so an empty state name leaves the animator alone on
// reappearing.
int32_t ShadowDanceSkill::ReappearAnimationStateHash() const {
    return reappearAnimationState.empty() ? 0 : engine::StateNameToId(reappearAnimationState);
}

// This and the two getters below test the same link, so template, scale and draw order come from
// one set of fields. Without a reappear template, reappearVfxScale and reappearVfxRenderOnTop have
// no effect.
engine::GameObject* ShadowDanceSkill::ReappearVfxPrefab() const {
    return reappearVfxPrefab ? reappearVfxPrefab.Get() : vanishVfxPrefab.Get();
}

float ShadowDanceSkill::ReappearVfxScale() const {
    return reappearVfxPrefab ? reappearVfxScale : vanishVfxScale;
}

bool ShadowDanceSkill::ReappearVfxRenderOnTop() const {
    return reappearVfxPrefab ? reappearVfxRenderOnTop : vanishVfxRenderOnTop;
}

float ShadowDanceSkill::GetDuration(const AbilityRuntimeInstance* runtime) const {
    const float duration =
        runtime != nullptr ? runtime->GetSpecialStat(KeyDuration, skillDuration) : skillDuration;
    // The floor keeps a zero or negative stat from giving a dance without length: a stat of -1
    // gives 0.01 s.
    return std::max(duration, 0.01f);
}

// Shows the configured values without upgrades; the multiplier becomes a percentage, so 1.5 reads
// as 150 % / hit.
std::vector<SkillDisplayStat> ShadowDanceSkill::GetBaseDisplayStats() const {
    return {SkillDisplayStat("Damage", damageMultiplier * 100.0f, "% / hit"),
            SkillDisplayStat("Hits", static_cast<float>(hitCount), ""),
            SkillDisplayStat("Duration", skillDuration, "s"),
            SkillDisplayStat("Min Enemies", static_cast<float>(minEnemyCount), ""),
            SkillDisplayStat("Cooldown", SkillCoolDown, "s")};
}

bool ShadowDanceSkillLogic::CanSelect() const {
    const ShadowDanceSkill* config = Config();
    PlayerControl* player = Player();
    const BaseEnemyControl* target = CurrentTarget();
    const engine::Ref<EnemiesController> enemies = EnemiesController::Instance();
    // IsAlive stands before the call on target, so a missing or dead target ends the test without
    // being dereferenced.
    if (config == nullptr || player == nullptr || dancing_ || !engine::IsAlive(target) ||
        !target->IsActiveState() || !enemies)
        return false;
    ListPool<BaseEnemyControl*>::Lease found;
    enemies->GetEnemiesInRange(player->transform()->position(), EffectiveAttackRange(), *found);
    int count = 0;
    for (const BaseEnemyControl* enemy : *found) {
        if (!engine::IsAlive(enemy) || !enemy->IsActiveState()) continue;
        // One active boss in range is enough, whatever minEnemyCount asks for; inactive enemies
        // were skipped above and count for neither rule.
        if (enemy->IsBossByName()) return true;
        ++count;
    }
    return count >= config->MinEnemyCount();
}

// Every precondition is tested before any state changes, so a refused cast leaves no flag set and
// no part hidden. A cast during a dance is refused too, which keeps the list of hidden parts
// intact.
void ShadowDanceSkillLogic::Activate() {
    const ShadowDanceSkill* config = Config();
    PlayerControl* player = Player();
    if (config == nullptr || Runtime() == nullptr || player == nullptr || GetCombatStats() == nullptr ||
        dancing_)
        return;
    // The length is fixed here for the whole dance; a change of the stat while it runs counts from
    // the next cast.
    danceLength_ = config->GetDuration(Runtime());
    elapsed_ = 0;
    strikesDone_ = 0;
    dancing_ = true;
    // A cast during the grace of the last dance drops that countdown, as the flags now belong to
    // the new dance.
    graceLeft_ = 0;
    heldStats_ = player->playerStats.Get();
    if (PlayerGameplayStats* stats = heldStats_.Get()) {
        stats->IsInvulnerable = true;
        stats->IsUntargetable = true;
    }
    const engine::Vector3 at = player->transform()->position();
    SoundManager::PlayOnce(config->ActiveSound());
    SpawnTimed(config->VanishVfxPrefab(), config->VanishVfxLifetime(), config->VanishVfxScale(), at,
               config->VanishVfxRenderOnTop());

    hiddenParts_.clear();
    // Without a separate visual the search starts at the player's own transform.
    HideParts(player->visual ? *player->visual.Get() : *player->transform(), hiddenParts_);

    areaPending_ = true;
    RunAreaStep();
    if (config->DrawDebugArea())
        debugCircle_ =
            SkillAreaGizmo::CreateCircle("ShadowDanceRange", at, EffectiveAttackRange(), {1, 0, 1, 1});
    // With an areaVfxDelay of 0 the first strike lands within this call; otherwise it waits for a
    // later Tick.
    MakeDueStrikes();
}

// Outside a dance only the grace countdown runs. During one, strikes are made before the end is
// tested, so a strike due exactly at the end still lands.
void ShadowDanceSkillLogic::Tick(float deltaTime) {
    if (!dancing_) {
        if (graceLeft_ > 0.0f) {
            graceLeft_ -= deltaTime;
            if (graceLeft_ <= 0.0f) ReleaseInvulnerability();
        }
        return;
    }
    elapsed_ += deltaTime;
    RunAreaStep();
    MakeDueStrikes();
    if (PlayerControl* player = Player()) {
        const engine::Vector3 at = player->transform()->position();
        if (SkillAreaGizmo* circle = debugCircle_.Get()) circle->transform()->SetPosition(at);
        if (area_ && area_->Transform() != nullptr) area_->Transform()->SetPosition(at);
    }
    if (elapsed_ >= danceLength_) EndDance(true);
}

void ShadowDanceSkillLogic::Stop() {
    EndDance(false);
    // EndDance may just have started a grace, or one may be left from an earlier dance; this ends
    // either.
    ReleaseInvulnerability();
}

void ShadowDanceSkillLogic::RunAreaStep() {
    const ShadowDanceSkill* config = Config();
    PlayerControl* player = Player();
    // Sums of frame times can fall just short of the delay. With a delay of 0.3, an elapsed time
    // of 0.29995 already passes thanks to the slack.
    if (!areaPending_ || config == nullptr || elapsed_ + kTimeEpsilon < config->AreaVfxDelay()) return;
    // Cleared before the template is looked at, so the step is tried once per dance even when
    // there is nothing to spawn.
    areaPending_ = false;
    const engine::GameObject* prefab = config->AreaVfxPrefab();
    if (prefab == nullptr || player == nullptr) return;
    // This radius sizes the picture only. An arena radius above 0 replaces it, while Strike keeps
    // using EffectiveAttackRange.
    float radius = EffectiveAttackRange();
    if (engine::Ref<GameplayManager> run = GameplayManager::Instance()) {
        if (const EnvironmentControl* arena = run->environmentControl.Get()) {
            if (arena->AttackRangeVisualRadius() > 0.0f) radius = arena->AttackRangeVisualRadius();
        }
    }
    area_ = SkillVfxInstance::SpawnAt(prefab, player->transform()->position());
    if (!area_ || area_->Transform() == nullptr) return;
    const float factor = VfxRadiusScale(radius, config->AreaVfxBaseRadius());
    area_->Transform()->SetRotation(engine::IdentityRotation());
    area_->Transform()->SetLocalScale(prefab->transform()->localScale() * factor);
    if (config->AreaVfxRenderOnTop()) area_->SetRenderOnTop();
}

// Strike n, counted from 0, is due at areaVfxDelay + n * hitInterval. With the defaults that is
// 0.3, 0.8, 1.3, 1.8, 2.3 and 2.8 s, all within 3 s. A long frame catches up: going from 0 to 1 s
// at once makes two strikes.
void ShadowDanceSkillLogic::MakeDueStrikes() {
    const ShadowDanceSkill* config = Config();
    if (config == nullptr) return;
    // Time past the end doesn't count. In a 2 s dance a frame reaching 2.4 s doesn't make the
    // strike due at 2.3 s, so four of the six land.
    const float now = std::min(elapsed_, danceLength_) + kTimeEpsilon;
    while (strikesDone_ < config->HitCount() &&
           now >= config->AreaVfxDelay() + config->HitInterval() * static_cast<float>(strikesDone_)) {
        // Counted before striking, so a Strike that returns early still uses up its turn and the
        // loop ends, even with an interval of 0.
        ++strikesDone_;
        Strike();
    }
}

void ShadowDanceSkillLogic::Strike() {
    const ShadowDanceSkill* config = Config();
    const CombatStats* stats = GetCombatStats();
    PlayerControl* player = Player();
    if (config == nullptr || stats == nullptr || player == nullptr) return;
    // One roll serves the whole strike: the enemies hit by it are all critical or all not.
    const bool critical = RollCrit();
    DamageInfo info{};
    info.Damage = config->GetHitDamage(stats, Runtime()) * CritMultiplier(critical);
    info.IsCritical = critical;
    info.Source = DamageSource::HeroSkill;
    info.AttackerPosition = player->transform()->position();
    const int struck = DamageEnemiesInRange(
        info.AttackerPosition, EffectiveAttackRange(), info, true, [this, config](BaseEnemyControl* enemy) {
            SpawnTimed(config->HitVfxPrefab(), config->HitVfxLifetime(), config->HitVfxScale(),
                       enemy->transform()->position(), config->HitVfxRenderOnTop());
        });
    // Played once per strike however many enemies were hit, and not at all when none was.
    if (struck > 0) SoundManager::PlayOnce(config->HitSound());
}

void ShadowDanceSkillLogic::EndDance(bool reappear) {
    // A second call does nothing, so Stop after a natural end neither restarts the grace nor
    // replays the reappearance.
    if (!dancing_) return;
    dancing_ = false;
    areaPending_ = false;
    // Enemies may target him again as soon as the dance ends; only the invulnerability lasts
    // through the grace.
    if (PlayerGameplayStats* stats = heldStats_.Get()) stats->IsUntargetable = false;
    const ShadowDanceSkill* config = Config();
    // Without a configuration or with a grace of 0 or less, the flags are released right here,
    // since Tick counts down only a positive grace.
    graceLeft_ = config != nullptr ? config->InvulnerableGrace() : 0.0f;
    if (graceLeft_ <= 0.0f) ReleaseInvulnerability();
    for (const engine::Ref<engine::Renderer>& part : hiddenParts_)
        if (engine::Renderer* shown = part.Get()) shown->SetEnabled(true);
    hiddenParts_.clear();
    PlayerControl* player = Player();
    if (reappear && player != nullptr && config != nullptr) {
        PlayerAnimator* animator = player->GetPlayerAnimator();
        if (animator != nullptr && config->ReappearAnimationStateHash() != 0)
            animator->PlayState(config->ReappearAnimationStateHash(), kReappearTransition);
        SoundManager::PlayOnce(config->ActiveSound());
        // The lifetime is the vanish effect's in either case; the reappear effect has no field for
        // one.
        SpawnTimed(config->ReappearVfxPrefab(), config->VanishVfxLifetime(), config->ReappearVfxScale(),
                   player->transform()->position(), config->ReappearVfxRenderOnTop());
    }
    if (area_) area_->Destroy();
    area_.reset();
    if (SkillAreaGizmo* circle = debugCircle_.Get()) engine::Destroy(circle->gameObject());
    debugCircle_ = {};
}

// Can be called again without harm: once heldStats_ is empty there are no flags left to clear.
void ShadowDanceSkillLogic::ReleaseInvulnerability() {
    graceLeft_ = 0;
    if (PlayerGameplayStats* stats = heldStats_.Get()) {
        stats->IsInvulnerable = false;
        stats->IsUntargetable = false;
    }
    heldStats_ = {};
}

void ShadowDanceSkillLogic::SpawnTimed(const engine::GameObject* prefab, float lifetime, float scale,
                                       engine::Vector3 position, bool renderOnTop) const {
    SpawnTimedVfx(prefab, position, lifetime, scale, renderOnTop);
}

}  // namespace game
