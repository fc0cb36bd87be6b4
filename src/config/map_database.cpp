/*
 * Resolves a stage id to its map template through a lookup built on the first query, falling back
 * to the default map. Edits to _stageMaps stay unseen until ResetLookup is called.
 */
#include "config/map_database.h"

namespace game {

void MapDatabaseSO::EnsureLookup() {
    if (_mapsByStageId) return;
    auto& lookup = _mapsByStageId.emplace();
    // Entries without a positive stage id or a template are left out, so their stages get the
    // default map; for a duplicate stage id the last entry wins.
    for (const auto& entry : _stageMaps)
        if (entry && entry->StageID > 0 && entry->MapTemplate)
            lookup.insert_or_assign(entry->StageID, entry->MapTemplate);
}

bool MapDatabaseSO::TryGetMapTemplate(int32_t stageId, std::shared_ptr<MapTemplate>& mapTemplate) {
    EnsureLookup();
    const auto found = _mapsByStageId->find(stageId);
    mapTemplate = found == _mapsByStageId->end() ? nullptr : found->second;
    return mapTemplate != nullptr;
}

std::shared_ptr<MapTemplate> MapDatabaseSO::GetMapTemplateOrDefault(int32_t stageId) {
    std::shared_ptr<MapTemplate> mapTemplate;
    return TryGetMapTemplate(stageId, mapTemplate) ? mapTemplate : _defaultMapTemplate;
}

}  // namespace game
