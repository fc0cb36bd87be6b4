#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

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
#include "engine/ui/rect.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class RenderTexture;
}  // namespace engine

namespace game {

class HeroConfig;
class HeroPreviewInteractionController;
class PlayerControl;

// Owns the main camera's pose: eased moves between the main-menu, run and lost-run poses on every game-state
// change, shakes on request, and the main camera's switch while a full-screen menu tab covers it. Moves and
// shakes count real (unscaled) seconds, so pause and game speed never hold them. A newer move or shake
// replaces the running one. It also drives the menu's previews: the hero panel (a second camera drawing only
// the hero's layer into a texture, the hero's outline switched off meanwhile) and the pet pictures (a third
// camera drawing each equipped pet into its cell of one atlas, by hand, at most 30 times a real second
// unless forced). Main thread only.
class CameraControl : public engine::Behaviour {
public:
    static constexpr int PetSlotCount = 3;
    // Pixels of one atlas cell; the atlas is PetSlotCount cells wide.
    static constexpr int PetPreviewCellSize = 256;
    // Least real seconds between two unforced pet renders.
    static constexpr double PetPreviewRenderInterval = 1.0 / 30.0;
    static constexpr const char* kPetPreviewAtlasName = "PetEquipPreviewAtlas";

    // One hero renderer whose materials were swapped, with what to give back.
    struct PreviewRendererMaterials {
        engine::Ref<engine::Renderer> Renderer;
        std::vector<std::shared_ptr<engine::Material>> Original;
    };

    // What the pet camera needs to frame one slot's pet.
    struct PetSlotPreviewState {
        // 0: no pet.
        int PetId = 0;
        engine::Ref<engine::GameObject> Actor;
        // Particle and trail renderers left out.
        std::vector<engine::Ref<engine::Renderer>> Renderers;
        std::vector<bool> SavedRendererEnabled;
        // Centre of the pet's visual bounds in the actor's own space.
        engine::Vector3 LocalFocusOffset{0.0f};
        float OrthoSize = 1.0f;
        // The camera's distance from the focus point.
        float ClipDistance = 10.0f;

        void Clear();
    };

    // Invoked when the camera has reached the run pose (at once without a configuration), so the run can
    // start its first wave.
    static inline ActionSealed<> OnInGameTransitionCompleted;

    // The camera whose pose is driven; without it nothing moves or shakes.
    engine::Ref<engine::Camera> targetCamera;
    // Without it game-state changes move nothing.
    std::shared_ptr<const CameraConfigSO> cameraConfig;
    // The hero panel's camera and the texture it draws into; without either the panel never shows.
    engine::Ref<engine::Camera> heroPreviewCamera;
    std::shared_ptr<engine::RenderTexture> heroPreviewTexture;
    // Rendered by hand into the pet atlas; without it there are no pet pictures.
    engine::Ref<engine::Camera> petPreviewCamera;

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

    // --- Previews, asked for by the menu screens ---
    // The hero screen: shows hero (when playable) in the panel while active.
    void SetHeroLayerPreview(const HeroConfig* hero, bool active);
    void SetHeroEquipmentPreviewActive(bool active);
    // After the hero's equipment changed on the equipment screen: swaps the materials again.
    void RefreshHeroEquipmentPreviewVisual();
    void SetPetEquipPreviewActive(bool active);
    // After a pet equip change: renders again at once when the pet preview runs.
    void NotifyPetEquipPreviewChanged();
    // A pet slot's picture: the atlas and the slot's cell in it. False with no texture and an all-zero
    // rectangle outside 0..2, while the pet preview is off, or for a slot without a pet to show.
    bool TryGetPetEquipSlotPreview(int slotIndex, std::shared_ptr<engine::RenderTexture>& texture,
                                   engine::Rect& uvRect);
    // The selected tab; true outside a run while the panel shows that tab's requested preview.
    bool TryGetActiveHeroPreviewTab(BottomBarTabType& tab) const;
    // Turns the current hero about the vertical axis while the panel shows sourceTab's preview.
    void RotateHeroPreviewYaw(float degrees, BottomBarTabType sourceTab);

    void RefreshHeroPreview();
    void ApplyPreviewMaterials(PlayerControl& hero);
    // The cached outline-free copy of material (made on first use, refreshed from the source after).
    std::shared_ptr<engine::Material> GetOutlineFreeMaterial(
        const std::shared_ptr<engine::Material>& material);
    void RestorePreviewMaterials();
    void RefreshPetEquipPreviewState();
    void RenderPetEquipPreview(bool force);

    bool IsPreviewCameraActive() const { return previewCameraActive_; }
    bool IsPetPreviewActive() const { return petPreviewActive_; }
    const PetSlotPreviewState& PetSlotState(int slotIndex) const;
    const std::shared_ptr<engine::RenderTexture>& PetPreviewAtlas() const { return petPreviewAtlas_; }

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
    // After all per-frame updates: follows a hero replaced elsewhere and keeps the pet pictures fresh.
    void LateUpdate() override;

private:
    using SharedSource = std::shared_ptr<engine::CancellationTokenSource>;

    void InitializePoseFromCamera();
    std::shared_ptr<engine::CancellationTokenSource> NewLinkedSource();
    engine::Task<> RunPoseTransition(CameraTransformConfig pose, float duration, SharedSource source,
                                     std::function<void()> onCompleted);
    engine::Task<> RunShake(float magnitude, float duration, SharedSource source);
    void Subscribe();
    void Unsubscribe();
    void CancelHeroPreviewDrag();
    void SetPreviewCameraEnabled(bool enabled);
    void ReleaseOutlineFreeMaterials();
    void EnsurePetPreviewAtlas();
    void ReleasePetPreviewAtlas();
    bool SyncPetSlotPreviewState(int slotIndex);
    void CachePetSlotPreviewState(PetSlotPreviewState& state, engine::GameObject& actor, int petId);
    void RenderPetSlot(int slotIndex, engine::Camera& camera);
    void TurnPreviewsOff();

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

    engine::Ref<HeroPreviewInteractionController> interaction_;
    bool equipmentPreviewRequested_ = false;
    bool heroLayerPreviewRequested_ = false;
    const HeroConfig* heroLayerPreviewConfig_ = nullptr;
    bool previewCameraActive_ = false;
    engine::Ref<PlayerControl> previewedHero_;
    std::vector<PreviewRendererMaterials> savedRendererMaterials_;
    // Source material → (the source, kept so its address stays its own; the outline-free copy).
    std::map<const engine::Material*,
             std::pair<std::shared_ptr<engine::Material>, std::shared_ptr<engine::Material>>>
        outlineFreeMaterials_;
    int mainCharacterLayer_ = -1;
    int petLayer_ = 7;
    int outlinePropertyId_ = -1;
    int outlineWidthPropertyId_ = -1;
    bool petPreviewRequested_ = false;
    bool petPreviewActive_ = false;
    bool petPreviewDirty_ = false;
    double nextPetRenderTime_ = 0.0;
    std::array<PetSlotPreviewState, PetSlotCount> petSlotStates_;
    std::shared_ptr<engine::RenderTexture> petPreviewAtlas_;
    // Reused while collecting renderers, so refreshes allocate nothing once warm.
    std::vector<engine::Renderer*> rendererScratch_;
};

}  // namespace game
