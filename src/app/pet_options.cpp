/*
 * Checks the pet catalogue and, for development, puts a chosen pet into the save as equipped. Both
 * work on the catalogue of the configuration holder, which may be missing. Equipping runs as a
 * chain of awaited pet commands in which the first refusal is printed and ends the task.
 */
#include "app/pet_options.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "config/config_holder.h"
#include "config/pet_database_so.h"
#include "data/data_manager.h"
#include "pets/pet_system.h"

namespace app {
namespace {

std::shared_ptr<game::PetDatabaseSO> HolderPetDatabase() {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    return holder ? holder->PetDatabase : nullptr;
}

// Dereferences the player record unchecked, so the caller must have made sure a save is loaded.
// The layer is added only if absent, which keeps repeated runs from piling up duplicates.
void OpenPetScreenInSave() {
    game::PlayerData& record = *game::DataManager::PlayerData;
    if (!record.UnlockedProgressionLayers) record.UnlockedProgressionLayers.emplace();
    auto& layers = *record.UnlockedProgressionLayers;
    if (std::find(layers.begin(), layers.end(), game::LayerType::PetLayer) == layers.end())
        layers.push_back(game::LayerType::PetLayer);
}

// True when the step succeeded; otherwise prints its refusal.
bool Succeeded(const game::PetCommandResult& result, int32_t petId, const char* step, std::ostream& out) {
    if (result.Success()) return true;
    out << fmt::format("pets: {} not equipped: {} refused (failure {}){}\n", petId, step,
                       static_cast<int32_t>(result.Error), result.Message ? ": " + *result.Message : "");
    return false;
}

}  // namespace

int ReportPetContent(const game::PetDatabaseSO* database, std::ostream& out) {
    if (database == nullptr) {
        out << "content: error: no pet catalogue (PetDatabase.json) is loaded.\n";
        return 1;
    }
    const std::vector<std::string> messages = database->ValidateContent();
    for (const std::string& message : messages) out << "content: error: " << message << "\n";
    // An empty message list is the only sign of a pass; every broken rule is printed before the
    // failure is returned.
    if (!messages.empty()) return 1;
    out << "content: pets ok\n";
    return 0;
}

int ValidatePetContent(std::ostream& out) {
    // The temporary shared pointer lives until the call returns, so the raw pointer stays valid
    // during the check.
    return ReportPetContent(HolderPetDatabase().get(), out);
}

bool PetExists(int32_t petId) {
    const std::shared_ptr<game::PetDatabaseSO> database = HolderPetDatabase();
    return database && database->GetPet(petId) != nullptr;
}

// Built from the pet id alone, so each run names the same operation: pet 7 always gives
// "development-pet-7-unlock-shards".
std::string PetOptionGrantOperationId(int32_t petId) {
    return fmt::format("development-pet-{}-unlock-shards", petId);
}

engine::Task<void> EquipPetBeforeStart(int32_t petId, std::ostream* out) {
    const std::shared_ptr<game::PetDatabaseSO> database = HolderPetDatabase();
    if (!game::DataManager::PlayerData || !database) {
        *out << "pets: " << petId << " not equipped: no save or no pet catalogue\n";
        co_return;
    }
    // Done before the first command and not undone if a later step is refused.
    OpenPetScreenInSave();
    engine::Task<game::PetCommandResult> grant =
        game::PetSystem::GrantAsync(0, petId, database->UnlockShards, PetOptionGrantOperationId(petId));
    // Each step is awaited before the next begins, as the unlock needs the shards and the equip
    // needs the unlocked pet. A refusal leaves the earlier steps in place.
    if (!Succeeded(co_await std::move(grant), petId, "the unlock shards' grant", *out)) co_return;
    engine::Task<game::PetCommandResult> unlock = game::PetSystem::UnlockAsync(petId);
    if (!Succeeded(co_await std::move(unlock), petId, "the unlock", *out)) co_return;
    engine::Task<game::PetCommandResult> equip = game::PetSystem::EquipAsync(petId, -1);
    if (!Succeeded(co_await std::move(equip), petId, "the equip", *out)) co_return;
    *out << "pets: " << petId << " equipped in slot " << game::PetSystem::EquippedSlot(petId) << "\n";
}

}  // namespace app
