#pragma once

#include <memory>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "skills/framework/ability_slot_view_data.h"

namespace game {

class AbilityRuntimeInstance;
class BaseAbilities;
class UIAbilitySlot;

// The in-run skill bar: the skills attached to its owner, each bound to one slot, with cooldowns and the
// slots the player's progress has not opened shown locked. Every enabled bar is listed class-wide, so the
// run can reset them all for a new run. It draws on the run's update event only (so only while the run
// loops) and allocates nothing per frame once its lists have grown. Main thread only.
class UIAbilityHUDController : public engine::Behaviour {
public:
    // A fixed slot for a given skill.
    struct SlotBinding {
        engine::Ref<UIAbilitySlot> Slot;
        std::shared_ptr<BaseAbilities> TargetAbility;
    };

    // In display order; when empty, the distinct slots of slotBindings.
    std::vector<engine::ObjectLink<UIAbilitySlot>> slots;
    std::vector<SlotBinding> slotBindings;
    // The object whose skills are shown; the run's hero when empty.
    engine::Ref<engine::GameObject> abilityOwner;

    // One enabled bar, or nullptr.
    static UIAbilityHUDController* FirstActive();
    // Empties the list, then adds every enabled bar.
    static void CopyActiveTo(std::vector<UIAbilityHUDController*>& controllers);
    // Empties the list, then adds every bar that has woken and lives, enabled or not, in waking order.
    static void CopyAllTo(std::vector<UIAbilityHUDController*>& controllers);

    // Binds a newly attached skill to the first free unlocked slot; nothing for a missing skill, one
    // already bound, or when no slot is free.
    void OnReceiveSkill(const std::shared_ptr<BaseAbilities>& newSkill);
    // Forgets the owner, unbinds every slot and drops the development slots.
    void ResetForNewRun();
    // Every slot unlocked for development-attached skills.
    void EnableDevelopmentSkillSlots();
    bool DevelopmentSlotsEnabled() const { return developmentSlots_; }
    // Brings the bindings in line with the hero's attached skills.
    void SyncAttachedSkills();
    // Opens as many slots as the player's level allows, none when none of the hero's own skills is
    // unlocked, all with the development flag.
    void UpdateSlotLockState();
    // Binds the skill to the slot, taking the slot from any other skill.
    void BindSlotToAbility(UIAbilitySlot* slot, const std::shared_ptr<BaseAbilities>& ability);
    // Removes the slot's binding; a slot that had one is cleared.
    void UnbindSlot(UIAbilitySlot* slot);
    // Clears every slot and forgets every binding.
    void UnbindAll();
    void ClearAllSlots();
    // The slot the skill is bound to; nullptr when it is not.
    UIAbilitySlot* BoundSlotOf(const BaseAbilities* ability) const;

    // The fields a screen template sets.
    template <class V>
    static void Describe(V& v, UIAbilityHUDController& c) {
        v.Member("slots", c.slots);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    struct Bound {
        std::shared_ptr<BaseAbilities> skill;
        engine::Ref<UIAbilitySlot> slot;
    };

    void OnRunUpdate(float deltaTime);
    void EnsureSlotList();
    void MarkUpdated(const UIAbilitySlot* slot);
    bool WasUpdated(const UIAbilitySlot* slot) const;
    void ClearSlotsNotUpdated();
    bool IsBoundToOtherSkill(const UIAbilitySlot* slot, const BaseAbilities* skill) const;

    // Skill -> slot, in binding order.
    std::vector<Bound> bindings_;
    std::vector<std::shared_ptr<AbilityRuntimeInstance>> instances_;
    std::vector<const UIAbilitySlot*> updated_;
    // Refilled for each instance drawn, so its texts keep their room.
    AbilitySlotViewData view_;
    bool developmentSlots_ = false;
};

}  // namespace game
