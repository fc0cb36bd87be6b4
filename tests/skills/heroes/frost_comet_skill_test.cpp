/*
 * Casts the comet at a test enemy and follows it from the cast through its showing to the impact.
 * The skill's clock is moved by ticking the logic, while host steps run the effect's own timer,
 * the sounds and put-off destruction, so the tests advance the two separately. The fixture builds
 * a small effect in code as the skill's template. The last two tests need no hero: one plays the
 * shipped effect from the content folder, the other checks the getters' floors and the displayed
 * stats.
 */
#include "skills/heroes/frost_comet_skill.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "enemies/enemy_health.h"
#include "enemies/states/enemy_approach_states.h"
#include "engine/content/template_library.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/host.h"
#include "engine/scene/transform.h"
#include "skills/heroes/skill_test_hero.h"

namespace game {
namespace {

// A comet of radius 3 hitting for 18 (1.8 × attack 10), called on an enemy 5 away; its effect's particle
// system hangs under the effect's root.
class FrostCometSkillTest : public testing::SkillTestHero {
protected:
    void SetUp() override {
        SkillTestHero::SetUp();
        skill->SkillCoolDown = 8;
        engine::GameObject* effect = engine::GameObject::Create("cometTemplate");
        engine::GameObject* falling = engine::GameObject::Create("Comet");
        falling->transform()->SetParent(effect->transform(), false);
        falling->transform()->SetLocalPosition({0, 6, 0});
        auto* particles = falling->AddComponent<engine::ParticleSystem>();
        // Starts enabled with a drift of its own, so a later check that the cast effect has it
        // switched off, with y at 0, can't pass by default.
        particles->velocityOverLifetime = {.enabled = true, .x = 1, .y = -2, .z = 0};
        skill->impactVfxPrefab = effect;
        skill->impactVfxLifetime = 0.5f;
        logic = Attach<FrostCometSkillLogic>(skill, instance);
        target = testing::SpawnTestEnemy({5, 0, 0}, {});
        enemies->CompleteJobsAndSync(0.1f);
        hero->SetCurrentTarget(target);
    }

    // Triggers the skill whatever its cooldown.
    void Cast() {
        instance->ForceReady();
        instance->Trigger();
    }

    std::shared_ptr<FrostCometSkill> skill = std::make_shared<FrostCometSkill>();
    AbilityRuntimeInstance* instance = nullptr;
    FrostCometSkillLogic* logic = nullptr;
    BaseEnemyControl* target = nullptr;
};

TEST_F(FrostCometSkillTest, ACometShowsAfterTheDelayLessItsFallAndLandsTheFallLater) {
    ASSERT_NE(logic, nullptr) << "the factory makes the comet's logic";
    struct Case {
        float castDelay;
        float frame;
        int shownOnFrame;
        int landsOnFrame;
    };
    // A fall of 0.4 s fits every row. A delay of 1 shows the comet from 0.6 s, inside the third
    // frame of 0.25, and lands it at 1.0, the fourth. Delays of 0 and 0.3 are shorter than the
    // fall, so the comet shows at once and lands at 0.4, the second frame of 0.2.
    const std::vector<Case> cases = {
        {0, 0.2f, 1, 2}, {0.3f, 0.2f, 1, 2}, {0.4f, 0.2f, 1, 2}, {1, 0.25f, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.castDelay);
        skill->castDelay = c.castDelay;
        // Health carries over between cases: four hits of 18 take 72, so the target lives through
        // all of them.
        const float before = testing::EnemyHealth(target);
        const int soundsBefore = Starts("sfx_skill_frostcomet");
        Cast();
        int shownOn = 0;
        int landedOn = 0;
        for (int frame = 1; frame <= 6 && landedOn == 0; ++frame) {
            // The frame counts hold although the host steps in between, because the skill's time
            // advances by these ticks alone.
            logic->Tick(c.frame);
            host.Step(10);  // past the sound manager's guard against repeats
            if (shownOn == 0 && logic->IsCometShown()) shownOn = frame;
            if (testing::EnemyHealth(target) < before) landedOn = frame;
        }
        EXPECT_EQ(shownOn, c.shownOnFrame);
        EXPECT_EQ(landedOn, c.landsOnFrame);
        EXPECT_FLOAT_EQ(testing::EnemyHealth(target), before - 18);
        EXPECT_FALSE(logic->IsSequenceRunning());
        EXPECT_EQ(Starts("sfx_skill_frostcomet") - soundsBefore, 2) << "when shown and at the impact";
    }
}

TEST_F(FrostCometSkillTest, TheCometLeadsAWalkerByItsFallNeverPastItsAttackDistance) {
    ASSERT_NE(logic, nullptr);
    // Equal to the fall, so the comet shows on the first tick and its impact point can be read
    // straight away.
    skill->castDelay = 0.4f;
    struct Case {
        float x;
        float speed;
        bool walking;
        float landsAt;
    };
    // The lead is speed × 0.4 s of fall: 5 − 2 × 0.4 = 4.2. At speed 20 it would be 5 − 8 = −3,
    // beyond the hero, and from 1.5 it would be 0.7; both are held at the attack range of 1. An
    // enemy that stands gets no lead.
    const std::vector<Case> cases = {
        {5, 2, true, 4.2f}, {5, 20, true, 1}, {1.5f, 2, true, 1}, {5, 2, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x + c.speed);
        BaseEnemyControl* walker =
            testing::SpawnTestEnemy({c.x, 0, 0}, {.speed = c.speed, .attackRange = 1}, "walker");
        enemies->CompleteJobsAndSync(0.01f);
        // One controller update puts the enemy into its moving state; the last case leaves it out
        // to get one that stands.
        if (c.walking) enemies->OnUpdate(0.01f);
        ASSERT_EQ(walker->IsInState(walker->MovingState()), c.walking);
        hero->SetCurrentTarget(walker);
        Cast();
        logic->Tick(0.01f);
        ASSERT_TRUE(logic->IsCometShown());
        EXPECT_NEAR(logic->ImpactPoint().x, c.landsAt, 1e-4f);
        EXPECT_FLOAT_EQ(logic->ImpactPoint().z, 0);
        logic->Stop();
        // Keeps this walker out of the controller updates of the later cases.
        walker->gameObject()->SetActive(false);
    }
}

TEST_F(FrostCometSkillTest, ATargetDyingInTheDelayLeavesThePointWhereItWasLastActive) {
    ASSERT_NE(logic, nullptr);
    Cast();
    logic->Tick(0.25f);
    target->transform()->SetPosition({4, 0, 1});
    logic->Tick(0.25f);
    EXPECT_EQ(logic->ImpactPoint(), engine::Vector3(4, 0, 1)) << "followed while active";
    DamageInfo lethal{};
    lethal.Damage = 1000;
    target->TakeDamage(lethal);
    ASSERT_FALSE(target->IsActiveState());
    target->transform()->SetPosition({0, 0, 0});
    // With the 0.5 s already ticked this makes 1.25, past the default delay of 1, so the comet
    // lands though its target is dead. The move to the origin must not shift the point.
    for (int i = 0; i < 3; ++i) logic->Tick(0.25f);
    EXPECT_FALSE(logic->IsSequenceRunning());
    EXPECT_EQ(logic->ImpactPoint(), engine::Vector3(4, 0, 1));
}

TEST_F(FrostCometSkillTest, TheEffectLandsOnItsOwnPlaneAndAStopBeforeTheImpactDealsNothing) {
    ASSERT_NE(logic, nullptr);
    Cast();
    logic->Tick(0.3f);
    logic->Tick(0.3f);
    ASSERT_TRUE(logic->IsCometShown()) << "falling for 0.1 s more";
    engine::GameObject* effect = logic->CometEffect();
    ASSERT_NE(effect, nullptr);
    const engine::Ref<engine::GameObject> held(effect);
    EXPECT_EQ(effect->transform()->position(), engine::Vector3(5, 0, 0));
    const auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->velocityOverLifetime.enabled);
    EXPECT_EQ(particles->velocityOverLifetime.y, 0);
    EXPECT_TRUE(particles->collision.enabled);
    EXPECT_EQ(particles->collision.type, engine::ParticleCollisionType::Planes);
    // The plane is the effect's own root, which stands at the impact point, so particles falling
    // from the child above stop at that height wherever the comet is called.
    EXPECT_EQ(particles->collision.GetPlane(0), effect->transform());
    EXPECT_TRUE(particles->isPlaying());
    logic->Stop();
    // Long enough for the impact, had the sequence still been running.
    logic->Tick(1);
    EXPECT_FLOAT_EQ(testing::EnemyHealth(target), 100);
    EXPECT_EQ(logic->CometEffect(), nullptr);
    host.Step();
    EXPECT_FALSE(held) << "destroyed at once";
}

TEST_F(FrostCometSkillTest, AStopAfterTheEffectsOwnTimerEndedItTouchesNothing) {
    ASSERT_NE(logic, nullptr);
    for (const float lifetime : {0.5f, 0.0f, -1.0f}) {
        SCOPED_TRACE(lifetime);
        skill->impactVfxLifetime = lifetime;
        Cast();
        logic->Tick(0.6f);
        engine::GameObject* effect = logic->CometEffect();
        ASSERT_NE(effect, nullptr);
        host.Step(5);
        EXPECT_FALSE(effect->IsDestroyed()) << "a lifetime of 0 or less still shows for 0.1 s";
        host.Step(60);
        EXPECT_EQ(logic->CometEffect(), nullptr) << "its own timer destroyed it";
        // No expectation follows these two calls: they pass by running without use of the effect
        // that is already gone.
        logic->Stop();
        logic->Tick(1);
    }
}

TEST(FrostCometSkillContentTest, TheShippedCometFallsOntoItsOwnPlane) {
    engine::Host host;
    engine::ComponentTypes types;
    types.Register<engine::ParticleSystem>("ParticleSystem");
    types.Register<engine::SpriteRenderer>("SpriteRenderer");
    engine::TemplateLibrary library{std::move(types)};
    const engine::TemplateLibrary::LoadReport report = library.LoadFile(
        std::filesystem::path(OSTIV_CONTENT_DIR) / "SkillTemplates" / "FrostCometSkill.json");
    // The message is evaluated on failure alone, so front() isn't called on an empty list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    engine::GameObject* comet =
        library.Instantiate("FrostComet_Impact", {2, 0, 3}, engine::IdentityRotation());
    ASSERT_NE(comet, nullptr);
    const auto* falling =
        comet->transform()->Find("Comet")->gameObject()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(falling, nullptr);
    EXPECT_EQ(falling->collision.GetPlane(0), comet->transform());
    comet->GetComponentInChildren<engine::ParticleSystem>(true)->Play();
    for (int i = 0; i < 20; ++i) host.Step(0.05f);
    // Without this the loop below would pass on an effect that emitted nothing.
    ASSERT_GT(falling->particleCount(), 0);
    for (const engine::Particle& particle : falling->particles()) {
        EXPECT_TRUE(particle.collided);
        EXPECT_NEAR(particle.position.y, 0, 1e-3f);
        EXPECT_NEAR(particle.position.x, 2, 1e-3f);
    }
}

TEST(FrostCometSkillConfigTest, GettersClampAndDisplayStatsFollowTheirOrder) {
    engine::Host host;
    FrostCometSkill skill;
    auto instance = std::make_shared<AbilityRuntimeInstance>(nullptr, nullptr);
    EXPECT_FLOAT_EQ(skill.GetImpactRadius(nullptr), 3);
    EXPECT_FLOAT_EQ(skill.GetCastDelay(nullptr), 1);
    // Bonuses add to the base: the radius becomes 3 − 10 = −7 and is held at 0.01, so it stays
    // above zero, while the delay, 1 − 10 = −9, may drop to 0.
    instance->AddSpecialStatBonus(FrostCometSkill::KeyImpactRadius, -10);
    instance->AddSpecialStatBonus(FrostCometSkill::KeyCastDelay, -10);
    EXPECT_FLOAT_EQ(skill.GetImpactRadius(instance.get()), 0.01f);
    EXPECT_FLOAT_EQ(skill.GetCastDelay(instance.get()), 0);
    EXPECT_FLOAT_EQ(skill.SkillActiveTime(), 0) << "instant";
    const std::vector<SkillDisplayStat> stats = skill.GetBaseDisplayStats();
    ASSERT_EQ(stats.size(), 4u);
    const char* const labels[] = {"Damage", "Cooldown", "Radius", "Delay"};
    for (size_t i = 0; i < stats.size(); ++i) EXPECT_EQ(stats[i].Label, labels[i]);
    // Shown as a percentage of attack: 180 is the factor 1.8 that deals 18 with an attack of 10.
    EXPECT_FLOAT_EQ(stats[0].Value, 180);
}

}  // namespace
}  // namespace game
