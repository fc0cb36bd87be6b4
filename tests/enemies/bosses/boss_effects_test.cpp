/*
 * Checks how a boss shows its effects: registered objects switched on and off by key, and prefabs
 * copied at sockets. The fixture puts one boss into a running gameplay loop, and time passes for
 * it only through Run, which hands it the gameplay delta. Objects are found again by name among
 * the scene's roots, so the names given here matter. The placement tests reuse the same boss and
 * play one keyed effect under different rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../run/recording_run_mode.h"
#include "boss_test_rig.h"
#include "enemies/bosses/boss_skill_vfx.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

using testing::BossRig;

// The particle system is what the tests read back, through its list of recorded calls. The object
// gets no parent, so it can be found among the scene's roots.
engine::GameObject* Effect(const std::string& name) {
    engine::GameObject* effect = engine::GameObject::Create(name);
    effect->AddComponent<engine::ParticleSystem>();
    return effect;
}

// The same key may be bound more than once, as "slam" is; playing it then acts on all objects
// under it.
BossVfxBinding Binding(const std::string& key, engine::GameObject* vfx) {
    BossVfxBinding binding;
    binding.key = key;
    binding.vfx.SetTarget(vfx);
    return binding;
}

BossSocketBinding Socket(const std::string& key, engine::Transform* node, bool mirrored) {
    BossSocketBinding binding;
    binding.key = key;
    binding.socket.SetTarget(node);
    binding.mirrored = mirrored;
    return binding;
}

// Compares the length of the difference, so the tolerance covers all three axes together rather
// than each one.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << actual.x << " " << actual.y << " " << actual.z;
}

// A boss in a looping run, turned a quarter to the right at (2, 0, 0), with two objects under "slam", one
// under "glow" and two hand sockets, the left one mirrored. Its effects tick with the gameplay delta, as
// the registry updates it.
class BossEffectsTest : public ::testing::Test {
protected:
    // The order matters: the run mode is set before the state changes, and the skill, hands and
    // bindings exist before SpawnBoss receives them. The boss is moved and turned only after it
    // has been spawned.
    BossEffectsTest() {
        gameplay = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
        gameplay->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
        gameplay->ChangeState(GameplayState::Ready);
        gameplay->ChangeState(GameplayState::Loop);
        rig.AddSkill("B")->duration = 10;
        rightHand = engine::GameObject::Create("RightHand")->transform();
        leftHand = engine::GameObject::Create("LeftHand")->transform();
        // The hands stand at x = 3 and x = 1, two units apart, which lets the mirror test tell by
        // distance which hand a copy belongs to.
        rightHand->SetPosition({3, 1, 0});
        leftHand->SetPosition({1, 1, 0});
        BossRig::BossOptions options;
        options.vfx = {Binding("slam", Effect("SlamA")), Binding("slam", Effect("SlamB")),
                       Binding("glow", Effect("Glow"))};
        options.sockets = {Socket("hand", rightHand, false), Socket("hand", leftHand, true)};
        boss = rig.SpawnBoss(config, options);
        boss->transform()->SetPosition({2, 0, 0});
        // Turns the boss's forward from +z to +x, so a point 3 ahead of (2, 0, 0) is (5, 0, 0).
        boss->transform()->SetRotation(engine::VectorMath::Euler(0, 90, 0));
    }

    // Finds objects that are switched off as well, which the first test needs, as it collects them
    // before anything is played.
    std::vector<engine::GameObject*> SlamObjects() const {
        std::vector<engine::GameObject*> objects;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (root->name() == "SlamA" || root->name() == "SlamB") objects.push_back(root);
        return objects;
    }
    // Gameplay seconds of boss frames (none pass in Pause).
    void Run(float realSeconds) {
        // Counts host frames, so the loop also ends in Pause. The small slack stops rounding from
        // adding a frame: with frames of 0.1 s, a run of 0.2 s takes two.
        for (float t = 0; t < realSeconds - 1e-4f; t += rig.host.frameSeconds()) {
            rig.host.Step();
            // Comes after the step so that the boss is given the delta of the frame just begun.
            boss->OnUpdate(GameplayManager::GameplayDeltaTime(), rig.heroPosition);
        }
    }

    BossRig rig;
    EnemyConfigs config = BossRig::BossConfig({"B"});
    std::vector<std::string> runLog;
    GameplayManager* gameplay = nullptr;
    engine::Transform* rightHand = nullptr;
    engine::Transform* leftHand = nullptr;
    EnemyBossSkillControl* boss = nullptr;
};

// Both objects of a key restart together and switch off after 2 s of gameplay time; Pause holds the timer;
// playing again without lifetime cancels it.
TEST_F(BossEffectsTest, ATimedKeyRestartsAllItsObjectsAndGoesAfterItsGameplaySeconds) {
    const std::vector<engine::GameObject*> slams = SlamObjects();
    ASSERT_EQ(slams.size(), 2u);
    for (engine::GameObject* slam : slams) EXPECT_FALSE(slam->activeSelf()) << "registered effects start off";
    boss->PlayVfx("slam", 2);
    for (engine::GameObject* slam : slams) {
        EXPECT_TRUE(slam->activeSelf());
        const auto& calls = slam->GetComponent<engine::ParticleSystem>()->Calls();
        // Guards the subscript below, since size() - 2 would wrap around on a shorter list.
        ASSERT_GE(calls.size(), 2u);
        // Clear directly before Play shows a restart from nothing rather than a resumed effect.
        EXPECT_EQ(calls[calls.size() - 2].kind, engine::ParticleCall::Kind::Clear);
        EXPECT_EQ(calls.back().kind, engine::ParticleCall::Kind::Play);
    }
    gameplay->ChangeState(GameplayState::Pause);
    // Longer than the whole lifetime of 2 s, so a timer that ran on in Pause would already have
    // ended. Afterwards 1.9 s leaves the effect on, and 0.2 s more makes 2.1 s and switches it
    // off.
    Run(3);
    EXPECT_TRUE(boss->IsVfxPlaying("slam")) << "held in Pause";
    gameplay->ChangeState(GameplayState::Loop);
    Run(1.9f);
    EXPECT_TRUE(boss->IsVfxPlaying("slam"));
    Run(0.2f);
    EXPECT_FALSE(boss->IsVfxPlaying("slam"));
    for (engine::GameObject* slam : slams) EXPECT_FALSE(slam->activeSelf());

    boss->PlayVfx("slam", 2);
    boss->PlayVfx("slam", 0);
    // IsVfxPlaying answers for timed effects only: here it is false although the objects stay on.
    // The run of 2.5 s then outlasts the cancelled timer of 2 s.
    EXPECT_FALSE(boss->IsVfxPlaying("slam"));
    Run(2.5f);
    for (engine::GameObject* slam : slams) EXPECT_TRUE(slam->activeSelf()) << "on until stopped";
}

// A socket effect copies its template at every socket of the key; the mirrored socket negates the x
// offset, mirrors the rotation and the x scale.
TEST_F(BossEffectsTest, ASocketEffectMirrorsAtAMirroredSocket) {
    engine::GameObject* slash = Effect("Slash");
    slash->transform()->SetLocalScale({2, 1, 1});
    BossSkillVfx vfx;
    vfx.prefab = slash;
    vfx.placement = BossVfxPlacement::Socket;
    vfx.socketKey = "hand";
    vfx.localPosition = {0.5f, 0, 1};
    vfx.localEulerAngles = {10, 30, 20};
    vfx.Play(*boss);

    std::vector<engine::GameObject*> copies;
    // The template is itself a root named "Slash", so the suffix of the copies is needed to leave
    // it out.
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name() == "Slash(Clone)") copies.push_back(root);
    ASSERT_EQ(copies.size(), 2u);
    const engine::Quaternion bossRotation = boss->transform()->rotation();
    const engine::Quaternion offset = engine::VectorMath::Euler(10, 30, 20);
    for (engine::GameObject* copy : copies) {
        // A copy lies about 1.12 from its own hand, the length of (0.5, 0, 1). The right hand's
        // copy is at (4, 1, -0.5), about 3 from the left hand, so a limit of 2 separates them.
        const bool mirrored = glm::distance(copy->transform()->position(), leftHand->position()) < 2;
        const engine::Vector3 localOffset{mirrored ? -0.5f : 0.5f, 0, 1};
        ExpectNear(copy->transform()->position(),
                   (mirrored ? leftHand : rightHand)->position() + bossRotation * localOffset);
        // Mirroring across the plane x = 0 keeps w and x and negates y and z. The offset is
        // mirrored first and then turned by the boss, not by the hand.
        const engine::Quaternion expected =
            bossRotation * (mirrored ? engine::Quaternion(offset.w, offset.x, -offset.y, -offset.z) : offset);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::fabs(glm::dot(copy->transform()->rotation(), expected)), 1.0f, 1e-5f) << mirrored;
        EXPECT_EQ(copy->transform()->localScale().x, mirrored ? -2.0f : 2.0f);
    }
    const engine::Quaternion q{0.5f, 0.1f, 0.2f, 0.3f};
    EXPECT_EQ(BossSkillVfx::MirrorAcrossBossMidplane(q), engine::Quaternion(0.5f, 0.1f, -0.2f, -0.3f));
}

struct PlacementCase {
    const char* name;
    BossVfxPlacement placement;
    engine::Vector3 expected;  // world position of the keyed effect
};

class BossEffectPlacementTest : public BossEffectsTest,
                                public ::testing::WithParamInterface<PlacementCase> {};

// A keyed effect placed by each rule; the boss faces +x from (2, 0, 0), the hero stands at (0, 0, 5).
TEST_P(BossEffectPlacementTest, PutsTheKeyedEffectWhereItsPlacementSays) {
    rig.heroPosition = {0, 0, 5};
    BossSkillVfx vfx;
    vfx.key = "glow";
    vfx.placement = GetParam().placement;
    // Both offsets are set in every case, so the result shows which one a placement uses: the
    // effect origin takes only the forward offset (2 + 3 = 5), the player's position neither, and
    // the boss-local one only localPosition.
    vfx.forwardOffset = 3;
    vfx.localPosition = {0, 1, 2};
    // Needed for the last check, as an effect played without a lifetime does not count as playing.
    vfx.lifetime = 1;
    vfx.Play(*boss);
    engine::GameObject* glow = boss->GetVfx("glow");
    ExpectNear(glow->transform()->position(), GetParam().expected);
    EXPECT_TRUE(boss->IsVfxPlaying("glow"));
}

// The name becomes part of the test's name, so it must be unique here and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Placements, BossEffectPlacementTest,
    ::testing::Values(PlacementCase{"EffectOrigin", BossVfxPlacement::EffectOrigin, {5, 0, 0}},
                      PlacementCase{"PlayerPosition", BossVfxPlacement::PlayerPosition, {0, 0, 5}},
                      // Mounted: the offset is its local position under its parent (none here).
                      PlacementCase{"BossLocal", BossVfxPlacement::BossLocal, {0, 1, 2}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game
