#include "skills/framework/abilities_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/host.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "run/gameplay_manager.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_upgrade_infor.h"
#include "skills/framework/skill_vfx_config.h"
#include "skills/framework/skill_vfx_instance.h"

namespace game {
namespace {

// Records the order of what it is asked; may run a step of its own while ticked.
struct RecordingLogic : SkillBaseLogic {
    RecordingLogic() : SkillBaseLogic(SkillType::BulletRain) {}
    void Activate() override {}
    void Stop() override { log->push_back(name + ".Stop effects=" + std::to_string(SpawnedVfxCount())); }
    void Tick(float /*deltaTime*/) override {
        log->push_back(name + ".Tick");
        if (onTick) onTick();
    }
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void()> onTick;
};

std::shared_ptr<BaseAbilities> Skill(float cooldown) {
    auto skill = std::make_shared<BaseAbilities>();
    skill->SkillType = SkillType::BulletRain;
    skill->SkillCoolDown = cooldown;
    return skill;
}

class AbilitiesManagerTest : public ::testing::Test {
protected:
    RecordingLogic* GiveLogic(AbilityRuntimeInstance* instance, std::string name) {
        auto logic = std::make_shared<RecordingLogic>();
        logic->name = std::move(name);
        logic->log = &log;
        instance->SetLogic(logic);
        return logic.get();
    }

    engine::Host host;
    engine::GameObject* hero = engine::GameObject::Create("hero");
    engine::GameObject* other = engine::GameObject::Create("other");
    AbilitiesManager* manager = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::vector<std::string> log;
};

TEST_F(AbilitiesManagerTest, ReRegisteringKeepsTheInstanceAndItsUpgrades) {
    const auto skill = Skill(10);
    AbilityRuntimeInstance* first = manager->RegisterAbility(skill, hero);
    ASSERT_NE(first, nullptr);
    SkillUpgradeInfor damage;
    damage.PercentValue = 20;
    first->ApplyUpgrade(damage);
    EXPECT_EQ(manager->RegisterAbility(skill, hero), first);
    EXPECT_EQ(manager->GetRuntimeInstances(hero).size(), 1u);
    EXPECT_FLOAT_EQ(first->GetDamageMultiplier(), 1.2f);
    EXPECT_NE(manager->RegisterAbility(skill, other), first) << "another owner has its own";
    EXPECT_EQ(manager->RegisterAbility(nullptr, hero), nullptr);
    EXPECT_EQ(manager->RegisterAbility(skill, nullptr), nullptr);
}

TEST_F(AbilitiesManagerTest, UnregisteringStopsTheLogicAndRemovesItsEffectsFirst) {
    const auto skill = Skill(10);
    AbilityRuntimeInstance* instance = manager->RegisterAbility(skill, hero);
    GiveLogic(instance, "a");
    const engine::Ref<AbilityRuntimeInstance> held(instance);
    manager->UnregisterAbility(skill.get(), other);
    EXPECT_TRUE(log.empty()) << "another owner's pair is left alone";
    manager->UnregisterAbility(skill.get(), hero);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Stop effects=0"}));
    EXPECT_FALSE(held.Alive()) << "the instance is gone once released";
    EXPECT_EQ(manager->GetRuntimeInstance(skill.get(), hero), nullptr);
}

TEST_F(AbilitiesManagerTest, AnInstanceReleasedDuringTheFanOutIsSkippedAndStaysAliveUntilTheWalkEnds) {
    const auto first = Skill(1);
    const auto second = Skill(1);
    RecordingLogic* a = GiveLogic(manager->RegisterAbility(first, hero), "a");
    GiveLogic(manager->RegisterAbility(second, hero), "b");
    // The first logic's tick releases both instances, itself included, while the walk is on.
    a->onTick = [this] { manager->UnregisterAllAbilities(hero); };
    manager->ForEachLogic(hero, [](SkillBaseLogic& logic) { logic.Tick(0.1f); });
    EXPECT_EQ(log, (std::vector<std::string>{"a.Tick", "a.Stop effects=0", "b.Stop effects=0"}))
        << "the released second instance is never ticked";
    EXPECT_TRUE(manager->ActiveAbilities().empty());
}

TEST_F(AbilitiesManagerTest, ResetRegistersTheStartingAbilitiesForTheDefaultOwner) {
    manager->startingAbilities = {Skill(1)};
    manager->RegisterAbility(Skill(1), hero);
    manager->ResetAbilities();
    EXPECT_TRUE(manager->GetRuntimeInstances(hero).empty());
    EXPECT_EQ(manager->GetRuntimeInstances(manager->gameObject()).size(), 1u) << "the manager's own object";
    manager->defaultOwner = other;
    manager->ResetAbilities();
    EXPECT_EQ(manager->GetRuntimeInstances(other).size(), 1u);
    AbilitiesManager::InstanceList reused(3);
    manager->GetRuntimeInstances(hero, reused);
    EXPECT_TRUE(reused.empty()) << "the output list is emptied first";
    manager->StopAllAbilities();
    EXPECT_TRUE(manager->ActiveAbilities().empty());
}

TEST_F(AbilitiesManagerTest, TimersRunOnGameplayTimeOnlyWhileTheRunLoops) {
    AbilityRuntimeInstance* instance = manager->RegisterAbility(Skill(10), hero);
    instance->Trigger();
    host.Step(1.0f);  // no run manager: timers run
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 9);
    engine::Time::SetTimeScale(0);
    host.Step(1.0f);
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 9) << "at ×0 the timers stand";
    engine::Time::SetTimeScale(1);
    auto* run = engine::GameObject::Create("run")->AddComponent<GameplayManager>();
    run->ChangeState(GameplayState::Pause);
    host.Step(1.0f);
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 9) << "in Pause the timers stand";
}

}  // namespace
}  // namespace game
