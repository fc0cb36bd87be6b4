/*
 * Simulates particles on the CPU and logs the calls made on each system. A public control call
 * gathers its targets and runs the matching Own method on each, which records the call and changes
 * the playing, paused and emitting flags. Each frame AdvanceAnimation ages, moves and then emits,
 * and emission turns the rate and the bursts into Spawn calls. A static list of existing systems
 * is kept up by construction, cloning and destruction.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// A cycle is never shorter, so a looping system cannot wrap without bound in one frame.
constexpr float kShortestCycle = 0.05f;

// A function-local static is built on first use, so the list is ready for whichever constructor or
// reset reaches it first.
std::vector<const ParticleSystem*>& ExistingSystems() {
    static std::vector<const ParticleSystem*> systems;
    return systems;
}

const StaticResetRegistration kParticleSystemReset{"ParticleSystem", [] { ExistingSystems().clear(); }};

}  // namespace

ParticleSystem::ParticleSystem() {
    ExistingSystems().push_back(this);
}

ParticleSystem::~ParticleSystem() {
    std::erase(ExistingSystems(), this);
}

const std::vector<const ParticleSystem*>& ParticleSystem::existing() {
    return ExistingSystems();
}

// The system itself always comes first, and the loop skips it so that no call reaches it twice.
// The const_cast lets the const IsAlive share this list with the calls that change state.
std::vector<ParticleSystem*> ParticleSystem::Targets(ParticleChildren children) const {
    if (children == ParticleChildren::Exclude || gameObject() == nullptr) {
        return {const_cast<ParticleSystem*>(this)};
    }
    std::vector<ParticleSystem*> targets = {const_cast<ParticleSystem*>(this)};
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (system != this) targets.push_back(system);
    }
    return targets;
}

void ParticleSystem::Play(ParticleChildren children) {
    for (ParticleSystem* system : Targets(children)) system->PlayOwn();
}

void ParticleSystem::Pause(ParticleChildren children) {
    for (ParticleSystem* system : Targets(children)) system->PauseOwn();
}

void ParticleSystem::Stop(ParticleChildren children, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Targets(children)) system->StopOwn(behavior);
}

void ParticleSystem::Clear(ParticleChildren children) {
    for (ParticleSystem* system : Targets(children)) system->ClearOwn();
}

bool ParticleSystem::IsAlive(ParticleChildren children) const {
    const std::vector<ParticleSystem*> targets = Targets(children);
    return std::any_of(targets.begin(), targets.end(), [](const ParticleSystem* system) {
        return system->emitting_ || !system->particles_.empty();
    });
}

void ParticleSystem::SetStartColorAlpha(float alpha) {
    // The test must come before the clamp, because std::clamp passes NaN through unchanged.
    if (!std::isfinite(alpha)) {
        Log::Error("ParticleSystem '{}': start colour alpha {} is not a number; the alpha stays {}", name(),
                   alpha, startColor.a);
        return;
    }
    startColor.a = std::clamp(alpha, 0.0f, 1.0f);
}

// The corrected speed is what gets recorded: a call with -2 appears in Calls() as 0.
void ParticleSystem::SetSimulationSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) speed = 0.0f;
    simulationSpeed_ = speed;
    calls_.push_back({ParticleCall::Kind::SetSimulationSpeed, speed});
}

// The call is recorded before the state is looked at, so a Play that changes nothing still shows
// up in Calls(). Resuming returns before the resets below, which keeps the cycle time and the
// fraction owed by the rate.
void ParticleSystem::PlayOwn() {
    calls_.push_back({ParticleCall::Kind::Play});
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSystem::PauseOwn() {
    calls_.push_back({ParticleCall::Kind::Pause});
    if (playing_) paused_ = true;
}

void ParticleSystem::StopOwn(ParticleStopBehavior behavior) {
    const bool clear = behavior == ParticleStopBehavior::StopEmittingAndClear;
    calls_.push_back({clear ? ParticleCall::Kind::StopAndClear : ParticleCall::Kind::Stop});
    // Particles left alive keep ageing and moving after a plain Stop, because AdvanceAnimation
    // checks paused_ and not playing_.
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::ClearOwn() {
    calls_.push_back({ParticleCall::Kind::Clear});
    particles_.clear();
}

void ParticleSystem::AdvanceAnimation(const FrameTime& frame) {
    const float seconds = frame.deltaTime * simulationSpeed_;
    // Written as a negated comparison so that a NaN step is turned away along with zero and
    // negative ones.
    if (paused_ || !(seconds > 0.0f)) return;
    // The order matters: ageing first frees room under maxParticles, and emitting last means that
    // new particles are neither aged nor moved in the frame that makes them.
    Age(seconds);
    Move(seconds);
    if (emitting_) Emit(seconds);
    // A finished one-shot system stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float seconds) {
    for (Particle& particle : particles_) particle.remainingLifetime -= seconds;
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(),
                       [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; }),
        particles_.end());
}

void ParticleSystem::Move(float seconds) {
    // The extra velocity is added to each step and never stored in the particle, so it does not
    // build up from frame to frame.
    const Vector3 added =
        velocityOverLifetime.enabled
            ? Vector3(velocityOverLifetime.x, velocityOverLifetime.y, velocityOverLifetime.z)
            : Vector3(0.0f);
    for (Particle& particle : particles_) {
        // A stopped particle is skipped here but still aged by Age, so it disappears when its
        // lifetime ends.
        if (particle.collided) continue;
        const Vector3 next = particle.position + (particle.velocity + added) * seconds;
        Vector3 hit;
        if (collision.enabled && FindCollision(particle.position, next, hit)) {
            particle.position = hit;
            particle.velocity = Vector3(0.0f);
            particle.collided = true;
        } else {
            particle.position = next;
        }
    }
}

bool ParticleSystem::FindCollision(Vector3 from, Vector3 to, Vector3& point) const {
    const Vector3 step = to - from;
    const float length = glm::length(step);
    // A particle that does not move meets nothing; returning here also keeps the division by
    // length below from dividing by zero.
    if (!(length > 0.0f)) return false;
    if (collision.type == ParticleCollisionType::World) {
        RaycastHit hit;
        if (!Physics::Raycast(from, step / length, length, Physics::AllLayers, hit)) return false;
        point = hit.point;
        return true;
    }
    float nearest = 2.0f;  // fraction of the step; above 1: no plane met
    for (int i = 0; i < collision.planeCount(); ++i) {
        const Transform* plane = collision.GetPlane(i);
        if (plane == nullptr) continue;
        const Vector3 normal = plane->rotation() * VectorMath::Up;
        const float before = glm::dot(from - plane->position(), normal);
        const float after = glm::dot(to - plane->position(), normal);
        if (before < 0.0f || after >= 0.0f) continue;  // behind it already, or not reaching it
        // Signed distances to the plane give the fraction of the step at the crossing: 1 in front
        // and 3 behind gives 1 / (1 - -3) = 0.25, a quarter of the way. The smallest fraction
        // wins, so slot order does not matter.
        nearest = std::min(nearest, before / (before - after));
    }
    if (nearest > 1.0f) return false;
    point = from + step * nearest;
    return true;
}

void ParticleSystem::Emit(float seconds) {
    // Whole particles are spawned and the remainder waits: at 10 per second and steps of 0.25 s,
    // the first step reaches 2.5 and spawns 2, the next reaches 3.0 and spawns 3.
    rateCarry_ += std::max(rateOverTime, 0.0f) * seconds;
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    Spawn(static_cast<int>(whole));

    const float cycle = std::max(duration, kShortestCycle);
    float from = time_;
    float to = time_ + seconds;
    // Each pass finishes one cycle. With a 5 s looping cycle, time_ 4.5 and a 1 s step, bursts are
    // taken from 4.5 to 5, then from 0 to 0.5, and time_ ends at 0.5. A one-shot system stops
    // emitting at the cycle's end, while its particles live on.
    while (to >= cycle) {
        EmitBurstsIn(from, cycle);
        if (!looping) {
            emitting_ = false;
            time_ = cycle;
            return;
        }
        from = 0.0f;
        to -= cycle;
    }
    EmitBurstsIn(from, to);
    time_ = to;
}

// The window includes from and excludes to, so a burst on the border of two frames fires once. A
// burst timed at or beyond the cycle's length never fires.
void ParticleSystem::EmitBurstsIn(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        const int emissions = burst.repeatInterval > 0.0f ? std::max(burst.cycleCount, 1) : 1;
        for (int i = 0; i < emissions; ++i) {
            const float at = burst.time + static_cast<float>(i) * burst.repeatInterval;
            // Repeats come in rising time order, so the first one past the window ends the search.
            if (at >= to) break;
            if (at >= from) Spawn(burst.count);
        }
    }
}

void ParticleSystem::Spawn(int count) {
    // The count is cut to the free room: with 990 of 1000 alive, a burst of 30 makes 10. A
    // negative count makes none.
    const int room = std::max(maxParticles - particleCount(), 0);
    const int made = std::clamp(count, 0, room);
    if (!(startLifetime > 0.0f) || made == 0) return;
    const Transform* placement = gameObject() != nullptr ? transform() : nullptr;
    const Vector3 origin = placement != nullptr ? placement->position() : Vector3(0.0f);
    const Vector3 forward =
        placement != nullptr ? placement->rotation() * VectorMath::Forward : VectorMath::Forward;
    particles_.insert(
        particles_.end(), static_cast<size_t>(made),
        Particle{.remainingLifetime = startLifetime, .position = origin, .velocity = forward * startSpeed});
}

void ParticleSystem::OnCloned(const CloneMap& clones) {
    AnimatedComponent::OnCloned(clones);
    collision.Remap(clones);
    // Registration otherwise happens in the default constructor, which copy construction does not
    // run. The search keeps a system that is already listed from being added twice.
    if (std::find(ExistingSystems().begin(), ExistingSystems().end(), this) == ExistingSystems().end())
        ExistingSystems().push_back(this);
}

}  // namespace engine
