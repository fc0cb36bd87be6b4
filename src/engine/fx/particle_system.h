#pragma once

#include <vector>

#include "engine/fx/particle_collision.h"
#include "engine/fx/particle_velocity_over_lifetime.h"
#include "engine/platform/math.h"
#include "engine/scene/animated_component.h"

namespace engine {

// Whether a call on a particle system reaches the particle systems on its object's descendants too
// (inactive ones included).
enum class ParticleChildren { Include, Exclude };

// What Stop does with the particles already alive: let them live out their lifetime, or remove them.
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// `count` particles emitted `time` seconds into each emission cycle, and again every `repeatInterval`
// seconds after it (when above 0) for `cycleCount` emissions in all, within the cycle.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
    int cycleCount = 1;
    float repeatInterval = 0.0f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("time", self.time);
        v.Member("count", self.count);
        v.Member("cycleCount", self.cycleCount);
        v.Member("repeatInterval", self.repeatInterval);
    }
};

// One call made on a particle system, as it recorded it.
struct ParticleCall {
    enum class Kind { Play, Pause, Stop, StopAndClear, Clear, SetSimulationSpeed };
    Kind kind = Kind::Play;
    float value = 0.0f;  // the speed of SetSimulationSpeed; 0 otherwise

    friend bool operator==(const ParticleCall&, const ParticleCall&) = default;
};

// One live particle, in world space.
struct Particle {
    float remainingLifetime = 0.0f;
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    // Stopped on a plane or collider: it moves no more.
    bool collided = false;
};

// A headless particle system: it keeps what a renderer would draw from (the live particles' lifetimes and
// positions) and records every call made on it, so tests read what the game asked of its effects. It
// advances in the host's animation phase by the frame's scaled delta times its simulation speed, while
// its object is live. Particles start at the object's position, moving at startSpeed along its forward, and
// then move in world space. Main thread only.
class ParticleSystem : public AnimatedComponent {
public:
    // Authored settings: what an effect's template gives.
    float duration = 5.0f;  // seconds of one emission cycle (at least 0.05)
    bool looping = true;
    float startLifetime = 5.0f;  // seconds each particle lives
    float rateOverTime = 0.0f;   // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float startSpeed = 0.0f;  // world units per second along the object's forward at emission
    ParticleVelocityOverLifetime velocityOverLifetime;
    ParticleCollision collision;
    Vector4 startColor{1.0f};  // each particle's colour at emission

    ParticleSystem();
    ~ParticleSystem() override;

    // Every particle system made or cloned and not yet destroyed, in that order (a renderer's list).
    static const std::vector<const ParticleSystem*>& existing();

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("duration", self.duration);
        v.Member("looping", self.looping);
        v.Member("startLifetime", self.startLifetime);
        v.Member("rateOverTime", self.rateOverTime);
        v.Member("bursts", self.bursts);
        v.Member("maxParticles", self.maxParticles);
        v.Member("startSpeed", self.startSpeed);
        v.Member("velocityOverLifetime", self.velocityOverLifetime);
        v.Member("collision", self.collision);
        v.Member("startColor", self.startColor);
    }

    // Starts emitting from the start of a cycle; a paused system resumes where it stood; a system already
    // playing goes on unchanged.
    void Play(ParticleChildren children = ParticleChildren::Include);
    // Freezes a playing system (emission and live particles) until Play; nothing on one not playing.
    void Pause(ParticleChildren children = ParticleChildren::Include);
    void Stop(ParticleChildren children = ParticleChildren::Include,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes the live particles; emission goes on.
    void Clear(ParticleChildren children = ParticleChildren::Include);
    // Emitting or holding live particles.
    bool IsAlive(ParticleChildren children = ParticleChildren::Include) const;

    // Keeps the start colour's colour and sets its alpha, clamped to [0, 1]; a value that is not finite is
    // refused (logged).
    void SetStartColorAlpha(float alpha);

    float simulationSpeed() const { return simulationSpeed_; }
    // Negative or not finite values count as 0 (the system holds still).
    void SetSimulationSpeed(float speed);

    // Playing and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float time() const { return time_; }

    // Every call made on this system, oldest first.
    const std::vector<ParticleCall>& Calls() const { return calls_; }

    // A copy's collision planes inside the copied hierarchy point into the copy; the copy joins the
    // existing systems.
    void OnCloned(const CloneMap& clones) override;

protected:
    void AdvanceAnimation(const FrameTime& frame) override;

private:
    std::vector<ParticleSystem*> Targets(ParticleChildren children) const;
    void PlayOwn();
    void PauseOwn();
    void StopOwn(ParticleStopBehavior behavior);
    void ClearOwn();
    void Age(float seconds);
    void Move(float seconds);
    // Where a particle going from `from` to `to` meets a collision plane or collider first; none: false.
    bool FindCollision(Vector3 from, Vector3 to, Vector3& point) const;
    // Emits what the cycle gives between time_ and time_ + seconds, wrapping or ending the cycle.
    void Emit(float seconds);
    void EmitBurstsIn(float from, float to);
    void Spawn(int count);

    float simulationSpeed_ = 1.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
    std::vector<Particle> particles_;
    std::vector<ParticleCall> calls_;
};

}  // namespace engine
