/*
 * Casts a skill whose wind-up of 1.5 s ends in one shockwave around the hero, and checks its
 * damage, stun, effects and interruption. A cast goes through the hero's skill-cast state: an
 * animation event shows the charge effect, playback is fitted to the wind-up, and the release
 * strikes and restores the speed. At 0.0625 s a frame the wind-up is exactly 24 frames, which the
 * tests' frame counts rely on. The test without enemies triggers the instance directly and so
 * skips the wind-up.
 */
#include "skills/heroes/thunder_judgment_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/state_name_hash.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "hero/combat_stats.h"
#include "skills/framework/skill_vfx_config.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_cast_test_hero.h"

namespace game {
namespace {

// The thunder hero with a 1 s cast animation whose hit is at its half and whose charge event opens it.
class ThunderJudgmentSkillTest : public testing::SkillCastTestHero {
protected:
    // MakeHero comes first because AddSkill uses the weapon and hero it creates. The charge prefab
    // is set before AddSkill, since the charge effect exists, hidden, before the first cast.
    void SetUp() override {
        MakeHero(
            {.states = nlohmann::json::array({{{"name", "Judgment"},
                                               {"length", 1.0},
                                               {"events", {{{"time", 0.0}, {"name", "SkillChargeHit"}}}}}})});
        skill->CastAnimationState = "Judgment";
        skill->CastHitNormalizedTime = 0.5f;
        skill->SkillCoolDown = 10;
        chargeTemplate = engine::GameObject::Create("ChargeVfx");
        chargeTemplate->SetActive(false);
        skill->chargeVfx.Prefab = chargeTemplate;
        logic = AddSkill<ThunderJudgmentSkillLogic>(skill);
    }

    std::shared_ptr<ThunderJudgmentSkill> skill = std::make_shared<ThunderJudgmentSkill>();
    engine::GameObject* chargeTemplate = nullptr;
    ThunderJudgmentSkillLogic* logic = nullptr;
};

TEST_F(ThunderJudgmentSkillTest, TheShockwaveHitsHarderForEveryEnemyCaughtUpToItsCap) {
    const CombatStats* stats = hero->GetCombatStats();
    const struct {
        int caught;
        // The multiple grows by 0.1 for each enemy caught: 10 give 2 + 1 = 3, so 30 damage; 29
        // give 4.9; 30 just reach the cap of 5, and 45 would give 6.5 but stay at 5.
        float damageMultiplier;
        float cap;
        float damage;  // of attack 10
    } cases[] = {
        {0, 2, 5, 20},  {10, 2, 5, 30}, {29, 2, 5, 49},
        {30, 2, 5, 50}, {45, 2, 5, 50}, {10, 2, 1, 20},  // a cap below the multiple counts as the multiple
    };
    for (const auto& c : cases) {
        ThunderJudgmentSkill config;
        config.damageMultiplier = c.damageMultiplier;
        config.maxDamageMultiplier = c.cap;
        EXPECT_NEAR(config.GetStrikeDamage(stats, nullptr, c.caught), c.damage, 1e-4f) << c.caught;
    }
    EXPECT_EQ(skill->GetStrikeDamage(nullptr, nullptr, 5), 0) << "no stats, no damage";
    EXPECT_FLOAT_EQ(skill->GetShockwaveRadius(instance, 3), 4.5f);
    // The ratio starts at 1.5, which made 3 × 1.5 = 4.5 above; this takes it to 0.
    instance->AddSpecialStatBonus(ThunderJudgmentSkill::KeyRangeRatio, -1.5f);
    EXPECT_FLOAT_EQ(skill->GetShockwaveRadius(instance, 3), 0.01f) << "a ratio of 0 gives the minimum";
}

TEST_F(ThunderJudgmentSkillTest, TheWindupChargesThenTheShockwaveStrikesAndStunsAtTheRelease) {
    ASSERT_NE(logic, nullptr) << "the factory makes the judgment's logic";
    skill->stunTarget = StunTarget::EnemyOnly;
    // The radius is 4.5 around the hero, so distances of 1, 4 and 3 are caught and 5 is not.
    std::vector<BaseEnemyControl*> caught = {Spawn({1, 0, 0}), Spawn({0, 0, -4}), Spawn({3, 0, 0}, "Boss")};
    BaseEnemyControl* outside = Spawn({5, 0, 0});
    SkillVfxInstance* charge = logic->ChargeEffect();
    ASSERT_NE(charge, nullptr);
    EXPECT_FALSE(charge->GameObject()->activeSelf()) << "hidden until a charge";

    Cast();
    Frame();
    EXPECT_TRUE(charge->GameObject()->activeSelf()) << "the charge event shows it";
    PlayerAnimator* playerAnimator = hero->GetPlayerAnimator();
    float shown = 0;
    ASSERT_TRUE(playerAnimator->TryGetStateNormalizedTime(engine::StateNameToId("Judgment"), shown));
    // The clip is 1 s long, so its normalized time is also its seconds. If 0.0625 had been shown,
    // the speed would be 0.4375 / 1.4375, about 0.3.
    EXPECT_FLOAT_EQ(playerAnimator->PlaybackSpeed(), (0.5f - shown) / (1.5f - kFrame))
        << "the rest of the clip up to its hit point in the rest of the wind-up";
    // With the frame above this makes 23 frames, or 1.4375 s, the last moment before the release.
    // The two frames after it pass 1.5 s.
    for (int frame = 1; frame < 23; ++frame) Frame();
    EXPECT_FLOAT_EQ(Health(caught[0]), 100) << "nothing before the wind-up ends";
    Frame();
    Frame();
    EXPECT_FALSE(charge->GameObject()->activeSelf()) << "the release ends the charge";
    EXPECT_EQ(playerAnimator->PlaybackSpeed(), 1) << "restored";
    for (BaseEnemyControl* enemy : caught) EXPECT_NEAR(Health(enemy), 100 - 23, 1e-3f) << "2 + 0.1 × 3";
    EXPECT_TRUE(caught[0]->IsStunned());
    EXPECT_TRUE(caught[1]->IsStunned());
    EXPECT_FALSE(caught[2]->IsStunned()) << "the boss is hurt but spared the stun";
    EXPECT_FLOAT_EQ(Health(outside), 100);
    EXPECT_FALSE(outside->IsStunned());
    EXPECT_FALSE(Casting()) << "no hold: recovery at once";
}

TEST_F(ThunderJudgmentSkillTest, AnEmptyShockwaveOnlyShowsAndSoundsAndAZeroBaseRadiusKeepsItsSize) {
    ASSERT_NE(logic, nullptr);
    WithSound();
    engine::GameObject* wave = engine::GameObject::Create("Shockwave");
    wave->SetActive(false);
    wave->transform()->SetLocalScale(engine::Vector3(2.0f));
    skill->strikeVfxPrefab = wave;
    // The wave's scale is divided by this radius, so 0 has to fall back to a factor of 1.
    skill->strikeVfxBaseRadius = 0;
    skill->strikeVfxLifetime = 0;
    instance->ForceReady();
    instance->Trigger();
    EXPECT_EQ(sounds.Starts("sfx_thundercaller_skill_3"), 1);
    const engine::GameObject* shown = nullptr;
    // The shown wave is a copy whose name starts with the template's, so the template itself is
    // left out of the search.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root != wave && root->name().rfind("Shockwave", 0) == 0) shown = root;
    ASSERT_NE(shown, nullptr) << "the shockwave shows";
    EXPECT_EQ(shown->transform()->localScale(), engine::Vector3(2.0f)) << "factor 1, never infinite";
    // Two frames are 0.125 s, just past the shortest lifetime of 0.1 s.
    for (int frame = 0; frame < 2; ++frame) Frame();
    EXPECT_EQ(SkillVfxInstance::PooledCount(wave), 1u) << "a lifetime of 0 is still released, after 0.1 s";
}

TEST_F(ThunderJudgmentSkillTest, AnInterruptedWindupStopsTheChargeAndDealsNothing) {
    ASSERT_NE(logic, nullptr);
    BaseEnemyControl* enemy = Spawn({1, 0, 0});
    Cast();
    for (int frame = 0; frame < 10; ++frame) Frame();
    ASSERT_TRUE(logic->ChargeEffect()->GameObject()->activeSelf());
    // Leaves the cast state after 10 frames, 0.625 s into the wind-up. The 30 frames that follow
    // are 1.875 s, well past the 0.875 s that were left, so a late strike would show.
    hero->EnterIdleState();
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_FALSE(logic->ChargeEffect()->GameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Health(enemy), 100);
    EXPECT_FALSE(enemy->IsStunned());
    // Cast made the instance ready and only a trigger would start its cooldown of 10 s, so an
    // interrupted cast costs nothing.
    EXPECT_TRUE(instance->IsReady()) << "never triggered";
}

}  // namespace
}  // namespace game
