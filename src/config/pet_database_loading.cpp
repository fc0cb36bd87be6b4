/*
 * Loads the pet catalogue and attaches the configuration from which it reads its ad quota.
 */
#include "config/pet_database_loading.h"

#include "config/content_object.h"
#include "config/pet_database_so.h"

namespace game {

std::shared_ptr<PetDatabaseSO> LoadPetDatabase(const std::filesystem::path& contentFolder,
                                               std::shared_ptr<HeartConfigSO> adsQuotaConfig) {
    std::shared_ptr<PetDatabaseSO> database = LoadContentObject<PetDatabaseSO>(contentFolder, "PetDatabase");
    // The quota configuration is not part of the loaded object, so it is attached here; if it is
    // null, the catalogue reports a quota and reset time of 0.
    if (database) database->AdsQuotaConfig = std::move(adsQuotaConfig);
    return database;
}

}  // namespace game
