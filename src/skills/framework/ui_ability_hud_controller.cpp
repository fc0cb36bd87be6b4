/*
 * Keeps the run's skill bars in step with the hero: which slots are open, which skill sits in
 * which slot, and what each slot draws. Two paths feed a bar. A change of the attached skills runs
 * SyncAttachedSkills, which edits the bindings, while the run's update event runs OnRunUpdate,
 * which pulls view data from the runtime instances and pushes it into the bound slots. Both start
 * by emptying updated_, mark the slots they serve and end by clearing the open slots left
 * unmarked. Lock state is worked out before slots are filled, because a locked slot takes no new
 * skill.
 */
#include "skills/framework/ui_ability_hud_controller.h"

#include <algorithm>

#include "config/hero_database.h"
#include "core/game_event_bus.h"
#include "core/utils/gp_utitlities.h"
#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "progression/hero_progression_service.h"
#include "run/gameplay_manager.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/ability_slot_view_data.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/ui_ability_slot.h"

namespace game {
namespace {

// The enabled bars, in the order they were enabled.
std::vector<engine::Ref<UIAbilityHUDController>>& EnabledBars() {
    static std::vector<engine::Ref<UIAbilityHUDController>> bars;
    return bars;
}

// Every bar that has woken, in waking order; dead ones are dropped when the list is read.
std::vector<engine::Ref<UIAbilityHUDController>>& WokenBars() {
    static std::vector<engine::Ref<UIAbilityHUDController>> bars;
    return bars;
}

// The lists are function statics that outlive a scene, so they are emptied through the engine's
// static reset.
const engine::StaticResetRegistration kUiAbilityHudControllerReset{"UIAbilityHUDController", [] {
                                                                       EnabledBars().clear();
                                                                       WokenBars().clear();
                                                                   }};

// Inside a stage the displayed level counts, outside it the progress level. Without player data
// the level is 1, which opens one slot at most.
int PlayerLevel() {
    if (!DataManager::PlayerData) return 1;
    return GameplayManager::CurrentStageConfig ? DataManager::PlayerData->LevelDisplay
                                               : DataManager::PlayerData->LevelProgress;
}

int SlotsOpenAtLevel(int level) {
    if (level == 1) return 1;
    if (level == 2) return 2;
    return 3;
}

// Looks at the hero's exclusive skills alone. A missing player or hero config counts as nothing
// unlocked, which keeps the bar locked unless the development flag is set.
bool HeroHasAnUnlockedOwnSkill() {
    const PlayerControl* player = GP_Utitlities::GetPlayerControl();
    const HeroConfig* config = player != nullptr ? player->GetHeroConfig() : nullptr;
    if (config == nullptr) return false;
    return std::ranges::any_of(config->Data().ExclusiveSkills, [config](int skillId) {
        return HeroProgressionService::IsSkillUnlocked(config->HeroID(), skillId);
    });
}

}  // namespace

UIAbilityHUDController* UIAbilityHUDController::FirstActive() {
    for (const engine::Ref<UIAbilityHUDController>& bar : EnabledBars()) {
        if (UIAbilityHUDController* live = bar.Get()) return live;
    }
    return nullptr;
}

void UIAbilityHUDController::CopyActiveTo(std::vector<UIAbilityHUDController*>& controllers) {
    controllers.clear();
    for (const engine::Ref<UIAbilityHUDController>& bar : EnabledBars()) {
        if (UIAbilityHUDController* live = bar.Get()) controllers.push_back(live);
    }
}

void UIAbilityHUDController::CopyAllTo(std::vector<UIAbilityHUDController*>& controllers) {
    controllers.clear();
    // Dead bars must go before the copy, since Raw() below is pushed without a further check.
    std::erase_if(WokenBars(), [](const engine::Ref<UIAbilityHUDController>& bar) { return !bar.Alive(); });
    for (const engine::Ref<UIAbilityHUDController>& bar : WokenBars()) controllers.push_back(bar.Raw());
}

// Fills slots once from the fixed bindings; a list that already has entries is left as it is.
// Bindings to slots A, B, A give the list A, B, so that a slot has one index for the lock rule.
void UIAbilityHUDController::EnsureSlotList() {
    if (!slots.empty()) return;
    for (const SlotBinding& binding : slotBindings) {
        if (!binding.Slot) continue;
        const bool known =
            std::ranges::any_of(slots, [&binding](const engine::ObjectLink<UIAbilitySlot>& slot) {
                return slot.Get() == binding.Slot.Get();
            });
        if (!known) slots.emplace_back() = binding.Slot.Get();
    }
}

// Fixed bindings are made before the sync, so an attached skill that has one keeps its slot rather
// than taking the first free one. The sync then drops those whose skill is not attached.
void UIAbilityHUDController::Awake() {
    WokenBars().emplace_back(this);
    EnsureSlotList();
    for (const SlotBinding& binding : slotBindings) {
        if (binding.Slot && binding.TargetAbility)
            BindSlotToAbility(binding.Slot.Get(), binding.TargetAbility);
    }
    UpdateSlotLockState();
    SyncAttachedSkills();
}

void UIAbilityHUDController::OnEnable() {
    EnabledBars().emplace_back(this);
    GameplayManager::OnUpdateEvent +=
        engine::Delegate<float>::Bind<&UIAbilityHUDController::OnRunUpdate>(this);
    GameEventBus::OnCombatStats_SkillAttachedChanged +=
        engine::Delegate<>::Bind<&UIAbilityHUDController::SyncAttachedSkills>(this);
    // Level and skills may have changed while the bar was disabled and not subscribed, so both are
    // brought up to date here.
    UpdateSlotLockState();
    SyncAttachedSkills();
}

// Removes the bar from the enabled list together with dead entries, and takes off the same two
// delegates that OnEnable added, so no event reaches a disabled bar.
void UIAbilityHUDController::OnDisable() {
    std::erase_if(EnabledBars(), [this](const engine::Ref<UIAbilityHUDController>& bar) {
        return bar.Raw() == this || !bar.Alive();
    });
    GameplayManager::OnUpdateEvent -=
        engine::Delegate<float>::Bind<&UIAbilityHUDController::OnRunUpdate>(this);
    GameEventBus::OnCombatStats_SkillAttachedChanged -=
        engine::Delegate<>::Bind<&UIAbilityHUDController::SyncAttachedSkills>(this);
}

// A cloned bar starts with references to the source's slots and owner; they are mapped to the
// clone's own objects, or it would draw into the source bar. The bound skills stay shared.
void UIAbilityHUDController::OnCloned(const engine::CloneMap& clones) {
    for (engine::ObjectLink<UIAbilitySlot>& slot : slots) slot.Remap(clones);
    for (SlotBinding& binding : slotBindings) binding.Slot = clones.Remap(binding.Slot);
    abilityOwner = clones.Remap(abilityOwner);
    for (Bound& bound : bindings_) bound.slot = clones.Remap(bound.slot);
}

// The development flag falls before the lock state is worked out, otherwise all slots would stay
// open. The emptied owner is looked up again by the next OnRunUpdate.
void UIAbilityHUDController::ResetForNewRun() {
    abilityOwner = {};
    updated_.clear();
    developmentSlots_ = false;
    UnbindAll();
    UpdateSlotLockState();
}

// The flag has to be kept, because OnRunUpdate works out the locks again on each run update and
// would close the slots.
void UIAbilityHUDController::EnableDevelopmentSkillSlots() {
    developmentSlots_ = true;
    UpdateSlotLockState();
}

void UIAbilityHUDController::UpdateSlotLockState() {
    EnsureSlotList();
    // With level 2 and an own skill unlocked, open is 2: indexes 0 and 1 are unlocked and index 2
    // onwards is locked. An empty entry in slots still uses up its index.
    int open = developmentSlots_ ? static_cast<int>(slots.size()) : SlotsOpenAtLevel(PlayerLevel());
    if (!developmentSlots_ && !HeroHasAnUnlockedOwnSkill()) open = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (UIAbilitySlot* slot = slots[i].Get()) slot->SetLocked(static_cast<int>(i) >= open);
    }
}

void UIAbilityHUDController::SyncAttachedSkills() {
    const PlayerControl* player = GP_Utitlities::GetPlayerControl();
    const CombatStats* stats = player != nullptr ? player->GetCombatStats() : nullptr;
    if (stats == nullptr) {
        UnbindAll();
        return;
    }
    const std::vector<std::shared_ptr<BaseAbilities>>& attached = stats->SkillAttached();
    // Bindings of detached skills go first, so that their slots are free for the new skills in the
    // loop below.
    std::erase_if(bindings_, [&attached](const Bound& bound) {
        return std::ranges::find(attached, bound.skill) == attached.end();
    });
    updated_.clear();
    for (const std::shared_ptr<BaseAbilities>& skill : attached) {
        // A bound skill keeps its slot and drawing. One whose slot has died gets nullptr here and
        // is bound afresh, with BindSlotToAbility removing the stale entry.
        if (UIAbilitySlot* slot = BoundSlotOf(skill.get()))
            MarkUpdated(slot);
        else
            OnReceiveSkill(skill);
    }
    ClearSlotsNotUpdated();
}

void UIAbilityHUDController::OnReceiveSkill(const std::shared_ptr<BaseAbilities>& newSkill) {
    if (!newSkill || BoundSlotOf(newSkill.get()) != nullptr) return;
    // The level may have risen since the last pass, so the locks are refreshed before a free slot
    // is looked for.
    UpdateSlotLockState();
    for (const engine::ObjectLink<UIAbilitySlot>& candidate : slots) {
        UIAbilitySlot* slot = candidate.Get();
        if (slot == nullptr || slot->IsLocked() || IsBoundToOtherSkill(slot, newSkill.get())) continue;
        BindSlotToAbility(slot, newSkill);
        // Draws the skill as ready straight away, without waiting for the next run update. The
        // tooltip has no runtime until OnRunUpdate finds the skill's instance.
        AbilitySlotViewData view;
        view.Icon = newSkill->Icon;
        view.AbilityName = newSkill->Name;
        view.HasAbility = true;
        view.IsReady = true;
        slot->Refresh(view);
        slot->SetTooltipSkill(newSkill, nullptr);
        // Without this mark, ClearSlotsNotUpdated at the end of a sync would wipe the slot just
        // drawn.
        MarkUpdated(slot);
        return;
    }
}

// Keeps the bindings one to one by removing entries that share either the slot or the skill. With
// A in slot 1 and B in slot 2, binding A to slot 2 leaves just A in slot 2. Nothing is drawn or
// cleared here; that is left to the caller or the next pass.
void UIAbilityHUDController::BindSlotToAbility(UIAbilitySlot* slot,
                                               const std::shared_ptr<BaseAbilities>& ability) {
    if (slot == nullptr || !ability) return;
    std::erase_if(bindings_, [slot, &ability](const Bound& bound) {
        return bound.slot.Raw() == slot || bound.skill == ability;
    });
    bindings_.push_back({ability, slot});
}

void UIAbilityHUDController::UnbindSlot(UIAbilitySlot* slot) {
    if (slot == nullptr) return;
    if (std::erase_if(bindings_, [slot](const Bound& bound) { return bound.slot.Raw() == slot; }) > 0)
        slot->Clear();
}

void UIAbilityHUDController::UnbindAll() {
    ClearAllSlots();
    bindings_.clear();
}

void UIAbilityHUDController::ClearAllSlots() {
    EnsureSlotList();
    for (const engine::ObjectLink<UIAbilitySlot>& slot : slots) {
        if (UIAbilitySlot* live = slot.Get()) live->Clear();
    }
}

// Compares by address, so a skill counts as bound through the very object that was attached. A
// binding whose slot has died gives nullptr, the same as no binding.
UIAbilitySlot* UIAbilityHUDController::BoundSlotOf(const BaseAbilities* ability) const {
    for (const Bound& bound : bindings_) {
        if (bound.skill.get() == ability) return bound.slot.Get();
    }
    return nullptr;
}

bool UIAbilityHUDController::IsBoundToOtherSkill(const UIAbilitySlot* slot,
                                                 const BaseAbilities* skill) const {
    return std::ranges::any_of(bindings_, [slot, skill](const Bound& bound) {
        return bound.slot.Raw() == slot && bound.skill.get() != skill;
    });
}

void UIAbilityHUDController::MarkUpdated(const UIAbilitySlot* slot) {
    if (!WasUpdated(slot)) updated_.push_back(slot);
}

bool UIAbilityHUDController::WasUpdated(const UIAbilitySlot* slot) const {
    return std::ranges::find(updated_, slot) != updated_.end();
}

// Locked slots are passed over, as SetLocked has already hidden their parts. The binding itself
// stays, so a bound skill without a runtime instance has its slot cleared here and drawn again
// once an instance turns up.
void UIAbilityHUDController::ClearSlotsNotUpdated() {
    for (const engine::ObjectLink<UIAbilitySlot>& slot : slots) {
        UIAbilitySlot* live = slot.Get();
        if (live != nullptr && !live->IsLocked() && !WasUpdated(live)) live->Clear();
    }
}

void UIAbilityHUDController::OnRunUpdate(float /*deltaTime*/) {
    const engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance();
    // Without a manager the slots keep what they last showed.
    if (!manager) return;
    if (!abilityOwner) {
        if (PlayerControl* player = GP_Utitlities::GetPlayerControl()) abilityOwner = player->gameObject();
    }
    UpdateSlotLockState();
    manager->GetRuntimeInstances(abilityOwner.Get(), instances_);
    updated_.clear();
    for (const std::shared_ptr<AbilityRuntimeInstance>& instance : instances_) {
        // An instance is matched to its slot by its config object; instances of skills that are
        // not on the bar are skipped.
        UIAbilitySlot* slot = BoundSlotOf(instance->Config().get());
        if (slot == nullptr) continue;
        instance->FillViewData(view_);
        slot->Refresh(view_);
        slot->SetTooltipSkill(instance->Config(), instance.get());
        MarkUpdated(slot);
    }
    // The instances are not kept past the frame: a released one must be free to go.
    instances_.clear();
    ClearSlotsNotUpdated();
}

}  // namespace game
