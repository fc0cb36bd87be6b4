/*
 * Keeps the list of skill instances and advances their timers on gameplay time. Registering builds
 * an instance, gives it its logic and appends it; releasing takes instances out of the list first
 * and stops them afterwards. Starting skills are also remembered in a second list, from which
 * ResetAbilities registers them again. A returned pointer stays valid while the list grows, until
 * its instance is released.
 */
#include "skills/abilities_manager.h"

#include <algorithm>

#include "hero/player_control.h"
#include "run/gameplay_manager.h"
#include "skills/ability_runtime_instance.h"
#include "skills/base_abilities.h"
#include "skills/skill_base_logic.h"

namespace game {

AbilitiesManager::AbilitiesManager() = default;
AbilitiesManager::~AbilitiesManager() = default;

AbilityRuntimeInstance* AbilitiesManager::RegisterAbility(std::shared_ptr<BaseAbilities> config,
                                                          engine::GameObject* owner, PlayerControl* player) {
    if (!config || owner == nullptr) return nullptr;
    auto instance = std::make_unique<AbilityRuntimeInstance>(config, owner);
    // The logic is bound to the instance's address, so the instance has to exist first. A type
    // without logic still gets an instance, which then only runs its timers.
    instance->SetLogic(AbilityRuntimeInstance::CreateLogic(config, player, instance.get()));
    instances_.push_back(std::move(instance));
    return instances_.back().get();
}

AbilityRuntimeInstance* AbilitiesManager::RegisterStartingAbility(std::shared_ptr<BaseAbilities> config,
                                                                  engine::GameObject* owner,
                                                                  PlayerControl* player) {
    AbilityRuntimeInstance* instance = RegisterAbility(config, owner, player);
    // The first call received a copy of config, so it can be moved here. A failed registration is
    // not remembered.
    if (instance != nullptr) startingAbilities_.push_back({std::move(config), owner, player});
    return instance;
}

void AbilitiesManager::Release(std::vector<std::unique_ptr<AbilityRuntimeInstance>> released) {
    // The instances are destroyed only after this loop, so each of them still exists while any
    // Stop runs.
    for (const std::unique_ptr<AbilityRuntimeInstance>& instance : released) instance->Release();
}

void AbilitiesManager::StopAllAbilities() {
    // The list is empty before the first Stop runs; a skill that a Stop registers lands in the new
    // list and is not released here.
    Release(std::exchange(instances_, {}));
}

void AbilitiesManager::ResetAbilities() {
    StopAllAbilities();
    // RegisterStartingAbility appends to startingAbilities_, so the old entries are taken out
    // first; looping over the member itself would change it during the loop. Entries whose owner
    // is gone drop out for good.
    const std::vector<StartingAbility> starting = std::exchange(startingAbilities_, {});
    for (const StartingAbility& entry : starting) {
        if (entry.owner) RegisterStartingAbility(entry.config, entry.owner.Get(), entry.player.Get());
    }
}

void AbilitiesManager::UnregisterAllAbilities(engine::GameObject* owner) {
    if (owner == nullptr) return;
    std::erase_if(startingAbilities_, [owner](const StartingAbility& entry) { return entry.owner == owner; });
    std::vector<std::unique_ptr<AbilityRuntimeInstance>> released;
    std::erase_if(instances_, [owner, &released](std::unique_ptr<AbilityRuntimeInstance>& instance) {
        if (instance->Owner() != owner) return false;
        released.push_back(std::move(instance));
        return true;
    });
    // Stopping waits until the erase is over, because a Stop that registers a skill would
    // otherwise change instances_ in the middle of it.
    Release(std::move(released));
}

std::vector<AbilityRuntimeInstance*> AbilitiesManager::GetRuntimeInstances(engine::GameObject* owner) const {
    std::vector<AbilityRuntimeInstance*> instances;
    GetRuntimeInstances(owner, instances);
    return instances;
}

void AbilitiesManager::GetRuntimeInstances(engine::GameObject* owner,
                                           std::vector<AbilityRuntimeInstance*>& instances) const {
    instances.clear();
    if (owner == nullptr) return;
    for (const std::unique_ptr<AbilityRuntimeInstance>& instance : instances_) {
        if (instance->Owner() == owner) instances.push_back(instance.get());
    }
}

AbilityRuntimeInstance* AbilitiesManager::GetRuntimeInstance(const BaseAbilities* config,
                                                             engine::GameObject* owner) const {
    if (config == nullptr || owner == nullptr) return nullptr;
    for (const std::unique_ptr<AbilityRuntimeInstance>& instance : instances_) {
        // Configurations are compared by address, not content; if one was registered twice for the
        // owner, the earlier instance is returned.
        if (instance->Owner() == owner && instance->Config().get() == config) return instance.get();
    }
    return nullptr;
}

void AbilitiesManager::Tick(float deltaTime) {
    // An instance's Tick moves its timers and calls no logic, so the list can't change under this
    // loop.
    for (const std::unique_ptr<AbilityRuntimeInstance>& instance : instances_) instance->Tick(deltaTime);
}

void AbilitiesManager::Update() {
    Tick(GameplayManager::GameplayDeltaTime());
}

void AbilitiesManager::OnDestroy() {
    StopAllAbilities();
}

}  // namespace game
