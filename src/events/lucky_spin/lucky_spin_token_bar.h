#pragma once

#include <vector>

#include "core/reward_type.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Transform;
}

namespace game {

// The token balances over a lucky-spin screen, one child object of the screen.
class LuckySpinTokenBar : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "LuckySpinTokenBar";

    // Finds or creates the bar under parent, sets what it shows and moves it to the front; null for no
    // parent.
    static LuckySpinTokenBar* Attach(engine::Transform* parent, std::vector<RewardType> tokenTypes);

    const std::vector<RewardType>& TokenTypes() const { return tokenTypes_; }

private:
    std::vector<RewardType> tokenTypes_;
};

}  // namespace game
