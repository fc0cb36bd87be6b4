/*
 * Keeps the list of live skill instances and drives their timers. Registration looks the pair up
 * before adding to the list, and the removal methods take instances out of it before releasing
 * them through one shared helper. Start fills the list from the starting abilities, Update
 * advances it while skill time runs, and OnDestroy empties it.
 */
#include "skills/framework/abilities_manager.h"

#include <algorithm>
#include <utility>

#include "engine/time.h"
#include "run/gameplay_manager.h"
#include "skills/framework/base_abilities.h"

namespace game {

AbilitiesManager::AbilitiesManager() = default;
AbilitiesManager::~AbilitiesManager() = default;

AbilityRuntimeInstance* AbilitiesManager::RegisterAbility(std::shared_ptr<BaseAbilities> ability,
                                                          engine::GameObject* owner) {
    if (!ability || owner == nullptr) return nullptr;
    if (AbilityRuntimeInstance* existing = GetRuntimeInstance(ability.get(), owner)) return existing;
    // ability is moved from here, so the lookup above has to come first.
    instances_.push_back(std::make_shared<AbilityRuntimeInstance>(std::move(ability), owner));
    return instances_.back().get();
}

void AbilitiesManager::Release(const InstanceList& released) {
    for (const std::shared_ptr<AbilityRuntimeInstance>& instance : released) instance->Release();
}

void AbilitiesManager::UnregisterAbility(const BaseAbilities* ability, engine::GameObject* owner) {
    if (ability == nullptr || owner == nullptr) return;
    // Keeps the removed instances alive until their release has finished.
    InstanceList released;
    std::erase_if(instances_, [&](std::shared_ptr<AbilityRuntimeInstance>& instance) {
        if (instance->Owner() != owner || instance->Config().get() != ability) return false;
        released.push_back(std::move(instance));
        return true;
    });
    Release(released);
}

void AbilitiesManager::UnregisterAllAbilities(engine::GameObject* owner) {
    if (owner == nullptr) return;
    InstanceList released;
    // An instance whose owner was destroyed answers null for Owner, so it matches no owner here
    // and stays until StopAllAbilities.
    std::erase_if(instances_, [&](std::shared_ptr<AbilityRuntimeInstance>& instance) {
        if (instance->Owner() != owner) return false;
        released.push_back(std::move(instance));
        return true;
    });
    Release(released);
}

void AbilitiesManager::StopAllAbilities() {
    // The member is emptied before the first release runs, so anything a stopping logic registers
    // lands in the new list and outlives this call.
    Release(std::exchange(instances_, {}));
}

void AbilitiesManager::ResetAbilities() {
    // Has to come first: with the old instances still listed, registration would answer them,
    // upgrades included, instead of making new ones.
    StopAllAbilities();
    RegisterStartingAbilities();
}

void AbilitiesManager::RegisterStartingAbilities() {
    engine::GameObject* owner = defaultOwner ? defaultOwner.Get() : gameObject();
    for (const std::shared_ptr<BaseAbilities>& ability : startingAbilities) RegisterAbility(ability, owner);
}

AbilityRuntimeInstance* AbilitiesManager::GetRuntimeInstance(const BaseAbilities* ability,
                                                             engine::GameObject* owner) const {
    if (ability == nullptr || owner == nullptr) return nullptr;
    for (const std::shared_ptr<AbilityRuntimeInstance>& instance : instances_) {
        // Configurations are compared by address, so two with equal fields are different skills.
        if (instance->Owner() == owner && instance->Config().get() == ability) return instance.get();
    }
    return nullptr;
}

AbilitiesManager::InstanceList AbilitiesManager::GetRuntimeInstances(engine::GameObject* owner) const {
    InstanceList instances;
    GetRuntimeInstances(owner, instances);
    return instances;
}

void AbilitiesManager::GetRuntimeInstances(engine::GameObject* owner, InstanceList& instances) const {
    // Cleared before the owner check, so a null owner leaves an empty list and not the caller's
    // old content.
    instances.clear();
    if (owner == nullptr) return;
    for (const std::shared_ptr<AbilityRuntimeInstance>& instance : instances_) {
        if (instance->Owner() == owner) instances.push_back(instance);
    }
}

void AbilitiesManager::UpdateAbilities(float deltaTime) {
    // Unlike Update, this neither asks SkillTimeRuns nor skips a timer started in this frame.
    for (const std::shared_ptr<AbilityRuntimeInstance>& instance : instances_) instance->Update(deltaTime);
}

bool AbilitiesManager::SkillTimeRuns() {
    const engine::Ref<GameplayManager> run = GameplayManager::Instance();
    return !run || run->CurrentState() == GameplayState::Loop;
}

void AbilitiesManager::Start() {
    RegisterStartingAbilities();
}

void AbilitiesManager::Update() {
    if (!SkillTimeRuns()) return;
    const float deltaTime = GameplayManager::GameplayDeltaTime();
    const int64_t frame = engine::Time::frameCount();
    for (const std::shared_ptr<AbilityRuntimeInstance>& instance : instances_) {
        // A 5 second cooldown started in frame 100 still reads 5 after that frame's update and
        // first shrinks in frame 101.
        if (instance->TimerStartFrame() != frame) instance->Update(deltaTime);
    }
}

void AbilitiesManager::OnDestroy() {
    StopAllAbilities();
}

}  // namespace game
