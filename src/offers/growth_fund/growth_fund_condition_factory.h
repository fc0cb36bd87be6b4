#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "offers/growth_fund/growth_fund_conditions.h"

namespace game {

template <>
struct ProductList<GrowthFundConditionBase>
    : Products<GrowthFundConditionBase, GrowthFundNoneCondition, GrowthFundStageReachedCondition,
               GrowthFundWaveReachedCondition> {};

// A new condition object of a milestone kind on every Get; none for a kind without a class.
class GrowthFundConditionFactory : public FactoryGeneric<GrowthFundStageCondition, GrowthFundConditionBase> {
};

}  // namespace game
