#include "hero/logic/hero_logic_factory.h"

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "hero/logic/dual_hand_hero_logic.h"
#include "hero/logic/hero_base_logic.h"
#include "hero/logic/hero_bow_logic.h"
#include "hero/logic/hero_gunner_logic.h"
#include "hero/logic/hero_mage_logic.h"
#include "hero/logic/hero_samurai_logic.h"
#include "hero/logic/hero_windy_logic.h"

namespace game {

// Every weapon logic class, the first listed for a type winning it.
template <>
struct ProductList<HeroBaseLogic>
    : Products<HeroBaseLogic, HeroSamuraiLogic, HeroBowLogic, HeroScarfLogic, HeroMageLogic, HeroGunnerLogic,
               HeroQiMasterLogic, HeroWindyLogic, HeroThundercallerLogic, HeroNinjaLogic> {};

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
