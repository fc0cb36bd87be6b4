#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "offers/passes/all_challenge_card_logic.h"
#include "offers/passes/card_base_logic.h"
#include "offers/passes/daily_reward_card_logic.h"

namespace game {

template <>
struct ProductList<CardBaseLogic>
    : Products<CardBaseLogic, EnergyCardLogic, GemCardLogic, EnergyChallengeCardLogic,
               EquipmentChallengeCardLogic, AllChallengeCardLogic, PetCardLogic, SpeedCardLogic> {};

// A new logic object of a pass kind on every Get; none for a kind without a class.
class CardFactory : public FactoryGeneric<CardType, CardBaseLogic> {};

}  // namespace game
