/*
 * Loads one challenge from its content files and finds its rungs by difficulty. The file's name
 * selects the kind, the kind's loader reads the data, OnValidate then adjusts it, and last each
 * rung's stage is attached from a file of its own. A failure of the configuration itself ends the
 * load, while a failed stage costs only its rung.
 */
#include "challenges/challenge_config_so.h"

#include <exception>
#include <optional>
#include <string_view>

#include "challenges/challenge_config_kinds.h"
#include "config/builtin/config_json.h"
#include "config/content_object.h"
#include "config/stage_config.h"
#include "engine/platform/log.h"

namespace game {
namespace {

using ChallengeConfigLoader = std::shared_ptr<ChallengeConfigSO> (*)(const std::filesystem::path&,
                                                                     const std::string&);

// Gives every kind's loader the same signature, so that ChallengeKindOfFile can return a plain
// function pointer.
template <class Kind>
std::shared_ptr<ChallengeConfigSO> LoadChallengeKind(const std::filesystem::path& folder,
                                                     const std::string& name) {
    return LoadContentObject<Kind>(folder, name);
}

// The kind a configuration file's name gives ("<Kind>ChallengeConfig"); none for another name.
ChallengeConfigLoader ChallengeKindOfFile(std::string_view name) {
    if (name == "EnergyChallengeConfig") return LoadChallengeKind<EnergyChallengeConfigSO>;
    if (name == "EquipmentChallengeConfig") return LoadChallengeKind<EquipmentChallengeConfigSO>;
    if (name == "PetChallengeConfig") return LoadChallengeKind<PetChallengeConfigSO>;
    return nullptr;
}

}  // namespace

bool ChallengeConfigSO::TryGetDifficulty(int32_t difficulty, const ChallengeDifficultyConfig*& entry) const {
    // The result points into Difficulties: it is valid only while this configuration lives and the
    // list stays unchanged.
    entry = nullptr;
    if (difficulty <= 0) return false;
    for (const ChallengeDifficultyConfig& candidate : Difficulties) {
        if (candidate.Difficulty != difficulty) continue;
        entry = &candidate;
        return true;
    }
    return false;
}

std::shared_ptr<ChallengeConfigSO> ChallengeConfigSO::Load(const std::filesystem::path& folder,
                                                           const std::string& name) {
    const ChallengeConfigLoader load = ChallengeKindOfFile(name);
    if (load == nullptr) {
        engine::Log::Error("Challenge {}: no challenge kind has that name; it is left out", name);
        return nullptr;
    }
    std::shared_ptr<ChallengeConfigSO> config = load(folder, name);
    if (!config) return nullptr;
    // Has to follow the read: the flags a kind forces must overwrite the file's, and its fallbacks
    // apply only where the file left None.
    config->OnValidate();
    for (ChallengeDifficultyConfig& difficulty : config->Difficulties) {
        const std::optional<nlohmann::json> json = ReadContentJson(folder / (difficulty.Stage + ".json"));
        // The rung stays in the list with a null StageConfig, so whoever uses the stage must check
        // for it.
        if (!json) continue;
        try {
            difficulty.StageConfig = std::make_shared<StageConfigSO>(StageFromJson(*json));
        } catch (const std::exception& failure) {
            engine::Log::Warning("Challenge {} difficulty {}: stage {} is malformed: {}", name,
                                 difficulty.Difficulty, difficulty.Stage, failure.what());
        }
    }
    return config;
}

}  // namespace game
