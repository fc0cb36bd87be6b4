/*
 * Checks how named clip events travel from a boss's model to the skill he is running. The fixture
 * registers a recording skill in the factory, spawns a boss with it and runs until his attack
 * state holds that skill. The tests then fire names at the model's receivers; the relay turns a
 * name into an event value, and the running skill stores it for comparison. The registration
 * outlasts the fixture's own members, so teardown has to put the previous maker back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_test_rig.h"
#include "enemies/bosses/boss_attack_events.h"
#include "enemies/bosses/boss_skill_animation_relay.h"
#include "enemies/bosses/boss_skill_attack_state.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace game {
namespace {

using testing::BossRig;
using testing::TestSkillConfig;

// Runs until cancelled and records every event the boss hands it.
class RecordingSkill : public BossSkillLogicOf<TestSkillConfig> {
public:
    // The fixture's destructor restores the previous maker under this same type, so the two must
    // stay equal.
    RecordingSkill() : BossSkillLogicOf(BossSkillType::StateChain) {}
    // A restart forgets the events of the run before, so tests fire and compare without running
    // frames in between.
    void Begin(engine::Vector3) override { events.clear(); }
    BossSkillStatus Tick(float, engine::Vector3) override { return BossSkillStatus::Running; }
    void OnAnimationEvent(BossAnimEvent animEvent) override { events.push_back(animEvent); }

    std::vector<BossAnimEvent> events;
};

// Delivers a named clip event to every receiver on the object, as the animator does.
void Fire(engine::GameObject* model, const std::string& name) {
    // The answer of each receiver is ignored, so one that does not know the name cannot keep it
    // from the next.
    for (engine::anim::AnimationEventReceiver* receiver :
         model->GetComponents<engine::anim::AnimationEventReceiver>())
        receiver->ReceiveAnimationEvent(name);
}

// A boss in its attack state running a recording skill, the hero in reach.
class BossRelayTest : public ::testing::Test {
protected:
    BossRelayTest() {
        // The maker must be in place before SpawnBoss, because the boss builds his skills while he
        // is being spawned.
        previousMaker = BossSkillFactory::Register<RecordingSkill>();
        rig.AddSkill("R");
        rig.heroPosition = {0, 0, 1};
        boss = rig.SpawnBoss(config);
        model = boss->GetEnemyAnimator()->gameObject();
        // The outcome is not checked here, since a fatal assertion cannot be used in a
        // constructor; each test asserts Skill() first, and a wait that ran out shows up there.
        rig.RunUntil(
            boss, [this] { return Skill() != nullptr; }, 3);
    }
    ~BossRelayTest() override { BossSkillFactory::Register(BossSkillType::StateChain, previousMaker); }

    // Null while there is no attack state, no active skill, or one of another class. A null active
    // skill needs no check of its own, as dynamic_cast passes null through.
    RecordingSkill* Skill() const {
        return boss->SkillAttackState() != nullptr
                   ? dynamic_cast<RecordingSkill*>(boss->SkillAttackState()->ActiveSkill())
                   : nullptr;
    }

    BossRig rig;
    BossSkillFactory::Maker previousMaker = nullptr;
    // A member and not a constructor local, because a boss keeps the address of his configuration
    // and the tests go on using him after the constructor returns.
    EnemyConfigs config = BossRig::BossConfig({"R"});
    EnemyBossSkillControl* boss = nullptr;
    engine::GameObject* model = nullptr;
};

struct ReceiverCase {
    const char* receiver;
    BossAnimEvent event;
};

// The parameter comes in through WithParamInterface because BossRelayTest already derives from
// Test; TestWithParam would add a second Test base.
class BossRelayReceiverTest : public BossRelayTest, public ::testing::WithParamInterface<ReceiverCase> {};

// The boss's Init added the relay to the model and bound it; each receiver hands the running skill its
// event, once.
TEST_P(BossRelayReceiverTest, HandsTheRunningSkillItsEvent) {
    ASSERT_NE(Skill(), nullptr);
    const auto* relay = model->GetComponent<BossSkillAnimationRelay>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->Boss(), boss);
    Fire(model, GetParam().receiver);
    // Comparing with a list of one checks the count as well as the value: a second relay on the
    // model would leave two entries.
    EXPECT_EQ(Skill()->events, std::vector<BossAnimEvent>{GetParam().event});
}

// The unbound relay test walks this table too, so a new row is checked with and without a boss.
// Names and events are not one to one: OnAttackSkillStart and OnAttackSkillStartEvent both give
// AttackSkillStart.
constexpr ReceiverCase kReceivers[] = {
    {"OnAttackStartEvent", BossAnimEvent::AttackStart},
    {"OnAttackHitEvent", BossAnimEvent::AttackHit},
    {"OnAttackEndEvent", BossAnimEvent::AttackEnd},
    {"OnStopCheckHitBoxEvent", BossAnimEvent::StopCheckHitBox},
    {"OnNormalAttackHit", BossAnimEvent::NormalAttackHit},
    {"OnFirstSmashHit", BossAnimEvent::FirstSmashHit},
    {"OnFirstNormalAttackHit", BossAnimEvent::FirstNormalAttackHit},
    {"OnSecondSmashHit", BossAnimEvent::SecondSmashHit},
    {"OnSecondNormalAttackHit", BossAnimEvent::SecondNormalAttackHit},
    {"HideSword", BossAnimEvent::HideSword},
    {"ShowSword", BossAnimEvent::ShowSword},
    {"OnAttackSkillHitEvent", BossAnimEvent::AttackSkillHit},
    {"OnAttackSkillStart", BossAnimEvent::AttackSkillStart},
    {"OnAttackSkillStartEvent", BossAnimEvent::AttackSkillStart},
    {"OnAoeSkillStart", BossAnimEvent::AoeSkillStart},
    {"OnAoeSkillHit", BossAnimEvent::AoeSkillHit},
    {"OnBeginDashForward", BossAnimEvent::BeginDashForward},
    {"OnBlow", BossAnimEvent::Blow},
    {"OnCannonAttackStart", BossAnimEvent::CannonAttackStart},
    {"OnCannonAttackHit", BossAnimEvent::CannonAttackHit},
    {"OnCheckCurrentAttackHitBoxEvent", BossAnimEvent::CheckCurrentAttackHitBox},
    {"OnCrystalArrowSkillStart", BossAnimEvent::CrystalArrowSkillStart},
    {"OnCrystalArrowSkillHit", BossAnimEvent::CrystalArrowSkillHit},
    {"OnCreateShield", BossAnimEvent::CreateShield},
    {"OnDashSkillCast", BossAnimEvent::DashSkillCast},
    {"OnDashSkillEndEvent", BossAnimEvent::DashSkillEnd},
    {"OnDashSkillStartEvent", BossAnimEvent::DashSkillStart},
    {"OnDavyJonesOrderCannonAttack", BossAnimEvent::DavyJonesOrderCannonAttack},
    {"OnLockNextTarget", BossAnimEvent::LockNextTarget},
    {"OnNormalAttackStart", BossAnimEvent::NormalAttackStart},
    {"OnPillarSkillHit", BossAnimEvent::PillarSkillHit},
    {"OnShieldSmashHit", BossAnimEvent::ShieldSmashHit},
    {"OnShoot", BossAnimEvent::Shoot},
    {"OnSmashSkillHit", BossAnimEvent::SmashSkillHit},
    {"OnStartCannonSkill", BossAnimEvent::StartCannonSkill},
    {"OnStartPassiveShieldSkill", BossAnimEvent::StartPassiveShieldSkill},
    {"OnStartPillarSkill", BossAnimEvent::StartPillarSkill},
    {"OnStartSmashSkill", BossAnimEvent::StartSmashSkill},
    {"OnStartSwipe", BossAnimEvent::StartSwipe},
    {"OnStartTentaclesAttack", BossAnimEvent::StartTentaclesAttack},
    {"OnStartTentaclesExecute", BossAnimEvent::StartTentaclesExecute},
    {"OnSkillStart", BossAnimEvent::SkillStart},
    {"OnSkillHit", BossAnimEvent::SkillHit},
    {"OnSummonerWebSkillStart", BossAnimEvent::SummonerWebSkillStart},
    {"OnSummonerWebSkillHit", BossAnimEvent::SummonerWebSkillHit},
    {"OnSwipeAttackHit", BossAnimEvent::SwipeAttackHit},
    {"OnSwipeAttackStart", BossAnimEvent::SwipeAttackStart},
    {"OnTentaclesAttackHit", BossAnimEvent::TentaclesAttackHit},
    {"OnTuskBeginThrustForward", BossAnimEvent::TuskBeginThrustForward},
    {"UnlockRotation", BossAnimEvent::UnlockRotation},
    {"OnStartFireBreath", BossAnimEvent::StartFireBreath},
    {"OnSkillEnded", BossAnimEvent::SkillEnded},
    // The damage events keep the plain relay's road to the boss.
    {"OnEnemyNormalAttackDamage", BossAnimEvent::NormalDamage},
    {"OnNormalSmashHit", BossAnimEvent::NormalDamage},
    {"OnEnemySkillDamage", BossAnimEvent::SkillDamage},
};

// The receiver name becomes the test name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Receivers, BossRelayReceiverTest, ::testing::ValuesIn(kReceivers),
                         [](const auto& param) { return std::string(param.param.receiver); });

// Step is the boss's own (its sound and shake) and never reaches the skill; a relay with no boss drops
// everything.
TEST_F(BossRelayTest, StepStaysWithTheBossAndAnUnboundRelayDropsAll) {
    ASSERT_NE(Skill(), nullptr);
    Fire(model, "OnStep");
    EXPECT_TRUE(Skill()->events.empty());

    engine::GameObject* stray = engine::GameObject::Create("Stray");
    auto* unbound = stray->AddComponent<BossSkillAnimationRelay>();
    unbound->Bind(nullptr);
    EXPECT_EQ(unbound->Boss(), nullptr);
    for (const ReceiverCase& row : kReceivers) unbound->ReceiveAnimationEvent(row.receiver);
    // Raise takes the event value directly, so the drop must hold without the name lookup as well.
    unbound->Raise(BossAnimEvent::BeamStart);
    // The fixture's boss is still running his skill, so an empty list also shows that the stray
    // relay does not reach another boss.
    EXPECT_TRUE(Skill()->events.empty());
}

// Gaygor's component and the relay both answer OnNormalAttackHit: the effect is copied in front of the
// boss and the skill gets its event.
TEST_F(BossRelayTest, AnEventBothReceiveDoesBoth) {
    ASSERT_NE(Skill(), nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Templates");
    // The template stays active itself but is hidden by its inactive holder. A copy placed outside
    // the holder therefore shows at once, which the last check relies on.
    holder->SetActive(false);
    engine::GameObject* hitVfx = engine::GameObject::Create("GaygorHit");
    hitVfx->SetParent(holder, false);
    hitVfx->AddComponent<engine::ParticleSystem>();
    auto* gaygor = model->AddComponent<GaygorAttackEvents>();
    gaygor->normalHitVfx.SetTarget(hitVfx);

    Fire(model, "OnNormalAttackHit");
    EXPECT_EQ(Skill()->events, std::vector<BossAnimEvent>{BossAnimEvent::NormalAttackHit});
    // The "(Clone)" suffix that a copy's name gets tells it apart from the template, which is
    // still called GaygorHit.
    engine::GameObject* copy = engine::GameObject::Find("GaygorHit(Clone)");
    ASSERT_NE(copy, nullptr);
    const engine::Transform* root = boss->transform();
    // The offset is turned by the boss's rotation before it is added, so the expected point
    // follows his facing: unturned at the origin it is (0, 0, 5.4). It is measured from the boss's
    // own transform, not from the model that carries the component.
    EXPECT_NEAR(glm::distance(copy->transform()->position(),
                              root->position() + root->rotation() * engine::Vector3(0, 0, 5.4f)),
                0.0f, 1e-4f);
    EXPECT_TRUE(copy->activeInHierarchy());
}

}  // namespace
}  // namespace game
