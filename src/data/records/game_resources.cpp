/*
 * Looks up and changes balances held in one flat list; reads treat a missing entry as 0, and
 * writes find their entry through the same linear search.
 */
#include "data/records/game_resources.h"

#include <algorithm>
#include <limits>

namespace game {

const ResourceData* GameResources::FindResource(ResourceTypes type, int32_t id) const {
    if (!Resources) return nullptr;
    for (const auto& entry : *Resources) {
        // An element may itself be empty, so it is tested before its fields are read.
        if (entry && entry->ResourceType == type && entry->ResId == id) return &*entry;
    }
    return nullptr;
}

ResourceData* GameResources::FindResource(ResourceTypes type, int32_t id) {
    // Const can be cast away because this overload is chosen only for a non-const object.
    return const_cast<ResourceData*>(static_cast<const GameResources*>(this)->FindResource(type, id));
}

int32_t GameResources::GetResource(ResourceTypes type, int32_t id) const {
    const ResourceData* entry = FindResource(type, id);
    return entry ? entry->Value : 0;
}

void GameResources::ChangeResource(ResourceTypes type, int64_t amount, int32_t id) {
    if (!Resources) Resources.emplace();
    ResourceData* entry = FindResource(type, id);
    // The new entry starts at 0; the pointer to it holds only until the list next grows.
    if (entry == nullptr) entry = &Resources->emplace_back(ResourceData{type, 0, id}).value();
    const int64_t sum = static_cast<int64_t>(entry->Value) + amount;
    // A balance of 5 changed by -8 gives -3 and is stored as 0; 2147483600 plus 100 is cut to
    // 2147483647.
    entry->Value = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

bool GameResources::TrySpendResource(ResourceTypes type, int32_t amount, int32_t id) {
    // A negative amount would otherwise pass the balance test and raise the balance when
    // subtracted.
    if (amount < 1) return false;
    ResourceData* entry = FindResource(type, id);
    if (entry == nullptr || entry->Value < amount) return false;
    entry->Value -= amount;
    return true;
}

int32_t GameResources::GetKey(KeyType keyType) const {
    return GetResource(ResourceTypes::Key, static_cast<int32_t>(keyType));
}

}  // namespace game
