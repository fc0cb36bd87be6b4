#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/transform.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

class BaseEnemyControl;
class BasePet;
class PetProjectile;
class PlayerControl;
struct PetDatabaseSO;
struct PlayerData;

// The equipped pets fighting in a run, class-wide. CaptureRun freezes at run start which pets fight and
// with what attack and interval; StartForPlayer binds them to the arena's actors beside the hero; then, once
// per gameplay frame (the run loop's OnUpdateEvent), the actors follow the hero, pick the enemy nearest to
// him, turn, attack and fly pooled homing projectiles. EndRun ends it. Main thread only; no allocation in the
// per-frame path.
class PetCombatRuntime {
public:
    struct RunPet {
        int SlotIndex = 0;
        engine::Ref<BasePet> Actor;
        float Attack = 0.f;
        float Interval = 0.f;
        float Timer = 0.f;
        engine::Vector3 Offset{0.f};
        engine::Ref<BaseEnemyControl> Target;
        int TargetLifetime = 0;
        bool ShotPending = false;
    };

    PetCombatRuntime() = delete;

    // The pets' templates: the actors and the projectile the catalogue names. Set once at set-up.
    static inline std::shared_ptr<const engine::TemplateLibrary> Templates;

    static void CaptureRun();
    static void StartForPlayer(PlayerControl* player);
    static void Tick(float deltaTime);
    static void OnAttackProjectileAnimationEvent(BasePet* actor);
    static void EndRun();
    // EndRun, then destroys the pool: every static back to its start-up form.
    static void ResetStatics();

    // What the pets' projectiles dealt since the last CaptureRun (kept after EndRun, for the run's report).
    static float RunDamage() { return runDamage_; }
    static int RunHits() { return runHits_; }
    static void CountHit(float damage);

    static bool Started() { return started_; }
    static int RunGeneration() { return runGeneration_; }
    static const std::vector<RunPet>& RunPets() { return runPets_; }
    static const std::vector<PetProjectile*>& ActiveProjectiles() { return activeProjectiles_; }
    static size_t OwnedProjectileCount() { return ownedProjectiles_.size(); }
    static size_t FreeProjectileCount() { return freeProjectiles_.size(); }
    static size_t EnemyBufferCapacity() { return enemyBuffer_.capacity(); }

private:
    static bool StillCaptured();
    static bool CanFight();
    static void ReleaseRunObjects();
    static void PrepareProjectiles();
    static PetProjectile* BorrowProjectile();
    static void ReturnProjectile(PetProjectile* projectile);
    static void DestroyProjectile(PetProjectile* projectile);
    static bool HasValidTarget(const RunPet& pet);
    static BaseEnemyControl* FindClosestTarget(engine::Vector3 position);
    static void SetTarget(RunPet& pet, BaseEnemyControl* enemy);
    static void ClearTarget(RunPet& pet);
    static void CopyEnemies();
    static engine::Vector3 HeroPosition();

    static inline std::vector<RunPet> runPets_;
    static inline std::vector<PetProjectile*> freeProjectiles_;
    static inline std::vector<PetProjectile*> activeProjectiles_;
    static inline std::vector<engine::Ref<PetProjectile>> ownedProjectiles_;
    static inline std::vector<BaseEnemyControl*> enemyBuffer_;
    static inline engine::Ref<engine::Transform> heroAnchor_;
    static inline std::shared_ptr<PetDatabaseSO> database_;
    static inline const PetProjectile* poolTemplate_ = nullptr;
    static inline const PetProjectile* capturedProjectileTemplate_ = nullptr;
    static inline PlayerData* capturedPlayerData_ = nullptr;
    static inline bool tickSubscribed_ = false;
    static inline bool started_ = false;
    static inline int runGeneration_ = 0;
    static inline int projectileCapacity_ = 0;
    static inline float projectileSpeed_ = 0.f;
    static inline float projectileLifetime_ = 0.f;
    static inline float followSharpness_ = 0.f;
    static inline float runDamage_ = 0.f;
    static inline int runHits_ = 0;
};

}  // namespace game
