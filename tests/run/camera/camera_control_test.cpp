/*
 * Steps CameraControl frame by frame through a test host and checks its pose moves, shakes,
 * field-of-view limits and the switching of the main camera. Game state events or direct calls
 * start a move, and the camera is placed at the base position plus the shake offset, so a move and
 * a shake can run together without knowing of each other. Tests on the fixture begin in the
 * main-menu pose and count finished moves in inGameCompletions. The last test leaves the fixture
 * aside and checks the poses in the content directory.
 */
#include "run/camera/camera_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/content_object.h"
#include "config/presentation/presentation_json.h"
#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "engine/delegate.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/time.h"

namespace game {
namespace {

// Only z and the field of view differ between poses, so a test can tell how far a move has come
// from z alone.
CameraTransformConfig Pose(float z, float fieldOfView) {
    CameraTransformConfig pose;
    pose.Position = {0.0f, 10.0f, z};
    pose.Rotation = {40.0f, 0.0f, 0.0f};
    pose.FieldOfView = fieldOfView;
    return pose;
}

class CameraControlTest : public ::testing::Test {
protected:
    CameraControlTest() {
        config->MainMenu = Pose(-10.0f, 50.0f);
        config->InGame = Pose(-30.0f, 70.0f);
        config->LoseGame = Pose(-20.0f, 60.0f);
        config->TransitionDuration = 0.5f;
        camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
        engine::GameObject* object = engine::GameObject::Create("CameraControl");
        // Kept inactive while the camera and configuration are assigned, so the component already
        // has both when it is activated.
        object->SetActive(false);
        control = object->AddComponent<CameraControl>();
        control->targetCamera = camera;
        control->cameraConfig = config;
        object->SetActive(true);
        host.Step();  // the first frame puts the camera in the main-menu pose
        CameraControl::OnInGameTransitionCompleted.Register(
            engine::Delegate<>::Closure([this] { ++inGameCompletions; }));
    }

    // Waits for the move and the shake together, for at most 600 frames, so a task that never ends
    // fails the test instead of hanging it.
    bool StepUntilSettled() {
        return host.StepUntil(
            [this] { return !control->IsTransitionRunning() && !control->IsShakeRunning(); }, 600);
    }

    engine::Vector3 CameraPosition() const { return camera->transform()->localPosition(); }

    // Declared first, so it exists before the other members and outlives them.
    engine::TestHost host;
    std::shared_ptr<CameraConfigSO> config = std::make_shared<CameraConfigSO>();
    engine::Camera* camera = nullptr;
    CameraControl* control = nullptr;
    int inGameCompletions = 0;
};

// The menu pose is at z -10 and the in-game pose at -30, so after five frames of the half-second
// move z lies between the two. The state change that follows must replace this move rather than
// run beside it.
TEST_F(CameraControlTest, TheLaterOfTwoStateChangesWinsAndOnlyItsCallbackRuns) {
    ASSERT_EQ(CameraPosition(), config->MainMenu.Position);
    GameStateManager::OnGameStateChange.Invoke(GameState::InGame);
    host.Step(5);
    const engine::Vector3 midway = CameraPosition();
    ASSERT_LT(midway.z, config->MainMenu.Position.z);
    ASSERT_GT(midway.z, config->InGame.Position.z);

    // The second move starts from where the first one stopped, not from either pose.
    GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu);
    // No frame has been stepped since the event, so the new move has already advanced the camera
    // within the call.
    EXPECT_GT(CameraPosition().z, midway.z);
    EXPECT_LT(CameraPosition().z, config->MainMenu.Position.z);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(CameraPosition(), config->MainMenu.Position);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), config->MainMenu.FieldOfView);
    // The in-game move was cut off, so it must not report that it arrived.
    EXPECT_EQ(inGameCompletions, 0);

    GameStateManager::OnGameStateChange.Invoke(GameState::InGame);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(CameraPosition(), config->InGame.Position);
    EXPECT_EQ(inGameCompletions, 1);
}

TEST_F(CameraControlTest, FieldOfViewOutsideItsRangeIsClampedWhenApplied) {
    struct Case {
        float configured, applied;
    };
    for (const Case& c : {Case{200.0f, 179.0f}, Case{0.0f, 1.0f}}) {
        control->SetPoseImmediately(Pose(-5.0f, c.configured));
        EXPECT_EQ(control->BaseFieldOfView(), c.applied);
        EXPECT_EQ(camera->fieldOfView(), c.applied);

        // An eased move towards it ends on the clamped value too, never passing through the raw one.
        control->SetPoseImmediately(config->InGame);
        control->TransitionToPose(Pose(-5.0f, c.configured), 0.2f, nullptr);
        ASSERT_TRUE(StepUntilSettled());
        EXPECT_EQ(camera->fieldOfView(), c.applied);
    }
}

// The shake lasts 0.25 s and the move 0.5 s, so the shake begins and ends while the move is under
// way. The move must still arrive exactly at its pose, with no rest of the offset left in it.
TEST_F(CameraControlTest, AShakeEndsAtOffsetZeroWithoutDisturbingAMove) {
    control->SetPoseImmediately(config->MainMenu);
    control->TransitionToPose(config->InGame, 0.5f, nullptr);
    CameraControl::ShakeCam(2.0f, 0.25f);
    host.Step(3);
    EXPECT_NE(control->ShakeOffset(), engine::Vector3(0.0f));
    EXPECT_EQ(CameraPosition(), control->BasePosition() + control->ShakeOffset());
    // The strength passed to ShakeCam is the upper limit for the length of the offset.
    EXPECT_LE(glm::length(control->ShakeOffset()), 2.0f);

    ASSERT_TRUE(StepUntilSettled());
    EXPECT_EQ(control->ShakeOffset(), engine::Vector3(0.0f));
    EXPECT_EQ(CameraPosition(), config->InGame.Position);

    // A shake of duration 0 stops the running one at once and leaves the camera where it stands.
    CameraControl::ShakeCam(2.0f, 1.0f);
    host.Step(2);
    CameraControl::ShakeCam(5.0f, 0.0f);
    EXPECT_EQ(control->ShakeOffset(), engine::Vector3(0.0f));
    EXPECT_EQ(CameraPosition(), config->InGame.Position);
    // Further frames would show a stopped shake that still wrote to the camera.
    host.Step(2);
    EXPECT_EQ(CameraPosition(), config->InGame.Position);
    EXPECT_FALSE(control->IsShakeRunning());
}

TEST_F(CameraControlTest, ATransitionOfDurationZeroCompletesWithinTheCall) {
    config->TransitionDuration = 0.0f;
    GameStateManager::OnGameStateChange.Invoke(GameState::InGame);
    // Checked without stepping a frame, so both the pose and the event must be done when the call
    // returns.
    EXPECT_EQ(inGameCompletions, 1);
    EXPECT_EQ(CameraPosition(), config->InGame.Position);

    // Without a configuration nothing moves, but the run is still told it may begin.
    control->cameraConfig = nullptr;
    GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu);
    GameStateManager::OnGameStateChange.Invoke(GameState::InGame);
    // One more than before: the change to the main menu does not count, only the one to in-game.
    EXPECT_EQ(inGameCompletions, 2);
    EXPECT_EQ(CameraPosition(), config->InGame.Position);
    // Without a configuration the lookup returns a default pose instead of failing.
    EXPECT_EQ(control->GetPoseForState(GameState::InGame).Position, CameraTransformConfig{}.Position);
}

TEST_F(CameraControlTest, MovesAndShakesCountRealTimeAlsoAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.0f);
    control->SetPoseImmediately(config->MainMenu);
    control->TransitionToPose(config->InGame, 0.5f, [this] { ++inGameCompletions; });
    CameraControl::ShakeCam(1.0f, 0.25f);
    // Half a second of frames brings both to their end even though scaled time stands still.
    host.Step(static_cast<int>(0.5f / host.frameSeconds()) + 2);
    EXPECT_EQ(inGameCompletions, 1);
    EXPECT_EQ(control->ShakeOffset(), engine::Vector3(0.0f));
    EXPECT_EQ(CameraPosition(), config->InGame.Position);
    // The time scale is global, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

// Unlike a missing configuration, a missing camera means the callback is not run, even at duration
// 0, where it would otherwise come within the call.
TEST_F(CameraControlTest, WithoutACameraNothingMovesAndNoCallbackRuns) {
    control->targetCamera = {};
    // The camera object is destroyed as well as unassigned, so the control cannot find it again by
    // looking for it.
    engine::DestroyImmediate(camera->gameObject());
    control->TransitionToPose(config->InGame, 0.0f, [this] { ++inGameCompletions; });
    control->Shake(1.0f, 1.0f);
    EXPECT_EQ(inGameCompletions, 0);
    EXPECT_FALSE(control->IsShakeRunning());
}

// The chosen tab is remembered across game states. With Shop active the camera is on during the
// run, goes off again on return to the main menu, and comes back only once Home is chosen.
TEST_F(CameraControlTest, OtherMenuTabsSwitchTheMainCameraOff) {
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::Shop, true);
    EXPECT_FALSE(camera->enabled());
    GameStateManager::OnGameStateChange.Invoke(GameState::InGame);
    EXPECT_TRUE(camera->enabled());
    GameStateManager::OnGameStateChange.Invoke(GameState::MainMenu);
    EXPECT_FALSE(camera->enabled());
    GameEventBus::SetBottomBarTabActive(BottomBarTabType::Home, true);
    EXPECT_TRUE(camera->enabled());
}

TEST_F(CameraControlTest, DestroyingTheControlMidMoveEndsItsTasksQuietly) {
    control->TransitionToPose(config->InGame, 0.5f, [this] { ++inGameCompletions; });
    control->Shake(1.0f, 0.5f);
    engine::Destroy(control->gameObject());
    // Runs frames beyond the destruction, so a task that outlived its object would get the chance
    // to call back.
    host.Step(60);
    EXPECT_EQ(inGameCompletions, 0);
    EXPECT_FALSE(CameraControl::Instance());
}

// Uses the real content instead of the fixture's poses. The limits of 1 and 179 are those the
// control clamps to, so a pose that passes is applied with its field of view unchanged.
TEST(CameraConfigContentTest, TheContentPosesAreUsableAsGiven) {
    const std::shared_ptr<CameraConfigSO> config =
        LoadContentObject<CameraConfigSO>(OSTIV_CONTENT_DIR, "CameraConfigSO");
    ASSERT_TRUE(config);
    for (const CameraTransformConfig* pose : {&config->MainMenu, &config->InGame, &config->LoseGame}) {
        EXPECT_GE(pose->FieldOfView, 1.0f);
        EXPECT_LE(pose->FieldOfView, 179.0f);
        EXPECT_GT(pose->Position.y, 0.0f) << "the camera looks down on the arena";
    }
    // Zero is allowed and means that the camera jumps to its pose at once.
    EXPECT_GE(config->TransitionDuration, 0.0f);
}

}  // namespace
}  // namespace game
