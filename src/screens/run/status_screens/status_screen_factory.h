#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "screens/run/status_screens/status_screen_base_logic.h"
#include "screens/run/status_screens/status_screen_logics.h"

namespace game {

template <>
struct ProductList<StatusScreenBaseLogic>
    : Products<StatusScreenBaseLogic, FrostStatusScreenLogic, BleedingStatusScreenLogic,
               PoisonStatusScreenLogic, BurningStatusScreenLogic, WiltedStatusScreenLogic> {};

// Makes a new logic for a status effect on every Get; none for an effect without one.
class StatusScreenFactory : public FactoryGeneric<PlayerStatusEffectType, StatusScreenBaseLogic> {};

}  // namespace game
