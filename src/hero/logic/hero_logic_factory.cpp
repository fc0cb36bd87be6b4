#include "hero/logic/hero_logic_factory.h"

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "hero/logic/hero_base_logic.h"

namespace game {

// Every weapon logic class, the first listed for a type winning it.
template <>
struct ProductList<HeroBaseLogic> : Products<HeroBaseLogic> {};

namespace {

using Factory = FactoryGeneric<HeroLogicType, HeroBaseLogic>;

}  // namespace

std::unique_ptr<HeroBaseLogic> HeroLogicFactory::Get(HeroLogicType type) {
    return Factory::Get(type);
}

bool HeroLogicFactory::Has(HeroLogicType type) {
    return Factory::Has(type);
}

}  // namespace game
