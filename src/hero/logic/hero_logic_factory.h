#pragma once

#include <memory>

#include "config/hero_logic_type.h"

namespace game {

class HeroBaseLogic;

// Makes the weapon logic of a logic type: a new object on every Get, none for None and for a type that
// has no logic class.
class HeroLogicFactory {
public:
    HeroLogicFactory() = delete;

    static std::unique_ptr<HeroBaseLogic> Get(HeroLogicType type);
    static bool Has(HeroLogicType type);
};

}  // namespace game
