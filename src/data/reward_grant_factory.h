#pragma once

#include <memory>

#include "core/cache_factory_generic.h"
#include "core/product_list.h"
#include "data/currency_grant_logic.h"
#include "data/fortune_token_grant_logic.h"
#include "data/key_grant_logic.h"
#include "data/lucky_spin_token_grant_logic.h"
#include "data/mystery_shard_grant_logic.h"
#include "data/pet_shard_grant_logic.h"
#include "data/profile_item_grant_logic.h"
#include "data/remove_ads_grant_logic.h"
#include "data/reward_grant_logic.h"

namespace game {

// One grant module per reward type; a type missing here is skipped by every claim.
template <>
struct ProductList<RewardGrantLogic>
    : Products<RewardGrantLogic, GoldGrantLogic, GemGrantLogic, RubyGrantLogic, DiamondGrantLogic,
               EggGrantLogic, FoodGrantLogic, FortuneEquipmentTokenGrantLogic, FortunePetTokenGrantLogic,
               FortuneSpinTokenGrantLogic, KeyGrantLogic, ChestGrantLogic, AvatarGrantLogic, FrameGrantLogic,
               RemoveAdsGrantLogic, EnergyGrantLogic, EquipmentGrantLogic, HeroGrantLogic, ShardGrantLogic,
               RarityShardGrantLogic, SpinTokenGrantLogic, EquipmentTokenGrantLogic, PetTokenGrantLogic,
               MysteryShardGrantLogic> {};

// The registry of grant modules, built on first use. Main thread.
class RewardGrantFactory : public CacheFactoryGeneric<RewardType, RewardGrantLogic> {
public:
    RewardGrantFactory() = delete;

    // The currency module of the balance, or false with none.
    static bool TryGetCurrency(ResourceTypes resourceType, std::shared_ptr<CurrencyGrantLogicBase>& currency);
};

}  // namespace game
