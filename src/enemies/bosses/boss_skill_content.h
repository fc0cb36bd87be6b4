#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>

#include "enemies/bosses/boss_skill_types.h"
#include "engine/content/template_library.h"

namespace game {

// Reads the boss skill configurations and selection patterns that boss template files carry beside their
// templates into BossSkillCatalog:
//   "bossSkills": [{"name", "SkillType": <BossSkillType number>, the kind's configuration fields...}...],
//   "bossPatterns": [{"name", "selection", "basicOrder", "openWithBasicAttack"}...].
// A field naming a template (a shot, a telegraph) takes the name of a template of the library, which must
// outlive the entries. An entry with an unknown kind, an unknown field, a wrong value or a template the
// library lacks is refused whole and logged; the others are kept. Main thread, at start-up.
class BossSkillContent {
public:
    BossSkillContent() = delete;

    // Whether content may name the kind.
    static bool IsLoadable(BossSkillType type);

    // Every "*.json" of the folder, in name order; entries added to report.loaded, refusals to its errors.
    static void LoadFolder(const std::filesystem::path& folder, const engine::TemplateLibrary& library,
                           engine::TemplateLibrary::LoadReport& report);
    static void Load(const nlohmann::json& document, std::string_view source,
                     const engine::TemplateLibrary& library, engine::TemplateLibrary::LoadReport& report);
};

}  // namespace game
