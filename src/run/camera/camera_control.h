#pragma once

#include <functional>
#include <memory>

#include "config/camera_config_so.h"
#include "core/action_sealed.h"
#include "core/bottom_bar_tab_type.h"
#include "core/state/game_state.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/camera.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace game {

// Owns the main camera's pose: eased moves between the main-menu, run and lost-run poses on every game-state
// change, shakes on request, and the main camera's switch while a full-screen menu tab covers it. Moves and
// shakes count real (unscaled) seconds, so pause and game speed never hold them. A newer move or shake
// replaces the running one. Main thread only.
class CameraControl : public engine::Behaviour {
public:
    // Invoked when the camera has reached the run pose (at once without a configuration), so the run can
    // start its first wave.
    static inline ActionSealed<> OnInGameTransitionCompleted;

    // The camera whose pose is driven; without it nothing moves or shakes.
    engine::Ref<engine::Camera> targetCamera;
    // Without it game-state changes move nothing.
    std::shared_ptr<const CameraConfigSO> cameraConfig;

    // The live control: the latest one created, until it is destroyed.
    static engine::Ref<CameraControl> Instance();
    // Shakes through Instance; nothing without one.
    static void ShakeCam(float shakeValue, float shakeDuration);

    // Replaces any running shake (magnitudes do not add up); negative values count as 0.
    void Shake(float shakeValue, float shakeDuration);
    // The lost-run pose over `duration` real seconds (negative counts as 0); nothing without a
    // configuration.
    void TransitionToLoseGamePose(float duration);
    // With the configuration's TransitionDuration (0 without a configuration).
    void TransitionToPose(const CameraTransformConfig& pose, std::function<void()> onCompleted);
    // Cancels the running move and eases to the pose; the first frame's step happens within this call.
    // Duration 0 or less sets the pose and calls back at once. Without a camera (or a pose to start
    // from) nothing moves and onCompleted is never called. onCompleted runs only when the move ends
    // unreplaced.
    void TransitionToPose(const CameraTransformConfig& pose, float duration,
                          std::function<void()> onCompleted);
    void SetPoseImmediately(const CameraTransformConfig& pose);
    // The InGame pose for InGame, else the MainMenu pose; the initial poses without a configuration.
    const CameraTransformConfig& GetPoseForState(GameState state) const;
    void CancelPoseTransition();
    // Cancels the running shake, resets the offset and applies the pose.
    void StopShakeAndRestore();
    // Writes the base pose plus the shake offset into the camera.
    void ApplyCameraTransform();
    // The main camera shows in a run and on the main menu's Home tab.
    void UpdateTargetCameraEnabled();

    void OnGameStateChanged(GameState state);
    // The second argument is not used.
    void OnNavigationTabChanged(BottomBarTabType tab, bool active);

    engine::Vector3 BasePosition() const { return basePosition_; }
    engine::Quaternion BaseRotation() const { return baseRotation_; }
    float BaseFieldOfView() const { return baseFieldOfView_; }
    engine::Vector3 ShakeOffset() const { return shakeOffset_; }
    bool IsTransitionRunning() const { return poseTransitionCancellation_ != nullptr; }
    bool IsShakeRunning() const { return shakeCancellation_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using SharedSource = std::shared_ptr<engine::CancellationTokenSource>;

    void InitializePoseFromCamera();
    std::shared_ptr<engine::CancellationTokenSource> NewLinkedSource();
    engine::Task<> RunPoseTransition(CameraTransformConfig pose, float duration, SharedSource source,
                                     std::function<void()> onCompleted);
    engine::Task<> RunShake(float magnitude, float duration, SharedSource source);
    void Subscribe();
    void Unsubscribe();

    engine::Vector3 basePosition_{0.0f};
    engine::Quaternion baseRotation_ = engine::IdentityRotation();
    float baseFieldOfView_ = 60.0f;
    bool poseInitialized_ = false;
    engine::Vector3 shakeOffset_{0.0f};
    SharedSource poseTransitionCancellation_;
    SharedSource shakeCancellation_;
    bool gameStateReceived_ = false;
    bool inGame_ = false;
    BottomBarTabType currentTab_ = BottomBarTabType::None;
    bool homeTabActive_ = true;
};

}  // namespace game
