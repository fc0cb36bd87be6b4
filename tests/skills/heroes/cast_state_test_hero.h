#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

#include "core/pool/pool_holder.h"
#include "core/sound/sound_content.h"
#include "core/sound/sound_manager_setup.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_output.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/hero_basic_attack_animation_actions.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_skill_cast_state.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"

namespace game::testing {

// A weapon logic that carries any skill and fires from the hero projectile pool.
struct CastingHeroLogic final : HeroBaseLogic {
    CastingHeroLogic() : HeroBaseLogic(HeroLogicType::Bow) {}
    void OnInitStates() override {}
    bool SupportsAbility(const BaseAbilities* ability) const override { return ability != nullptr; }
};

// A hero of attack 10 and effective range 3 at the origin whose model plays the given states on the
// headless animator (its animation events reach the hero), with the hero projectile pool, an ability
// manager and an enemy registry. Casts go through his skill-cast state, one frame of kFrame at a time.
class CastStateTestHero : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;

    // states and parameters as in an animator controller's JSON; "Idle" is added first.
    void MakeHero(nlohmann::json states, nlohmann::json parameters = nlohmann::json::array(),
                  float criticalChance = 0) {
        engine::GameObject::Create("PoolHolder")->AddComponent<PoolHolder>();
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        engine::GameObject* model = engine::GameObject::Create("Model");
        model->SetParent(object, false);
        animator = model->AddComponent<engine::anim::Animator>();
        states.insert(states.begin(), nlohmann::json{{"name", "Idle"}, {"length", 1.0}, {"loop", true}});
        animator->SetController(engine::anim::AnimatorController::Read(nlohmann::json{
            {"name", "hero"}, {"parameters", std::move(parameters)}, {"states", std::move(states)}}));
        hero = object->AddComponent<PlayerControl>();
        model->AddComponent<HeroBasicAttackAnimationActions>();  // finds the hero when it wakes
        hero->playerAnimator = model->AddComponent<PlayerAnimator>();
        hero->playerStats = object->GetComponent<PlayerGameplayStats>();
        hero->visual = model->transform();
        auto owned = std::make_unique<CastingHeroLogic>();
        weapon = owned.get();
        hero->SetLogic(std::move(owned));
        hero->Init({.DamagePunch = 10,
                    .RangePunch = 2,
                    .CriticalChange = criticalChance,
                    .CriticalDamage = 2,
                    .RatePunch = 1,
                    .Health = 1000});
    }

    // The skill registered for the hero, with the logic the factory made for it (null when of another type).
    template <class Logic>
    Logic* AddSkill(std::shared_ptr<BaseAbilities> config) {
        instance = abilities->RegisterAbility(std::move(config), hero->gameObject());
        return instance != nullptr ? dynamic_cast<Logic*>(instance->Logic()) : nullptr;
    }
    BaseEnemyControl* Spawn(engine::Vector3 at, const char* name = "enemy") {
        BaseEnemyControl* enemy = SpawnTestEnemy(at, {}, name);
        enemies->CompleteJobsAndSync(0.0f);
        return enemy;
    }
    void Cast() {
        instance->ForceReady();
        weapon->SkillCastState()->SetSkillInstance(instance);
        hero->ChangeState(weapon->SkillCastState());
    }
    bool Casting() const { return hero->CurrentState() == weapon->SkillCastState(); }
    // The game's sound manager from content, from here on.
    void WithSound() {
        auto loaded = SoundContent::Load(OSTIV_CONTENT_DIR);
        ASSERT_TRUE(loaded.has_value());
        sounds = std::move(*loaded);
        ASSERT_NE(CreateSoundManager(sounds), nullptr);
        host.Step();
        Output().Clear();
    }
    engine::SimulatedAudioOutput& Output() {
        return dynamic_cast<engine::SimulatedAudioOutput&>(engine::AudioSystem::Current()->output());
    }
    int Starts(const std::string& clipName) {
        return Output().Count(engine::SimulatedAudioOutput::Kind::Started, clipName);
    }
    void Frame() {
        host.Step();
        hero->OnUpdate(kFrame);
    }

    engine::TestHost host{{.frameSeconds = kFrame}};
    SoundContent sounds;
    TestHero target;
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    EnemiesController* enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    engine::anim::Animator* animator = nullptr;
    PlayerControl* hero = nullptr;
    CastingHeroLogic* weapon = nullptr;
    AbilityRuntimeInstance* instance = nullptr;
};

}  // namespace game::testing
