#pragma once

#include "core/factory_generic.h"
#include "events/fortune/model/fortune_wheel_logics.h"

namespace game {

template <>
struct ProductList<FortuneBaseLogic> : Products<FortuneBaseLogic, EquipmentFortuneLogic, PetFortuneLogic> {};

// A new logic of the wheel type's class (null for None).
using FortuneFactory = FactoryGeneric<FortuneType, FortuneBaseLogic>;

}  // namespace game
