/*
 * Checks a projectile skill whose cyclones travel along the ground, hit each enemy in their band
 * once and share one looping sound. Cast adds a cyclone to the logic's list, and Run or a direct
 * Tick moves the cyclones in that list until each reaches the end of its path and is removed. The
 * tests call Tick themselves instead of stepping the host, so a test chooses its own frame length,
 * including very long ones.
 */
#include "skills/heroes/wind_cyclone_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "enemies/enemies_controller.h"
#include "enemies/enemy_health.h"
#include "enemies/registry_test_enemies.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "skills/framework/abilities_manager.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/framework/skill_shared_loop_sound.h"

namespace game {
namespace {

// A hero of attack 10 at the origin facing +z with an effective attack range of 4: with the defaults a
// cyclone travels 6 units at 8 a second over a band 1.5 wide and hits for 8.
class WindCycloneSkillTest : public ::testing::Test {
protected:
    WindCycloneSkillTest() {
        engine::GameObject* object = engine::GameObject::Create("hero");
        object->AddComponent<PlayerGameplayStats>();
        hero = object->AddComponent<PlayerControl>();
        // The effective range is 1.5 times RangePunch, so 4 / 1.5 gives the 4 that the travel
        // distance is based on.
        hero->Init({.DamagePunch = 10,
                    .RangePunch = 4.0f / 1.5f,
                    .CriticalDamage = 2,
                    .RatePunch = 1,
                    .Health = 100});
        enemies = engine::GameObject::Create("enemies")->AddComponent<EnemiesController>();
        instance = abilities->RegisterAbility(skill, hero->gameObject());
        // Stays null when registration fails or gives another logic type; the tests assert it
        // before use.
        logic = instance != nullptr ? dynamic_cast<WindCycloneSkillLogic*>(instance->Logic()) : nullptr;
    }

    BaseEnemyControl* Spawn(engine::Vector3 at, const std::string& name = "enemy") {
        BaseEnemyControl* enemy = testing::SpawnTestEnemy(at, {}, name);
        // Syncing after each spawn lets a cast that follows at once find the enemy.
        enemies->CompleteJobsAndSync(0.1f);
        return enemy;
    }
    void Cast() {
        instance->ForceReady();
        instance->Trigger();
    }
    void Run(float seconds, float frame = 0.05f) {
        // The small margin keeps rounding in the summed time from adding a tick: 0.3 s at 0.05 is
        // six ticks. A duration that isn't a multiple of the frame is rounded up to whole frames.
        for (float t = 0; t < seconds - 1e-4f; t += frame) logic->Tick(frame);
    }

    // Members are initialised in declaration order, so the host exists before the initialiser of
    // abilities creates a game object.
    engine::TestHost host{{.frameSeconds = 0.05f}};
    testing::TestHero testHero;
    PlayerControl* hero = nullptr;
    EnemiesController* enemies = nullptr;
    AbilitiesManager* abilities = engine::GameObject::Create("abilities")->AddComponent<AbilitiesManager>();
    std::shared_ptr<WindCycloneSkill> skill = std::make_shared<WindCycloneSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    WindCycloneSkillLogic* logic = nullptr;
};

TEST_F(WindCycloneSkillTest, ACycloneTravelsSixUnitsInThreeQuarterSecondsHittingWhatItsBandReaches) {
    ASSERT_NE(logic, nullptr) << "the factory makes the cyclone's logic";
    struct Case {
        engine::Vector3 at;
        const char* name;
        bool hit;
    };
    // Half the band is 0.75, so an ordinary enemy is hit at 0.74 to the side and missed at 0.8.
    // Bosses and elites are reached further out, bosses at 1.2 but not at 1.3. Height doesn't
    // count, as the enemy 3 units up shows, and those behind the start or well past 6 units are
    // spared.
    const std::vector<Case> cases = {{{0, 0, 3}, "enemy", true},        {{0.74f, 0, 5.9f}, "enemy", true},
                                     {{0.8f, 0, 2}, "enemy", false},    {{1.2f, 0, 2}, "BossOgre", true},
                                     {{-1.2f, 0, 2}, "EliteOrc", true}, {{1.3f, 0, 2}, "BossOgre", false},
                                     {{0, 0, 6.8f}, "enemy", false},    {{0, 0, -0.8f}, "enemy", false},
                                     {{0, 3, 1}, "enemy", true}};
    std::vector<BaseEnemyControl*> spawned;
    for (const Case& c : cases) spawned.push_back(Spawn(c.at, c.name));
    Cast();
    ASSERT_EQ(logic->Cyclones().size(), 1u);
    // Ticks of 0.25 s move the cyclone 2 units, to 2, 4 and 6. The enemy at z = 3 lies 1 unit from
    // the nearest stops, so it is hit only if the path between them counts.
    Run(0.5f, 0.25f);
    ASSERT_EQ(logic->Cyclones().size(), 1u);
    EXPECT_NEAR(logic->Cyclones()[0].Position.z, 4, 1e-4f);
    Run(0.25f, 0.25f);
    EXPECT_TRUE(logic->Cyclones().empty()) << "done at 0.75 s";
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FLOAT_EQ(testing::EnemyHealth(spawned[i]), cases[i].hit ? 92.0f : 100.0f)
            << cases[i].name << " " << i;
}

TEST_F(WindCycloneSkillTest, EachCycloneHitsAnEnemyOnceAndALongFrameFinishesThePath) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* near = Spawn({0, 0, 1});
    BaseEnemyControl* far = Spawn({0, 0, 5.5f});
    Cast();
    // Six ticks of 0.4 units bring it to 2.4, past z = 1 and short of 5.5.
    Run(0.3f);  // the first cyclone has passed the near enemy only
    Cast();
    ASSERT_EQ(logic->Cyclones().size(), 2u);
    // Ten seconds would carry a cyclone 80 units, but the path still ends at 6 and the enemies
    // along it must be hit on the way.
    logic->Tick(10);
    EXPECT_TRUE(logic->Cyclones().empty()) << "both finish in the long frame";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(near), 84) << "once by each cyclone";
    EXPECT_FLOAT_EQ(testing::EnemyHealth(far), 84);
}

TEST_F(WindCycloneSkillTest, ASlopedAimTravelsOnTheGroundAtFullSpeed) {
    ASSERT_NE(logic, nullptr);
    hero->LockAttackDirection({1, 1, 0});
    Cast();
    ASSERT_EQ(logic->Cyclones().size(), 1u);
    logic->Tick(0.25f);
    const engine::Vector3 at = logic->Cyclones()[0].Position;
    // Dropping the height from (1, 1, 0) shortens the aim, so it has to be normalised again: 8 ×
    // 0.25 = 2 units, where an aim normalised before the drop would give about 1.41.
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.y, 0, 1e-4f);
    EXPECT_NEAR(at.z, 0, 1e-4f);
}

TEST_F(WindCycloneSkillTest, TheLoopIsHeldOnceWhileCyclonesTravelAndLetGoWithTheLastOrAtStop) {
    ASSERT_NE(logic, nullptr);
    const AudioClipName loop = AudioClipName::sfx_windy_loop_wind;
    Cast();
    Run(0.25f);
    Cast();
    // Two cyclones are travelling, yet the logic counts as one holder.
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(loop), 1);
    // The first cyclone is now 0.85 s old, past its 0.75 s, while the second is at 0.6 s; the next
    // 0.3 s end that one too.
    Run(0.6f);
    ASSERT_EQ(logic->Cyclones().size(), 1u) << "the first has ended";
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(loop), 1);
    Run(0.3f);
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(loop), 0) << "let go with the last";
    Cast();
    // Stops in mid-flight, where no cyclone reaches its end to let the loop go.
    logic->Stop();
    EXPECT_TRUE(logic->Cyclones().empty());
    EXPECT_EQ(SkillSharedLoopSound::HolderCount(loop), 0);
}

}  // namespace
}  // namespace game
