/*
 * Tests the manager that keeps one runtime instance per pair of skill and owner, from registration
 * through upgrades to release and reset. Logics that write to a shared log show the order of ticks
 * and stops, including a release made in the middle of a walk over the logics. The remaining tests
 * step a host to show when the cooldown timers run, and measure the frames between casts at two
 * game speeds.
 */
#include "skills/framework/abilities_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/host.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"
#include "run/run_update_groups.h"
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
    // The count is taken at the moment of the call, so the log tells how many effects the logic
    // still had when it was stopped.
    void Stop() override { log->push_back(name + ".Stop effects=" + std::to_string(SpawnedVfxCount())); }
    void Tick(float /*deltaTime*/) override {
        log->push_back(name + ".Tick");
        // Runs after the tick is logged, so whatever the callback causes comes later in the log.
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
    // Name and log are set before the instance gets the logic, because Stop writes through the log
    // pointer without a check. The local shared pointer ends here, so the returned raw pointer is
    // valid only as long as the instance holds the logic.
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

// The pair of skill and owner is the key. A second registration returns the same instance, so the
// 20 percent upgrade survives as a multiplier of 1 + 20 / 100 = 1.2; a fresh instance would have
// lost it. A null skill or a null owner registers nothing and returns null.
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
    // The Ref watches the instance without owning it, which lets the test ask whether it is gone
    // without touching a dead pointer.
    const engine::Ref<AbilityRuntimeInstance> held(instance);
    manager->UnregisterAbility(skill.get(), other);
    EXPECT_TRUE(log.empty()) << "another owner's pair is left alone";
    manager->UnregisterAbility(skill.get(), hero);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Stop effects=0"}));
    EXPECT_FALSE(held.Alive()) << "the instance is gone once released";
    EXPECT_EQ(manager->GetRuntimeInstance(skill.get(), hero), nullptr);
}

// The release runs inside the first logic's own tick, through a callback stored in that logic.
// Destroying the instance at once would free the code's own state while it is still on the stack,
// so destruction has to wait for the end of the walk, although both Stop calls happen immediately.
// The walk must also check each entry again before visiting it, or the second logic would be
// ticked after its stop.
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

// A reset drops what was registered by hand, here the hero's ability, and registers the starting
// list anew. With no default owner set, the manager's own object takes that role.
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
    // Releases the instances as well as stopping them, so the active list ends up empty.
    manager->StopAllAbilities();
    EXPECT_TRUE(manager->ActiveAbilities().empty());
}

// One cooldown of 10 s is followed through three steps of 1 s: the first brings it to 9, and the
// next two must leave it there.
TEST_F(AbilitiesManagerTest, TimersRunOnGameplayTimeOnlyWhileTheRunLoops) {
    AbilityRuntimeInstance* instance = manager->RegisterAbility(Skill(10), hero);
    instance->Trigger();
    host.Step(1.0f);  // no run manager: timers run
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 9);
    engine::Time::SetTimeScale(0);
    host.Step(1.0f);
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 9) << "at ×0 the timers stand";
    // Back to normal speed, so that in the last step the paused run is what holds the timer and
    // not the time scale.
    engine::Time::SetTimeScale(1);
    auto* run = engine::GameObject::Create("run")->AddComponent<GameplayManager>();
    run->ChangeState(GameplayState::Pause);
    host.Step(1.0f);
    EXPECT_FLOAT_EQ(instance->CurrentCooldownTimer, 9) << "in Pause the timers stand";
}

// Casts its ability whenever it is ready, both in the run manager's update group (before the skills' timers
// run, as the hero's instant casts come) and in late update (after them, as a cast animation's hit event
// comes); records the frame of each cast.
struct EagerCaster : engine::Behaviour {
    static constexpr int kUpdateGroup = kGameplayManagerUpdateGroup;
    explicit EagerCaster(AbilityRuntimeInstance* cast) : instance(cast) {}
    void Update() override { TryCast(); }
    void LateUpdate() override { TryCast(); }
    // Called twice in a frame, but a successful cast starts the cooldown, so the second call finds
    // the instance not ready and the frame is recorded once.
    void TryCast() {
        if (!instance->IsReady()) return;
        instance->Trigger();
        castFrames.push_back(engine::Time::frameCount());
    }
    // Not owned; the manager's instance must stay registered for as long as the caster is updated.
    AbilityRuntimeInstance* instance;
    std::vector<int64_t> castFrames;
};

// The cooldown is 6 s of gameplay time, so at 60 frames per second it takes 6 * 60 = 360 frames at
// normal speed and 360 / 3 = 120 at triple speed. If the frame of the cast were counted as well,
// each interval would come out one frame short.
TEST(AbilityCooldownTest, TheNextCastComesAFullCooldownLaterAtEveryGameSpeed) {
    struct Row {
        float multiplier;
        int64_t framesPerCooldown;  // of 1/60 s: 6 s of gameplay time
    };
    for (const Row row : {Row{1, 360}, Row{3, 120}}) {
        SCOPED_TRACE(row.multiplier);
        // Each row gets a host of its own, so run, manager and frame times do not carry over from
        // the row before.
        engine::TestHost host{{.frameSeconds = 1.0f / 60.0f}};
        std::vector<std::string> log;
        auto* run = engine::GameObject::Create("run")->AddComponent<GameplayManager>();
        run->SetRunMode(std::make_unique<testing::RecordingRunMode>(&log));
        run->ChangeState(GameplayState::Ready);
        ASSERT_EQ(run->CurrentState(), GameplayState::Loop);
        run->SetTimeMulti(row.multiplier);
        auto* manager = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
        AbilityRuntimeInstance* instance =
            manager->RegisterAbility(Skill(6), engine::GameObject::Create("hero"));
        auto* caster = engine::GameObject::Create("caster")->AddComponent<EagerCaster>(instance);
        // Four casts span three cooldowns, 3 * 360 = 1080 frames at normal speed; the 2 extra
        // frames make room for the first cast and one to spare, far too few for a fifth.
        host.Step(static_cast<int>(3 * row.framesPerCooldown + 2));
        ASSERT_EQ(caster->castFrames.size(), 4u);
        for (size_t cast = 1; cast < caster->castFrames.size(); ++cast) {
            EXPECT_EQ(caster->castFrames[cast] - caster->castFrames[cast - 1], row.framesPerCooldown)
                << "cast " << cast << ": the frame of a cast does not count against its cooldown";
        }
    }
}

}  // namespace
}  // namespace game
