/*
 * Attaches a hero's exclusive skills during play, removes them and resets their cooldowns. Each
 * operation passes TryValidate first and reports its outcome in message, on success as well as on
 * failure. An attached skill is held in two places, the SkillAttached list of the hero's
 * CombatStats and a runtime instance in AbilitiesManager. Unlocking and removing update both
 * before raising the change event, so its listeners find them in step.
 */
#include "roguelike/hero_skill_unlock_service.h"

#include <algorithm>
#include <vector>

#include "config/hero_config.h"
#include "core/game_event_bus.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_control.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/ui_ability_hud_controller.h"

namespace game {
namespace {

// Compares by address, so another object with the same name or data does not count as the same
// skill.
bool ListsSkill(const std::vector<std::shared_ptr<BaseAbilities>>& skills, const BaseAbilities* skill) {
    return std::ranges::any_of(
        skills, [skill](const std::shared_ptr<BaseAbilities>& listed) { return listed.get() == skill; });
}

}  // namespace

// Once this returns true, the hero, its CombatStats and config, the skill and the AbilitiesManager
// all exist, and the callers use them without checking again. A new check belongs here if the
// three operations rely on it.
bool HeroSkillUnlockService::TryValidate(PlayerControl* hero, const BaseAbilities* skill,
                                         std::string& message) {
    message.clear();
    if (hero == nullptr || hero->GetCombatStats() == nullptr) {
        message = "Hero chưa sẵn sàng.";
        return false;
    }
    const HeroConfig* config = hero->GetHeroConfig();
    if (skill == nullptr || config == nullptr || !ListsSkill(config->ExclusiveSkills(), skill)) {
        message = "Skill không thuộc hero hiện tại.";
        return false;
    }
    if (!AbilitiesManager::Instance()) {
        message = "AbilitiesManager chưa sẵn sàng.";
        return false;
    }
    return true;
}

bool HeroSkillUnlockService::TryUnlock(PlayerControl* hero, const std::shared_ptr<BaseAbilities>& skill,
                                       std::string& message) {
    if (!TryValidate(hero, skill.get(), message)) return false;
    const HeroBaseLogic* logic = hero->Logic();
    // Only unlocking asks whether the hero's logic supports the skill; removing and resetting do
    // not depend on it.
    if (logic == nullptr || !logic->SupportsAbility(skill.get())) {
        message = skill->Name + " chưa được hỗ trợ bởi hero hiện tại.";
        return false;
    }
    CombatStats& stats = *hero->GetCombatStats();
    // Both facts are read before anything changes, because they choose the message at the end.
    const bool wasAttached = ListsSkill(stats.SkillAttached(), skill.get());
    const engine::Ref<AbilitiesManager> manager = AbilitiesManager::Instance();
    const bool hadRuntime = manager->GetRuntimeInstance(skill.get(), hero->gameObject()) != nullptr;
    // A skill already listed is not added twice, but it is registered again below. Unlocking it a
    // second time thus restores a runtime instance that has gone missing.
    if (!wasAttached) stats.SkillAttached().push_back(skill);
    manager->RegisterAbility(skill, hero->gameObject());
    std::vector<UIAbilityHUDController*> bars;
    UIAbilityHUDController::CopyAllTo(bars);
    for (UIAbilityHUDController* bar : bars) bar->EnableDevelopmentSkillSlots();
    // Raised last, after the list, the registration and the skill bars have been updated.
    GameEventBus::OnCombatStats_SkillAttachedChanged.Invoke();
    if (!wasAttached)
        message = "Đã attach " + skill->Name + ".";
    else if (hadRuntime)
        message = skill->Name + " đã được attach và sẵn sàng test.";
    else
        message = "Đã khôi phục runtime cho " + skill->Name + ".";
    return true;
}

bool HeroSkillUnlockService::TryRemove(PlayerControl* hero, const std::shared_ptr<BaseAbilities>& skill,
                                       std::string& message) {
    if (!TryValidate(hero, skill.get(), message)) return false;
    CombatStats& stats = *hero->GetCombatStats();
    if (!ListsSkill(stats.SkillAttached(), skill.get())) {
        message = skill->Name + " chưa được attach.";
        return false;
    }
    // Removes every entry equal to the skill, so a duplicate would go too.
    std::erase(stats.SkillAttached(), skill);
    AbilitiesManager::Instance()->UnregisterAbility(skill.get(), hero->gameObject());
    GameEventBus::OnCombatStats_SkillAttachedChanged.Invoke();
    message = "Đã gỡ " + skill->Name + ".";
    return true;
}

bool HeroSkillUnlockService::TryResetCooldown(PlayerControl* hero, const BaseAbilities* skill,
                                              std::string& message) {
    if (!TryValidate(hero, skill, message)) return false;
    AbilityRuntimeInstance* instance =
        AbilitiesManager::Instance()->GetRuntimeInstance(skill, hero->gameObject());
    // The runtime instance decides here, not the SkillAttached list: a listed skill without an
    // instance is refused.
    if (instance == nullptr) {
        message = skill->Name + " chưa được attach.";
        return false;
    }
    // The active state is cleared along with the cooldown, so a skill in the middle of its effect
    // is marked as idle and not only as recharged.
    instance->CurrentCooldownTimer = 0;
    instance->CurrentActiveTimer = 0;
    instance->IsActive = false;
    message = skill->Name + " sẵn sàng dùng.";
    return true;
}

}  // namespace game
