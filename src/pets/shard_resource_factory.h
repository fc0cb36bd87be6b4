#pragma once

#include "core/cache_factory_generic.h"
#include "core/product_list.h"
#include "pets/shard_resource_logic.h"

namespace game {

// One shard module per rarity.
template <>
struct ProductList<ShardResourceLogic>
    : Products<ShardResourceLogic, CommonShardLogic, UncommonShardLogic, RareShardLogic, EpicShardLogic,
               LegendaryShardLogic, MythicShardLogic> {};

// The registry of shard modules keyed by rarity, built on first use. Main thread.
class ShardResourceFactory : public CacheFactoryGeneric<RarityType, ShardResourceLogic> {
public:
    ShardResourceFactory() = delete;
};

}  // namespace game
