/*
 * Runs pet combat from static state, in the order capture, bind, tick, end. CaptureRun fills
 * runPets_ and raises PetSystem::RunActive, and StartForPlayer does nothing without both. Tick
 * only starts an attack; the projectile leaves later, when the attack clip's event reaches
 * OnAttackProjectileAnimationEvent, and from then on Tick flies it. ownedProjectiles_ holds the
 * pool, while the free and active lists are raw pointers into it. runGeneration_ changes at each
 * bind and each end, so loops that call out to other code can tell that their lists were rebuilt.
 */
#include "pets/combat/pet_combat_runtime.h"

#include <cmath>
#include <optional>
#include <string>

#include "config/pet_database_so.h"
#include "config/pet_definition_so.h"
#include "data/data_manager.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "engine/content/template_library.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "hero/player_control.h"
#include "pets/combat/base_pet.h"
#include "pets/combat/pet_projectile.h"
#include "pets/pet_rules.h"
#include "pets/pet_system.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"

namespace game {

namespace {

const engine::StaticResetRegistration kPetCombatRuntimeReset{"PetCombatRuntime",
                                                             &PetCombatRuntime::ResetStatics};

constexpr int kCombatSlotCount = 3;
// Minimum room reserved in the active and owned lists, not a limit on shots; the pool's size comes
// from projectileCapacity_.
constexpr size_t kActiveProjectileCapacity = 64;

using TickHandler = MulticastDelegate<float>::Handler;

// The save record current at capture, by address and creation time (another account loaded into the same
// place reads as another record).
struct CapturedRecord {
    std::optional<std::string> createTime;
};
CapturedRecord capturedRecord;

bool IsFiniteAndPositive(float value) {
    return std::isfinite(value) && value > 0.f;
}

// Null stands for no library, no such template or a template root without the component;
// CaptureRun treats the three alike.
const PetProjectile* FindProjectileTemplate(const PetDatabaseSO& database) {
    const std::shared_ptr<const engine::TemplateLibrary>& library = PetCombatRuntime::Templates;
    const engine::GameObject* root = library ? library->Find(database.ProjectileTemplate) : nullptr;
    return root != nullptr ? root->GetComponent<PetProjectile>() : nullptr;
}

// The pets fight only in the run loop's Loop state, unpaused, outside the hero's death sequence.
bool InCombatFrame(const GameplayManager& gameplay) {
    return gameplay.CurrentState() == GameplayState::Loop && !gameplay.IsGameplayPaused() &&
           !gameplay.IsPlayerDeathSequenceRunning();
}

}  // namespace

void PetCombatRuntime::CountHit(float damage) {
    runDamage_ += damage;
    ++runHits_;
}

bool PetCombatRuntime::StillCaptured() {
    // If no record existed at capture the pointer stayed null, so this is false and StartForPlayer
    // ends the run.
    if (capturedPlayerData_ == nullptr || !DataManager::PlayerData) return false;
    return &*DataManager::PlayerData == capturedPlayerData_ &&
           DataManager::PlayerData->CreateTimeString == capturedRecord.createTime;
}

// --- Capture ---

void PetCombatRuntime::CaptureRun() {
    // The former run must end first, as EndRun empties runPets_ and lowers RunActive, which the
    // code below sets afresh.
    EndRun();
    runDamage_ = 0.f;
    runHits_ = 0;
    std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    if (!database || !PetSystem::IsUnlocked()) return;
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    if (!gameplay || !gameplay->RunMode().UsesPets()) return;
    database_ = database;
    if (DataManager::PlayerData) {
        capturedPlayerData_ = &*DataManager::PlayerData;
        capturedRecord.createTime = DataManager::PlayerData->CreateTimeString;
    }
    // Raised before the checks below, so a run whose pets fail them still counts as active; it has
    // an empty runPets_, and StartForPlayer returns at once.
    PetSystem::RunActive = true;
    std::string error;
    if (!database->TryValidateRules(error)) {
        engine::Log::Warning("PetCombatRuntime: {}", error);
        return;
    }
    for (int slot = 0; slot < kCombatSlotCount; ++slot) {
        const int32_t id = PetSystem::EquippedId(slot);
        // A closed or empty slot is skipped silently; only an equipped pet that cannot fight
        // counts as a failure.
        if (!PetSystem::IsSlotOpen(slot) || id <= 0) continue;
        const PetDefinitionSO* definition = nullptr;
        const PetProgressData* record = PetSystem::Find(id);
        const bool valid = database->TryValidatePet(id, definition, error) && definition != nullptr &&
                           !definition->ActorTemplate.empty() && record != nullptr && record->Owned &&
                           record->Level >= 1 && record->Level <= database->MaxPetLevel;
        // One bad pet withdraws the whole team: if slot 0 passes and slot 1 fails, the pet already
        // added for slot 0 is removed too.
        if (!valid) {
            engine::Log::Warning("PetCombatRuntime: equipped pet {} in slot {} cannot fight; no pet fights",
                                 id, slot + 1);
            runPets_.clear();
            return;
        }
        RunPet pet;
        pet.SlotIndex = slot;
        pet.Attack = PetRules::Attack(definition, record->Level, database.get());
        pet.Interval = definition->AttackIntervalSeconds;
        runPets_.push_back(pet);
    }
    if (runPets_.empty()) return;
    const PetProjectile* projectile = FindProjectileTemplate(*database);
    if (!database->TryValidateCombat(error) || projectile == nullptr) {
        engine::Log::Warning("PetCombatRuntime: {}", error.empty() ? "no pet projectile template" : error);
        runPets_.clear();
        return;
    }
    // Copied out of the database so that the frame code reads fixed values for the whole run.
    projectileCapacity_ = database->ProjectileCapacity;
    capturedProjectileTemplate_ = projectile;
    projectileSpeed_ = database->ProjectileSpeed;
    projectileLifetime_ = database->ProjectileLifetime;
    followSharpness_ = database->FollowSharpness;
}

// --- Binding ---

void PetCombatRuntime::StartForPlayer(PlayerControl* player) {
    if (!PetSystem::RunActive || player == nullptr || !database_ || runPets_.empty()) return;
    if (!StillCaptured()) {
        EndRun();
        return;
    }
    // A second call for the same hero changes nothing, while another hero's transform rebinds from
    // scratch.
    if (started_ && heroAnchor_.Get() == player->transform()) return;
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    EnvironmentControl* arena = gameplay ? gameplay->environmentControl.Get() : nullptr;
    if (arena == nullptr) {
        EndRun();
        return;
    }
    // Shots still in flight go back first. PrepareProjectiles rebuilds the free list from the
    // owned one, so a projectile left in the active list would end up in both.
    ReleaseRunObjects();
    ++runGeneration_;
    PrepareProjectiles();
    heroAnchor_ = player->transform();
    const engine::Vector3 hero = player->transform()->position();
    for (RunPet& pet : runPets_) {
        engine::GameObject* object = arena->GetPetActor(pet.SlotIndex);
        BasePet* actor = object != nullptr ? object->GetComponent<BasePet>() : nullptr;
        if (actor == nullptr) {
            engine::Log::Error("PetCombatRuntime: Equipped Pet slot {} has no environment actor.",
                               pet.SlotIndex + 1);
            // EndRun also resets the actors already bound in earlier passes. It empties runPets_
            // under this loop, so the return must follow directly.
            EndRun();
            return;
        }
        pet.Actor = actor;
        // Fixed at binding and reused each frame: an actor at (4, 0, 2) with the hero at (3, 0, 0)
        // gets (1, 0, 2), and Tick steers it to the hero's position plus that.
        pet.Offset = actor->transform()->position() - hero;
        pet.Target = {};
        pet.TargetLifetime = 0;
        // Zero lets the pet look for a target in its first combat frame instead of waiting out an
        // interval.
        pet.Timer = 0.f;
        pet.ShotPending = false;
        actor->BeginCombat();
    }
    started_ = true;
    // Subscribing comes last, once each pet has its actor, so the failure exits above leave no
    // handler behind. The flag lets ReleaseRunObjects unsubscribe exactly once.
    GameplayManager::OnUpdateEvent += TickHandler::Static<&Tick>();
    tickSubscribed_ = true;
}

// --- Pool ---

void PetCombatRuntime::DestroyProjectile(PetProjectile* projectile) {
    if (!engine::IsAlive(projectile)) return;
    engine::GameObject* object = projectile->gameObject();
    object->SetActive(false);
    engine::Destroy(object);
}

void PetCombatRuntime::PrepareProjectiles() {
    // Pooled projectiles are copies of one template, so they survive from run to run only while
    // that template stays the same.
    if (poolTemplate_ != capturedProjectileTemplate_) {
        for (engine::Ref<PetProjectile>& owned : ownedProjectiles_) DestroyProjectile(owned.Get());
        ownedProjectiles_.clear();
        poolTemplate_ = capturedProjectileTemplate_;
    }
    freeProjectiles_.clear();
    const auto capacity = static_cast<size_t>(std::max(projectileCapacity_, 0));
    // Walks backwards so that an erase does not shift entries still to be visited. With five live
    // projectiles and a capacity of 3, indices 4, 3 and 2 are kept and 1 and 0 are destroyed.
    for (size_t i = ownedProjectiles_.size(); i-- > 0;) {
        PetProjectile* projectile = ownedProjectiles_[i].Get();
        if (projectile == nullptr) {
            ownedProjectiles_.erase(ownedProjectiles_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (freeProjectiles_.size() < capacity) {
            projectile->Release();
            freeProjectiles_.push_back(projectile);
        } else {
            DestroyProjectile(projectile);
            ownedProjectiles_.erase(ownedProjectiles_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Reserved up front because shots are added to the active list during play, where growth would
    // allocate.
    activeProjectiles_.reserve(std::max(capacity, kActiveProjectileCapacity));
    ownedProjectiles_.reserve(std::max(capacity, kActiveProjectileCapacity));
    freeProjectiles_.reserve(capacity);
    // The arena holds up to its enemy cap: the scratch list never grows in a frame.
    enemyBuffer_.reserve(EnemiesController::MAX_ENEMY_LIMIT);
    const engine::GameObject* source = poolTemplate_ != nullptr ? poolTemplate_->gameObject() : nullptr;
    while (source != nullptr && Templates && ownedProjectiles_.size() < capacity) {
        engine::GameObject* object =
            Templates->Instantiate(source->name(), engine::Vector3(0.f), engine::IdentityRotation());
        PetProjectile* projectile = object != nullptr ? object->GetComponent<PetProjectile>() : nullptr;
        // A failed copy ends the filling; the run goes on with a smaller pool.
        if (projectile == nullptr) break;
        ownedProjectiles_.emplace_back(projectile);
        projectile->Release();
        freeProjectiles_.push_back(projectile);
    }
}

// Dead entries are discarded on the way. An exhausted pool gives null rather than growing, and the
// caller then fires nothing.
PetProjectile* PetCombatRuntime::BorrowProjectile() {
    while (!freeProjectiles_.empty()) {
        PetProjectile* projectile = freeProjectiles_.back();
        freeProjectiles_.pop_back();
        if (engine::IsAlive(projectile)) return projectile;
    }
    return nullptr;
}

void PetCombatRuntime::ReturnProjectile(PetProjectile* projectile) {
    if (!engine::IsAlive(projectile)) return;
    projectile->Release();
    // The free list never grows past the capacity, so a projectile returned beyond it is
    // destroyed.
    if (freeProjectiles_.size() < static_cast<size_t>(std::max(projectileCapacity_, 0)))
        freeProjectiles_.push_back(projectile);
    else
        DestroyProjectile(projectile);
}

// --- Targets ---

bool PetCombatRuntime::HasValidTarget(const RunPet& pet) {
    const BaseEnemyControl* enemy = pet.Target.Get();
    // An enemy object can be reused for a new life, so the reference alone proves nothing: a
    // target taken at version 4 is rejected once the enemy reads 5. The last test asks on behalf
    // of the actor, under whose name SetTarget placed the reservation.
    return enemy != nullptr && enemy->isActiveAndEnabled() &&
           enemy->PetLifetimeVersion == pet.TargetLifetime &&
           enemy->CanBeTargetedByProjectileFor(pet.Actor.Get());
}

// Compares squared distances, which order the same as real ones: an offset of (3, 0, 4) gives 25
// and beats (0, 0, 6) with 36. On a tie the earlier enemy in the buffer stays, and with no
// candidate the result is null.
BaseEnemyControl* PetCombatRuntime::FindClosestTarget(engine::Vector3 position) {
    BaseEnemyControl* best = nullptr;
    float bestDistance = 0.f;
    for (BaseEnemyControl* enemy : enemyBuffer_) {
        if (!engine::IsAlive(enemy) || !enemy->isActiveAndEnabled() || !enemy->CanBeTargetedByProjectile())
            continue;
        const engine::Vector3 offset = enemy->transform()->position() - position;
        const float distance = engine::VectorMath::Dot(offset, offset);
        if (best == nullptr || distance < bestDistance) {
            best = enemy;
            bestDistance = distance;
        }
    }
    return best;
}

// The reservation is held under the actor, so each SetTarget needs a ClearTarget while the actor
// is still bound. The projectile later makes a separate one under itself.
void PetCombatRuntime::SetTarget(RunPet& pet, BaseEnemyControl* enemy) {
    pet.Target = enemy;
    pet.TargetLifetime = enemy->PetLifetimeVersion;
    enemy->ReserveProjectileDamage(pet.Actor.Get(), pet.Attack);
}

void PetCombatRuntime::ClearTarget(RunPet& pet) {
    if (BaseEnemyControl* enemy = pet.Target.Get()) enemy->ReleaseProjectileDamage(pet.Actor.Get());
    pet.Target = {};
    pet.TargetLifetime = 0;
}

void PetCombatRuntime::CopyEnemies() {
    BaseEnemyControl::CopyActiveTo(enemyBuffer_);
}

engine::Vector3 PetCombatRuntime::HeroPosition() {
    const engine::Transform* hero = heroAnchor_.Get();
    return hero != nullptr ? hero->position() : engine::Vector3(0.f);
}

// --- Frame ---

bool PetCombatRuntime::CanFight() {
    // Tick ends the run when this fails, whereas the animation event is merely ignored.
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    return heroAnchor_ && database_ && PetSystem::RunActive && gameplay && StillCaptured() &&
           gameplay->RunMode().UsesPets();
}

void PetCombatRuntime::Tick(float deltaTime) {
    if (!started_) return;
    if (!CanFight()) {
        EndRun();
        return;
    }
    // Skipped frames leave the timers and projectiles untouched, so a pause neither shortens a
    // cooldown nor ages a shot.
    if (!InCombatFrame(*GameplayManager::Instance()) || !IsFiniteAndPositive(deltaTime)) return;
    // Remembered because Fire and a projectile's Tick call into other code, which may end or
    // rebind the run and so invalidate the lists being walked.
    const int generation = runGeneration_;
    const engine::Vector3 hero = HeroPosition();
    // Exponential smoothing keeps the following independent of frame rate: sharpness 10 over 0.1 s
    // gives about 0.63, and two steps of 0.05 s leave the same remaining distance as one of 0.1 s.
    const float follow = 1.f - std::exp(-followSharpness_ * deltaTime);

    // The first pass moves the pets and gives up stale targets, so that these reservations are
    // gone before the second pass lets a pet choose.
    for (RunPet& pet : runPets_) {
        BasePet* actor = pet.Actor.Get();
        if (actor == nullptr || !actor->IsCombatReady) {
            ClearTarget(pet);
            continue;
        }
        pet.Timer -= deltaTime;
        const bool attacking = actor->IsAttackAnimationPlaying();
        // The clip ended without its shot event. The shot is lost and the reservation freed, but
        // the cooldown already started keeps running.
        if (pet.ShotPending && !attacking) {
            pet.ShotPending = false;
            ClearTarget(pet);
        }
        actor->Follow(hero + pet.Offset, follow, pet.Timer > 0.f && !attacking);
        if (!attacking && pet.Timer <= 0.f && !HasValidTarget(pet)) ClearTarget(pet);
    }

    // The enemy list is copied at most once per frame, and only if some pet needs a new target.
    bool enemiesCopied = false;
    for (RunPet& pet : runPets_) {
        BasePet* actor = pet.Actor.Get();
        if (actor == nullptr || !actor->IsCombatReady || pet.Timer > 0.f || actor->IsAttackAnimationPlaying())
            continue;
        if (!HasValidTarget(pet)) {
            ClearTarget(pet);
            if (!enemiesCopied) CopyEnemies();
            enemiesCopied = true;
            BaseEnemyControl* enemy = FindClosestTarget(hero);
            if (enemy == nullptr) {
                // With nobody to shoot, the pet waits a full interval before searching again,
                // which avoids a search in each frame.
                pet.Timer = pet.Interval;
                continue;
            }
            SetTarget(pet, enemy);
        }
        // Until the turn is finished the target is kept and the timer stays at or below zero, so
        // the next frame carries on from here.
        if (!actor->TurnTowardsEnemy(pet.Target->transform()->position(), deltaTime)) continue;
        if (HasValidTarget(pet)) {
            // Both are set before Fire so that the state is complete if the event arrives during
            // that call. The interval thus counts from the start of the attack, not from the shot.
            pet.ShotPending = true;
            pet.Timer = pet.Interval;
            actor->Fire();
            if (runGeneration_ != generation) return;
        } else {
            ClearTarget(pet);
        }
    }

    // Backwards again, since finished shots are erased during the walk.
    for (size_t i = activeProjectiles_.size(); i-- > 0;) {
        PetProjectile* projectile = activeProjectiles_[i];
        if (!engine::IsAlive(projectile)) {
            activeProjectiles_.erase(activeProjectiles_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool alive = projectile->Tick(deltaTime);
        // The hit may have ended the run, in which case this projectile has already been returned.
        // Going on would return it a second time and erase from a cleared list.
        if (runGeneration_ != generation) return;
        if (!alive) {
            ReturnProjectile(projectile);
            activeProjectiles_.erase(activeProjectiles_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Accepts one shot per attack: the first event clears ShotPending, so a repeated event in the same
// clip finds no shooter.
void PetCombatRuntime::OnAttackProjectileAnimationEvent(BasePet* actor) {
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    if (!started_ || actor == nullptr || !CanFight() || !InCombatFrame(*gameplay)) return;
    RunPet* shooter = nullptr;
    for (RunPet& pet : runPets_) {
        if (pet.Actor.Get() == actor && pet.ShotPending && actor->IsCombatReady &&
            actor->State == PetState::Attack) {
            shooter = &pet;
            break;
        }
    }
    if (shooter == nullptr) return;
    shooter->ShotPending = false;
    // A target lost during the wind-up is replaced by the enemy now closest to the hero. If there
    // is none, the shot is dropped and the cooldown stands.
    if (!HasValidTarget(*shooter)) {
        ClearTarget(*shooter);
        CopyEnemies();
        BaseEnemyControl* enemy = FindClosestTarget(HeroPosition());
        if (enemy == nullptr) return;
        SetTarget(*shooter, enemy);
    }
    if (PetProjectile* projectile = BorrowProjectile()) {
        activeProjectiles_.push_back(projectile);
        projectile->Launch(actor->ShotPosition(), shooter->Target.Get(), shooter->Attack, projectileSpeed_,
                           projectileLifetime_, actor->ProjectileColor());
    }
    // Launch has placed the projectile's own reservation by now, so the pet's can go without
    // leaving the enemy unreserved in between. With an empty pool this simply frees the target.
    ClearTarget(*shooter);
}

// --- Ending ---

void PetCombatRuntime::ReleaseRunObjects() {
    // Unbinds but keeps the entries of runPets_ with their attack and interval, so StartForPlayer
    // can bind them to another hero.
    started_ = false;
    if (tickSubscribed_) {
        GameplayManager::OnUpdateEvent -= TickHandler::Static<&Tick>();
        tickSubscribed_ = false;
    }
    for (PetProjectile* projectile : activeProjectiles_) ReturnProjectile(projectile);
    activeProjectiles_.clear();
    for (RunPet& pet : runPets_) {
        if (BasePet* actor = pet.Actor.Get()) actor->ResetActor();
        // Must precede the reset of Actor, because the reservation is released under the actor's
        // name.
        ClearTarget(pet);
        pet.Actor = {};
        pet.ShotPending = false;
    }
    heroAnchor_ = {};
}

void PetCombatRuntime::EndRun() {
    // Leaves the damage totals and the idle pool alone; the next run reuses the pool if its
    // template matches.
    ++runGeneration_;
    ReleaseRunObjects();
    runPets_.clear();
    enemyBuffer_.clear();
    database_.reset();
    capturedPlayerData_ = nullptr;
    capturedRecord.createTime.reset();
    capturedProjectileTemplate_ = nullptr;
    PetSystem::RunActive = false;
}

void PetCombatRuntime::ResetStatics() {
    EndRun();
    for (engine::Ref<PetProjectile>& owned : ownedProjectiles_) DestroyProjectile(owned.Get());
    ownedProjectiles_.clear();
    // These raw pointers refer to the projectiles just destroyed, so they must go along with the
    // owned list.
    freeProjectiles_.clear();
    poolTemplate_ = nullptr;
    projectileCapacity_ = 0;
    projectileSpeed_ = 0.f;
    projectileLifetime_ = 0.f;
    followSharpness_ = 0.f;
}

}  // namespace game
