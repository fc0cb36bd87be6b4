#pragma once

#include <vector>

#include "config/sprite.h"
#include "core/reward_type.h"
#include "data/records/key_type.h"
#include "data/records/resource_data.h"

namespace game {

struct ResourceIconEntry {
    ResourceTypes ResourceType = ResourceTypes::Gold;
    Sprite Icon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("ResourceType", self.ResourceType);
        v.Member("Icon", self.Icon);
    }
};
struct KeyIconEntry {
    game::KeyType KeyType = game::KeyType::Silver;
    Sprite Icon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("KeyType", self.KeyType);
        v.Member("Icon", self.Icon);
    }
};
struct ChestIconEntry {
    game::KeyType KeyType = game::KeyType::Silver;
    Sprite Icon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("KeyType", self.KeyType);
        v.Member("Icon", self.Icon);
    }
};
struct RewardIconEntry {
    game::RewardType RewardType = game::RewardType::None;
    Sprite Icon;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("RewardType", self.RewardType);
        v.Member("Icon", self.Icon);
    }
};

// Icons of rewards, balances, keys and chests. Each lookup takes the first entry with the key; none when
// there is no entry.
class RewardIconDatabaseSO {
public:
    std::vector<ResourceIconEntry> resourceIcons;
    std::vector<KeyIconEntry> keyIcons;
    std::vector<ChestIconEntry> chestIcons;
    std::vector<RewardIconEntry> rewardIcons;

    // An entry without an icon falls back, for food and eggs, to the pet database's icons.
    const Sprite* GetIcon(ResourceTypes resourceType) const;
    const Sprite* GetIcon(RewardType rewardType) const;
    const Sprite* GetIcon(KeyType keyType) const;
    const Sprite* GetChestIcon(KeyType keyType) const;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("resourceIcons", self.resourceIcons);
        v.Member("keyIcons", self.keyIcons);
        v.Member("chestIcons", self.chestIcons);
        v.Member("rewardIcons", self.rewardIcons);
    }
};

}  // namespace game
