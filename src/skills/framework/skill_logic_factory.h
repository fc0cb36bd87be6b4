#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "skills/framework/skill_base_logic.h"
#include "skills/framework/skill_type.h"
#include "skills/heroes/hero_skills.h"

namespace game {

// Every skill logic the factory can make: one per row of the kinds table.
#define OSTIV_SKILL_LOGIC_CLASS(name, value, nameKey) , name##SkillLogic
template <>
struct ProductList<SkillBaseLogic> : Products<SkillBaseLogic OSTIV_SKILL_KINDS(OSTIV_SKILL_LOGIC_CLASS)> {};
#undef OSTIV_SKILL_LOGIC_CLASS

// Makes a new skill logic of a type on every Get; none for a type without a class.
class SkillLogicFactory : public FactoryGeneric<SkillType, SkillBaseLogic> {};

}  // namespace game
