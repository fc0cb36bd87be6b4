/*
 * Finds icons by scanning one entry list per kind of key, with a lambda picking the key member.
 * Only resource icons have a second source, the pet database. The returned pointers refer to
 * sprites held in those places, so they must not outlive a change there.
 */
#include "config/economy/reward_icon_database_so.h"

#include "config/config_holder.h"
#include "config/pet_database_so.h"

namespace game {
namespace {

template <class Entries, class Key, class KeyOf>
const Sprite* FirstIcon(const Entries& entries, Key key, KeyOf keyOf) {
    for (const auto& entry : entries) {
        // The first match ends the scan even when its icon is empty; a later entry with the same
        // key is not tried.
        if (keyOf(entry) == key) return &entry.Icon;
    }
    return nullptr;
}

const Sprite* PetDatabaseIcon(ResourceTypes resourceType) {
    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->PetDatabase) return nullptr;
    if (resourceType == ResourceTypes::Food) return &holder->PetDatabase->FoodIcon;
    if (resourceType == ResourceTypes::Egg) return &holder->PetDatabase->EggIcon;
    return nullptr;
}

}  // namespace

const Sprite* RewardIconDatabaseSO::GetIcon(ResourceTypes resourceType) const {
    const Sprite* icon = FirstIcon(resourceIcons, resourceType, [](const auto& e) { return e.ResourceType; });
    // An empty icon counts as missing here, so Gold with an empty icon ends as nullptr. The other
    // lookups return a pointer to the empty sprite.
    if (icon && !icon->empty()) return icon;
    return PetDatabaseIcon(resourceType);
}

const Sprite* RewardIconDatabaseSO::GetIcon(RewardType rewardType) const {
    return FirstIcon(rewardIcons, rewardType, [](const auto& e) { return e.RewardType; });
}

const Sprite* RewardIconDatabaseSO::GetIcon(KeyType keyType) const {
    return FirstIcon(keyIcons, keyType, [](const auto& e) { return e.KeyType; });
}

const Sprite* RewardIconDatabaseSO::GetChestIcon(KeyType keyType) const {
    return FirstIcon(chestIcons, keyType, [](const auto& e) { return e.KeyType; });
}

}  // namespace game
