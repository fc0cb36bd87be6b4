#pragma once

#include <cstdint>
#include <vector>

#include "data/records/key_type.h"
#include "data/records/record_types.h"
#include "data/records/resource_data.h"

namespace game {

// Balances of every currency and countable item, at most one entry per (type, id).
struct GameResources {
    List<Nested<ResourceData>> Resources = std::vector<Nested<ResourceData>>{};

    // Value of the first entry with that type and id; 0 when there is none.
    int32_t GetResource(ResourceTypes type, int32_t id = 0) const;
    const ResourceData* FindResource(ResourceTypes type, int32_t id = 0) const;
    ResourceData* FindResource(ResourceTypes type, int32_t id = 0);
    // Adds a signed amount, clamping the balance to 0..INT32_MAX; creates the entry (and list) when missing.
    void ChangeResource(ResourceTypes type, int64_t amount, int32_t id = 0);
    // Takes the amount only when all of it is there; false for an amount below 1.
    bool TrySpendResource(ResourceTypes type, int32_t amount, int32_t id = 0);
    int32_t GetKey(KeyType keyType) const;

    static constexpr RecordForm kForm = RecordForm::LengthPrefixed;
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Resources", self.Resources);
    }
    bool operator==(const GameResources&) const = default;
};

}  // namespace game
