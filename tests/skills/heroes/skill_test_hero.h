#pragma once

#include <memory>

#include "core/sound/sound_test_fixture.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/game_object.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"

namespace game::testing {

// A hero of attack 10, effective range 3 and 1000 health with an ability manager, an enemy registry and
// the game's sound manager; Attach registers a skill for him.
class SkillTestHero : public SoundManagerTest {
protected:
    void SetUp() override {
        SoundManagerTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        hero->Init({.DamagePunch = 10, .RangePunch = 2, .CriticalDamage = 2, .RatePunch = 1, .Health = 1000});
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    }

    // The skill's instance for the hero; its logic must exist.
    template <class Logic>
    Logic* Attach(std::shared_ptr<BaseAbilities> skill, AbilityRuntimeInstance*& instance) {
        instance = abilities->RegisterAbility(std::move(skill), hero->gameObject());
        return instance != nullptr ? dynamic_cast<Logic*>(instance->Logic()) : nullptr;
    }

    float HeroHealth() const { return hero->GetCombatStats()->Health(); }

    TestHero testHero;
    PlayerControl* hero = nullptr;
    EnemiesController* enemies = nullptr;
    AbilitiesManager* abilities = nullptr;
};

}  // namespace game::testing
