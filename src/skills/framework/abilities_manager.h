#pragma once

#include <memory>
#include <vector>

#include "core/mono_singleton.h"
#include "core/pool/list_pool.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_base_logic.h"

namespace game {

class BaseAbilities;

// The run's skill instances, one per configuration and owner object, in registration order. Runs their
// timers on gameplay time while the run loops (or when there is no run manager); their logics are ticked
// by their hero. Instances are shared with whoever walks them in a frame, so releasing one during a walk
// is safe: it is out of the list, released, and skipped by the walk. One per main scene; may be absent.
// Main thread only.
class AbilitiesManager : public MonoSingleton<AbilitiesManager> {
public:
    using InstanceList = std::vector<std::shared_ptr<AbilityRuntimeInstance>>;

    // Registered for the default owner when the manager starts and at every ResetAbilities.
    std::vector<std::shared_ptr<BaseAbilities>> startingAbilities;
    // The owner of the starting abilities; the manager's own object when unset.
    engine::Ref<engine::GameObject> defaultOwner;

    AbilitiesManager();
    ~AbilitiesManager() override;
    AbilitiesManager(const AbilitiesManager&) = delete;
    AbilitiesManager& operator=(const AbilitiesManager&) = delete;

    // A new instance of the pair; nothing (null) for a missing one. A pair already registered keeps its
    // instance, upgrades included, which is answered.
    AbilityRuntimeInstance* RegisterAbility(std::shared_ptr<BaseAbilities> ability,
                                            engine::GameObject* owner);
    // Removes every instance of the pair, releasing each (its logic stops and its effects go) first.
    void UnregisterAbility(const BaseAbilities* ability, engine::GameObject* owner);
    void UnregisterAllAbilities(engine::GameObject* owner);
    // Releases every instance, then registers the starting abilities for the default owner.
    void ResetAbilities();
    // Releases every instance.
    void StopAllAbilities();

    AbilityRuntimeInstance* GetRuntimeInstance(const BaseAbilities* ability, engine::GameObject* owner) const;
    // The owner's instances in registration order (empty for a missing owner).
    InstanceList GetRuntimeInstances(engine::GameObject* owner) const;
    // The same into instances, emptied first; allocates nothing once instances has room.
    void GetRuntimeInstances(engine::GameObject* owner, InstanceList& instances) const;
    const InstanceList& ActiveAbilities() const { return instances_; }

    // visit(SkillBaseLogic&) for each of the owner's logics in registration order, over a pooled snapshot
    // of the owner's instances that keeps them alive: an instance released during the walk (by a visit or
    // anything it calls) is skipped. Walks nest.
    template <class Visit>
    void ForEachLogic(engine::GameObject* owner, Visit&& visit) const {
        if (owner == nullptr) return;
        ListPool<std::shared_ptr<AbilityRuntimeInstance>>::Lease snapshot;
        GetRuntimeInstances(owner, *snapshot);
        for (const std::shared_ptr<AbilityRuntimeInstance>& instance : *snapshot) {
            if (SkillBaseLogic* logic = instance->Logic()) visit(*logic);
        }
    }

    // Update of every instance in list order.
    void UpdateAbilities(float deltaTime);
    // Whether skill timers and logics run this frame: no run manager, or the run loops.
    static bool SkillTimeRuns();

    void Start() override;
    // While SkillTimeRuns, Update of every instance in list order with the gameplay delta time, but for
    // one whose timer started in this frame (its TimerStartFrame): the frame of a cast never counts
    // against the cooldown or active phase it starts, whether the cast came before or after this update.
    void Update() override;
    void OnDestroy() override;

private:
    // Releases the removed instances after they left the list, so a logic's Stop may register anew.
    static void Release(const InstanceList& released);
    void RegisterStartingAbilities();

    InstanceList instances_;
};

}  // namespace game
