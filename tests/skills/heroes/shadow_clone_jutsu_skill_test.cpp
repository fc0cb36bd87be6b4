/*
 * Checks the clones from summoning to removal: their places in the ring, the rhythm of their
 * throws, their see-through materials and their time beside the hero. Summon triggers the skill
 * directly, while the last test goes through the real cast with its wind-up. Without a model the
 * clones are placeholders that throw at once; after UseCloneModel a throw waits for the clip's
 * event, or for a fallback time. The tests step whole frames of 1/16 s and count the shurikens
 * found in the scene. References into the logic's list of clones hold only until the clones are
 * cleared or summoned anew.
 */
#include "skills/heroes/shadow_clone_jutsu_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "skills/heroes/shadow_clone_animation_actions.h"
#include "skills/heroes/skill_cast_test_hero.h"
#include "ui/widgets/animation_lib_hash.h"

namespace game {
namespace {

// The shurikens in flight, in the order they were made.
std::vector<KazekiriProjectile*> Shurikens() {
    std::vector<KazekiriProjectile*> flying;
    // Only root objects are searched, so a shuriken parented to something else would not be
    // counted.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        auto* projectile = root->GetComponent<KazekiriProjectile>();
        if (projectile != nullptr && projectile->IsActive()) flying.push_back(projectile);
    }
    return flying;
}

// The ninja, a boss-free crowd rule of 3 and a clone model with an idle and a 0.5 s throw whose release
// frame is at its half; its body has a coloured material, its inactive cloth another.
class ShadowCloneJutsuSkillTest : public testing::SkillCastTestHero {
protected:
    void SetUp() override {
        MakeHero({.states = nlohmann::json::array({{{"name", "Bunshin"}, {"length", 1.0}}}),
                  .criticalChance = 100});
        skill->CastAnimationState = "Bunshin";
        skill->SkillCoolDown = 12;
        skill->drawDebugArea = false;
        logic = AddSkill<ShadowCloneJutsuSkillLogic>(skill);
    }
    // The clone model; the skill uses it from here on.
    void UseCloneModel() {
        // Call this before summoning, since clones that already exist do not change their model.
        // The model itself is parked far below the ground, away from the fight.
        model = engine::GameObject::Create("CloneModel");
        model->transform()->SetPosition({0, -50, 0});
        auto* modelAnimator = model->AddComponent<engine::anim::Animator>();
        modelAnimator->SetController(engine::anim::AnimatorController::Read(
            nlohmann::json{{"name", "clone"},
                           {"parameters", {{{"name", "attackspeed"}, {"type", "float"}, {"default", 0.5}}}},
                           {"states",
                            {{{"name", "Hero_Ninja_Idle"}, {"length", 1.0}, {"loop", true}},
                             {{"name", "Hero_Ninja_Attack"},
                              {"length", 0.5},
                              {"speedParameter", "attackspeed"},
                              {"events", {{{"time", 0.5}, {"name", "BasicAttackHit"}}}}}}}}));
        model->AddComponent<ShadowCloneAnimationActions>();
        body->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
        // One queue lies below and one above the 3000 that the ghost copies are raised to, so both
        // outcomes can be checked.
        body->SetRenderQueue(2000);
        cloth->SetRenderQueue(3500);
        model->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({body, cloth});
        engine::GameObject* part = engine::GameObject::Create("Cloth");
        part->SetParent(model, false);
        part->SetActive(false);
        // Uses the same cloth material as the model's second slot, so three slots come from only
        // two sources.
        part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(cloth);
        skill->clonePrefab = model;
    }
    void Summon() {
        instance->ForceReady();
        instance->Trigger();
    }
    static engine::Renderer* BodyOf(const Clone& clone) {
        return clone.View.Get()->GetComponent<engine::Renderer>();
    }

    std::shared_ptr<ShadowCloneJutsuSkill> skill = std::make_shared<ShadowCloneJutsuSkill>();
    ShadowCloneJutsuSkillLogic* logic = nullptr;
    engine::GameObject* model = nullptr;
    std::shared_ptr<engine::Material> body = std::make_shared<engine::Material>("NinjaBody", "");
    std::shared_ptr<engine::Material> cloth = std::make_shared<engine::Material>("NinjaCloth", "");
};

TEST_F(ShadowCloneJutsuSkillTest, ClonesStandInARingTurnedByTheOverrideForTheirCount) {
    ASSERT_NE(logic, nullptr) << "the factory makes the clones' logic";
    // The first clone stands on the x axis and the others follow at equal angles toward z: four
    // clones are 90 degrees apart. An override turns the ring the other way, so 90 degrees takes
    // the first clone from x = 1.5 to z = -1.5. Only the entry for the actual count applies; the
    // one for 3 is ignored by two clones.
    const struct {
        float countBonus;  // over 2 clones
        std::vector<FormationRotationOverride> overrides;
        std::vector<engine::Vector3> offsets;
    } cases[] = {
        {0, {}, {{1.5f, 0, 0}, {-1.5f, 0, 0}}},
        {0, {{3, 45}, {2, 90}}, {{0, 0, -1.5f}, {0, 0, 1.5f}}},
        {0.5f, {}, {{1.5f, 0, 0}, {-1.5f, 0, 0}}},                               // 2.5 rounds to 2
        {1.5f, {}, {{1.5f, 0, 0}, {0, 0, 1.5f}, {-1.5f, 0, 0}, {0, 0, -1.5f}}},  // 3.5 rounds to 4
    };
    for (const auto& c : cases) {
        skill->formationRotationOverrides = c.overrides;
        instance->AddSpecialStatBonus(ShadowCloneJutsuSkill::KeyCloneCount, c.countBonus);
        Summon();
        ASSERT_EQ(logic->Clones().size(), c.offsets.size()) << c.countBonus;
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            const Clone& clone = logic->Clones()[i];
            EXPECT_NEAR(glm::distance(clone.Offset, c.offsets[i]), 0.0f, 1e-5f) << i;
            EXPECT_EQ(clone.View->name(), "ShadowClone_Placeholder");
            // The placeholder's centre is lifted by 0.45 above the clone's place in the ring,
            // while the offset itself stays on the ground.
            EXPECT_NEAR(glm::distance(clone.View->transform()->position(),
                                      c.offsets[i] + engine::Vector3(0, 0.45f, 0)),
                        0.0f, 1e-5f);
        }
        // The instance is kept from case to case, so the bonus is taken back before the next one
        // adds its own.
        instance->AddSpecialStatBonus(ShadowCloneJutsuSkill::KeyCloneCount, -c.countBonus);
        logic->Stop();
    }
}

TEST_F(ShadowCloneJutsuSkillTest, AClonesOvershootIsCarriedAndWithoutATargetItTriesEveryFrame) {
    ASSERT_NE(logic, nullptr);
    Summon();
    Frame();
    // A reference, so the timer read later is the live one; nothing summons or clears clones while
    // it is in use.
    const Clone& first = logic->Clones()[0];
    EXPECT_FLOAT_EQ(first.AttackTimer, 0) << "no enemy: it tries again next frame";
    BaseEnemyControl* enemy = Spawn({2, 0, 0});
    Frame();
    // The timer stood at 0, fell to -1/16 in this frame, and the throw added the interval of 1 s,
    // which gives 0.9375. Starting again from a full 1 would make each throw a little late.
    EXPECT_FLOAT_EQ(first.AttackTimer, 1 - kFrame) << "the frame's overshoot is carried";
    ASSERT_EQ(Shurikens().size(), 2u) << "a clone without animation throws at once";
    // Fifteen frames take away exactly the remaining 0.9375 s, so the timer meets 0 in the last of
    // them, throws, and is back at 1.
    for (int frame = 0; frame < 15; ++frame) Frame();
    EXPECT_FLOAT_EQ(first.AttackTimer, 1) << "the next throw on the dot";

    KazekiriProjectile* shuriken = Shurikens().back();
    EXPECT_EQ(shuriken->Source(), DamageSource::HeroBasicAttack);
    EXPECT_EQ(shuriken->ReservedTarget(), enemy) << "it can hurt its target only";
    EXPECT_FALSE(skill->CanCrit);
    EXPECT_TRUE(shuriken->IsCritical()) << "the hero's chance of 100 whatever CanCrit says";
    // Half of the hero's attack of 10, doubled by the critical hit: 10.
    EXPECT_FLOAT_EQ(shuriken->Damage(), 0.5f * 10 * 2);
}

TEST_F(ShadowCloneJutsuSkillTest, AnAnimatedThrowReleasesAtItsEventOrAfterTheFallback) {
    ASSERT_NE(logic, nullptr);
    UseCloneModel();
    skill->cloneCount = 1;
    // With the usual throw every second, the next throw would fall due before the fallback of 1.5
    // s could be seen.
    hero->GetCombatStats()->SetRatePunch(2);  // a throw every 2 s, so the fallback comes first
    Spawn({2, 0, 0});
    Summon();
    ASSERT_EQ(logic->Clones().size(), 1u);
    engine::anim::Animator* cloneAnimator = logic->Clones()[0].Animator.Get();
    ASSERT_NE(cloneAnimator, nullptr) << "found on the model";
    EXPECT_EQ(cloneAnimator->GetFloat("attackspeed"), 1);
    EXPECT_TRUE(cloneAnimator->GetCurrentAnimatorStateInfo(0).IsName(AnimationLibHash::HeroNinjaIdle));
    Frame();
    EXPECT_TRUE(logic->Clones()[0].ReleasePending) << "the throw animation runs";
    EXPECT_TRUE(Shurikens().empty());
    // The event at 0.25 s is four frames away; the loop allows one more.
    for (int frame = 0; frame < 5 && Shurikens().empty(); ++frame) Frame();
    EXPECT_EQ(Shurikens().size(), 1u) << "released by the clip's event at 0.25 s";
    EXPECT_FALSE(logic->Clones()[0].ReleasePending);

    // A throw whose event never comes: the clip is held still.
    for (int frame = 0; frame < 40 && !logic->Clones()[0].ReleasePending; ++frame) Frame();
    ASSERT_TRUE(logic->Clones()[0].ReleasePending);
    // Without a controller the clip cannot advance and its event never fires, which leaves only
    // the fallback to release the shuriken.
    cloneAnimator->SetController(nullptr);
    const size_t before = Shurikens().size();
    // 23 frames are 1.4375 s, just short of the fallback; the 24th reaches 1.5 s.
    for (int frame = 0; frame < 23; ++frame) Frame();
    EXPECT_EQ(Shurikens().size(), before);
    Frame();
    EXPECT_EQ(Shurikens().size(), before + 1) << "1.5 s after the throw began";
    // Fires the event by hand after the fallback has already released the throw; a second shuriken
    // for the same throw would double the damage.
    logic->Clones()[0].View->GetComponent<ShadowCloneAnimationActions>()->BasicAttackHit();
    EXPECT_EQ(Shurikens().size(), before + 1) << "an event without a pending throw does nothing";
}

TEST_F(ShadowCloneJutsuSkillTest, GhostCopiesAreSharedAndGoWithTheViewsAtTheSameEndOfFrame) {
    ASSERT_NE(logic, nullptr);
    UseCloneModel();
    Summon();
    ASSERT_EQ(logic->Clones().size(), 2u);
    EXPECT_EQ(logic->GhostMaterialCount(), 2u) << "one copy per source material";
    const engine::Renderer* shown = BodyOf(logic->Clones()[0]);
    // The test holds this copy itself, so the memory stays valid after the skill lets go, and
    // IsAlive can tell whether the engine has destroyed it.
    const std::shared_ptr<engine::Material> ghost = shown->sharedMaterials()[0];
    EXPECT_EQ(BodyOf(logic->Clones()[1])->sharedMaterials()[0], ghost) << "shared by the clones";
    EXPECT_EQ(ghost->name(), "NinjaBody_Ghost");
    // The source's colour is kept and only its alpha changes, from 1 to 0.2.
    EXPECT_EQ(ghost->GetColor("_Color"), (engine::Vector4{0.2f, 0.4f, 0.6f, 0.2f}));
    EXPECT_FLOAT_EQ(ghost->GetFloat("_Preset"), 1);
    EXPECT_FLOAT_EQ(ghost->GetFloat("_ZWrite"), 0);
    EXPECT_FLOAT_EQ(ghost->GetFloat("_SourceBlend"), 5);
    EXPECT_FLOAT_EQ(ghost->GetFloat("_DestBlend"), 10);
    EXPECT_EQ(ghost->renderQueue(), 3000);
    EXPECT_EQ(shown->sharedMaterials()[1]->renderQueue(), 3500) << "a later queue is kept";
    // The cloth has no colour to fade, and the copy must not be given one.
    EXPECT_FALSE(shown->sharedMaterials()[1]->HasProperty("_Color"));
    EXPECT_EQ(shown->shadowCastingMode(), engine::ShadowCastingMode::Off);
    const engine::GameObject* clothPart = logic->Clones()[0].View->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(clothPart->GetComponent<engine::Renderer>()->sharedMaterial(), shown->sharedMaterials()[1])
        << "inactive parts too";
    EXPECT_EQ(body->GetColor("_Color").w, 1) << "the source is untouched";

    // This reference turns false once the view is destroyed, whereas the plain pointer to its
    // component below may be used only until then.
    engine::Ref<engine::GameObject> view = logic->Clones()[0].View;
    auto* actions = view->GetComponent<ShadowCloneAnimationActions>();
    ASSERT_FALSE(actions->HitRelease.Empty());
    Spawn({2, 0, 0});
    Frame();  // both throws pending
    ASSERT_TRUE(logic->Clones()[0].ReleasePending);
    logic->Stop();
    EXPECT_TRUE(actions->HitRelease.Empty()) << "the relay is taken off with the clone";
    // The view still exists in this frame, so its clip could still send the event; with the relay
    // emptied, the pending throw stays dropped.
    actions->BasicAttackHit();
    EXPECT_TRUE(view) << "the view draws until the end of the frame";
    // If the material went first, the view would be drawn for one last frame with a destroyed
    // material.
    EXPECT_TRUE(engine::IsAlive(ghost.get())) << "and so does its material";
    host.Step();
    EXPECT_FALSE(view);
    EXPECT_FALSE(engine::IsAlive(ghost.get())) << "both gone at the same end of frame";
    EXPECT_TRUE(Shurikens().empty()) << "no throw after the clearing";
}

TEST_F(ShadowCloneJutsuSkillTest, AnOpaqueCloneKeepsItsModelsMaterialsAndShadows) {
    ASSERT_NE(logic, nullptr);
    UseCloneModel();
    // Slightly below 1 on purpose: the cutoff for opaque is not exactly 1, and at this value no
    // ghost copies are made.
    skill->cloneAlpha = 0.999f;
    Summon();
    ASSERT_FALSE(logic->Clones().empty());
    const engine::Renderer* shown = BodyOf(logic->Clones()[0]);
    EXPECT_EQ(shown->sharedMaterials()[0], body);
    EXPECT_EQ(shown->shadowCastingMode(), engine::ShadowCastingMode::On);
    EXPECT_EQ(logic->GhostMaterialCount(), 0u);
}

TEST_F(ShadowCloneJutsuSkillTest, TheWindupCastsTheClonesWhichLeaveAtTheirTimeWithoutHoldingTheHero) {
    ASSERT_NE(logic, nullptr);
    skill->cloneDuration = 2;
    Spawn({2, 0, 0});
    Cast();
    // 23 frames reach 1.4375 s and the 24th 1.5 s, so the wind-up of 1.47 s ends in the 24th, well
    // after the 1 s clip.
    for (int frame = 0; frame < 23; ++frame) Frame();
    EXPECT_TRUE(logic->Clones().empty()) << "the wind-up of 1.47 s";
    Frame();
    EXPECT_EQ(logic->Clones().size(), 2u);
    EXPECT_TRUE(instance->IsActive) << "the clones' time is the active phase";
    // The cast must be over within these frames, before the clones' 2 s, or 32 frames, have run
    // out.
    for (int frame = 0; frame < 30 && Casting(); ++frame) Frame();
    EXPECT_FALSE(Casting()) << "the hero is free while the clones fight";
    for (int frame = 0; frame < 32 && !logic->Clones().empty(); ++frame) Frame();
    EXPECT_TRUE(logic->Clones().empty());
    Frame();  // the ability's own timer runs out in its update
    EXPECT_FALSE(instance->IsActive);
}

}  // namespace
}  // namespace game
