/*
 * Keeps boss skills and patterns in two name-keyed maps that live for the whole program and are
 * emptied by a registered boot reset. Skills are handed out as shared pointers, so a holder keeps
 * its configuration after a replacement or Clear.
 */
#include "enemies/bosses/boss_skill_catalog.h"

#include <map>

#include "engine/platform/static_resets.h"

namespace game {
namespace {

struct Catalog {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const BossSkillConfigSO>, std::less<>> skills;
    std::map<std::string, BossSkillPattern, std::less<>> patterns;
};

// Built on first use, so entries can be added whatever the order of static initialisation.
Catalog& Entries() {
    static Catalog catalog;
    return catalog;
}

const engine::StaticResetRegistration kResetAtBoot{"BossSkillCatalog", [] { BossSkillCatalog::Clear(); }};

}  // namespace

void BossSkillCatalog::AddSkill(std::string name, std::shared_ptr<const BossSkillConfigSO> config) {
    (void)&kResetAtBoot;
    if (!config) {
        Entries().skills.erase(name);
        return;
    }
    Entries().skills.insert_or_assign(std::move(name), std::move(config));
}

void BossSkillCatalog::AddPattern(std::string name, BossSkillPattern pattern) {
    (void)&kResetAtBoot;
    Entries().patterns.insert_or_assign(std::move(name), pattern);
}

std::shared_ptr<const BossSkillConfigSO> BossSkillCatalog::FindSkill(std::string_view name) {
    const auto found = Entries().skills.find(name);
    return found != Entries().skills.end() ? found->second : nullptr;
}

// Points into the map: Clear leaves it dangling, and adding the same name again changes the
// pattern behind it.
const BossSkillPattern* BossSkillCatalog::FindPattern(std::string_view name) {
    const auto found = Entries().patterns.find(name);
    return found != Entries().patterns.end() ? &found->second : nullptr;
}

void BossSkillCatalog::Clear() {
    Entries().skills.clear();
    Entries().patterns.clear();
}

}  // namespace game
