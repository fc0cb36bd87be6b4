#pragma once

#include "enemies/states/enemy_state.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/transform.h"

namespace game {

// The short flinch after a hit; a new hit re-enters it and restarts the time.
class EnemyTakeDamageState : public EnemyState {
public:
    static constexpr float HitReactDuration = 0.25f;

    using EnemyState::EnemyState;

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;

private:
    float hitTimer = 0;
};

// Thrown up: the model (when it is a child object) rises in a parabola while the enemy stays on the ground.
class EnemyKnockedUpState : public EnemyState {
public:
    static constexpr float DefaultPeakHeight = 1.5f;
    static constexpr float MinimumDuration = 0.05f;

    using EnemyState::EnemyState;

    float Remaining() const;
    void Configure(float knockUpDuration, float knockUpHeight);
    // Ends max(duration, shortest) seconds from now when that is later than the current end.
    void Extend(float knockUpDuration, float knockUpHeight);
    // Puts the model back where it rested, once.
    void RestoreVisual();

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    void Exit() override;

private:
    float knockUpDuration = 0;
    float peakHeight = DefaultPeakHeight;
    float elapsed = 0;
    engine::Ref<engine::Transform> visualTransform;
    engine::Vector3 visualRestPosition{0.0f};
    bool visualOffsetApplied = false;
};

// Neither walks nor attacks until its time is up.
class EnemyStunnedState : public EnemyState {
public:
    static constexpr float MinimumDuration = 0.05f;

    using EnemyState::EnemyState;

    float Remaining() const;
    void Configure(float stunDuration);
    void Extend(float stunDuration);

    // Entry shows the stun marker; exit hides it.
    void Enter() override;
    void Exit() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;

private:
    float stunDuration = 0;
    float elapsed = 0;
};

// Plays the death, counts the kill, and half a second later switches the object off (back to its pool).
class EnemyDieState : public EnemyState {
public:
    static constexpr float DeathCompleteDelay = 0.5f;

    using EnemyState::EnemyState;

    void Enter() override;
    void OnUpdate(float deltaTime, engine::Vector3 playerPosition) override;
    // Deactivates the object once per death.
    void CompleteDeath();
    // At run end: the same, at once.
    void CompleteImmediately() { CompleteDeath(); }

private:
    float deathTimer = 0;
    bool deathCompleted = false;
};

}  // namespace game
