/*
 * Keeps which pets entered a run and counts its gameplay seconds. CaptureRun comes first,
 * StartForPlayer then subscribes Tick to the run's update event, and EndRun ends both. The event
 * is held by plain pointer, so it must live until EndRun or Reset.
 */
#include "pets/pet_combat_runtime.h"

#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "pets/pet_system.h"

namespace game {

namespace {

const engine::StaticResetRegistration kPetCombatRuntimeReset{"PetCombatRuntime", &PetCombatRuntime::Reset};

constexpr size_t kCombatPetSlotCount = 3;

}  // namespace

void PetCombatRuntime::CaptureRun() {
    capturedPetIds_.clear();
    // Set before the save is checked, so the run counts as active even without a record.
    PetSystem::RunActive = true;
    const auto& player = DataManager::PlayerData;
    if (!player || !player->PetData || !player->PetData->EquippedPetIds) return;
    const std::vector<int32_t>& equipped = *player->PetData->EquippedPetIds;
    for (size_t slot = 0; slot < equipped.size() && slot < kCombatPetSlotCount; ++slot) {
        // Closes the gaps: slots {0, 4, 7} give {4, 7}, so a position here is not a slot number.
        if (equipped[slot] != 0) capturedPetIds_.push_back(equipped[slot]);
    }
}

void PetCombatRuntime::StartForPlayer(engine::GameObject* hero, MulticastDelegate<float>& gameplayUpdate) {
    // Without this a second start on the same event would count each frame twice.
    if (updateSource_ != nullptr) *updateSource_ -= MulticastDelegate<float>::Handler::Static<&Tick>();
    hero_ = hero;
    combatSeconds_ = 0;
    updateSource_ = &gameplayUpdate;
    gameplayUpdate += MulticastDelegate<float>::Handler::Static<&Tick>();
}

void PetCombatRuntime::EndRun() {
    if (updateSource_ != nullptr) *updateSource_ -= MulticastDelegate<float>::Handler::Static<&Tick>();
    updateSource_ = nullptr;
    // combatSeconds_ is kept, so the time can still be read after the run; the next start sets it
    // to zero.
    hero_ = {};
    capturedPetIds_.clear();
    PetSystem::RunActive = false;
}

void PetCombatRuntime::Tick(float gameplayDelta) {
    combatSeconds_ += gameplayDelta;
}

void PetCombatRuntime::Reset() {
    // The event source of an earlier boot may be gone: forget it without touching it.
    updateSource_ = nullptr;
    hero_ = {};
    capturedPetIds_.clear();
    combatSeconds_ = 0;
}

}  // namespace game
