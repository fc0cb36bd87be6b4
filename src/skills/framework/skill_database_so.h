#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "skills/framework/skill_type.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

class BaseAbilities;

// The skill configurations, found by skill type. Content, read on the main thread; the map is built on
// the first lookup after a load or an edit, and every build raises Version, so holders of resolved skills
// know to resolve again.
class SkillDatabaseSO {
public:
    // "<folder>/SkillDatabase.json": {"Skills": [{"Type": "<configuration class>", <its fields>}, ...]}.
    // A count above kMaxSkillCount is lowered to it with a warning (ClampSkillCounts). An entry of an
    // unknown class, or whose fields do not fit, is logged and left out; a missing or
    // malformed file gives none (logged). A field naming an effect or projectile template takes the name
    // of a template of `templates`, which must outlive the skills; a name it lacks leaves that link empty
    // (logged) and the skill loads. Without templates every link stays empty (logged once).
    static std::shared_ptr<SkillDatabaseSO> Load(const std::filesystem::path& folder,
                                                 const engine::TemplateLibrary* templates);

    const std::vector<std::shared_ptr<BaseAbilities>>& Skills() const { return skills_; }
    // Replaces the configurations (an edit): the map is rebuilt on the next lookup.
    void SetSkills(std::vector<std::shared_ptr<BaseAbilities>> skills);
    // The first present configuration of each type other than None.
    const std::map<SkillType, std::shared_ptr<BaseAbilities>>& SkillByType();
    bool TryGetSkill(SkillType type, std::shared_ptr<BaseAbilities>& skill);
    std::shared_ptr<BaseAbilities> GetSkill(SkillType type);
    // Builds first, so a reader sees the version its next lookup answers from.
    int Version();

private:
    void EnsureBuilt();

    std::vector<std::shared_ptr<BaseAbilities>> skills_;
    std::map<SkillType, std::shared_ptr<BaseAbilities>> byType_;
    bool built_ = false;
    int version_ = 0;
};

// The hero's exclusive skills, given as skill type values in order, through the database; types without
// a configuration are left out. Empty without a database.
std::vector<std::shared_ptr<BaseAbilities>> ResolveSkills(SkillDatabaseSO* database,
                                                          const std::vector<int>& types);

}  // namespace game
