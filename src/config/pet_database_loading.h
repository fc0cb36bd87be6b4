#pragma once

#include <filesystem>
#include <memory>

namespace game {

struct HeartConfigSO;
struct PetDatabaseSO;

// The pet catalogue of "<folder>/PetDatabase.json", its summon-by-ad quota taken from the energy
// configuration; none (logged) when the file is missing or unfit.
std::shared_ptr<PetDatabaseSO> LoadPetDatabase(const std::filesystem::path& contentFolder,
                                               std::shared_ptr<HeartConfigSO> adsQuotaConfig);

}  // namespace game
