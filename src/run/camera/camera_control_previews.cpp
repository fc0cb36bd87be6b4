// The menu previews of CameraControl: the hero panel and the pet atlas.
#include <algorithm>
#include <cmath>

#include "config/hero_database.h"
#include "engine/fx/material.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/fx/renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "progression/hero_selection_service.h"
#include "run/camera/camera_control.h"
#include "run/camera/hero_preview_interaction_controller.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

constexpr const char* kOutlineKeyword = "OUTLINE";
constexpr const char* kOutlinePass = "Outline";
// Bounds this small (squared half-size) count as sizeless.
constexpr float kSizelessExtents = 0.000001f;

// Looked up on each call rather than kept, because the hero can be replaced at any time; null
// without a manager or a hero.
PlayerControl* CurrentHero() {
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    return manager ? manager->CurrentPlayer() : nullptr;
}

// Particle and trail renderers do not count towards a pet's bounds, so their spread cannot change
// its framing.
bool IsPreviewedKind(const engine::Renderer& renderer) {
    return dynamic_cast<const engine::ParticleSystemRenderer*>(&renderer) == nullptr &&
           dynamic_cast<const engine::TrailRenderer*>(&renderer) == nullptr;
}

// Layer 7 gives 128. An index outside 0 to 31, such as the unset -1, gives an empty mask instead
// of an undefined shift.
int LayerMask(int layer) {
    return layer >= 0 && layer < 32 ? (1 << layer) : 0;
}

}  // namespace

// Returns to the declared defaults. SyncPetSlotPreviewState reads the pair of null Actor and PetId
// 0 as a slot that is already empty.
void CameraControl::PetSlotPreviewState::Clear() {
    PetId = 0;
    Actor = {};
    Renderers.clear();
    SavedRendererEnabled.clear();
    LocalFocusOffset = engine::Vector3(0.0f);
    OrthoSize = 1.0f;
    ClipDistance = 10.0f;
}

// An index out of range is clamped rather than refused: -1 reads slot 0 and 7 reads slot 2.
const CameraControl::PetSlotPreviewState& CameraControl::PetSlotState(int slotIndex) const {
    return petSlotStates_[static_cast<size_t>(std::clamp(slotIndex, 0, PetSlotCount - 1))];
}

// --- Requests of the menu screens ---

void CameraControl::SetHeroLayerPreview(const HeroConfig* hero, bool active) {
    // Kept as a bare pointer until the next call or OnDisable, so the configuration must outlive
    // the request.
    heroLayerPreviewConfig_ = active ? hero : nullptr;
    // A hero that is not playable counts as no request, even with active true.
    heroLayerPreviewRequested_ = hero != nullptr && active && hero->IsPlayable();
    RefreshHeroPreview();
}

void CameraControl::SetHeroEquipmentPreviewActive(bool active) {
    equipmentPreviewRequested_ = active;
    RefreshHeroPreview();
}

void CameraControl::RefreshHeroEquipmentPreviewVisual() {
    if (currentTab_ != BottomBarTabType::Equipment || !equipmentPreviewRequested_) return;
    // The restore also forgets previewedHero_, which makes the refresh treat the same hero as new
    // and walk its renderers again. Without it the refresh would skip the material swap.
    RestorePreviewMaterials();
    RefreshHeroPreview();
}

void CameraControl::SetPetEquipPreviewActive(bool active) {
    petPreviewRequested_ = active;
    RefreshPetEquipPreviewState();
}

void CameraControl::NotifyPetEquipPreviewChanged() {
    petPreviewDirty_ = true;
    if (petPreviewActive_) RenderPetEquipPreview(true);
}

bool CameraControl::TryGetActiveHeroPreviewTab(BottomBarTabType& tab) const {
    tab = currentTab_;
    if (inGame_ || !previewCameraActive_) return false;
    return (tab == BottomBarTabType::Equipment && equipmentPreviewRequested_) ||
           (tab == BottomBarTabType::Hero && heroLayerPreviewRequested_);
}

void CameraControl::RotateHeroPreviewYaw(float degrees, BottomBarTabType sourceTab) {
    BottomBarTabType tab = BottomBarTabType::None;
    // The tab must match, so a late drag from a screen that was just left turns nothing.
    if (!TryGetActiveHeroPreviewTab(tab) || sourceTab != tab) return;
    if (PlayerControl* hero = CurrentHero()) hero->RotatePreviewYaw(degrees);
}

// --- Hero panel ---

void CameraControl::RefreshHeroPreview() {
    // Works out the panel's state from the request flags, the tab and the game state, so callers
    // change a flag and then call this. In a run the whole block is skipped and the panel is taken
    // down at the end.
    if (!inGame_) {
        if (!heroPreviewCamera || !heroPreviewTexture) return;
        const bool heroScreen = currentTab_ == BottomBarTabType::Hero && heroLayerPreviewRequested_;
        const bool wanted =
            heroScreen || (currentTab_ == BottomBarTabType::Equipment && equipmentPreviewRequested_);
        // Nothing is wanted and nothing is shown, so leave before the hero swap below; otherwise
        // changing between unrelated tabs could replace the hero.
        if (!wanted && !previewCameraActive_ && !previewedHero_) return;
        // The hero screen shows the hero being browsed, every other case the selected one. This
        // also undoes browsing: with hero 1 selected and hero 3 on show, moving to Home makes hero
        // 1 the wanted one, swaps it back in and then closes the panel.
        const HeroConfig* shown =
            heroScreen ? heroLayerPreviewConfig_ : HeroSelectionService::SelectedHeroConfig();
        const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
        if (manager && shown != nullptr) {
            const PlayerControl* current = manager->CurrentPlayer();
            const HeroConfig* currentConfig = current != nullptr ? current->GetHeroConfig() : nullptr;
            if (currentConfig == nullptr || currentConfig->HeroID() != shown->HeroID()) {
                // The outgoing hero gets its materials back while its renderers still exist.
                RestorePreviewMaterials();
                if (!manager->ReplaceHero(shown)) {
                    SetPreviewCameraEnabled(false);
                    return;
                }
            }
        }
        // Fetched again, because ReplaceHero may just have changed the current hero.
        PlayerControl* hero = CurrentHero();
        if (wanted && hero != nullptr) {
            // Swap only for a hero not yet treated. A second pass over the same one would record
            // the outline-free copies as its originals, and the outline could not be restored.
            if (previewedHero_.Get() != hero) {
                RestorePreviewMaterials();
                ApplyPreviewMaterials(*hero);
            }
            SetPreviewCameraEnabled(true);
            return;
        }
    }
    RestorePreviewMaterials();
    SetPreviewCameraEnabled(false);
}

void CameraControl::SetPreviewCameraEnabled(bool enabled) {
    // Done even when the panel is already off, so a drag in progress never survives a request to
    // close.
    if (!enabled) CancelHeroPreviewDrag();
    if (enabled == previewCameraActive_) return;
    // Set before UpdateTargetCameraEnabled below, which reads it to hide or show the main camera.
    previewCameraActive_ = enabled;
    if (engine::Camera* camera = heroPreviewCamera.Get()) {
        if (enabled) {
            // Assigned at each switch-on, so a texture set since the last time is picked up.
            camera->targetTexture = heroPreviewTexture;
            camera->cullingMask = LayerMask(mainCharacterLayer_);
            camera->gameObject()->SetActive(true);
            camera->SetEnabled(true);
        } else {
            camera->SetEnabled(false);
            camera->gameObject()->SetActive(false);
        }
    }
    UpdateTargetCameraEnabled();
}

void CameraControl::ApplyPreviewMaterials(PlayerControl& hero) {
    // Recorded even if no renderer turns out to have an outline; otherwise LateUpdate would
    // refresh again every frame.
    previewedHero_ = &hero;
    rendererScratch_.clear();
    engine::CollectRenderersInChildren(*hero.transform(), true, rendererScratch_);
    for (engine::Renderer* renderer : rendererScratch_) {
        const std::vector<std::shared_ptr<engine::Material>>& original = renderer->sharedMaterials();
        std::vector<std::shared_ptr<engine::Material>> swapped;
        for (size_t slot = 0; slot < original.size(); ++slot) {
            const std::shared_ptr<engine::Material>& material = original[slot];
            // Any one of the three marks is enough. Empty slots are skipped and stay empty.
            if (!material || !(material->HasProperty(outlinePropertyId_) ||
                               material->HasProperty(outlineWidthPropertyId_) ||
                               material->IsKeywordEnabled(kOutlineKeyword)))
                continue;
            // The list is copied whole at the first outlined slot, so the others keep their
            // material and index: with three materials and only slot 1 outlined, just index 1
            // changes. A list still empty after the loop means the renderer is left alone.
            if (swapped.empty()) swapped = original;
            swapped[slot] = GetOutlineFreeMaterial(material);
        }
        if (swapped.empty()) continue;
        // Saved before the swap, since original may refer to the renderer's own list, which the
        // next call replaces.
        savedRendererMaterials_.push_back({engine::Ref<engine::Renderer>(renderer), original});
        renderer->SetSharedMaterials(std::move(swapped));
    }
}

std::shared_ptr<engine::Material> CameraControl::GetOutlineFreeMaterial(
    const std::shared_ptr<engine::Material>& material) {
    if (!material) return nullptr;
    // The lookup inserts an empty pair for a material not seen before, and its null copy then
    // leads into the creating branch. A copy destroyed elsewhere is rebuilt the same way.
    auto& [source, copy] = outlineFreeMaterials_[material.get()];
    if (!engine::IsAlive(copy.get())) {
        source = material;
        copy = std::make_shared<engine::Material>(*material);
    } else {
        // Brings over changes made to the source since the last use. That includes its outline
        // values, so the switching-off below has to run on both paths.
        copy->CopyPropertiesFromMaterial(*material);
    }
    if (copy->HasProperty(outlinePropertyId_)) copy->SetFloat(outlinePropertyId_, 0.0f);
    if (copy->HasProperty(outlineWidthPropertyId_)) copy->SetFloat(outlineWidthPropertyId_, 0.0f);
    copy->DisableKeyword(kOutlineKeyword);
    copy->SetShaderPassEnabled(kOutlinePass, false);
    return copy;
}

// Renderers destroyed in the meantime are skipped. Repeating the call changes no materials,
// because the saved list is emptied.
void CameraControl::RestorePreviewMaterials() {
    for (PreviewRendererMaterials& saved : savedRendererMaterials_) {
        if (engine::Renderer* renderer = saved.Renderer.Get())
            renderer->SetSharedMaterials(std::move(saved.Original));
    }
    savedRendererMaterials_.clear();
    previewedHero_ = {};
}

void CameraControl::ReleaseOutlineFreeMaterials() {
    for (auto& entry : outlineFreeMaterials_) {
        if (entry.second.second) entry.second.second->Destroy();
    }
    outlineFreeMaterials_.clear();
}

void CameraControl::LateUpdate() {
    // Catches a hero replaced outside the preview code. If the previewed hero was destroyed its
    // reference reads null, which also differs from the new hero.
    if (previewCameraActive_ && CurrentHero() != previewedHero_.Get()) RefreshHeroPreview();
    if (petPreviewActive_) RenderPetEquipPreview(false);
}

void CameraControl::TurnPreviewsOff() {
    // Closes the pet preview only if petPreviewRequested_ is already false, so the caller clears
    // that flag first.
    RefreshPetEquipPreviewState();
    RestorePreviewMaterials();
    SetPreviewCameraEnabled(false);
}

// --- Pet atlas ---

void CameraControl::RefreshPetEquipPreviewState() {
    const bool should = !inGame_ && petPreviewRequested_ && petPreviewCamera;
    // With no change of state, only an active preview marked dirty goes on to render; repeated
    // calls otherwise cost nothing.
    if (should == petPreviewActive_) {
        if (!petPreviewActive_ || !petPreviewDirty_) return;
    } else {
        petPreviewActive_ = should;
        engine::Camera* camera = petPreviewCamera.Get();
        if (!should) {
            for (PetSlotPreviewState& state : petSlotStates_) state.Clear();
            if (camera != nullptr) {
                // The camera lets go of the atlas before ReleasePetPreviewAtlas frees it.
                camera->targetTexture = nullptr;
                camera->SetEnabled(false);
                camera->gameObject()->SetActive(false);
            }
            ReleasePetPreviewAtlas();
            return;
        }
        EnsurePetPreviewAtlas();
        // The component stays disabled while its object is active, because RenderPetSlot calls
        // Render by hand; enabled, it would also draw on its own every frame.
        camera->SetEnabled(false);
        camera->gameObject()->SetActive(true);
        camera->targetTexture = petPreviewAtlas_;
        camera->cullingMask = LayerMask(petLayer_);
        camera->orthographic = true;
        // Clears depth only. The colour of the whole atlas is wiped once in RenderPetEquipPreview
        // before the slots draw.
        camera->clearFlags = engine::CameraClearFlags::Depth;
        camera->backgroundColor = engine::Vector4(0.0f);
        petPreviewDirty_ = true;
    }
    RenderPetEquipPreview(true);
}

void CameraControl::EnsurePetPreviewAtlas() {
    if (!petPreviewAtlas_) {
        engine::RenderTextureDescriptor descriptor;
        // Three cells of 256 side by side make a texture 768 wide and 256 high.
        descriptor.width = PetPreviewCellSize * PetSlotCount;
        descriptor.height = PetPreviewCellSize;
        descriptor.depthBufferBits = 16;
        descriptor.colorFormat = engine::RenderTextureFormat::ARGB32;
        descriptor.msaaSamples = 1;
        descriptor.useMipMap = false;
        petPreviewAtlas_ = std::make_shared<engine::RenderTexture>(descriptor, kPetPreviewAtlasName);
        petPreviewAtlas_->wrapMode = engine::TextureWrapMode::Clamp;
        petPreviewAtlas_->filterMode = engine::FilterMode::Bilinear;
        petPreviewAtlas_->Create();
        return;
    }
    // The texture object can outlive its storage. Newly created storage holds no pictures, so the
    // atlas is marked for drawing.
    if (!petPreviewAtlas_->IsCreated()) {
        petPreviewAtlas_->Create();
        petPreviewDirty_ = true;
    }
}

void CameraControl::ReleasePetPreviewAtlas() {
    if (!petPreviewAtlas_) return;
    // Unbinds the atlas first if it is the active target, so rendering is not left pointing at a
    // released texture.
    if (engine::RenderTexture::active() == petPreviewAtlas_.get()) engine::RenderTexture::SetActive(nullptr);
    petPreviewAtlas_->Release();
    petPreviewAtlas_.reset();
}

// Brings one slot's cached data in line with the pet standing in the scene. Returns true when the
// cache was rewritten, which callers turn into the dirty mark.
bool CameraControl::SyncPetSlotPreviewState(int slotIndex) {
    PetSlotPreviewState& state = petSlotStates_[static_cast<size_t>(slotIndex)];
    const auto& wantedPetId = EnvironmentControl::PetActors.wantedPetId;
    // A missing callback or a negative id both become 0, meaning no pet.
    const int petId = wantedPetId ? std::max(wantedPetId(slotIndex), 0) : 0;
    const engine::Ref<GameplayManager> manager = GameplayManager::Instance();
    const EnvironmentControl* environment = manager ? manager->environmentControl.Get() : nullptr;
    engine::GameObject* actor =
        petId > 0 && environment != nullptr ? environment->GetPetActor(slotIndex) : nullptr;
    if (actor == nullptr || !actor->activeInHierarchy()) {
        // An already empty slot reports no change; otherwise every empty slot would force a render
        // on each frame.
        if (!state.Actor && state.PetId == 0) return false;
        state.Clear();
        return true;
    }
    // An empty renderer list is not accepted as a finished cache, so a pet whose renderers appear
    // later is still found.
    if (state.Actor.Get() == actor && state.PetId == petId && !state.Renderers.empty()) return false;
    CachePetSlotPreviewState(state, *actor, petId);
    return true;
}

void CameraControl::CachePetSlotPreviewState(PetSlotPreviewState& state, engine::GameObject& actor,
                                             int petId) {
    state.Actor = &actor;
    state.PetId = petId;
    state.Renderers.clear();
    state.SavedRendererEnabled.clear();
    rendererScratch_.clear();
    engine::CollectRenderersInChildren(*actor.transform(), true, rendererScratch_);
    bool hasBounds = false;
    engine::Bounds merged;
    for (engine::Renderer* renderer : rendererScratch_) {
        if (!IsPreviewedKind(*renderer)) continue;
        state.Renderers.emplace_back(renderer);
        state.SavedRendererEnabled.push_back(renderer->enabled());
        const engine::Bounds bounds = renderer->bounds();
        // A box without size would only pull the merged bounds towards its position, so it is kept
        // as a renderer but left out of the framing.
        if (glm::dot(bounds.extents, bounds.extents) <= kSizelessExtents) continue;
        if (!hasBounds) {
            merged = bounds;
            hasBounds = true;
        } else {
            // Adding both opposite corners makes the merged box contain the whole of this one.
            merged.Encapsulate(bounds.min());
            merged.Encapsulate(bounds.max());
        }
    }
    // Nothing measurable: use a fixed framing aimed half a unit above the actor's origin.
    if (!hasBounds) {
        state.OrthoSize = 0.85f;
        state.LocalFocusOffset = engine::Vector3(0.0f, 0.5f, 0.0f);
        state.ClipDistance = 6.0f;
        return;
    }
    // Stored in the actor's own space, so the focus follows the pet as it moves and turns without
    // measuring again.
    state.LocalFocusOffset = actor.transform()->InverseTransformPoint(merged.center);
    // The largest half-size sets the framing: 0.5 gives an orthographic size of 0.61 and a
    // distance of 4. For a tiny pet of 0.2 the lower limits apply, 0.35 instead of 0.244 and 4
    // instead of 2.8.
    const float largest = std::max({merged.extents.x, merged.extents.y, merged.extents.z});
    state.OrthoSize = std::max(largest * 1.22f, 0.35f);
    state.ClipDistance = std::max(largest * 4.0f + 2.0f, 4.0f);
}

void CameraControl::RenderPetEquipPreview(bool force) {
    engine::Camera* camera = petPreviewCamera.Get();
    if (!petPreviewActive_ || camera == nullptr) return;
    bool anyShown = false;
    for (int slot = 0; slot < PetSlotCount; ++slot) {
        // Runs before the time check on purpose: a changed slot sets the dirty mark, which lifts
        // the rate limit so the new pet appears in this call.
        if (SyncPetSlotPreviewState(slot)) petPreviewDirty_ = true;
        const PetSlotPreviewState& state = petSlotStates_[static_cast<size_t>(slot)];
        anyShown = anyShown || (state.Actor && !state.Renderers.empty());
    }
    const double now = engine::Time::realtimeSinceStartup();
    // After a render at 10.000 seconds the next unforced one is due at about 10.033, so a frame at
    // 10.016 returns here. Real time is used, so a paused game still updates.
    if (!force && !petPreviewDirty_ && now < nextPetRenderTime_) return;
    petPreviewDirty_ = false;
    nextPetRenderTime_ = now + PetPreviewRenderInterval;
    EnsurePetPreviewAtlas();
    if (!petPreviewAtlas_) return;
    // The previous target is put back after the clear, so other drawing does not land in the
    // atlas.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(petPreviewAtlas_.get());
    petPreviewAtlas_->Clear();
    engine::RenderTexture::SetActive(previous);
    // Tested after the clear, so removing the last pet also wipes its old picture.
    if (!anyShown) return;
    // Record the visibility of all slots before any of them draws. RenderPetSlot switches the
    // other pets off, and a later reading would save that as their normal state.
    for (PetSlotPreviewState& state : petSlotStates_) {
        for (size_t i = 0; i < state.Renderers.size(); ++i) {
            if (const engine::Renderer* renderer = state.Renderers[i].Get())
                state.SavedRendererEnabled[i] = renderer->enabled();
        }
    }
    camera->targetTexture = petPreviewAtlas_;
    camera->cullingMask = LayerMask(petLayer_);
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    for (int slot = 0; slot < PetSlotCount; ++slot) RenderPetSlot(slot, *camera);
    // Gives the pets back the visibility they had, since these are the same renderers the scene
    // uses.
    for (PetSlotPreviewState& state : petSlotStates_) {
        for (size_t i = 0; i < state.Renderers.size(); ++i) {
            if (engine::Renderer* renderer = state.Renderers[i].Get())
                renderer->SetEnabled(state.SavedRendererEnabled[i]);
        }
    }
    camera->viewportRect = {0, 0, 1, 1};
}

void CameraControl::RenderPetSlot(int slotIndex, engine::Camera& camera) {
    const PetSlotPreviewState& shown = petSlotStates_[static_cast<size_t>(slotIndex)];
    const engine::GameObject* actor = shown.Actor.Get();
    if (actor == nullptr || shown.Renderers.empty()) return;
    // All pets share one layer, so the culling mask cannot separate them. Only this slot's
    // renderers stay on while its cell is drawn, and only those that were on before.
    for (int slot = 0; slot < PetSlotCount; ++slot) {
        const PetSlotPreviewState& state = petSlotStates_[static_cast<size_t>(slot)];
        for (size_t i = 0; i < state.Renderers.size(); ++i) {
            if (engine::Renderer* renderer = state.Renderers[i].Get())
                renderer->SetEnabled(slot == slotIndex && state.SavedRendererEnabled[i]);
        }
    }
    const engine::Transform* body = actor->transform();
    engine::Vector3 focus = body->TransformPoint(shown.LocalFocusOffset);
    if (const engine::Transform* parent = body->parent()) {
        // Lets a quarter of the pet's height above its parent show as movement in the picture,
        // within 6 percent of the orthographic size. At size 1, a pet 0.4 higher gives 0.1, cut to
        // 0.06; the focus drops by that much and the pet appears slightly higher.
        const float limit = 0.06f * shown.OrthoSize;
        focus.y -= std::clamp((body->position().y - parent->position().y) * 0.25f, -limit, limit);
    }
    engine::Vector3 direction = body->rotation() * engine::VectorMath::Forward;
    direction.y = 0.0f;
    // A pet facing straight up or down has no horizontal direction left, and normalising a zero
    // vector would give NaN, so a fixed direction is used.
    direction =
        glm::dot(direction, direction) <= 0.0001f ? engine::Vector3(0, 0, -1) : glm::normalize(direction);
    // Looking against the pet's forward direction shows its front. The second rotation is applied
    // in the camera's own axes and turns the view slightly off centre.
    const engine::Quaternion rotation = engine::VectorMath::LookRotation(-direction, engine::VectorMath::Up) *
                                        engine::VectorMath::Euler(12.0f, -15.0f, 0.0f);
    engine::Transform* view = camera.transform();
    view->SetRotation(rotation);
    // Stepping back from the focus along the view direction keeps the focus in the middle of the
    // cell.
    view->SetPosition(focus - (rotation * engine::VectorMath::Forward) * shown.ClipDistance);
    camera.orthographicSize = shown.OrthoSize;
    camera.nearClipPlane = 0.1f;
    // Scales with the distance so the pet stays between the planes: a distance of 4 puts the far
    // plane at 10.
    camera.farClipPlane = shown.ClipDistance * 2.5f;
    // Limits drawing to the slot's third of the atlas: slot 1 starts at one third, pixels 256 to
    // 511. TryGetPetEquipSlotPreview returns the same fractions, so the two must change together.
    camera.viewportRect = {static_cast<float>(slotIndex) / PetSlotCount, 0.0f, 1.0f / PetSlotCount, 1.0f};
    camera.Render();
}

bool CameraControl::TryGetPetEquipSlotPreview(int slotIndex, std::shared_ptr<engine::RenderTexture>& texture,
                                              engine::Rect& uvRect) {
    texture = nullptr;
    uvRect = {};
    if (slotIndex < 0 || slotIndex >= PetSlotCount || !petPreviewActive_ || !petPreviewCamera) return false;
    EnsurePetPreviewAtlas();
    // Checks the slot now instead of waiting for LateUpdate, so a pet swapped earlier in the frame
    // is not handed out with its old picture.
    if (SyncPetSlotPreviewState(slotIndex)) petPreviewDirty_ = true;
    const PetSlotPreviewState& state = petSlotStates_[static_cast<size_t>(slotIndex)];
    if (!state.Actor || state.Renderers.empty() || !petPreviewAtlas_) return false;
    // One render covers all slots and clears the mark, so asking for the remaining slots right
    // afterwards normally draws nothing again.
    if (petPreviewDirty_) RenderPetEquipPreview(true);
    texture = petPreviewAtlas_;
    uvRect = {static_cast<float>(slotIndex) / PetSlotCount, 0.0f, 1.0f / PetSlotCount, 1.0f};
    return true;
}

}  // namespace game
