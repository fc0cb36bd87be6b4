/*
 * Answers lookups on the carnival configuration: tasks and packs by id, packs by store category,
 * and the text term of a task. The lookups share one linear search that returns the first match in
 * list order, so a later duplicate is never found. A task's own description wins over the default
 * term of its type.
 */
#include "events/carnival/carnival_config_so.h"

#include <array>

namespace game {
namespace {

// By CarnivalTaskType value.
constexpr std::array<std::string_view, 21> kCarnivalDefaultTerms = {
    "ls_quest_login_days",
    "ls_quest_clear_stage",
    "ls_quest_kill_enemies",
    "ls_quest_spend_energy",
    "ls_quest_open_chest",
    "ls_quest_upgrade_equipment",
    "ls_quest_merge_equipment",
    "ls_quest_spend_gems",
    "ls_quest_quick_patrol",
    "ls_quest_upgrade_hero_stat",
    "ls_quest_open_egg",
    "ls_quest_upgrade_pet",
    "ls_quest_wear_set",
    "ls_quest_kill_enemies_main",
    "ls_quest_kill_enemies_challenge",
    "ls_quest_complete_run",
    "ls_quest_activate_set",
    "ls_quest_collect_rare_equipment",
    "ls_quest_collect_epic_equipment",
    "ls_quest_slot_total_level",
    "ls_quest_slots_at_level",
};

// Skips absent entries before the test, so a matcher can take its argument by reference. The
// returned pointer does not share ownership: it is valid only while the configuration keeps the
// entry.
template <typename T, typename Matches>
const T* FirstCarnivalEntry(const std::vector<std::shared_ptr<T>>& entries, Matches matches) {
    for (const std::shared_ptr<T>& entry : entries) {
        if (entry && matches(*entry)) return entry.get();
    }
    return nullptr;
}

}  // namespace

std::string_view CarnivalTaskConfig::DescriptionTerm() const {
    // With its own description the view points into this task's string and must not outlive it;
    // the default terms are constants that stay valid.
    return Description.empty() ? DefaultDescriptionTerm(Type) : std::string_view(Description);
}

std::string_view CarnivalTaskConfig::DefaultDescriptionTerm(CarnivalTaskType type) {
    const auto index = static_cast<int32_t>(type);
    // Tested on the signed value, so negative numbers and those above 20 both give an empty term
    // instead of reading outside the table.
    if (index < 0 || index >= static_cast<int32_t>(kCarnivalDefaultTerms.size())) return {};
    return kCarnivalDefaultTerms[static_cast<size_t>(index)];
}

const CarnivalTaskConfig* CarnivalConfigSO::GetTask(std::string_view taskId) const {
    return FirstCarnivalEntry(Tasks,
                              [taskId](const CarnivalTaskConfig& task) { return task.TaskId == taskId; });
}

const CarnivalPackConfig* CarnivalConfigSO::GetPack(std::string_view packId) const {
    return FirstCarnivalEntry(Packs,
                              [packId](const CarnivalPackConfig& pack) { return pack.PackId == packId; });
}

const CarnivalPackConfig* CarnivalConfigSO::GetPackByIap(IAPCategory category) const {
    // Free packs and pure gem packs carry None as their category, so searching for it would return
    // the first of them as if it were a store product.
    if (category == IAPCategory::None) return nullptr;
    return FirstCarnivalEntry(
        Packs, [category](const CarnivalPackConfig& pack) { return pack.IapCategory == category; });
}

}  // namespace game
