#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "enemies/bosses/boss_skill_config_so.h"
#include "enemies/bosses/boss_skill_pattern.h"

namespace game {

// The boss skill configurations and selection patterns by the names an enemy configuration gives
// (`BossSkills`, `BossPattern`). Shared, read-only content once loaded; emptied at every boot. Main thread.
class BossSkillCatalog {
public:
    BossSkillCatalog() = delete;

    // A later entry of a name replaces the earlier one; a null configuration removes the name.
    static void AddSkill(std::string name, std::shared_ptr<const BossSkillConfigSO> config);
    static void AddPattern(std::string name, BossSkillPattern pattern);
    // None for an unknown name.
    static std::shared_ptr<const BossSkillConfigSO> FindSkill(std::string_view name);
    static const BossSkillPattern* FindPattern(std::string_view name);
    static void Clear();
};

}  // namespace game
