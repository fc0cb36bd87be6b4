#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// The arena's scene template of a map, named by its asset.
struct MapTemplate {
    std::string Name;
};

struct StageMapEntry {
    int32_t StageID = 1;
    std::shared_ptr<game::MapTemplate> MapTemplate;
};

// Which map each stage uses, with one default for the rest.
class MapDatabaseSO {
public:
    std::shared_ptr<MapTemplate> _defaultMapTemplate;
    std::vector<std::optional<StageMapEntry>> _stageMaps;

    bool TryGetMapTemplate(int32_t stageId, std::shared_ptr<MapTemplate>& mapTemplate);
    std::shared_ptr<MapTemplate> GetMapTemplateOrDefault(int32_t stageId);
    void EnsureLookup();
    // Drops the lookup so that the next query rebuilds it (on load and after an edit).
    void ResetLookup() { _mapsByStageId.reset(); }

private:
    std::optional<std::unordered_map<int32_t, std::shared_ptr<MapTemplate>>> _mapsByStageId;
};

}  // namespace game
