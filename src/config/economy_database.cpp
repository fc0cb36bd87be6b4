/*
 * Hands out the bound drop object of a currency through a map of positions in EconomyTemplates.
 * Binding prefabs later needs no rebuild, but reordering the templates needs Initialize again.
 */
#include "config/economy_database.h"

#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"

namespace game {

void EconomyDatabaseSO::Initialize() {
    economyDict_.clear();
    for (size_t i = 0; i < EconomyTemplates.size(); ++i)
        economyDict_.insert_or_assign(EconomyTemplates[i].economyType, i);
    isInitialized_ = true;
}

void EconomyDatabaseSO::BindTemplates(const engine::TemplateLibrary& library) {
    for (EconomyDropTemplate& entry : EconomyTemplates) entry.prefab = library.Find(entry.name);
}

engine::GameObject* EconomyDatabaseSO::GetPrefab(EconomyType type) {
    if (!isInitialized_ || economyDict_.empty()) Initialize();
    auto found = economyDict_.find(type);
    // Only a key without an entry of its own takes gold's; an entry whose prefab is unbound is not
    // replaced.
    if (found == economyDict_.end() && (type == EconomyType::SilverKey || type == EconomyType::GoldKey))
        found = economyDict_.find(EconomyType::Gold);
    if (found == economyDict_.end() || found->second >= EconomyTemplates.size()) return nullptr;
    return EconomyTemplates[found->second].prefab.Get();
}

}  // namespace game
