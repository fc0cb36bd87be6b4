/*
 * Loads the skill upgrade table and finds upgrades by skill, by skill and stat, or by skill,
 * rarity and stat. Load turns the type numbers of the file into configuration objects of the skill
 * database, and the lookups compare those objects by address. The three indexes are rebuilt by the
 * first lookup that needs them after SetSkills. Results point into the indexes, so they must not
 * be kept across a rebuild.
 */
#include "skills/framework/skill_upgrade_database_so.h"

#include <algorithm>
#include <string>

#include "config/content_object.h"
#include "engine/platform/log.h"
#include "skills/framework/skill_database_so.h"

namespace game {
namespace {

// A group as the table's file gives it: the skill by its type.
struct SkillUpgradeGroupFile {
    std::string Label;
    int32_t Skill = 0;
    std::vector<SkillUpgradeInfor> Upgrades;

    // Self is deduced, so the one description serves both const and mutable objects.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Label", self.Label);
        v.Member("Skill", self.Skill);
        v.Member("Upgrades", self.Upgrades);
    }
};

struct SkillUpgradeTableFile {
    bool allowUpgrade = false;
    std::vector<std::shared_ptr<SkillUpgradeGroupFile>> skills;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("allowUpgrade", self.allowUpgrade);
        v.Member("skills", self.skills);
    }
};

// Calls visit(skill, upgrade) for every upgrade of every usable group, in table order.
template <class Visit>
void EnumerateSkillUpgradeEntries(const std::vector<std::shared_ptr<SkillUpgradeGroup>>& groups,
                                  Visit&& visit) {
    for (const std::shared_ptr<SkillUpgradeGroup>& group : groups) {
        // Groups that are null or have no skill stop here, so the indexes never hold a null key.
        if (!group || !group->Skill) continue;
        for (const SkillUpgradeInfor& upgrade : group->Upgrades) visit(group->Skill, upgrade);
    }
}

}  // namespace

std::shared_ptr<SkillUpgradeDatabaseSO> SkillUpgradeDatabaseSO::Load(const std::filesystem::path& folder,
                                                                     const std::string& name,
                                                                     SkillDatabaseSO* skillDatabase) {
    const std::shared_ptr<SkillUpgradeTableFile> file =
        LoadContentObject<SkillUpgradeTableFile>(folder, name);
    if (!file) return nullptr;
    auto table = std::make_shared<SkillUpgradeDatabaseSO>();
    table->allowUpgrade = file->allowUpgrade;
    for (const std::shared_ptr<SkillUpgradeGroupFile>& entry : file->skills) {
        if (!entry) {
            // A null entry keeps its place, so positions in the table match those in the file.
            table->skills.push_back(nullptr);
            continue;
        }
        auto group = std::make_shared<SkillUpgradeGroup>();
        group->Label = entry->Label;
        group->Upgrades = entry->Upgrades;
        // Lookups need this same object: another configuration of the same type has a different
        // address and finds nothing. Without a database Skill stays null, and the group is kept
        // but never indexed.
        if (skillDatabase != nullptr)
            group->Skill = skillDatabase->GetSkill(static_cast<SkillType>(entry->Skill));
        if (!group->Skill)
            engine::Log::Error(
                "SkillUpgradeDatabase {}: no skill of type {} for \"{}\"; its upgrades are left out", name,
                entry->Skill, entry->Label);
        table->skills.push_back(std::move(group));
    }
    return table;
}

void SkillUpgradeDatabaseSO::SetSkills(std::vector<std::shared_ptr<SkillUpgradeGroup>> groups) {
    skills = std::move(groups);
    // The indexes hold the old entries until the next lookup rebuilds them, which is when pointers
    // handed out earlier become invalid.
    isInitialized_ = false;
}

void SkillUpgradeDatabaseSO::Initialize() const {
    // Emptied first, because the lists below are appended to and a second run would double them.
    bySkill_.clear();
    bySkillStat_.clear();
    composite_.clear();
    EnumerateSkillUpgradeEntries(
        skills, [this](const std::shared_ptr<BaseAbilities>& skill, const SkillUpgradeInfor& upgrade) {
            const SkillUpgradeEntry entry(skill, upgrade);
            bySkill_[skill.get()].push_back(entry);
            bySkillStat_[{skill.get(), upgrade.SkillStatType}].push_back(entry);
            // The last entry wins here, while the two lists keep duplicates in table order. Of two
            // Damage upgrades of one rarity, both are listed, but GetUpgrade returns the second.
            composite_.insert_or_assign({skill.get(), upgrade.RarityType, upgrade.SkillStatType}, entry);
        });
    isInitialized_ = true;
}

void SkillUpgradeDatabaseSO::EnsureInitialized() const {
    if (!isInitialized_) Initialize();
}

std::vector<std::shared_ptr<BaseAbilities>> SkillUpgradeDatabaseSO::GetSkills() const {
    std::vector<std::shared_ptr<BaseAbilities>> found;
    for (const std::shared_ptr<SkillUpgradeGroup>& group : skills) {
        // A skill spread over several groups is returned once, at the place of its first group.
        // This reads the groups directly, so it needs no indexes and ignores allowUpgrade.
        if (group && group->Skill && std::ranges::find(found, group->Skill) == found.end())
            found.push_back(group->Skill);
    }
    return found;
}

const std::vector<SkillUpgradeEntry>* SkillUpgradeDatabaseSO::GetUpgradesForSkill(
    const BaseAbilities* skill) const {
    // Tested before the indexes, so a table that is switched off does not build them. The caller
    // gets the same null for a switched-off table, a null skill and a skill without upgrades.
    if (!allowUpgrade || skill == nullptr) return nullptr;
    EnsureInitialized();
    const auto found = bySkill_.find(skill);
    return found != bySkill_.end() ? &found->second : nullptr;
}

const std::vector<SkillUpgradeEntry>* SkillUpgradeDatabaseSO::GetUpgradesForSkillStat(
    const BaseAbilities* skill, SkillStatType type) const {
    if (!allowUpgrade || skill == nullptr) return nullptr;
    EnsureInitialized();
    const auto found = bySkillStat_.find({skill, type});
    return found != bySkillStat_.end() ? &found->second : nullptr;
}

const SkillUpgradeEntry* SkillUpgradeDatabaseSO::GetUpgrade(const BaseAbilities* skill, RarityType rarity,
                                                            SkillStatType type) const {
    if (!allowUpgrade || skill == nullptr) return nullptr;
    EnsureInitialized();
    // All three parts must match; there is no falling back to another rarity.
    const auto found = composite_.find({skill, rarity, type});
    return found != composite_.end() ? &found->second : nullptr;
}

bool SkillUpgradeDatabaseSO::HasAnyUpgrade(const BaseAbilities* skill, SkillStatType type) const {
    // The allowUpgrade and null checks come from this call, so both cases give false.
    const std::vector<SkillUpgradeEntry>* upgrades = GetUpgradesForSkillStat(skill, type);
    return upgrades != nullptr && !upgrades->empty();
}

}  // namespace game
