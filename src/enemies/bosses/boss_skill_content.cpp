/*
 * Turns the skill and pattern lists of JSON documents into catalog entries. LoadFolder parses the
 * files and passes each to Load, which walks both lists through LoadList; a skill's kind then
 * selects the Read instance for its configuration class. Errors inside an entry travel as
 * FieldError to LoadList, which records them and goes on with the next entry. An entry reaches the
 * catalog only as its last step, so a refused one changes nothing there.
 */
#include "enemies/bosses/boss_skill_content.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enemies/bosses/boss_skill_catalog.h"
#include "enemies/bosses/forward_strike_skill.h"
#include "enemies/bosses/melee_attack_skill.h"
#include "enemies/bosses/ranged_projectile_skill.h"
#include "enemies/bosses/state_chain_skill.h"
#include "engine/content/template_link_resolver.h"
#include "engine/json/field_reader.h"
#include "engine/platform/log.h"

namespace game {
namespace {

using Report = engine::TemplateLibrary::LoadReport;
using Reader = std::shared_ptr<const BossSkillConfigSO> (*)(const nlohmann::json& entry,
                                                            engine::json::FieldContext& context,
                                                            const engine::TemplateLibrary& library);

// The members an entry may carry besides its kind's fields.
constexpr const char* kEntryKeys[] = {"name", "SkillType"};

// Stands in for a reader in a Describe call and collects the member names instead of reading
// values.
struct FieldNames {
    std::vector<const char*> names;
    template <class U>
    void Member(const char* name, U&) {
        names.push_back(name);
    }
};

// A misspelt field would silently keep its default: refused instead.
template <class T>
void RefuseUnknownFields(T& value, const nlohmann::json& entry, engine::json::FieldContext& context) {
    FieldNames known;
    // The same Describe later does the reading, so a member added there is accepted here without a
    // second list to maintain.
    T::Describe(known, value);
    for (const auto& [key, member] : entry.items()) {
        const auto same = [&key](const char* name) { return key == name; };
        if (std::any_of(std::begin(kEntryKeys), std::end(kEntryKeys), same) ||
            std::any_of(known.names.begin(), known.names.end(), same))
            continue;
        // Puts the offending key on the error's path for as long as the step is in scope.
        engine::json::FieldContext::Step step(context, key.c_str());
        context.Fail("no such field");
    }
}

template <class T>
std::shared_ptr<const BossSkillConfigSO> Read(const nlohmann::json& entry,
                                              engine::json::FieldContext& context,
                                              const engine::TemplateLibrary& library) {
    auto config = std::make_shared<T>();
    // Unknown fields are refused before anything is read. Links are resolved last, because the
    // template names have to be in the configuration first; a name the library lacks refuses the
    // entry.
    RefuseUnknownFields(*config, entry, context);
    engine::json::FieldReader<nlohmann::json> reader(entry, context);
    T::Describe(reader, *config);
    engine::TemplateLinkResolver(library, context, engine::MissingTemplate::Refused).Resolve(*config);
    return config;
}

// Decides which kinds content may name: IsLoadable and Load both look here. A new kind needs a
// line here and a maker in BossSkillFactory, or it can be loaded but not built.
const std::map<BossSkillType, Reader>& Readers() {
    static const std::map<BossSkillType, Reader> readers{
        {BossSkillType::MeleeAttack, &Read<MeleeAttackSkillConfig>},
        {BossSkillType::ForwardStrike, &Read<ForwardStrikeSkillConfig>},
        {BossSkillType::RangedProjectile, &Read<RangedProjectileSkillConfig>},
        {BossSkillType::StateChain, &Read<StateChainSkillConfig>},
    };
    return readers;
}

void Refuse(Report& report, std::string_view source, const std::string& error) {
    engine::Log::Error("Boss skills from '{}': {}; left out", source, error);
    report.errors.push_back(error);
}

std::string EntryName(const nlohmann::json& entry, engine::json::FieldContext& context) {
    std::string name;
    engine::json::FieldReader<nlohmann::json>(entry, context).Required("name", name);
    if (name.empty()) context.Fail("name: empty");
    return name;
}

// A document without the key is normal and adds nothing; a key that holds something other than a
// list counts as one error.
template <class Add>
void LoadList(const nlohmann::json& document, const char* key, std::string_view source, Report& report,
              const Add& add) {
    const auto list = document.find(key);
    if (list == document.end()) return;
    if (!list->is_array()) return Refuse(report, source, std::string(key) + ": expected a list");
    for (std::size_t i = 0; i < list->size(); ++i) {
        // A fresh context for each entry, named by its place, such as "bossSkills[2]" for the
        // third, so that the message points at the entry.
        engine::json::FieldContext context(engine::json::NullMember::Rejected,
                                           std::string(key) + "[" + std::to_string(i) + "]");
        try {
            add((*list)[i], context);
            // Counted only once add has returned. With three entries and the second refused,
            // loaded grows by 2 and errors by 1.
            ++report.loaded;
        } catch (const engine::json::FieldError& error) {
            Refuse(report, source, error.what());
        }
    }
}

}  // namespace

bool BossSkillContent::IsLoadable(BossSkillType type) {
    return Readers().contains(type);
}

void BossSkillContent::Load(const nlohmann::json& document, std::string_view source,
                            const engine::TemplateLibrary& library, Report& report) {
    if (!document.is_object()) return;
    LoadList(document, "bossSkills", source, report,
             [&library](const nlohmann::json& entry, engine::json::FieldContext& context) {
                 const std::string name = EntryName(entry, context);
                 BossSkillType type = BossSkillType::None;
                 engine::json::FieldReader<nlohmann::json>(entry, context).Required("SkillType", type);
                 const auto reader = Readers().find(type);
                 if (reader == Readers().end()) {
                     engine::json::FieldContext::Step step(context, "SkillType");
                     // Fail has to leave by exception here, since the reader found above is
                     // dereferenced next.
                     context.Fail("no such kind " + std::to_string(static_cast<int32_t>(type)));
                 }
                 // The reader runs before AddSkill is entered, so when it throws, an earlier entry
                 // of the same name stays in place.
                 BossSkillCatalog::AddSkill(name, reader->second(entry, context, library));
             });
    LoadList(document, "bossPatterns", source, report,
             [](const nlohmann::json& entry, engine::json::FieldContext& context) {
                 const std::string name = EntryName(entry, context);
                 BossSkillPattern pattern;
                 // The pattern starts from its defaults, and a misspelt field is refused just as
                 // for skills.
                 RefuseUnknownFields(pattern, entry, context);
                 engine::json::FieldReader<nlohmann::json> reader(entry, context);
                 BossSkillPattern::Describe(reader, pattern);
                 BossSkillCatalog::AddPattern(name, pattern);
             });
}

void BossSkillContent::LoadFolder(const std::filesystem::path& folder, const engine::TemplateLibrary& library,
                                  Report& report) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // The library reported an unreadable folder or file already.
    if (error) return;
    // Directory order is unspecified, and a later entry replaces an earlier one of the same name.
    // Sorting makes the winner predictable: if a.json and b.json define the same skill, b.json's
    // stays.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream file(path);
        // With exceptions turned off, a syntax error gives a discarded value, and the file is
        // passed over.
        const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
        if (!document.is_discarded()) Load(document, path.string(), library, report);
    }
}

}  // namespace game
