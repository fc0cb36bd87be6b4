#pragma once

#include <map>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

namespace game {

class BaseAbilities;

// The in-run skill bar: the skills of its owner bound to its slots. Every enabled bar is listed
// class-wide, so the run can reset them all for a new run. Main thread only.
class UIAbilityHUDController : public engine::Behaviour {
public:
    // The object whose skills are shown; the run's hero when empty.
    engine::Ref<engine::GameObject> abilityOwner;

    // Empties the list, then adds every enabled bar.
    static void CopyActiveTo(std::vector<UIAbilityHUDController*>& controllers);

    // Binds the skill to the slot (replacing what the slot held).
    void BindSlotToAbility(int slotIndex, const BaseAbilities& ability);
    // The slot the skill is bound to; -1 when it is not.
    int BoundSlotOf(const BaseAbilities& ability) const;
    // Every slot unlocked for development-attached skills.
    void EnableDevelopmentSkillSlots() { developmentSlots_ = true; }
    bool DevelopmentSlotsEnabled() const { return developmentSlots_; }
    // Forgets the owner, unbinds every slot and drops the development slots.
    void ResetForNewRun();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<const BaseAbilities*, int> bindings_;
    bool developmentSlots_ = false;
};

}  // namespace game
