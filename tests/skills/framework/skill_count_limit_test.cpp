/*
 * Checks that counts in skill content are held to kMaxSkillCount on loading, with one warning for
 * each count lowered. Tests write JSON through LoadSkills, read the counts back through
 * CountReader, and tally the warnings that a LogCapture collected, which must exist before the
 * load. The broad test finds the fields by visiting each default skill, so a new count is covered
 * once its skill is in SkillKinds and its visitor reports it.
 */
#include "skills/framework/skill_count_limit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/test_host.h"
#include "skills/framework/base_abilities.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_type.h"
#include "skills/heroes/volley_skill.h"

namespace game {
namespace {

// The largest int, so adding even 1 to a count before it is bounded would overflow.
constexpr int kIntMax = std::numeric_limits<int>::max();

// Every count a skill shows, by field, as a number.
class CountReader final : public SkillCountVisitor {
public:
    // Reads through the reference without writing, so visiting leaves the skill as it was. A
    // double holds each int exactly, and emplace keeps the first value if a field is reported
    // twice.
    void Count(std::string_view field, int& value) override { counts.emplace(field, value); }
    void Count(std::string_view field, float& value) override { counts.emplace(field, value); }
    std::map<std::string, double, std::less<>> counts;
};

// Takes a non-const skill because the visitor receives its fields as writable references.
std::map<std::string, double, std::less<>> CountsOf(BaseAbilities& skill) {
    CountReader reader;
    skill.VisitContentCounts(reader);
    return reader.counts;
}

// Each call replaces the previous SkillDatabase.json, and the temporary stream is closed before
// Load reads the file.
std::shared_ptr<SkillDatabaseSO> LoadSkills(const engine::TestHost& host, const nlohmann::json& skills) {
    std::ofstream(host.dataFolder() / "SkillDatabase.json") << nlohmann::json{{"Skills", skills}}.dump();
    return SkillDatabaseSO::Load(host.dataFolder(), nullptr);
}

// Matches a phrase of the warning, so other warnings are not counted; rewording the message means
// changing the phrase here.
size_t CountWarnings(const engine::LogCapture& log) {
    size_t warnings = 0;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Warning &&
            line.text.find("the most a skill counts") != std::string::npos)
            ++warnings;
    }
    return warnings;
}

TEST(SkillCountLimitTest, AVolleyCountAboveTheMostIsLoweredToItWithOneWarning) {
    struct Row {
        int content;
        int loaded;
        size_t warnings;
        size_t arrows;
    };
    // A count of 0 loads unchanged yet still fires 1 arrow. The most itself passes silently, and
    // one more is the first value to be lowered and warned about.
    const std::vector<Row> rows = {{0, 0, 0, 1},
                                   {1, 1, 0, 1},
                                   {kMaxSkillCount, kMaxSkillCount, 0, kMaxSkillCount},
                                   {kMaxSkillCount + 1, kMaxSkillCount, 1, kMaxSkillCount},
                                   {kIntMax, kMaxSkillCount, 1, kMaxSkillCount}};
    engine::TestHost host;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.content);
        // A new capture for each row, so warnings do not add up across rows.
        engine::LogCapture log;
        const std::shared_ptr<SkillDatabaseSO> database =
            LoadSkills(host, {{{"Type", "VolleySkill"}, {"Name", "Volley"}, {"arrowCount", row.content}}});
        ASSERT_TRUE(database);
        const auto* volley = dynamic_cast<const VolleySkill*>(database->GetSkill(SkillType::Volley).get());
        ASSERT_NE(volley, nullptr) << "the skill loads";
        EXPECT_EQ(volley->ArrowCount(), row.loaded);
        EXPECT_EQ(VolleySkillLogic::ArrowAngles(volley->ArrowCount(), 60).size(), row.arrows);
        EXPECT_EQ(CountWarnings(log), row.warnings);
        if (row.warnings > 0) {
            // The message names the entry's index, type, name and field, enough to find it in the
            // content.
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Skills[0] Volley \"Volley\": arrowCount"));
        }
    }
    // No loading takes place here, so the bound has to come from ArrowAngles itself.
    EXPECT_EQ(VolleySkillLogic::ArrowAngles(kIntMax, 60).size(), size_t{kMaxSkillCount})
        << "a configuration made in code is bounded where it fires";
}

// Each count of each skill, set far above the most, loads as the most with one warning naming the skill
// and the field.
TEST(SkillCountLimitTest, EveryCountOfEverySkillIsBoundedWhenTheContentLoads) {
    engine::TestHost host;
    nlohmann::json plain = nlohmann::json::array();
    // Entries with a type and nothing else load with their default counts.
    for (const SkillKind& kind : SkillKinds()) plain.push_back({{"Type", kind.configurationClass}});
    const std::shared_ptr<SkillDatabaseSO> defaults = LoadSkills(host, plain);
    ASSERT_TRUE(defaults);
    // The loop below pairs plain[index] with Skills()[index], which holds only if no entry was
    // dropped.
    ASSERT_EQ(defaults->Skills().size(), SkillKinds().size());

    nlohmann::json raised = nlohmann::json::array();
    size_t fields = 0;
    for (size_t index = 0; index < plain.size(); ++index) {
        nlohmann::json entry = plain[index];
        for (const auto& [field, value] : CountsOf(*defaults->Skills()[index])) {
            // Float counts are raised with the same integer.
            entry[field] = kIntMax;
            ++fields;
        }
        raised.push_back(std::move(entry));
    }
    // Without a lower bound, visitors that report nothing would let the test pass with 0 fields.
    EXPECT_GE(fields, 11u) << "arrows, bounces, triggers, targets, hits, clones and strikes";

    // Starts after the defaults were loaded, so it sees the warnings of the raised content alone.
    engine::LogCapture log;
    const std::shared_ptr<SkillDatabaseSO> loaded = LoadSkills(host, raised);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Skills().size(), SkillKinds().size()) << "every skill still loads";
    EXPECT_EQ(CountWarnings(log), fields) << "one warning per count";
    for (const std::shared_ptr<BaseAbilities>& skill : loaded->Skills()) {
        for (const auto& [field, value] : CountsOf(*skill)) {
            SCOPED_TRACE(std::string(SkillTypeName(skill->SkillType)) + " " + field);
            EXPECT_EQ(value, kMaxSkillCount);
            // The quotes are empty because these entries have no Name.
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                     std::string(SkillTypeName(skill->SkillType)) + " \"\": " + field));
        }
    }
}

// The check content must pass: every count the game ships is within the most.
TEST(SkillCountLimitTest, TheShippedContentCountsNothingAboveTheMost) {
    engine::LogCapture log;
    const std::shared_ptr<SkillDatabaseSO> shipped = SkillDatabaseSO::Load(OSTIV_CONTENT_DIR, nullptr);
    ASSERT_TRUE(shipped);
    // The values alone would not show an excess, since loading lowers it; the absence of warnings
    // does.
    EXPECT_EQ(CountWarnings(log), 0u);
    for (const std::shared_ptr<BaseAbilities>& skill : shipped->Skills()) {
        for (const auto& [field, value] : CountsOf(*skill))
            EXPECT_LE(value, kMaxSkillCount) << SkillTypeName(skill->SkillType) << " " << field;
    }
}

}  // namespace
}  // namespace game
