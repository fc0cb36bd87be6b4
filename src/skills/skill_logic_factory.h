#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "skills/skill_base_logic.h"
#include "skills/skill_type.h"

namespace game {

// Every skill logic the factory can make, the first class listed for a type winning it.
template <>
struct ProductList<SkillBaseLogic> : Products<SkillBaseLogic> {};

// Makes a new skill logic of a type on every Get; none for a type without a class.
class SkillLogicFactory : public FactoryGeneric<SkillType, SkillBaseLogic> {};

}  // namespace game
