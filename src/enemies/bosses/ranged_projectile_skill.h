#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enemies/bosses/boss_skill_logic.h"
#include "enemies/projectiles/enemy_bot_projectile.h"
#include "engine/content/object_link.h"

namespace game {

class RangedProjectileSkillConfig : public BossSkillConfigSO {
public:
    // What is launched: a template of the boss content, named in content.
    engine::ObjectLink<EnemyBotProjectile> projectilePrefab;
    // The socket the shot starts from.
    std::string spawnSocketKey = "projectile_spawn";
    // Fraction of the normal attack clip at which the timed launch happens.
    float hitNormalizedTime = 0.43333334f;
    // Run time until the clip is seen.
    float fallbackDuration = 1;
    std::vector<BossAnimEvent> launchEvents{BossAnimEvent::AttackHit, BossAnimEvent::NormalDamage};
    std::vector<BossAnimEvent> endEvents{BossAnimEvent::AttackEnd};
    // Seconds into the normal attack clip from which an end event counts.
    float endEventTime = 0.76666665f;
    // Shots made in the pool at setup, also the most it may make.
    int32_t prewarmCount = 3;
    // Launches per use; below 2 counts as 1.
    int32_t launchCount = 1;

    EnemyBotProjectile* ProjectilePrefab() const { return projectilePrefab.Get(); }
    const std::string& SpawnSocketKey() const { return spawnSocketKey; }
    float HitNormalizedTime() const { return hitNormalizedTime; }
    float FallbackDuration() const { return fallbackDuration; }
    const std::vector<BossAnimEvent>& LaunchEvents() const { return launchEvents; }
    const std::vector<BossAnimEvent>& EndEvents() const { return endEvents; }
    float EndEventTime() const { return endEventTime; }
    int32_t PrewarmCount() const { return prewarmCount; }
    int32_t LaunchCount() const { return launchCount; }

    BossSkillType SkillType() const override { return BossSkillType::RangedProjectile; }

    template <class V, class Self>
    static void Describe(V& v, Self& self) {
        BossSkillConfigSO::Describe(v, self);
        v.Member("projectilePrefab", self.projectilePrefab);
        v.Member("spawnSocketKey", self.spawnSocketKey);
        v.Member("hitNormalizedTime", self.hitNormalizedTime);
        v.Member("fallbackDuration", self.fallbackDuration);
        v.Member("launchEvents", self.launchEvents);
        v.Member("endEvents", self.endEvents);
        v.Member("endEventTime", self.endEventTime);
        v.Member("prewarmCount", self.prewarmCount);
        v.Member("launchCount", self.launchCount);
    }
};

// Launches enemy shots at the hero on launch events, or once at a fraction of the normal attack clip when
// no event launched first; over when the clip played through, on a late end event, or on its fall-back time.
class RangedProjectileSkill : public BossSkillLogicOf<RangedProjectileSkillConfig> {
public:
    // Where a shot starts without a socket: up and forward of the boss's feet.
    static constexpr float FallbackSpawnHeight = 0.7f;
    static constexpr float FallbackSpawnForward = 0.45f;

    RangedProjectileSkill() : BossSkillLogicOf(BossSkillType::RangedProjectile) {}

    void OnSetup() override;
    void Begin(engine::Vector3 playerPosition) override;
    BossSkillStatus Tick(float deltaTime, engine::Vector3 playerPosition) override;
    void OnAnimationEvent(BossAnimEvent animEvent) override;
    void Cancel() override;

    // Launches of this use, counted also when nothing could be fired.
    int32_t LaunchesDone() const { return launchesDone; }
    float Duration() const { return duration; }
    float LaunchTime() const { return launchTime; }

private:
    void Launch();
    void Fire(const RangedProjectileSkillConfig& config);

    float elapsed = 0;
    float duration = 0;
    float launchTime = 0;
    bool clipSeen = false;
    int32_t launchesLeft = 0;
    int32_t launchesDone = 0;
    bool endReached = false;
};

}  // namespace game
