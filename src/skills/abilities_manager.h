#pragma once

#include <memory>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "skills/ability_runtime_instance.h"
#include "skills/skill_base_logic.h"

namespace game {

class BaseAbilities;
class PlayerControl;

// The scene's skill instances, per owner object. Runs their active times and cooldowns on gameplay time
// (standing still while the run is paused); their logics are ticked by their hero. May be absent: callers
// then see no skills. Main thread only.
class AbilitiesManager : public MonoSingleton<AbilitiesManager> {
public:
    AbilitiesManager();
    ~AbilitiesManager() override;
    // The instances belong to this scene's manager alone: clones of it are left out.
    AbilitiesManager(const AbilitiesManager&) = delete;
    AbilitiesManager& operator=(const AbilitiesManager&) = delete;

    // A new instance of `config` owned by `owner`, its logic (when the type has one) bound to `player`
    // (may be null). Null for a missing configuration or owner.
    AbilityRuntimeInstance* RegisterAbility(std::shared_ptr<BaseAbilities> config, engine::GameObject* owner,
                                            PlayerControl* player);
    // The same, and remembered as one of the hero's starting skills that ResetAbilities re-creates.
    AbilityRuntimeInstance* RegisterStartingAbility(std::shared_ptr<BaseAbilities> config,
                                                    engine::GameObject* owner, PlayerControl* player);

    // Releases (stops and destroys) every instance.
    void StopAllAbilities();
    // Releases every instance, then re-creates the starting skills whose owner still exists.
    void ResetAbilities();
    // Releases the owner's instances; the starting skills of that owner are forgotten too.
    void UnregisterAllAbilities(engine::GameObject* owner);

    // The owner's instances in registration order; empty for none or a null owner.
    std::vector<AbilityRuntimeInstance*> GetRuntimeInstances(engine::GameObject* owner) const;
    // The same into `instances`, which is cleared first.
    void GetRuntimeInstances(engine::GameObject* owner,
                             std::vector<AbilityRuntimeInstance*>& instances) const;
    // The owner's instance of that configuration, or null.
    AbilityRuntimeInstance* GetRuntimeInstance(const BaseAbilities* config, engine::GameObject* owner) const;

    // visit(SkillBaseLogic&) for each of the owner's instances that has a logic, in registration order,
    // without a list of its own; instances registered during the visit are visited too. A visit must not
    // release instances.
    template <class Visit>
    void ForEachLogic(engine::GameObject* owner, Visit&& visit) const {
        if (owner == nullptr) return;
        for (size_t i = 0; i < instances_.size(); ++i) {
            AbilityRuntimeInstance& instance = *instances_[i];
            if (instance.Owner() == owner && instance.Logic() != nullptr) visit(*instance.Logic());
        }
    }

    // Advances every instance's active time and cooldown by `deltaTime` seconds.
    void Tick(float deltaTime);
    // Tick by GameplayDeltaTime.
    void Update() override;
    void OnDestroy() override;

private:
    struct StartingAbility {
        std::shared_ptr<BaseAbilities> config;
        engine::Ref<engine::GameObject> owner;
        engine::Ref<PlayerControl> player;
    };

    // Releases the given instances after they left the list, so a logic's Stop may register anew.
    static void Release(std::vector<std::unique_ptr<AbilityRuntimeInstance>> released);

    std::vector<std::unique_ptr<AbilityRuntimeInstance>> instances_;
    std::vector<StartingAbility> startingAbilities_;
};

}  // namespace game
