#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

#include "core/sound/sound_content.h"
#include "core/sound/sound_manager_setup.h"
#include "enemies/base_enemy_control.h"
#include "enemies/enemies_controller.h"
#include "enemies/registry_test_enemies.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/simulated_audio_output.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/player_animator.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/states/player_flow_states.h"
#include "hero/states/player_skill_cast_state.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"

namespace game::testing {

// A weapon logic that casts whatever skill it is given.
struct ChannelCastingHeroLogic : HeroBaseLogic {
    ChannelCastingHeroLogic() : HeroBaseLogic(HeroLogicType::Gunner) {}
    void OnInitStates() override {}
    bool SupportsAbility(const BaseAbilities* ability) const override { return ability != nullptr; }
};

// A hero at the origin facing +z, of attack 10, effective attack range 3 (unless made with another), attack
// interval 1 and 1000 health,
// whose model "Visual" plays a controller of the test's states on the headless animator; the game's sound
// manager, an enemy registry and an ability manager. Frame steps the host and the hero (his state and his
// skills) by kFrame and applies the enemies' queued knockbacks.
class ChannelCastTestHero : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.0625f;

    void SetUp() override {
        auto loaded = SoundContent::Load(OSTIV_CONTENT_DIR);
        ASSERT_TRUE(loaded.has_value());
        sounds = std::move(*loaded);
        ASSERT_NE(CreateSoundManager(sounds), nullptr);
        host.Step();
    }

    // states: the controller's states, as content writes them; parameters: its parameters besides "vel".
    void MakeHero(const nlohmann::json& states, nlohmann::json parameters = nlohmann::json::array(),
                  float attackRange = 3) {
        parameters.push_back({{"name", "vel"}, {"type", "float"}, {"default", 0}});
        nlohmann::json allStates = states;
        allStates.push_back({{"name", "Idle"}, {"length", 1.0}, {"loop", true}});
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        engine::GameObject* model = engine::GameObject::Create("Visual");
        model->SetParent(object, false);
        animator = model->AddComponent<engine::anim::Animator>();
        animator->SetController(engine::anim::AnimatorController::Read(
            {{"name", "hero"}, {"defaultState", "Idle"}, {"parameters", parameters}, {"states", allStates}}));
        hero = object->AddComponent<PlayerControl>();
        hero->playerAnimator = model->AddComponent<PlayerAnimator>();
        hero->visual = model->transform();
        auto owned = std::make_unique<ChannelCastingHeroLogic>();
        logic = owned.get();
        hero->SetLogic(std::move(owned));
        hero->Init({.DamagePunch = 10,
                    .RangePunch = attackRange / 1.5f,
                    .CriticalDamage = 2,
                    .RatePunch = 1,
                    .Health = 1000});
    }

    // The skill's instance for the hero, attached to his run; its logic must be a Logic. It cools down for
    // 100 s, so the hero casts it once.
    template <class Logic>
    Logic* Attach(std::shared_ptr<BaseAbilities> skill) {
        skill->SkillCoolDown = 100;
        logic->ExclusiveSkills.push_back(skill);
        hero->GetCombatStats()->SkillAttached.push_back(skill);
        instance = abilities->RegisterAbility(std::move(skill), hero->gameObject());
        return instance != nullptr ? dynamic_cast<Logic*>(instance->Logic()) : nullptr;
    }

    // Enters the skill-cast state for the attached instance.
    void Cast() {
        logic->SkillCastState()->SetSkillInstance(instance);
        hero->ChangeState(logic->SkillCastState());
    }
    bool Casting() const { return hero->CurrentState() == logic->SkillCastState(); }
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

    int SoundEvents(engine::SimulatedAudioOutput::Kind kind, const std::string& clip) const {
        return dynamic_cast<engine::SimulatedAudioOutput&>(engine::AudioSystem::Current()->output())
            .Count(kind, clip);
    }

    engine::TestHost host{{.frameSeconds = kFrame}};
    SoundContent sounds;
    TestHero testHero;
    EnemiesController* enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    engine::anim::Animator* animator = nullptr;
    PlayerControl* hero = nullptr;
    ChannelCastingHeroLogic* logic = nullptr;
    AbilityRuntimeInstance* instance = nullptr;
};

}  // namespace game::testing
