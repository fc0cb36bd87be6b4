#pragma once

#include <ostream>

namespace game {
struct PetDatabaseSO;
}

namespace app {

// Checks a pet catalogue: prints "content: pets ok", or "content: error: " and each broken rule (also for
// a missing catalogue); 0 when it passes, 1 otherwise.
int ReportPetContent(const game::PetDatabaseSO* database, std::ostream& out);
// The same for the configuration holder's catalogue.
int ValidatePetContent(std::ostream& out);

}  // namespace app
