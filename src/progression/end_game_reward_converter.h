#pragma once

#include <memory>

namespace game {

// Turns a run's collected rewards into the rewards granted at the end of the run. A run mode chooses the
// converter of each run; none leaves the collected rewards as they are.
class EndGameRewardConverter {
public:
    virtual ~EndGameRewardConverter() = default;
};

// The converter of won campaign runs; one shared instance, never destroyed before exit.
class CurrencyEndGameConverter final : public EndGameRewardConverter {
public:
    static const std::shared_ptr<CurrencyEndGameConverter>& Instance();
};

}  // namespace game
