#include "config/economy/chest_config_so.h"

namespace game {

const ChestTypeConfig* ChestConfigSO::Get(KeyType keyType) const {
    for (const ChestTypeConfig& chest : ChestTypes) {
        if (chest.KeyType == keyType) return &chest;
    }
    return nullptr;
}

}  // namespace game
