#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/rarity_type.h"
#include "skills/framework/skill_stat_type.h"
#include "skills/framework/skill_upgrade_infor.h"

namespace game {

class BaseAbilities;
class SkillDatabaseSO;

// A hero's skill upgrade cards: for each skill the upgrades a level-up card may give it, indexed by skill,
// by skill and kind, and by skill, rarity and kind. Content, read on the main thread; the indexes are built
// on the first query (or by Initialize) and kept until the next Initialize or edit.
class SkillUpgradeDatabaseSO {
public:
    // "<folder>/<name>.json": {"allowUpgrade": bool, "skills": [{"Label", "Skill": <skill type>, "Upgrades":
    // [<SkillUpgradeInfor fields>]}]}, each skill resolved through skills. A group whose skill the database
    // lacks is kept without one (logged), so the queries skip it; a missing or unfit file gives none
    // (logged).
    static std::shared_ptr<SkillUpgradeDatabaseSO> Load(const std::filesystem::path& folder,
                                                        const std::string& name, SkillDatabaseSO* skills);

    // False: the table answers no upgrade at all, though its skills still form the skill pool.
    bool AllowUpgrade() const { return allowUpgrade; }
    void SetAllowUpgrade(bool allow) { allowUpgrade = allow; }
    // In table order; a missing group is kept and skipped.
    const std::vector<std::shared_ptr<SkillUpgradeGroup>>& Skills() const { return skills; }
    // Replaces the groups (an edit): the indexes are rebuilt on the next query.
    void SetSkills(std::vector<std::shared_ptr<SkillUpgradeGroup>> groups);

    void Initialize() const;
    void EnsureInitialized() const;

    // The distinct skills of the groups, in order of first appearance; needs no index and ignores
    // AllowUpgrade.
    std::vector<std::shared_ptr<BaseAbilities>> GetSkills() const;
    // Each of these answers none (false) while AllowUpgrade is false, or when the table has nothing there.
    const std::vector<SkillUpgradeEntry>* GetUpgradesForSkill(const BaseAbilities* skill) const;
    const std::vector<SkillUpgradeEntry>* GetUpgradesForSkillStat(const BaseAbilities* skill,
                                                                  SkillStatType type) const;
    // The last entry of that skill, rarity and kind in table order.
    const SkillUpgradeEntry* GetUpgrade(const BaseAbilities* skill, RarityType rarity,
                                        SkillStatType type) const;
    bool HasAnyUpgrade(const BaseAbilities* skill, SkillStatType type) const;

private:
    bool allowUpgrade = false;
    std::vector<std::shared_ptr<SkillUpgradeGroup>> skills;
    mutable std::map<const BaseAbilities*, std::vector<SkillUpgradeEntry>> bySkill_;
    mutable std::map<std::pair<const BaseAbilities*, SkillStatType>, std::vector<SkillUpgradeEntry>>
        bySkillStat_;
    mutable std::map<std::tuple<const BaseAbilities*, RarityType, SkillStatType>, SkillUpgradeEntry>
        composite_;
    mutable bool isInitialized_ = false;
};

}  // namespace game
