#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

#include "core/pool/pool_holder.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/hero_basic_attack_animation_actions.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_flow_states.h"
#include "hero/states/player_skill_cast_state.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/skill_test_sounds.h"

namespace game::testing {

// A weapon logic that carries any skill and fires from the hero projectile pool.
struct CastingHeroLogic final : HeroBaseLogic {
    CastingHeroLogic() : HeroBaseLogic(HeroLogicType::Bow) {}
    void OnInitStates() override {}
    bool SupportsAbility(const BaseAbilities* ability) const override { return ability != nullptr; }
};

// A hero at the origin facing +z, of attack 10, attack interval 1 and 1000 health, whose model "Visual"
// plays the test's states on the headless animator (its animation events reach the hero), with the hero
// projectile pool, an ability manager and an enemy registry. Casts go through his skill-cast state; Frame
// steps the host and the hero (his state and his skills) by kFrame and applies the enemies' queued
// knockbacks.
class SkillCastTestHero : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;

    struct HeroModel {
        // The controller's states, as content writes them; "Idle", looping, is added as the default.
        nlohmann::json states = nlohmann::json::array();
        // The controller's parameters besides "vel".
        nlohmann::json parameters = nlohmann::json::array();
        float attackRange = 3;     // effective
        float criticalChance = 0;  // percent
    };

    void MakeHero(HeroModel made) {
        engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
        made.parameters.push_back({{"name", "vel"}, {"type", "float"}, {"default", 0}});
        made.states.insert(made.states.begin(),
                           nlohmann::json{{"name", "Idle"}, {"length", 1.0}, {"loop", true}});
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        engine::GameObject* model = engine::GameObject::Create("Visual");
        model->SetParent(object, false);
        animator = model->AddComponent<engine::anim::Animator>();
        animator->SetController(
            engine::anim::AnimatorController::Read({{"name", "hero"},
                                                    {"defaultState", "Idle"},
                                                    {"parameters", std::move(made.parameters)},
                                                    {"states", std::move(made.states)}}));
        hero = object->AddComponent<PlayerControl>();
        model->AddComponent<HeroBasicAttackAnimationActions>();  // finds the hero when it wakes
        hero->playerAnimator = model->AddComponent<PlayerAnimator>();
        hero->playerStats = object->GetComponent<PlayerGameplayStats>();
        hero->visual = model->transform();
        auto owned = std::make_unique<CastingHeroLogic>();
        weapon = owned.get();
        hero->SetLogic(std::move(owned));
        hero->Init({.DamagePunch = 10,
                    .RangePunch = made.attackRange / 1.5f,
                    .CriticalChange = made.criticalChance,
                    .CriticalDamage = 2,
                    .RatePunch = 1,
                    .Health = 1000});
    }

    // The skill's instance for the hero, attached to his run as his own skill; its logic must be a Logic
    // (null otherwise). Ready from the start: a skill the test casts once wants a long cooldown, or the hero
    // chooses it again.
    template <class Logic>
    Logic* AddSkill(std::shared_ptr<BaseAbilities> skill) {
        weapon->ExclusiveSkills.push_back(skill);
        hero->GetCombatStats()->SkillAttached().push_back(skill);
        instance = abilities->RegisterAbility(std::move(skill), hero->gameObject());
        return instance != nullptr ? dynamic_cast<Logic*>(instance->Logic()) : nullptr;
    }

    // Enters the skill-cast state for the instance, made ready.
    void Cast() {
        instance->ForceReady();
        weapon->SkillCastState()->SetSkillInstance(instance);
        hero->ChangeState(weapon->SkillCastState());
    }
    bool Casting() const { return hero->CurrentState() == weapon->SkillCastState(); }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host.Step();
            hero->OnUpdate(kFrame);
            enemies->UpdateQueuedKnockbacks(kFrame);
        }
    }
    // Frames until the predicate holds (checked before each), at most limit.
    template <class Predicate>
    int FramesUntil(Predicate&& predicate, int limit = 400) {
        int frames = 0;
        while (!predicate() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    // A still enemy of 100 health.
    BaseEnemyControl* Spawn(engine::Vector3 at, const std::string& name = "enemy") {
        BaseEnemyControl* enemy = SpawnTestEnemy(at, {.speed = 0.0f}, name);
        enemies->CompleteJobsAndSync(0.0f);
        return enemy;
    }
    static float Health(const BaseEnemyControl* enemy) { return enemy->HealthPercent() * enemy->MaxHealth(); }

    // The game's sound manager from content, from here on; sounds counts the clips since.
    void WithSound() { sounds.Install(host); }

    engine::TestHost host{{.frameSeconds = kFrame}};
    SkillTestSounds sounds;
    TestHero testHero;
    EnemiesController* enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    engine::anim::Animator* animator = nullptr;
    PlayerControl* hero = nullptr;
    CastingHeroLogic* weapon = nullptr;
    AbilityRuntimeInstance* instance = nullptr;
};

}  // namespace game::testing
