/*
 * Drives the main camera as a base pose plus a shake offset. Eased moves rewrite the base and
 * shakes rewrite only the offset; ApplyCameraTransform adds the two, so both can run at once
 * without disturbing each other. Each effect is a frame-by-frame task tied to a cancellation
 * source held in a member, and disposing or replacing that source ends the task. Game-state and
 * tab events, subscribed while the component is enabled, choose the pose, refresh the previews and
 * decide whether the main camera draws. Awake must come first, as it captures the starting pose
 * and looks up the layer and property ids used later.
 */
#include "run/camera/camera_control.h"

#include <algorithm>
#include <utility>

#include "core/game_event_bus.h"
#include "core/state/game_state_manager.h"
#include "engine/delegate.h"
#include "engine/fx/material.h"
#include "engine/platform/random.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "run/camera/hero_preview_interaction_controller.h"
#include "run/gameplay_manager.h"
#include "ui/layers/ui_navigation_bar_layer.h"

namespace game {
namespace {

// A function-local static is built on first use, so the slot is ready whatever order the static
// initialisers run in.
engine::Ref<CameraControl>& InstanceSlot() {
    static engine::Ref<CameraControl> instance;
    return instance;
}

// The instance reference and the static action's listeners outlive any single control, so they
// need clearing separately from OnDestroy.
const engine::StaticResetRegistration kCameraControlReset{
    "CameraControl", [] {
        InstanceSlot() = {};
        CameraControl::OnInGameTransitionCompleted.Clear();
    }};

// Keeps the angle inside the open range 0 to 180 where a perspective view is defined: 0 becomes 1
// and 200 becomes 179.
float ClampFieldOfView(float degrees) {
    return std::clamp(degrees, 1.0f, 179.0f);
}

// Takes the member itself by reference and leaves it null. A task still holding the old source
// then fails both of its tests: the token is cancelled and the member no longer matches.
void DisposeSource(std::shared_ptr<engine::CancellationTokenSource>& source) {
    if (!source) return;
    source->Cancel();
    source->Dispose();
    source.reset();
}

}  // namespace

engine::Ref<CameraControl> CameraControl::Instance() {
    return InstanceSlot();
}

void CameraControl::ShakeCam(float shakeValue, float shakeDuration) {
    if (CameraControl* instance = InstanceSlot().Get()) instance->Shake(shakeValue, shakeDuration);
}

void CameraControl::Awake() {
    interaction_ = gameObject()->GetComponent<HeroPreviewInteractionController>();
    mainCharacterLayer_ = engine::Layers::NameToLayer("MainCharacter");
    const int pet = engine::Layers::NameToLayer("Pet");
    // Layer 7 stands in when the project defines no layer called "Pet".
    petLayer_ = pet == engine::Layers::kMissing ? 7 : pet;
    outlinePropertyId_ = engine::Material::PropertyToID("_Outline");
    outlineWidthPropertyId_ = engine::Material::PropertyToID("_OutlineWidth");
    InstanceSlot() = engine::Ref<CameraControl>(this);
    if (engine::Camera* camera = targetCamera.Get()) engine::Camera::SetMain(camera);
    InitializePoseFromCamera();
    currentTab_ = UINavigationBarLayer::CurrentTabType();
    homeTabActive_ = currentTab_ == BottomBarTabType::Home;
    for (engine::Camera* preview : {heroPreviewCamera.Get(), petPreviewCamera.Get()}) {
        if (preview == nullptr) continue;
        preview->cameraType = engine::CameraType::Preview;
        preview->SetEnabled(false);
        preview->gameObject()->SetActive(false);
    }
}

void CameraControl::OnEnable() {
    Subscribe();
    UpdateTargetCameraEnabled();
}

void CameraControl::Start() {
    const engine::Ref<GameStateManager> states = GameStateManager::Instance();
    inGame_ = states && states->CurrentGameState == GameState::InGame;
    RefreshHeroPreview();
    RefreshPetEquipPreviewState();
    UpdateTargetCameraEnabled();
    // A state event that arrived between OnEnable and Start has already chosen a pose; snapping
    // here would overwrite it.
    if (gameStateReceived_ || !cameraConfig) return;
    SetPoseImmediately(GetPoseForState(inGame_ ? GameState::InGame : GameState::MainMenu));
}

// Also forgets what the menu screens asked for, so after re-enabling they must request their
// previews again.
void CameraControl::OnDisable() {
    CancelHeroPreviewDrag();
    equipmentPreviewRequested_ = false;
    heroLayerPreviewRequested_ = false;
    heroLayerPreviewConfig_ = nullptr;
    petPreviewRequested_ = false;
    TurnPreviewsOff();
    CancelPoseTransition();
    StopShakeAndRestore();
    Unsubscribe();
}

void CameraControl::OnDestroy() {
    petPreviewRequested_ = false;
    RefreshPetEquipPreviewState();
    // The renderers must get their own materials back before the outline-free copies are
    // destroyed, or they would be left holding destroyed ones.
    RestorePreviewMaterials();
    ReleaseOutlineFreeMaterials();
    CancelPoseTransition();
    DisposeSource(shakeCancellation_);
    Unsubscribe();
    // A newer control may have taken the slot in its Awake; only the current holder may empty it.
    if (InstanceSlot().Raw() == this) InstanceSlot() = {};
}

void CameraControl::Subscribe() {
    GameStateManager::OnGameStateChange.Register(
        engine::Delegate<GameState>::Bind<&CameraControl::OnGameStateChanged>(this));
    GameEventBus::SetBottomBarTabActive +=
        engine::Delegate<BottomBarTabType, bool>::Bind<&CameraControl::OnNavigationTabChanged>(this);
}

// Runs from both OnDisable and OnDestroy, so it can be called twice for one Subscribe.
void CameraControl::Unsubscribe() {
    GameStateManager::OnGameStateChange.UnRegister(
        engine::Delegate<GameState>::Bind<&CameraControl::OnGameStateChanged>(this));
    GameEventBus::SetBottomBarTabActive -=
        engine::Delegate<BottomBarTabType, bool>::Bind<&CameraControl::OnNavigationTabChanged>(this);
}

void CameraControl::ApplyCameraTransform() {
    engine::Camera* camera = targetCamera.Get();
    if (camera == nullptr || !poseInitialized_) return;
    engine::Transform* pose = camera->transform();
    // Local space: pose and offset are relative to the camera's parent. The offset is added only
    // here and never stored in basePosition_, so repeated shakes cause no drift.
    pose->SetLocalPosition(basePosition_ + shakeOffset_);
    pose->SetLocalRotation(baseRotation_);
    camera->SetFieldOfView(baseFieldOfView_);
}

// Captures once. A later capture could read a camera that is being shaken and bake the offset into
// the base. TransitionToPose and Shake call it too, for a camera assigned after Awake.
void CameraControl::InitializePoseFromCamera() {
    engine::Camera* camera = targetCamera.Get();
    if (poseInitialized_ || camera == nullptr) return;
    basePosition_ = camera->transform()->localPosition();
    baseRotation_ = camera->transform()->localRotation();
    baseFieldOfView_ = camera->fieldOfView();
    poseInitialized_ = true;
}

// Does not stop a running move, whose next step would overwrite this pose; TransitionToPose
// therefore cancels before calling it.
void CameraControl::SetPoseImmediately(const CameraTransformConfig& pose) {
    if (!targetCamera) return;
    basePosition_ = pose.Position;
    baseRotation_ = engine::VectorMath::Euler(pose.Rotation);
    baseFieldOfView_ = ClampFieldOfView(pose.FieldOfView);
    poseInitialized_ = true;
    ApplyCameraTransform();
}

const CameraTransformConfig& CameraControl::GetPoseForState(GameState state) const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const CameraConfigSO kInitialPoses;
    const CameraConfigSO& poses = cameraConfig ? *cameraConfig : kInitialPoses;
    return state == GameState::InGame ? poses.InGame : poses.MainMenu;
}

void CameraControl::TransitionToLoseGamePose(float duration) {
    if (!cameraConfig) return;
    TransitionToPose(cameraConfig->LoseGame, std::max(duration, 0.0f), nullptr);
}

void CameraControl::TransitionToPose(const CameraTransformConfig& pose, std::function<void()> onCompleted) {
    TransitionToPose(pose, cameraConfig ? cameraConfig->TransitionDuration : 0.0f, std::move(onCompleted));
}

void CameraControl::TransitionToPose(const CameraTransformConfig& pose, float duration,
                                     std::function<void()> onCompleted) {
    InitializePoseFromCamera();
    if (!targetCamera || !poseInitialized_) return;
    CancelPoseTransition();
    // Written as a negation so that a NaN duration also takes the immediate path.
    if (!(duration > 0.0f)) {
        SetPoseImmediately(pose);
        if (onCompleted) onCompleted();
        return;
    }
    // Stored before the task starts, because its first step runs inside this call and compares its
    // source with the member.
    poseTransitionCancellation_ = NewLinkedSource();
    RunPoseTransition(pose, duration, poseTransitionCancellation_, std::move(onCompleted)).Forget();
}

void CameraControl::CancelPoseTransition() {
    DisposeSource(poseTransitionCancellation_);
}

// Linked to the component's destruction, so a task waiting for the next frame is also cancelled
// when the object goes away.
std::shared_ptr<engine::CancellationTokenSource> CameraControl::NewLinkedSource() {
    return std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy()));
}

// `this` is touched only while the source is current and uncancelled: destruction cancels it first.
engine::Task<> CameraControl::RunPoseTransition(CameraTransformConfig pose, float duration,
                                                SharedSource source, std::function<void()> onCompleted) {
    const engine::CancellationToken token = source->Token();
    const auto isCurrent = [this, &source, &token] {
        return !token.IsCancellationRequested() && poseTransitionCancellation_ == source;
    };
    // Starts from the base as it stands, so a move that replaces another midway continues from
    // there without a jump.
    const engine::Vector3 startPosition = basePosition_;
    const engine::Quaternion startRotation = baseRotation_;
    const float startFieldOfView = baseFieldOfView_;
    const engine::Quaternion targetRotation = engine::VectorMath::Euler(pose.Rotation);
    const float targetFieldOfView = ClampFieldOfView(pose.FieldOfView);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (!isCurrent()) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Smoothstep: slow at both ends. With a duration of 2 and 0.5 elapsed, t is 0.25 and eased
        // is 0.0625 * 2.5, about 0.156; at half time it is exactly 0.5.
        const float eased = t * t * (3.0f - 2.0f * t);
        basePosition_ = startPosition + (pose.Position - startPosition) * eased;
        baseRotation_ = engine::VectorMath::Slerp(startRotation, targetRotation, eased);
        baseFieldOfView_ = startFieldOfView + (targetFieldOfView - startFieldOfView) * eased;
        ApplyCameraTransform();
        // A cancelled wait yields false instead of throwing, and the task then leaves without
        // touching a member.
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }
    if (!isCurrent()) co_return;
    // Sets the exact target, since the interpolated last step can be off by rounding.
    basePosition_ = pose.Position;
    baseRotation_ = targetRotation;
    baseFieldOfView_ = targetFieldOfView;
    ApplyCameraTransform();
    // Released before the callback, so the callback sees no running move and can start a new one
    // that is not disposed here afterwards.
    DisposeSource(poseTransitionCancellation_);
    if (onCompleted) onCompleted();
}

void CameraControl::Shake(float shakeValue, float shakeDuration) {
    InitializePoseFromCamera();
    if (!targetCamera || !poseInitialized_) return;
    // Zeroes the old offset as well, so the new shake starts from the unshaken pose.
    StopShakeAndRestore();
    shakeCancellation_ = NewLinkedSource();
    RunShake(std::max(shakeValue, 0.0f), std::max(shakeDuration, 0.0f), shakeCancellation_).Forget();
}

void CameraControl::StopShakeAndRestore() {
    DisposeSource(shakeCancellation_);
    shakeOffset_ = engine::Vector3(0.0f);
    ApplyCameraTransform();
}

engine::Task<> CameraControl::RunShake(float magnitude, float duration, SharedSource source) {
    const engine::CancellationToken token = source->Token();
    const auto isCurrent = [this, &source, &token] {
        return !token.IsCancellationRequested() && shakeCancellation_ == source;
    };
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (!isCurrent()) co_return;
        const engine::Vector2 point = engine::Random::Shared().InsideUnitCircle();
        // Fades linearly to zero: magnitude 0.4 over 0.5 seconds gives 0.4 at the start and 0.2
        // after 0.25 seconds. Time advances only after this step, so the first frame has full
        // strength.
        const float amplitude = magnitude * (1.0f - elapsed / std::max(duration, 0.0001f));
        shakeOffset_ = engine::Vector3(point.x * amplitude, point.y * amplitude, 0.0f);
        ApplyCameraTransform();
        elapsed += engine::Time::unscaledDeltaTime();
        const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
        if (!waited) co_return;
    }
    if (!isCurrent()) co_return;
    shakeOffset_ = engine::Vector3(0.0f);
    ApplyCameraTransform();
    DisposeSource(shakeCancellation_);
}

// An active hero panel outranks both other conditions. Call this after changing any of the three
// flags; SetPreviewCameraEnabled does so itself.
void CameraControl::UpdateTargetCameraEnabled() {
    if (engine::Camera* camera = targetCamera.Get())
        camera->SetEnabled(!previewCameraActive_ && (inGame_ || homeTabActive_));
}

void CameraControl::OnGameStateChanged(GameState state) {
    CancelHeroPreviewDrag();
    gameStateReceived_ = true;
    // Must be set before the refreshes below, which read it to shut the previews when a run
    // begins.
    inGame_ = state == GameState::InGame;
    RefreshHeroPreview();
    RefreshPetEquipPreviewState();
    UpdateTargetCameraEnabled();
    if (!cameraConfig) {
        // With no pose to travel to, the arrival is reported at once, so listeners are not left
        // waiting.
        if (inGame_) OnInGameTransitionCompleted.Invoke();
        return;
    }
    // Other states keep the current pose; the lost-run pose is requested separately through
    // TransitionToLoseGamePose.
    if (state == GameState::MainMenu) {
        TransitionToPose(cameraConfig->MainMenu, nullptr);
    } else if (inGame_) {
        TransitionToPose(cameraConfig->InGame, [] { OnInGameTransitionCompleted.Invoke(); });
    }
}

void CameraControl::OnNavigationTabChanged(BottomBarTabType tab, bool /*active*/) {
    CancelHeroPreviewDrag();
    currentTab_ = tab;
    homeTabActive_ = tab == BottomBarTabType::Home;
    RefreshHeroPreview();
    if (tab == BottomBarTabType::Home) {
        const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
        // Coming back to Home undoes the yaw that dragging in a preview may have left on the hero.
        if (PlayerControl* hero = manager ? manager->CurrentPlayer() : nullptr)
            hero->RotateToDefaultSmooth(0.5f);
    }
    // RefreshHeroPreview updates the main camera only when the panel switches, so a plain change
    // of tab needs this call.
    UpdateTargetCameraEnabled();
}

void CameraControl::CancelHeroPreviewDrag() {
    // Looked up again when missing: the controller may be added after this component woke.
    if (!interaction_) interaction_ = gameObject()->GetComponent<HeroPreviewInteractionController>();
    if (HeroPreviewInteractionController* interaction = interaction_.Get()) interaction->CancelInteraction();
}

}  // namespace game
