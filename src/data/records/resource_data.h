#pragma once

#include <cstdint>

#include "data/records/record_types.h"

namespace game {

enum class ResourceTypes : int32_t {
    Gold = 0,
    Gem = 1,
    Ruby = 2,
    Sun = 3,
    Diamond = 4,
    Key = 5,
    Egg = 6,
    Food = 7,
    FortuneEquipmentToken = 8,
    FortunePetToken = 9,
    FortuneSpinToken = 10,
};

// One balance; `ResId` is the sub-id within the type (the key type for `Key`).
struct ResourceData {
    ResourceTypes ResourceType = ResourceTypes::Gold;
    int32_t Value = 0;
    int32_t ResId = 0;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ResourceType", self.ResourceType);
        v.Member("Value", self.Value);
        v.Member("ResId", self.ResId);
    }
    bool operator==(const ResourceData&) const = default;
};

}  // namespace game
