#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

namespace {

// A cycle is never shorter, so a looping system cannot wrap without bound in one frame.
constexpr float kShortestCycle = 0.05f;

}  // namespace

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

void ParticleSystem::SetSimulationSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) speed = 0.0f;
    simulationSpeed_ = speed;
    calls_.push_back({ParticleCall::Kind::SetSimulationSpeed, speed});
}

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
    if (paused_ || !(seconds > 0.0f)) return;
    Age(seconds);
    if (emitting_) Emit(seconds);
    // A finished one-shot system stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Age(float seconds) {
    for (float& remaining : particles_) remaining -= seconds;
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](float left) { return left <= 0.0f; }),
        particles_.end());
}

void ParticleSystem::Emit(float seconds) {
    rateCarry_ += std::max(rateOverTime, 0.0f) * seconds;
    const float whole = std::floor(rateCarry_);
    rateCarry_ -= whole;
    Spawn(static_cast<int>(whole));

    const float cycle = std::max(duration, kShortestCycle);
    float from = time_;
    float to = time_ + seconds;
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

void ParticleSystem::EmitBurstsIn(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        const int emissions = burst.repeatInterval > 0.0f ? std::max(burst.cycleCount, 1) : 1;
        for (int i = 0; i < emissions; ++i) {
            const float at = burst.time + static_cast<float>(i) * burst.repeatInterval;
            if (at >= to) break;
            if (at >= from) Spawn(burst.count);
        }
    }
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(maxParticles - particleCount(), 0);
    const int made = std::clamp(count, 0, room);
    if (!(startLifetime > 0.0f)) return;
    particles_.insert(particles_.end(), static_cast<size_t>(made), startLifetime);
}

}  // namespace engine
