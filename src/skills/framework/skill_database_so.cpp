/*
 * Loads the skill configurations from SkillDatabase.json and serves them by skill type. Load picks
 * a reader for each entry by its class name, and the reader fills the object, caps its counts and
 * links its templates. SetSkills only stores the list; the type map is built on the first lookup
 * after it. The lookups all pass through EnsureBuilt, so they share one map and one version
 * number.
 */
#include "skills/framework/skill_database_so.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/content_object.h"
#include "engine/content/template_link_resolver.h"
#include "engine/platform/log.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_configuration_fields.h"
#include "skills/framework/skill_count_limit.h"
#include "skills/heroes/hero_skills.h"

namespace game {
namespace {

// Reads one entry ("Skills[i]" in where) and bounds its counts (ClampSkillCounts), then points its template
// links at the library's templates. A link naming a template the library lacks stays empty, so the skill
// falls back as without one; logged.
using Reader = std::shared_ptr<BaseAbilities> (*)(const nlohmann::json& entry, const std::string& where,
                                                  const engine::TemplateLibrary* templates);

template <class Skill>
std::shared_ptr<BaseAbilities> Read(const nlohmann::json& entry, const std::string& where,
                                    const engine::TemplateLibrary* templates) {
    auto skill = std::make_shared<Skill>();
    // A field that does not fit throws a FieldError, which Load catches, so a half-read skill
    // never reaches the database.
    engine::json::ReadDocument(entry, *skill);
    // Done before the early return below, so counts are capped with or without a template library.
    ClampSkillCounts(*skill, "SkillDatabase " + where);
    if (templates == nullptr) return skill;
    engine::json::FieldContext context(engine::json::NullMember::KeepsDefault, where);
    engine::TemplateLinkResolver resolver(*templates, context, engine::MissingTemplate::LeftEmpty);
    resolver.Resolve(*skill);
    for (const std::string& problem : resolver.Problems())
        engine::Log::Error("SkillDatabase {}; the link stays empty", problem);
    return skill;
}

// The configuration classes content may name, by class name: one per row of the kinds table.
const std::map<std::string, Reader, std::less<>>& Readers() {
    // Each row of the kinds table yields one pair: a row named Example would map "ExampleSkill" to
    // Read<ExampleSkill>. Built once, at the first call; the transparent std::less<> allows
    // lookups without making a std::string.
    static const std::map<std::string, Reader, std::less<>> readers{
#define OSTIV_SKILL_READER(name, value, nameKey) {#name "Skill", &Read<name##Skill>},
        OSTIV_SKILL_KINDS(OSTIV_SKILL_READER)
#undef OSTIV_SKILL_READER
    };
    return readers;
}

}  // namespace

std::shared_ptr<SkillDatabaseSO> SkillDatabaseSO::Load(const std::filesystem::path& folder,
                                                       const engine::TemplateLibrary* templates) {
    std::optional<nlohmann::json> json = ReadContentJson(folder / "SkillDatabase.json");
    if (!json) return nullptr;
    if (templates == nullptr)
        engine::Log::Warning("SkillDatabase: no skill templates; every template link stays empty");
    const auto list = json->find("Skills");
    // On a JSON value that is not an object, find answers end(), so the lookup above is harmless
    // before this check. An empty Skills array passes and gives an empty database, not null.
    if (!json->is_object() || list == json->end() || !list->is_array()) {
        engine::Log::Error("Configuration SkillDatabase has no Skills list");
        return nullptr;
    }
    std::vector<std::shared_ptr<BaseAbilities>> skills;
    for (size_t index = 0; index < list->size(); ++index) {
        const nlohmann::json& entry = (*list)[index];
        // An entry that is no object, or has no Type string, ends up with an empty class name. No
        // reader has that name, so it takes the same error path as an unknown class.
        const auto type = entry.is_object() ? entry.find("Type") : entry.end();
        const std::string className =
            type != entry.end() && type->is_string() ? type->get<std::string>() : "";
        const auto reader = Readers().find(className);
        if (reader == Readers().end()) {
            engine::Log::Error("SkillDatabase entry {} names no skill class: \"{}\"", index, className);
            continue;
        }
        // Caught per entry, so one bad skill is logged and left out while the rest still load.
        // Skipped entries leave no gap in the list, so a position there can differ from the index
        // in the log.
        try {
            skills.push_back(reader->second(entry, "Skills[" + std::to_string(index) + "]", templates));
        } catch (const engine::json::FieldError& error) {
            engine::Log::Error("SkillDatabase entry {} does not fit: {}", index, error.what());
        }
    }
    auto database = std::make_shared<SkillDatabaseSO>();
    database->SetSkills(std::move(skills));
    return database;
}

void SkillDatabaseSO::SetSkills(std::vector<std::shared_ptr<BaseAbilities>> skills) {
    skills_ = std::move(skills);
    // The old map stays until the next lookup rebuilds it. Replacing the list several times
    // between lookups therefore costs one rebuild and raises the version once.
    built_ = false;
}

// Main work of each lookup after a list change; otherwise it returns at once. The version rises
// with each rebuild, so a caller that kept a version can tell that its skills are out of date.
void SkillDatabaseSO::EnsureBuilt() {
    if (built_) return;
    built_ = true;
    ++version_;
    byType_.clear();
    for (const std::shared_ptr<BaseAbilities>& skill : skills_) {
        // With two skills of the same type the first in the list wins, since try_emplace leaves an
        // existing key alone. Null entries and skills of type None stay in skills_ but cannot be
        // looked up.
        if (skill && skill->SkillType != SkillType::None) byType_.try_emplace(skill->SkillType, skill);
    }
}

const std::map<SkillType, std::shared_ptr<BaseAbilities>>& SkillDatabaseSO::SkillByType() {
    EnsureBuilt();
    return byType_;
}

bool SkillDatabaseSO::TryGetSkill(SkillType type, std::shared_ptr<BaseAbilities>& skill) {
    EnsureBuilt();
    const auto found = byType_.find(type);
    // On a miss the caller's skill keeps its former value, so only the return value tells the
    // outcome. GetSkill relies on this: its pointer starts null and stays null.
    if (found == byType_.end()) return false;
    skill = found->second;
    return true;
}

std::shared_ptr<BaseAbilities> SkillDatabaseSO::GetSkill(SkillType type) {
    std::shared_ptr<BaseAbilities> skill;
    TryGetSkill(type, skill);
    return skill;
}

// Builds first, so the number already covers a list set just before the call.
int SkillDatabaseSO::Version() {
    EnsureBuilt();
    return version_;
}

std::vector<std::shared_ptr<BaseAbilities>> ResolveSkills(SkillDatabaseSO* database,
                                                          const std::vector<int>& types) {
    std::vector<std::shared_ptr<BaseAbilities>> skills;
    if (database == nullptr) return skills;
    // Order and repeats of types are kept, but unknown types are dropped: if 7 is unknown, {3, 7,
    // 5} gives two skills. Positions in the result may therefore not match those in types.
    for (const int type : types) {
        if (std::shared_ptr<BaseAbilities> skill = database->GetSkill(static_cast<SkillType>(type)))
            skills.push_back(std::move(skill));
    }
    return skills;
}

}  // namespace game
