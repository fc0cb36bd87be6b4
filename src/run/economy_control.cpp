/*
 * Carries one drop from the throw to the hero's statistics. AnimateDrop reserves a landing spot,
 * makes a new cancellation source and starts a coroutine that falls, idles, pushes back, flies and
 * then calls Collect; touching the hero can call Collect earlier. A coroutine may move the drop
 * only while its source is the drop's current one, so CancelAnimation or a new throw ends the old
 * animation. Two static lists, of enabled drops and of reserved spots, hold raw pointers, so a
 * drop takes itself out of both when disabled or destroyed. Collect credits the statistics before
 * ReturnToPool gives the object away.
 */
#include "run/economy_control.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "config/economy_database.h"
#include "core/pool/pool_holder.h"
#include "core/sound/sound_manager.h"
#include "core/utils/gp_utitlities.h"
#include "engine/content/component_types.h"
#include "engine/content/template_library.h"
#include "engine/platform/random.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/rounding.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "run/collision/custom_cylinder_collider.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/modes/run_mode_base.h"

namespace game {

namespace {

constexpr int kMaxGoldPieces = 16;
// Multiples of the golden angle spread around the circle without soon coming back to an earlier
// direction, so successive tries look at fresh ground.
constexpr float kGoldenAngleDegrees = 137.508f;
constexpr int kTriesPerSeparationStep = 8;

// Height is left out, so drops are kept apart on the ground plane alone.
float Horizontal(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Halves to even, as the run's rewards are counted.
float RoundHalfEven(float value) {
    // nearbyint follows the current rounding mode, by default to nearest with halves to even: 2.5
    // gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

engine::Vector3 TurnAboutVertical(engine::Vector3 direction, float degrees) {
    return engine::VectorMath::AngleAxis(degrees, engine::VectorMath::Up) * direction;
}

void DisposeSource(std::shared_ptr<engine::CancellationTokenSource>& source) {
    if (!source) return;
    // Cleared first: a step resumed by the cancellation sees its source replaced.
    const std::shared_ptr<engine::CancellationTokenSource> cancelled = std::move(source);
    source.reset();
    // The local pointer keeps the source alive through both calls, although the member no longer
    // refers to it.
    cancelled->Cancel();
    cancelled->Dispose();
}

}  // namespace

void EconomyControl::RegisterComponentTypes(engine::ComponentTypes& types) {
    types.Register<EconomyControl>("EconomyControl");
}

std::shared_ptr<engine::TemplateLibrary> EconomyControl::LoadTemplates(const std::filesystem::path& folder) {
    return engine::TemplateLibrary::FromFolder(folder, &RegisterComponentTypes);
}

// A missing database, a type without a prefab and a prefab without this component all give
// nullptr, so one check is enough for the caller.
EconomyControl* EconomyControl::TemplateOf(EconomyDatabaseSO* database, EconomyType type) {
    engine::GameObject* prefab = database != nullptr ? database->GetPrefab(type) : nullptr;
    return prefab != nullptr ? prefab->GetComponent<EconomyControl>() : nullptr;
}

EconomyControl::~EconomyControl() {
    // Repeats what OnDisable does, because a pointer left in either static list would outlive the
    // drop.
    LeaveActiveSet();
    ReleaseGroundReservation();
}

// --- Set-up ---

void EconomyControl::Init(float value) {
    // A running animation and a ground reservation stay as they are here; AnimateDrop is what
    // replaces those.
    amount = value;
    run_.fortuneBonusAmount = 0;
    run_.isCollected = false;
    run_.isVisualOnly = false;
}

void EconomyControl::Init(EconomyType type, float value) {
    economyType = type;
    Init(value);
}

void EconomyControl::AnimateDrop(engine::Vector3 startPos, engine::Vector3 playerPos, float value,
                                 float dropAngleOffset, float fortuneBonus, bool visualOnly) {
    // Released before the new search, or the drop's own old spot would block candidates near it.
    ReleaseGroundReservation();
    amount = value;
    run_.isCollected = false;
    run_.isVisualOnly = visualOnly;
    // The upper bound is raised to at least 0 because clamp needs its low bound not above its high
    // one. A value of 5 with a bonus of 8 keeps 5; a value of -2 keeps 0.
    run_.fortuneBonusAmount = std::clamp(fortuneBonus, 0.0f, std::max(value, 0.0f));
    run_.dropAngleOffset = dropAngleOffset;
    transform()->SetPosition(startPos);
    // The coin is tossed only for a drop that spins, so one without spin draws no random number
    // here.
    run_.dropRotationDirection =
        dropRotationSpeedPerSecond > 0 && engine::Random::Value() < 0.5f ? -1.0f : 1.0f;
    ReserveGroundPosition(startPos, playerPos, dropAngleOffset);

    // Cancelled before the member is overwritten; afterwards the old source could no longer be
    // reached from here.
    CancelAnimation();
    // Linked to the destroy token, so destroying the object ends the animation just as
    // CancelAnimation does.
    run_.animationCancellation = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
    engine::Vector3 landing = run_.reservedGroundPosition;
    landing.y = 0;
    DropAnimationAsync(this, run_.animationCancellation, startPos, landing).Forget();
}

// --- Landing spot ---

void EconomyControl::ReserveGroundPosition(engine::Vector3 startPos, engine::Vector3 playerPos,
                                           float angleOffset) {
    engine::Vector3 base(startPos.x - playerPos.x, 0.0f, startPos.z - playerPos.z);
    const float squared = base.x * base.x + base.z * base.z;
    // With the hero closer than about 0.03 units there is no usable direction away from him, so
    // the drop's own backward direction is taken.
    if (squared < 0.001f) {
        const engine::Vector3 forward = transform()->rotation() * engine::VectorMath::Forward;
        base = engine::Vector3(-forward.x, 0.0f, -forward.z);
    } else {
        const float length = std::sqrt(squared);
        base = length > 0.00001f ? base / length : engine::Vector3(0.0f);
    }
    // Sorted, so a template with the two distances swapped still gives a proper range.
    const float nearest = std::min(minDropDistance, maxDropDistance);
    const float farthest = std::max(minDropDistance, maxDropDistance);
    const float ownSeparation = std::max(minDropSeparation, 0.0f);

    // Walks backwards so that an erase does not shift entries still to be visited.
    for (int i = static_cast<int>(reservedDrops.size()) - 1; i >= 0; --i) {
        const EconomyControl* other = reservedDrops[static_cast<size_t>(i)];
        if (other == nullptr || !other->run_.hasGroundReservation)
            reservedDrops.erase(reservedDrops.begin() + i);
    }
    engine::Vector3 candidate(0.0f);
    // Try 0 stays within 20 degrees of the throw direction. Later tries turn by multiples of the
    // golden angle, about 137.5 degrees for try 1 and 275 for try 2, with up to 12 degrees of
    // jitter. The loop is left on a clear spot, and moving outward is what gets it past a crowded
    // ring.
    for (int attempt = 0;; ++attempt) {
        const float angle = attempt == 0 ? engine::Random::Range(-20.0f, 20.0f)
                                         : static_cast<float>(attempt) * kGoldenAngleDegrees +
                                               engine::Random::Range(-12.0f, 12.0f);
        // The division is between integers: with the default distances and separation, tries 0 to
        // 7 land 1.2 to 1.8 units out and tries 8 to 15 land 1.95 to 2.55 units out.
        const float distance = engine::Random::Range(nearest, farthest) +
                               ownSeparation * static_cast<float>(attempt / kTriesPerSeparationStep);
        candidate = startPos + TurnAboutVertical(base, angle + angleOffset) * distance;
        candidate.y = 0;
        const bool clear =
            std::all_of(reservedDrops.begin(), reservedDrops.end(), [&](const EconomyControl* other) {
                // The larger separation of the two drops decides, so a wide drop keeps its room
                // against a narrow newcomer. Exactly that distance still counts as clear.
                const float separation = std::max(other->minDropSeparation, ownSeparation);
                return Horizontal(candidate, other->run_.reservedGroundPosition) >= separation;
            });
        if (clear) break;
    }
    // The spot stays claimed through the idle, push and flight, until the drop is collected,
    // returned, disabled or thrown again.
    run_.reservedGroundPosition = candidate;
    run_.hasGroundReservation = true;
    if (reservedDrops.capacity() == 0) reservedDrops.reserve(64);
    reservedDrops.push_back(this);
}

void EconomyControl::ReleaseGroundReservation() {
    // Collect, ReturnToPool and OnDisable can each call this for the same drop; the flag makes the
    // later calls do nothing. The stored position is kept, only the claim ends.
    if (!run_.hasGroundReservation) return;
    run_.hasGroundReservation = false;
    std::erase(reservedDrops, this);
}

// --- Animation ---

EconomyControl::LoopGate EconomyControl::GateFor(const engine::Ref<EconomyControl>& self,
                                                 const SharedSource& source) {
    // The drop is tested first, as it may have been destroyed during a wait. A source other than
    // the current one belongs to an earlier throw.
    if (!self || source->IsCancellationRequested() || self->run_.animationCancellation != source)
        return LoopGate::Stop;
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager) return LoopGate::Run;
    switch (manager->CurrentState()) {
        case GameplayState::Loop:
            return LoopGate::Run;
        case GameplayState::Pause:
        case GameplayState::Reviving:
            return LoopGate::Wait;
        // A state not named above, including one added to GameplayState later, ends the animation.
        default:
            return LoopGate::Stop;
    }
}

engine::Task<bool> EconomyControl::WaitForGameplayLoopAsync(engine::Ref<EconomyControl> self,
                                                            SharedSource source) {
    for (;;) {
        // Judged anew after each waited frame, since a pause can turn into another state or the
        // drop can be thrown again meanwhile.
        const LoopGate gate = GateFor(self, source);
        if (gate == LoopGate::Run) co_return true;
        if (gate == LoopGate::Stop) co_return false;
        const bool waited = co_await engine::NextFrame(source->Token()).SuppressCancellation();
        if (!waited) co_return false;
    }
}

// Gives a horizontal unit vector, with the same fallback as the landing search when the hero
// stands almost on the drop.
engine::Vector3 EconomyControl::HorizontalAwayFromHero(engine::Vector3 from) const {
    const engine::Vector3 hero = GP_Utitlities::GetPlayerPosition();
    engine::Vector3 away(from.x - hero.x, 0.0f, from.z - hero.z);
    const float squared = away.x * away.x + away.z * away.z;
    if (squared > 0.001f) return away / std::sqrt(squared);
    const engine::Vector3 forward = transform()->rotation() * engine::VectorMath::Forward;
    return engine::Vector3(-forward.x, 0.0f, -forward.z);
}

engine::Vector3 EconomyControl::QuadraticBezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                float t) {
    // The curve starts at p0 and ends at p2; p1 only pulls it. At t 0.5 the weights are a quarter,
    // a half and a quarter.
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

// Every step waits for the combat loop, moves the drop, then waits a frame; `self` is read only while the
// source is the drop's current one.
engine::Task<void> EconomyControl::DropAnimationAsync(engine::Ref<EconomyControl> self, SharedSource source,
                                                      engine::Vector3 start, engine::Vector3 landing) {
    // Runs on every exit, early co_returns included. It disposes the source only if it is still
    // the drop's current one, so IsAnimating turns false after a normal end while a newer throw's
    // source is left alone.
    struct ClearOnEnd {
        engine::Ref<EconomyControl>& self;
        SharedSource& source;
        ~ClearOnEnd() {
            if (self && self->run_.animationCancellation == source)
                DisposeSource(self->run_.animationCancellation);
        }
    } clearOnEnd{self, source};
    const engine::CancellationToken token = source->Token();
    // The floor keeps the divisions below finite: at 0.01 the default fall of 0.7 seconds lasts
    // 70.
    const float speed = std::max(self->animSpeedMultiplier, 0.01f);
    engine::Transform* transform = self->transform();

    // Fall and bounce.
    const float fallDuration = self->phase1Duration / speed;
    // A duration of 0 skips the loop, so the division inside never meets it. The push and the
    // flight work the same way.
    for (float elapsed = 0; elapsed < fallDuration;) {
        const bool inLoop = co_await WaitForGameplayLoopAsync(self, source);
        if (!inLoop) co_return;
        const float dt = GameplayManager::GameplayDeltaTime();
        elapsed += dt;
        const float t = std::clamp(elapsed / fallDuration, 0.0f, 1.0f);
        float y = 0;
        if (t < 0.45f) {
            // Squared progress makes the fall accelerate: from height 2, at t 0.225 the ratio is
            // 0.5 and y is 2 - 0.25 * 2 = 1.5. The ground is reached at 0.45.
            y = start.y + std::min((t / 0.45f) * (t / 0.45f), 1.0f) * (0.0f - start.y);
        } else if (t < 0.75f) {
            // Half a sine wave from 0.45 to 0.75, highest at 0.6.
            y = std::sin((t - 0.45f) / 0.3f * std::numbers::pi_v<float>) * self->firstBounceHeight;
        } else {
            // The factor 4 stretches the last quarter to a half wave, highest at 0.875 and back at
            // the ground at 1.
            y = std::sin((t - 0.75f) * 4.0f * std::numbers::pi_v<float>) * self->secondBounceHeight;
        }
        // The horizontal part runs evenly over the whole phase, so the drop keeps travelling
        // through both bounces.
        transform->SetPosition(
            {start.x + (landing.x - start.x) * t, std::max(y, 0.0f), start.z + (landing.z - start.z) * t});
        if (self->dropRotationSpeedPerSecond > 0) {
            const float degrees = dt * self->dropRotationSpeedPerSecond * self->run_.dropRotationDirection;
            transform->SetRotation(engine::VectorMath::AngleAxis(degrees, engine::VectorMath::Up) *
                                   transform->rotation());
        }
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }
    // The state may have changed during the last waited frame, so the gate is passed once more
    // before the drop is touched.
    const bool landed = co_await WaitForGameplayLoopAsync(self, source);
    if (!landed) co_return;
    transform->SetPosition(landing);

    // Ground idle.
    const float idleDuration = self->groundIdleDuration / speed;
    for (float timer = 0; timer < idleDuration;) {
        const bool inLoop = co_await WaitForGameplayLoopAsync(self, source);
        if (!inLoop) co_return;
        const float dt = GameplayManager::GameplayDeltaTime();
        timer += dt;
        // Multiplying by speed makes up for the shortened phase, so the total turn stays about the
        // same at any speed: two full turns with the defaults.
        transform->SetRotation(
            engine::VectorMath::AngleAxis(dt * speed * self->rotationSpeedPerSecond, engine::VectorMath::Up) *
            transform->rotation());
        // The sine is shifted into 0 to 1 and gives two bobs per second at speed 1.
        const float wave = 0.5f * std::sin(timer * speed * 4.0f * std::numbers::pi_v<float>) + 0.5f;
        // A maximum below the minimum counts as no bobbing, and the drop rests at bobbingMinY.
        const float bob = self->bobbingMinY + std::max(self->bobbingMaxY - self->bobbingMinY, 0.0f) * wave;
        transform->SetPosition({landing.x, landing.y + bob, landing.z});
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }

    // Push back from the hero.
    const engine::Vector3 pushFrom = transform->position();
    // The target is fixed here and does not follow the hero. The direction is horizontal, so the
    // height the bobbing ended at is kept.
    const engine::Vector3 pushTo = pushFrom + self->HorizontalAwayFromHero(pushFrom) * self->pushBackDistance;
    const float pushDuration = self->pushBackDuration / speed;
    for (float elapsed = 0; elapsed < pushDuration;) {
        const bool inLoop = co_await WaitForGameplayLoopAsync(self, source);
        if (!inLoop) co_return;
        elapsed += GameplayManager::GameplayDeltaTime();
        const float t = std::clamp(elapsed / pushDuration, 0.0f, 1.0f);
        transform->SetPosition(pushFrom + (pushTo - pushFrom) * t);
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }

    // Fly to the hero, read again every step.
    const engine::Vector3 flyFrom = transform->position();
    const float flyDuration = self->flyToPlayerDuration / speed;
    const bool curved = self->economyType == EconomyType::EXP && self->useCurvedFlyToPlayer;
    engine::Vector3 side(0.0f);
    float strength = 0;
    // The sideways direction and its strength are chosen once per flight; chosen anew each step,
    // they would make the drop jump from side to side.
    if (curved) {
        const engine::Vector3 target =
            GP_Utitlities::GetPlayerPosition() + engine::VectorMath::Up * self->flyTargetHeight;
        const engine::Vector3 across(target.x - flyFrom.x, 0.0f, target.z - flyFrom.z);
        const float length = std::sqrt(across.x * across.x + across.z * across.z);
        // Perpendicular to the flight on the ground. Straight above or below the hero no such
        // direction exists, so the drop's own right is used.
        side = length > 0.0001f ? glm::cross(engine::VectorMath::Up, across / length)
                                : transform->rotation() * engine::VectorMath::Right;
        strength = engine::Random::Range(std::min(self->flyCurveLateralMin, self->flyCurveLateralMax),
                                         std::max(self->flyCurveLateralMin, self->flyCurveLateralMax));
        if (engine::Random::Value() < 0.5f) strength = -strength;
    }
    for (float elapsed = 0; elapsed < flyDuration;) {
        const bool inLoop = co_await WaitForGameplayLoopAsync(self, source);
        if (!inLoop) co_return;
        elapsed += GameplayManager::GameplayDeltaTime();
        const float t = std::clamp(elapsed / flyDuration, 0.0f, 1.0f);
        const engine::Vector3 hero = GP_Utitlities::GetPlayerPosition();
        if (curved) {
            const engine::Vector3 target = hero + engine::VectorMath::Up * self->flyTargetHeight;
            // Half of the control point's offset reaches the middle of the curve, so the default
            // flyCurveHeight of 1.5 lifts it by 0.75.
            const engine::Vector3 control =
                (flyFrom + target) * 0.5f + side * strength + engine::VectorMath::Up * self->flyCurveHeight;
            transform->SetPosition(QuadraticBezier(flyFrom, control, target, EaseInCubic(t)));
        } else {
            const engine::Vector3 target = hero + engine::VectorMath::Up * 0.5f;
            // The arc is 0 at both ends, so it lifts the middle of the flight by flyArcHeight
            // without moving the arrival point.
            const float arc = std::sin(std::numbers::pi_v<float> * std::min(elapsed / flyDuration, 1.0f));
            transform->SetPosition(flyFrom + (target - flyFrom) * t +
                                   engine::VectorMath::Up * (arc * self->flyArcHeight));
        }
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }

    const bool arrived = co_await WaitForGameplayLoopAsync(self, source);
    // The gate answers false for several reasons. A cancelled or replaced throw stops here, as the
    // drop is no longer this coroutine's to handle.
    if (!self || source->IsCancellationRequested() || self->run_.animationCancellation != source) co_return;
    // If the run has left Loop, or Collect refuses, the drop goes back without being credited.
    if (!arrived || !self->Collect(false)) self->ReturnToPool();
}

void EconomyControl::CancelAnimation() {
    DisposeSource(run_.animationCancellation);
}

// --- Collection ---

bool EconomyControl::CanCollect() const {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    if (!manager) return true;
    // Persistent kinds pass this test during the death sequence but still need Loop below.
    if (manager->IsPlayerDeathSequenceRunning() && !IsPersistentRunReward()) return false;
    return manager->CurrentState() == GameplayState::Loop;
}

void EconomyControl::OnCustomCollisionEntered(CustomCylinderCollider* other) {
    if (run_.isCollected || !CanCollect() || other == nullptr || other->PlayerOwner() == nullptr) return;
    Collect(false);
}

bool EconomyControl::Collect(bool force) {
    // force skips CanCollect alone; a second collection is refused all the same.
    if (run_.isCollected || (!force && !CanCollect())) return false;
    if (run_.isVisualOnly) {
        run_.isCollected = true;
        ReturnToPool();
        return true;
    }
    PlayerControl* hero = GP_Utitlities::GetPlayerControl();
    CombatStats* stats = hero != nullptr ? hero->GetCombatStats() : nullptr;
    if (stats == nullptr) return false;
    // Marked before the sound and the credit, so a further call in between cannot credit the drop
    // twice.
    run_.isCollected = true;
    ReleaseGroundReservation();
    // When the drop's own flight made this call, its coroutine then finds the member changed and
    // its clean-up does nothing.
    CancelAnimation();
    if (const engine::Ref<SoundManager> sound = SoundManager::Instance())
        sound->PlayOneShot(collectionSoundClipName);
    // Reads this drop's type and amounts, so it has to come before ReturnToPool.
    Credit(*stats);
    ReturnToPool();
    return true;
}

void EconomyControl::Credit(CombatStats& stats) {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    const float m = manager ? manager->ActiveRunRewardMultiplier : 1.0f;
    const float n = RoundHalfEven(amount * m);
    // The bonus is the rounded total less the rounded plain part, so the two shown parts add up to
    // n. Amount 5 with bonus 2 at multiplier 1.5: 7.5 gives 8, 4.5 gives 4, so f is 4 and the
    // plain part 4.
    const float f = std::max(n - RoundHalfEven((amount - run_.fortuneBonusAmount) * m), 0.0f);
    float plainShown = n - f;
    float fortuneShown = f;
    switch (economyType) {
        case EconomyType::Gold: {
            const float total = m * amount * (1.0f + stats.GoldMul());
            const float bonus = m * run_.fortuneBonusAmount * (1.0f + stats.GoldMul());
            // The statistics get the unrounded gold; the rounding below serves the labels alone.
            stats.AddCollectedGold(total, bonus);
            // Labels round halves away from zero.
            const float shownTotal = std::round(total);
            // With total 12.5 and bonus 3.75 the label total is 13 and the plain 8.75 rounds to 9,
            // leaving 4 for the bonus, so the labels still sum to 13.
            fortuneShown = std::max(shownTotal - std::round(total - bonus), 0.0f);
            plainShown = shownTotal - fortuneShown;
            break;
        }
        case EconomyType::EXP:
            if (!manager || manager->RunMode().AllowsCombatProgression())
                stats.SetExperience(stats.Experience() + amount * (1.0f + stats.ExpMul()));
            // Leaves before the feedback below, so experience shows no label from here.
            return;
        case EconomyType::Gem:
            stats.AddCollectedResource(ResourceTypes::Gem, n, f);
            break;
        case EconomyType::Ruby:
            stats.AddCollectedResource(ResourceTypes::Ruby, n, f);
            break;
        case EconomyType::Sun:
            stats.AddCollectedResource(ResourceTypes::Sun, n, f);
            break;
        case EconomyType::Diamond:
            stats.AddCollectedResource(ResourceTypes::Diamond, n, f);
            break;
        case EconomyType::SilverKey:
        case EconomyType::GoldKey:
            stats.AddCollectedKey(economyType == EconomyType::SilverKey ? KeyType::Silver : KeyType::Gold,
                                  engine::SaturateToInt32(n), engine::SaturateToInt32(f));
            break;
    }
    // Feedback is optional: the statistics are already updated when there is no arena to show it.
    EnvironmentControl* arena = manager ? manager->environmentControl.Get() : nullptr;
    if (arena == nullptr) return;
    if (plainShown > 0) arena->PlayCollectedEconomyFeedback(economyType, plainShown, false);
    if (fortuneShown > 0) arena->PlayCollectedEconomyFeedback(economyType, fortuneShown, true);
}

void EconomyControl::ReturnToPool() {
    ReleaseGroundReservation();
    CancelAnimation();
    if (const engine::Ref<PoolHolder> pool = PoolHolder::Instance()) {
        pool->Release(this);
    } else {
        engine::Destroy(gameObject());
    }
}

// --- Shared lists ---

void EconomyControl::CopyActiveTo(std::vector<EconomyControl*>& destination) {
    // Working on a copy lets the caller collect or return drops while iterating, which changes
    // activeDrops itself.
    destination.assign(activeDrops.begin(), activeDrops.end());
}

int EconomyControl::MaxGoldVisualDropCount() const {
    return std::clamp(std::max(minGoldVisualDropCount, maxGoldVisualDropCount), 1, kMaxGoldPieces);
}

int EconomyControl::RollGoldVisualDropCount() const {
    const int low = std::clamp(std::min(minGoldVisualDropCount, maxGoldVisualDropCount), 1, kMaxGoldPieces);
    const int high = std::clamp(std::max(minGoldVisualDropCount, maxGoldVisualDropCount), 1, kMaxGoldPieces);
    // The upper bound is exclusive, hence the + 1: counts of 5 and 2 are sorted to 2 and 5, and
    // Range(2, 6) rolls 2 to 5.
    return engine::Random::Range(low, high + 1);
}

bool EconomyControl::IsPersistentRunReward() const {
    return economyType == EconomyType::Gold || economyType == EconomyType::Gem ||
           economyType == EconomyType::Ruby || economyType == EconomyType::Diamond;
}

void EconomyControl::OnEnable() {
    // Keeps a drop from being listed twice if it is enabled again without having been disabled.
    if (std::find(activeDrops.begin(), activeDrops.end(), this) == activeDrops.end())
        activeDrops.push_back(this);
}

void EconomyControl::OnDisable() {
    LeaveActiveSet();
    ReleaseGroundReservation();
    CancelAnimation();
}

void EconomyControl::OnDestroy() {
    OnDisable();
}

void EconomyControl::LeaveActiveSet() {
    std::erase(activeDrops, this);
}

}  // namespace game
