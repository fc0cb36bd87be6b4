#include "skills/heroes/upgraded_stat.h"

#include "skills/framework/ability_runtime_instance.h"

namespace game {

float UpgradedStat(const AbilityRuntimeInstance* runtime, std::string_view key, float baseValue) {
    return runtime != nullptr ? runtime->GetSpecialStat(key, baseValue) : baseValue;
}

}  // namespace game
