#pragma once

#include "core/factory_generic.h"
#include "core/product_list.h"
#include "offers/growth_fund/growth_fund_stage_fund.h"

namespace game {

template <>
struct ProductList<GrowthFundBase> : Products<GrowthFundBase, GrowthFundStageFund> {};

// A new fund object of a kind on every Get (callers keep the one they got); none for a kind without a class.
class GrowthFundFactory : public FactoryGeneric<GrowthFundType, GrowthFundBase> {};

}  // namespace game
