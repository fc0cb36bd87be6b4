/*
 * Sets up a run screen's ability bar for tests and reads it back as text. Construction fills the
 * hero database, writes a save, builds and initialises the hero, and instantiates the HUD under a
 * new screen object. A test then attaches skills, raises frames and compares each slot's string.
 * The save and the stage configuration are static state shared with other code, so the destructor
 * resets both and two scenes alive at once would disturb each other.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/config_holder.h"
#include "config/hero_database.h"
#include "data/data_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hero/combat_stats.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/hero_logic_factory.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "run/gameplay_manager.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/hud_ability_bars.h"
#include "skills/framework/ui_ability_hud_controller.h"
#include "skills/framework/ui_ability_slot.h"

namespace game::testing {

// The run screen's bar of three slots (the HUD template's) over an owned hero 1 (by default a samurai with
// his own skills 1 and 2), a save at level 5 and an ability manager. Frames of the bar are raised by Draw.
struct AbilityBarScene {
    // The host comes first, so it is constructed before the initialisers below create their
    // objects and is destroyed after the other members.
    engine::TestHost host;
    HudAbilityBars bars;
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    AbilitiesManager* manager = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    PlayerControl* hero = nullptr;
    UIAbilityHUDController* bar = nullptr;

    explicit AbilityBarScene(HeroLogicType logic = HeroLogicType::Samurai,
                             std::vector<int> ownSkills = {1, 2}) {
        holder->HeroDatabase = std::make_shared<HeroDatabaseSO>();
        holder->HeroDatabase->SetHeroes({std::make_shared<HeroData>(
            HeroData{.HeroID = 1, .LogicType = logic, .ExclusiveSkills = std::move(ownSkills)})});
        // emplace replaces a save left by earlier code, so the scene starts from a fresh one.
        PlayerData& save = DataManager::PlayerData.emplace();
        save.HeroMasteryDataList.emplace().push_back(HeroMasteryData{1, 1});
        save.LevelDisplay = 5;
        save.LevelProgress = 5;
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        // Must match the HeroID 1 put into the database above.
        hero->heroId = 1;
        hero->SetLogic(HeroLogicFactory::Get(logic));
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 100});
        engine::GameObject* screen = engine::GameObject::Create("screen");
        screen->AddComponent<engine::RectTransform>();
        bar = bars.Instantiate(*screen);
    }
    // The body runs before the members are destroyed, so the statics are cleared while the host
    // still exists.
    ~AbilityBarScene() {
        DataManager::PlayerData.reset();
        GameplayManager::CurrentStageConfig.reset();
    }

    // Skills made here share one SkillType and differ by name, icon and cooldown: Skill("A") has
    // the icon "Icon/A" and a cooldown of 10.
    static std::shared_ptr<BaseAbilities> Skill(const char* name, float cooldown = 10) {
        auto skill = std::make_shared<BaseAbilities>();
        skill->Name = name;
        skill->Icon = std::string("Icon/") + name;
        skill->SkillType = SkillType::Engetsu;
        skill->SkillCoolDown = cooldown;
        return skill;
    }

    // Needs a bar that was found and an index within its slots.
    UIAbilitySlot* Slot(size_t index) const { return bar->slots[index].Get(); }
    // What a slot shows: "locked", "free" or the skill's icon, then the cooldown text when shown.
    std::string Shows(size_t index) const {
        const UIAbilitySlot* slot = Slot(index);
        // The lock is tested first, so a locked slot reads "locked" even if its attachment is
        // active.
        if (slot->lockGO->activeSelf()) return "locked";
        if (!slot->skillAttachmentGO->activeSelf()) return "free";
        std::string shown = slot->iconImage->sprite();
        // A sprite "Icon/A" with a visible text "7" reads "Icon/A 7".
        if (slot->cooldownText->gameObject()->activeSelf())
            shown.append(" ").append(slot->cooldownText->text());
        return shown;
    }
    void Attach(const std::shared_ptr<BaseAbilities>& skill) {
        // The skill is already in the hero's list when RegisterAbility runs.
        hero->GetCombatStats()->SkillAttached().push_back(skill);
        manager->RegisterAbility(skill, hero->gameObject());
    }
    // The event is static, so every current subscriber gets this frame, not just this scene's bar.
    static void Draw() { GameplayManager::OnUpdateEvent.Invoke(1.0f / 60); }
};

}  // namespace game::testing
