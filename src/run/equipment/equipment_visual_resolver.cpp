/*
 * Chooses an item id per equipment type, looks up its visual and puts mesh and material on the
 * matching renderers, hiding those that get none. Each trigger ends in Refresh, which rebuilds the
 * whole look from the current state, so repeated calls do no harm. While runVisualLocked_ is set
 * the ids come from capturedItemIds_, otherwise from the save. The body scale is written to a
 * material copy that is held until OnDestroy.
 */
#include "run/equipment/equipment_visual_resolver.h"

#include <utility>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/equipment_visual_config_so.h"
#include "data/data_manager.h"
#include "engine/delegate.h"
#include "engine/fx/material.h"
#include "engine/scene/game_object.h"
#include "equipment/equipment_mutation_dispatcher.h"
#include "hero/player_control.h"

namespace game {
namespace {

// CaptureLoadout walks this list, so a type left out of it would show no item during a run.
constexpr EquipmentType kEveryEquipmentType[] = {EquipmentType::HeadArmor, EquipmentType::BodyArmor,
                                                 EquipmentType::HandArmor, EquipmentType::Boots,
                                                 EquipmentType::Ring,      EquipmentType::Amulet};

int ObjectScalePropertyId() {
    static const int id = engine::Material::PropertyToID(EquipmentVisualResolver::kObjectScaleProperty);
    return id;
}

}  // namespace

// --- Hero and renderers ---

void EquipmentVisualResolver::SetPlayerContext(PlayerControl* player) {
    player_ = engine::Ref<PlayerControl>(player);
    Refresh();
}

void EquipmentVisualResolver::SetRuntimeSkinnedRenderers(RenderersByType renderers, RigBinder rigBinder) {
    // Hides the old renderers while they are still listed; once the map is cleared, Refresh can't
    // reach them and they would stay visible. One that is also in the new lists is shown again by
    // Refresh if it can be dressed.
    for (const auto& [type, list] : renderersByType_) {
        if (!list) continue;
        for (const auto& renderer : *list) {
            if (renderer) renderer->gameObject()->SetActive(false);
        }
    }
    renderersByType_.clear();
    rigBinder_ = std::move(rigBinder);
    for (auto& [type, list] : renderers) renderersByType_[type] = std::move(list);
    Refresh();
}

// --- Lifecycle ---

void EquipmentVisualResolver::OnEnable() {
    // Events raised while the component was disabled were missed, so the lock is read directly
    // afterwards. Enabled in the middle of a run, it captures the loadout worn at that moment.
    Subscribe(true);
    SynchroniseRunLock();
    Refresh();
}

void EquipmentVisualResolver::OnDisable() {
    Subscribe(false);
}

void EquipmentVisualResolver::OnDestroy() {
    Subscribe(false);
    ReleaseBodyMaterial();
}

void EquipmentVisualResolver::Subscribe(bool subscribe) {
    // Makes repeated calls harmless: OnDestroy after OnDisable doesn't unregister a second time,
    // and no handler is registered twice.
    if (subscribe == subscribed_) return;
    subscribed_ = subscribe;
    const auto committed =
        engine::Delegate<const EquipmentMutationResult&>::Bind<&EquipmentVisualResolver::HandleCommitted>(
            this);
    const auto started =
        engine::Delegate<EquipmentRunState::Snapshot>::Bind<&EquipmentVisualResolver::HandleRunStarted>(this);
    const auto ended = engine::Delegate<>::Bind<&EquipmentVisualResolver::HandleRunEnded>(this);
    if (subscribe) {
        EquipmentMutationDispatcher::Committed.Register(committed);
        EquipmentRunState::RunStarted.Register(started);
        EquipmentRunState::RunEnded.Register(ended);
    } else {
        EquipmentMutationDispatcher::Committed.UnRegister(committed);
        EquipmentRunState::RunStarted.UnRegister(started);
        EquipmentRunState::RunEnded.UnRegister(ended);
    }
}

void EquipmentVisualResolver::HandleCommitted(const EquipmentMutationResult&) {
    Refresh();
}

void EquipmentVisualResolver::HandleRunStarted(EquipmentRunState::Snapshot) {
    CaptureLoadout();
    Refresh();
}

void EquipmentVisualResolver::HandleRunEnded() {
    // The run lock must already be off here, because Refresh synchronises with it and would
    // capture again if it still held.
    capturedItemIds_.clear();
    runVisualLocked_ = false;
    Refresh();
}

// --- The loadout shown ---

void EquipmentVisualResolver::SynchroniseRunLock() {
    const bool locked = EquipmentRunState::IsLocked();
    // Captures only on the change from unlocked to locked; later refreshes in the same run keep
    // the first capture.
    if (locked && !runVisualLocked_) {
        CaptureLoadout();
    } else if (!locked && runVisualLocked_) {
        capturedItemIds_.clear();
        runVisualLocked_ = false;
    }
}

void EquipmentVisualResolver::CaptureLoadout() {
    capturedItemIds_.clear();
    const PlayerData* playerData = DataManager::PlayerData ? &*DataManager::PlayerData : nullptr;
    for (const EquipmentType type : kEveryEquipmentType) {
        const int itemId = CurrentEquippedItemId(playerData, type);
        if (itemId > 0) capturedItemIds_[type] = itemId;
    }
    // Set even when nothing was captured, so a hero who starts bare stays bare for the run.
    runVisualLocked_ = true;
}

int EquipmentVisualResolver::VisualItemId(EquipmentType type) const {
    if (runVisualLocked_) {
        const auto found = capturedItemIds_.find(type);
        // A type without a captured entry was empty at the capture and must not fall back to the
        // save.
        return found != capturedItemIds_.end() ? found->second : 0;
    }
    return CurrentEquippedItemId(DataManager::PlayerData ? &*DataManager::PlayerData : nullptr, type);
}

// Goes from type to slot record to owner id to owned item: a Boots slot with OwnerId 7 and an
// owned item with OwnerId 7 and ItemId 102 give 102. An owner id that matches no owned item gives
// 0.
int EquipmentVisualResolver::CurrentEquippedItemId(const PlayerData* playerData, EquipmentType type) {
    if (playerData == nullptr || !playerData->EquippedEquipmentSlotList || !playerData->EquipmentOwnedList)
        return 0;
    int64_t ownerId = 0;
    bool taken = false;
    for (const auto& slot : *playerData->EquippedEquipmentSlotList) {
        if (!slot || slot->EquipmentType != type) continue;
        // A separate flag is needed because the first record may hold owner id 0; a second record
        // of the type is ambiguous even then.
        if (taken) return 0;
        ownerId = slot->OwnerId;
        taken = true;
    }
    if (ownerId <= 0) return 0;
    int itemId = 0;
    bool matched = false;
    for (const auto& item : *playerData->EquipmentOwnedList) {
        if (!item || item->OwnerId != ownerId) continue;
        if (matched) return 0;
        itemId = item->ItemId;
        matched = true;
    }
    return itemId;
}

// --- Dressing ---

void EquipmentVisualResolver::Refresh() {
    // The lock comes first because it decides which ids are shown, and the material copy must
    // exist before SetBodyArmorScale, which does nothing without one.
    SynchroniseRunLock();
    PrepareBodyMaterial();
    for (const auto& [type, list] : renderersByType_) {
        if (list) Dress(*list, VisualFor(type));
    }
    // Depends on the item id alone, so the body is scaled even if no visual was found for the
    // armour.
    SetBodyArmorScale(VisualItemId(EquipmentType::BodyArmor) > 0);
}

const EquipmentTypeVisual* EquipmentVisualResolver::VisualFor(EquipmentType type) const {
    const int itemId = VisualItemId(type);
    if (itemId < 1) return nullptr;
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // The component's own configuration wins over the holder's, separately for each of the two
    // objects.
    const EquipmentDatabaseSO* database =
        equipmentDatabase ? equipmentDatabase.get() : (holder ? holder->EquipmentDatabase.get() : nullptr);
    const EquipmentVisualConfigSO* config =
        visualConfig ? visualConfig.get() : (holder ? holder->EquipmentVisualConfig.get() : nullptr);
    if (database == nullptr) return nullptr;
    const EquipmentConfigSO* entry = database->GetEquipment(itemId);
    // An item whose configured type differs from the slot's type is not shown.
    if (entry == nullptr || config == nullptr || entry->EquipmentType != type) return nullptr;
    const EquipmentTypeVisual* visual = nullptr;
    config->TryGet(entry->SetType, type, visual);
    return visual;
}

// Pairs renderers and parts by index: with three renderers and two parts the third is hidden. A
// null visual hides them all.
void EquipmentVisualResolver::Dress(const RendererList& renderers, const EquipmentTypeVisual* visual) const {
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::SkinnedMeshRenderer* renderer = renderers[i].Get();
        if (renderer == nullptr) continue;
        const EquipmentMeshMaterial* part =
            visual != nullptr && i < visual->RendererParts.size() ? visual->RendererParts[i].get() : nullptr;
        // The binder is called last, only for a part with both mesh and material. If it refuses,
        // the renderer is hidden and its mesh and material are left alone.
        const bool dressed = part != nullptr && part->Mesh && part->Material && rigBinder_ &&
                             rigBinder_(part->Mesh, *renderer);
        if (dressed) {
            renderer->SetSharedMesh(part->Mesh);
            renderer->SetSharedMaterial(part->Material);
        }
        renderer->gameObject()->SetActive(dressed);
    }
}

// --- Body material ---

void EquipmentVisualResolver::PrepareBodyMaterial() {
    // Runs at each Refresh until a copy is held, so a hero or body renderer that arrives later is
    // still picked up.
    if (scaleMaterial_.IsHeld() || !player_) return;
    engine::Renderer* body = player_->characterRenderer.Get();
    if (body == nullptr || body->materialCount() <= kScaleMaterialSlot) return;
    const engine::Material* material = body->sharedMaterials()[static_cast<size_t>(kScaleMaterialSlot)].get();
    if (material == nullptr || !material->HasProperty(ObjectScalePropertyId())) return;
    // A fresh copy has not had the scale written yet. Clearing the flag forces the first write
    // even if bodyArmorShown_ already matches.
    if (scaleMaterial_.Take(*body, kScaleMaterialSlot)) scaleApplied_ = false;
}

void EquipmentVisualResolver::SetBodyArmorScale(bool shown) {
    engine::Material* copy = scaleMaterial_.Copy();
    // Skips the write when the copy already carries the wanted scale.
    if (copy == nullptr || (scaleApplied_ && bodyArmorShown_ == shown)) return;
    copy->SetFloat(ObjectScalePropertyId(), shown ? kBodyArmorScale : 1.0f);
    scaleApplied_ = true;
    bodyArmorShown_ = shown;
}

void EquipmentVisualResolver::ReleaseBodyMaterial() {
    scaleMaterial_.Release();
    scaleApplied_ = false;
}

}  // namespace game
