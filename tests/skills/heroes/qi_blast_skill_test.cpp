/*
 * Runs the blast through its cast and checks the charge effect, the beam's hits, its aim, and how
 * its effect is stretched. The fixture builds the hero with clips and hands; each test then adds
 * the skill and inspects the logic it gets back. Two tests go through Cast and Frame, so the
 * clips' events and ends drive the logic. The others call Trigger, which begins the channel at
 * once, and then tick by hand or read the effect. The skill object is shared with the running
 * ability, so settings changed after it was added still take effect.
 */
#include "skills/heroes/qi_blast_skill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/state_name_hash.h"
#include "engine/scene/transform.h"
#include "hero/logic/hero_refs.h"
#include "skills/framework/skill_vfx_instance.h"
#include "skills/heroes/skill_cast_test_hero.h"

namespace game {
namespace {

constexpr const char* kStartState = "QiMaster_Skill3_Start";

// The qi master's blast cast through his skill-cast state with an effective attack range of 6: a start clip
// of 0.5 s whose charge event comes at a fifth, the loop and end clips, hands either side of his chest; a
// channel of 3 s ticking for 3 on its first frame and every 0.25 s after along a beam 6 long and 1 wide.
class QiBlastSkillTest : public testing::SkillCastTestHero {
protected:
    void SetUp() override {
        WithSound();
        MakeHero({.states = {{{"name", kStartState},
                              {"length", 0.5},
                              {"events", {{{"time", 0.2}, {"name", "SkillChargeHit"}}}}},
                             {{"name", "QiMaster_Skill3_Loop"}, {"length", 0.5}, {"loop", true}},
                             {{"name", "QiMaster_Skill3_End"}, {"length", 0.5}}},
                  .attackRange = 6});
        engine::GameObject* model = hero->visual->gameObject();
        auto* hands = model->AddComponent<DualHandHeroRefs>();
        hands->leftHandSocket = Hand(model, "LeftHand", {-0.4f, 1, 0.3f});
        hands->rightHandSocket = Hand(model, "RightHand", {0.4f, 1, 0.3f});
        hero->heroRefs = hands;
        skill->CastAnimationState = kStartState;
        skill->SkillCoolDown = 100;  // cast once
        skill->tickInterval = 0.25f;
        skill->drawDebugArea = false;
        skill->windupVfx.Prefab = engine::GameObject::Create("chargeTemplate");
        skill->windupVfx.Offset = {0, 0, 0.1f};
        skill->beamVfx.Prefab = engine::GameObject::Create("beamTemplate");
    }
    // The position is local to the model: the hand is parented without keeping its world place, so
    // both sockets follow the hero's visual.
    static engine::Transform* Hand(engine::GameObject* model, const char* name, engine::Vector3 at) {
        engine::GameObject* hand = engine::GameObject::Create(name);
        hand->SetParent(model, false);
        hand->transform()->SetLocalPosition(at);
        return hand->transform();
    }
    // A state counts from the moment a blend toward it begins, so the checks hold in the very
    // frame in which the skill changes clips.
    bool Plays(const char* state) const {
        return hero->GetPlayerAnimator()->IsPlayingOrBlendingTo(engine::StateNameToId(state));
    }

    std::shared_ptr<QiBlastSkill> skill = std::make_shared<QiBlastSkill>();
};

TEST_F(QiBlastSkillTest, TheChargeGathersBetweenTheHandsThenTheBeamHitsOnlyWhatLiesInsideIt) {
    QiBlastSkillLogic* blast = AddSkill<QiBlastSkillLogic>(skill);
    ASSERT_NE(blast, nullptr) << "the factory makes the blast's logic";
    struct Case {
        engine::Vector3 at;
        bool hit;
    };
    // The beam runs along z from the hero and reaches 0.5 to either side, so x = 0.45 is inside
    // and 0.55 is not. Height is ignored: the last enemy is about 6.02 away in space but only 5.5
    // along the ground, and is hit.
    const std::vector<Case> cases = {{{0, 0, 3}, true},      {{0.45f, 0, 5.9f}, true}, {{0, 0, 6.3f}, false},
                                     {{0.55f, 0, 3}, false}, {{0, 0, -0.3f}, false},   {{0, 2, 5.5f}, true}};
    std::vector<BaseEnemyControl*> spawned;
    for (const Case& c : cases) spawned.push_back(Spawn(c.at));
    hero->SetCurrentTarget(spawned[0]);
    Cast();
    // Frames last 1/16 s and the charge event lies at 0.2 × 0.5 = 0.1 s, so it falls in the second
    // frame.
    Frame(2);
    ASSERT_NE(blast->ChargeEffect(), nullptr);
    EXPECT_TRUE(blast->ChargeEffect()->GameObject()->activeSelf()) << "shown at the charge event";
    // The hands' midpoint is (0, 1, 0.3); the effect's own offset adds 0.1 along z.
    const engine::Vector3 charge = blast->ChargeEffect()->Transform()->position();
    EXPECT_NEAR(charge.x, 0, 1e-4f);
    EXPECT_NEAR(charge.y, 1, 1e-4f);
    EXPECT_NEAR(charge.z, 0.4f, 1e-4f) << "between the hands, offset along the hero's facing";
    // The 0.5 s clip takes eight frames, two of which have already run.
    EXPECT_EQ(FramesUntil([&] { return blast->IsChanneling(); }), 6) << "released as the start clip ends";
    EXPECT_FALSE(blast->ChargeEffect()->GameObject()->activeSelf());
    EXPECT_TRUE(Plays("QiMaster_Skill3_Loop"));
    EXPECT_TRUE(hero->IsChannelingSkill());
    EXPECT_EQ(FramesUntil([&] { return !blast->IsChanneling(); }), 47) << "3 s of channel";
    EXPECT_TRUE(blast->IsLoopEndRequested());
    EXPECT_TRUE(Plays("QiMaster_Skill3_End"));
    EXPECT_FALSE(instance->IsActive) << "the channel's end starts the cooldown";
    // One tick at the start and twelve intervals of 0.25 s in 3 s make 13 ticks, so an enemy in
    // the beam ends at 100 - 39 = 61.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FLOAT_EQ(Health(spawned[i]), cases[i].hit ? 100 - 3 * 13 : 100) << i;
    EXPECT_LE(FramesUntil([&] { return !Casting(); }), 10) << "the end clip plays out";
}

TEST_F(QiBlastSkillTest, AFrameLongerThanTheIntervalTicksOnce) {
    QiBlastSkillLogic* blast = AddSkill<QiBlastSkillLogic>(skill);
    ASSERT_NE(blast, nullptr);
    skill->duration = 10;
    BaseEnemyControl* target = Spawn({0, 0, 3});
    hero->SetCurrentTarget(target);
    // Triggering directly skips the wind-up clip, so the channel is already open on the next line
    // and no damage has been dealt yet.
    instance->Trigger();
    ASSERT_TRUE(blast->IsChanneling());
    // One second spans four intervals of 0.25 s, yet only one tick of 3 lands; the ticks missed in
    // a long frame are not made up within it.
    blast->Tick(1);
    EXPECT_FLOAT_EQ(Health(target), 97);
    blast->Tick(1);
    EXPECT_FLOAT_EQ(Health(target), 94);
}

TEST_F(QiBlastSkillTest, ALostTargetGivesWayToTheEnemyNearestItsPointAtTheTurnSpeed) {
    QiBlastSkillLogic* blast = AddSkill<QiBlastSkillLogic>(skill);
    ASSERT_NE(blast, nullptr);
    struct Case {
        float turnSpeed;
        float degreesAfterAFrame;
    };
    // From the lost target's place at (0, 0, 4) this enemy is about 5.66 away and the one below
    // about 6.40, so this one must be chosen.
    BaseEnemyControl* next = Spawn({4, 0, 0});
    Spawn({-4, 0, -1});
    // The new target lies 90 degrees to the side. One frame of 1/16 s turns the beam by 360 / 16 =
    // 22.5 or 90 / 16 = 5.625 degrees, while a speed of zero or less snaps it round at once.
    for (const Case c : std::vector<Case>{{360, 22.5f}, {90, 5.625f}, {0, 90}, {-5, 90}}) {
        SCOPED_TRACE(c.turnSpeed);
        skill->turnSpeed = c.turnSpeed;
        // Each case needs a fresh enemy in front, since the one before was switched off to lose
        // it.
        BaseEnemyControl* first = Spawn({0, 0, 4});
        hero->SetCurrentTarget(first);
        instance->ForceReady();
        instance->Trigger();
        ASSERT_TRUE(blast->IsChanneling());
        EXPECT_NEAR(blast->BeamDirection().z, 1, 1e-5f);
        first->gameObject()->SetActive(false);
        // The hero's own target is cleared too, so the blast has to find the replacement by
        // itself.
        hero->SetCurrentTarget(nullptr);
        blast->Tick(kFrame);
        EXPECT_EQ(blast->BeamTarget(), next) << "nearest to where the first stood";
        // Measured from straight ahead (z) toward x, so a beam that has turned fully onto the new
        // target reads 90.
        const float degrees = glm::degrees(std::atan2(blast->BeamDirection().x, blast->BeamDirection().z));
        EXPECT_NEAR(degrees, c.degreesAfterAFrame, 1e-3f);
        EXPECT_NEAR(hero->LockedAttackDirection.x, blast->BeamDirection().x, 1e-5f) << "the hero turns along";
        // Ends this channel so that the next case starts a new one, aimed straight ahead again.
        blast->Stop();
    }
}

TEST_F(QiBlastSkillTest, WithoutATargetAtTheReleaseTheCastEndsWithoutChannelling) {
    QiBlastSkillLogic* blast = AddSkill<QiBlastSkillLogic>(skill);
    ASSERT_NE(blast, nullptr);
    BaseEnemyControl* target = Spawn({0, 0, 3});
    hero->SetCurrentTarget(target);
    Cast();
    // The target is lost after the charge event but before the start clip ends, so the wind-up has
    // begun normally.
    Frame(3);
    target->gameObject()->SetActive(false);
    hero->SetCurrentTarget(nullptr);
    // Three of the start clip's eight frames have passed; the missing target is noticed only at
    // the release, five frames later.
    EXPECT_EQ(FramesUntil([&] { return blast->IsLoopEndRequested(); }), 5);
    EXPECT_FALSE(blast->IsChanneling());
    EXPECT_TRUE(Plays("QiMaster_Skill3_End"));
    EXPECT_TRUE(instance->IsActive) << "the active phase runs its own course";
    EXPECT_LE(FramesUntil([&] { return !Casting(); }), 10);
    EXPECT_FALSE(blast->IsChanneling());
}

TEST_F(QiBlastSkillTest, TheBeamEffectIsStretchedAlongItsAxisAndWidenedAcross) {
    QiBlastSkillLogic* blast = AddSkill<QiBlastSkillLogic>(skill);
    ASSERT_NE(blast, nullptr);
    struct Case {
        BeamVfxAnchor anchor;
        BeamVfxAxis axis;
        engine::Vector3 scale;
        float z;
    };
    // The scale is the wanted size over the authored one: 6 / 2 = 3 along the beam and 1 / 0.5 = 2
    // across it.
    skill->beamVfxAuthoredLength = 2;
    skill->beamVfxAuthoredWidth = 0.5f;
    skill->beamVfxLengthOffset = 0.5f;
    skill->beamVfx.Offset = {0, 1, 0.5f};
    hero->SetCurrentTarget(Spawn({0, 0, 3}));
    // Anchored at its start, the effect sits at the offset's z of 0.5; anchored at its end, it
    // sits the visible length further on, at 0.5 + 6 = 6.5. The axis only decides which scale
    // component takes the 3.
    for (const Case c : std::vector<Case>{{BeamVfxAnchor::Start, BeamVfxAxis::Z, {2, 2, 3}, 0.5f},
                                          {BeamVfxAnchor::End, BeamVfxAxis::X, {3, 2, 2}, 6.5f}}) {
        skill->beamVfxAnchor = c.anchor;
        skill->beamVfxLengthAxis = c.axis;
        instance->ForceReady();
        instance->Trigger();
        ASSERT_NE(blast->BeamEffect(), nullptr);
        const engine::Transform* beam = blast->BeamEffect()->Transform();
        EXPECT_TRUE(blast->BeamEffect()->GameObject()->activeSelf());
        for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(beam->localScale()[axis], c.scale[axis]) << axis;
        EXPECT_NEAR(beam->position().z, c.z, 1e-4f) << "visible length 6 − 0.5 + 0.5";
        EXPECT_NEAR(beam->position().y, 1, 1e-4f);
        blast->Stop();
        EXPECT_FALSE(blast->BeamEffect()->GameObject()->activeSelf());
    }
}

}  // namespace
}  // namespace game
