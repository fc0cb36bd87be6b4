#pragma once

#include <cstddef>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/fx/particle_system.h"
#include "engine/object.h"

namespace game {

// Makes registered particle systems follow the run's speed: each plays at its authored simulation speed ×
// its relative scale × GameplayManager::CurrentTimeMulti, so effects slow down, speed up and stop with the
// fight. Class-wide and main thread only; emptied at every boot. Destroyed systems are pruned every
// PruneInterval new registrations and after a speed change that met one.
class GameplayParticleSpeed {
public:
    GameplayParticleSpeed() = delete;

    struct Entry {
        float Authored = 1.0f;  // the system's own simulation speed when first registered
        float Relative = 1.0f;  // the caller's scale
    };

    static constexpr int PruneInterval = 256;

    // A missing system is ignored; a system registered before keeps its entry (and authored speed).
    static void Register(engine::ParticleSystem* system);
    static void Register(std::span<engine::ParticleSystem* const> systems);
    // Registers each system present and sets its relative scale (negative or not finite: 0).
    static void SetRelativeScale(std::span<engine::ParticleSystem* const> systems, float scale);
    static void Apply(engine::ParticleSystem& system, const Entry& entry);
    // Re-applies every registered system that still exists.
    static void OnTimeMultiChanged(float multiplier);
    static void Prune();
    static void ResetStatics();

    // Registered systems, destroyed ones not yet pruned included.
    static size_t Count() { return entries.size(); }

private:
    struct Slot {
        engine::Ref<engine::ParticleSystem> system;
        Entry entry;
    };

    // The live slot of the system, made when missing (a dead system's slot at the same address is
    // replaced); nullptr for a missing system.
    static Slot* SlotOf(engine::ParticleSystem* system);

    static inline std::unordered_map<const engine::ParticleSystem*, Slot> entries;
    static inline std::vector<const engine::ParticleSystem*> pruneList;
    static inline int registrationCount = 0;
    static inline bool isSubscribed = false;
};

}  // namespace game
