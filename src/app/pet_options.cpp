#include "app/pet_options.h"

#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/pet_database_so.h"

namespace app {

int ReportPetContent(const game::PetDatabaseSO* database, std::ostream& out) {
    if (database == nullptr) {
        out << "content: error: no pet catalogue (PetDatabase.json) is loaded.\n";
        return 1;
    }
    const std::vector<std::string> messages = database->ValidateContent();
    for (const std::string& message : messages) out << "content: error: " << message << "\n";
    if (!messages.empty()) return 1;
    out << "content: pets ok\n";
    return 0;
}

int ValidatePetContent(std::ostream& out) {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    return ReportPetContent(holder ? holder->PetDatabase.get() : nullptr, out);
}

}  // namespace app
