/*
 * Keeps a table of particle systems keyed by address and writes each one's playback speed from
 * stored factors. Every registration goes through SlotOf, which also hooks the table to the run's
 * speed event on first use. From then on a speed change walks the table and applies all live slots
 * again.
 */
#include "run/gameplay_particle_speed.h"

#include <cmath>

#include "engine/platform/static_resets.h"
#include "run/gameplay_manager.h"

namespace game {

namespace {

const engine::StaticResetRegistration kGameplayParticleSpeedReset{"GameplayParticleSpeed",
                                                                  &GameplayParticleSpeed::ResetStatics};

MulticastDelegate<float>::Handler TimeMultiHandler() {
    return MulticastDelegate<float>::Handler::Static<&GameplayParticleSpeed::OnTimeMultiChanged>();
}

}  // namespace

GameplayParticleSpeed::Slot* GameplayParticleSpeed::SlotOf(engine::ParticleSystem* system) {
    if (!engine::IsAlive(system)) return nullptr;
    if (!isSubscribed) {
        GameplayManager::OnTimeMultiChanged += TimeMultiHandler();
        isSubscribed = true;
    }
    auto found = entries.find(system);
    // An address can be reused after a system is destroyed, so a matching key alone doesn't prove
    // that the slot belongs to this system.
    if (found != entries.end() && found->second.system.Alive() && found->second.system == system) {
        return &found->second;
    }
    Slot& slot = entries[system];
    // The authored speed has to be read before Apply first overwrites it, or an already scaled
    // speed would be taken as the base.
    slot = Slot{system, Entry{system->simulationSpeed(), 1.0f}};
    ++registrationCount;
    // The new slot is alive, so Prune keeps it, and erasing other nodes of an unordered_map leaves
    // the reference valid.
    if (registrationCount % PruneInterval == 0) Prune();
    return &slot;
}

void GameplayParticleSpeed::Register(engine::ParticleSystem* system) {
    if (Slot* slot = SlotOf(system)) Apply(*system, slot->entry);
}

void GameplayParticleSpeed::Register(std::span<engine::ParticleSystem* const> systems) {
    for (engine::ParticleSystem* system : systems) Register(system);
}

void GameplayParticleSpeed::SetRelativeScale(std::span<engine::ParticleSystem* const> systems, float scale) {
    const float relative = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
    for (engine::ParticleSystem* system : systems) {
        Slot* slot = SlotOf(system);
        if (slot == nullptr) continue;
        slot->entry.Relative = relative;
        Apply(*system, slot->entry);
    }
}

void GameplayParticleSpeed::Apply(engine::ParticleSystem& system, const Entry& entry) {
    // Computed from the stored authored speed, so repeated calls don't compound: authored 2,
    // relative 0.5 and multiplier 1.5 give 1.5.
    system.SetSimulationSpeed(entry.Authored * entry.Relative * GameplayManager::CurrentTimeMulti());
}

void GameplayParticleSpeed::OnTimeMultiChanged(float /*multiplier*/) {
    bool metDestroyed = false;
    for (auto& [key, slot] : entries) {
        if (engine::ParticleSystem* system = slot.system.Get()) {
            Apply(*system, slot.entry);
        } else {
            metDestroyed = true;
        }
    }
    // Pruning waits until the loop ends, because erasing the current entry inside it would
    // invalidate the iterator.
    if (metDestroyed) Prune();
}

void GameplayParticleSpeed::Prune() {
    for (const auto& [key, slot] : entries) {
        if (!slot.system.Alive()) pruneList.push_back(key);
    }
    for (const engine::ParticleSystem* key : pruneList) entries.erase(key);
    pruneList.clear();
}

void GameplayParticleSpeed::ResetStatics() {
    if (isSubscribed) GameplayManager::OnTimeMultiChanged -= TimeMultiHandler();
    entries.clear();
    pruneList.clear();
    registrationCount = 0;
    isSubscribed = false;
}

}  // namespace game
