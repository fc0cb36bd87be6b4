#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/tasks/task.h"

namespace game {
struct PetDatabaseSO;
}

namespace app {

// Checks a pet catalogue: prints "content: pets ok", or "content: error: " and each broken rule (also for
// a missing catalogue); 0 when it passes, 1 otherwise.
int ReportPetContent(const game::PetDatabaseSO* database, std::ostream& out);
// The same for the configuration holder's catalogue.
int ValidatePetContent(std::ostream& out);

// Whether the configuration holder's pet catalogue holds the id.
bool PetExists(int32_t petId);
// Development (--pet): opens the pet screen in the save, grants the pet's unlock shards under one fixed
// operation id, unlocks the pet and equips it in the first open slot, each a saved pet transaction; prints
// "pets: ID equipped in slot N" or the step refused to out, which outlives the task. Run again on the same
// save it changes nothing.
engine::Task<void> EquipPetBeforeStart(int32_t petId, std::ostream* out);
// The fixed operation id of the unlock shards of --pet.
std::string PetOptionGrantOperationId(int32_t petId);

}  // namespace app
