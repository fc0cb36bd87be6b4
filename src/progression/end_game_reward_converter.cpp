/*
 * Creates the one shared converter on the first Instance call and returns it from then on.
 */
#include "progression/end_game_reward_converter.h"

namespace game {

const std::shared_ptr<CurrencyEndGameConverter>& CurrencyEndGameConverter::Instance() {
    static const auto instance = std::make_shared<CurrencyEndGameConverter>();
    return instance;
}

}  // namespace game
