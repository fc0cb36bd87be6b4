#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/reward_type.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// The token balances over a lucky-spin screen: one line under the screen's notch, each balance after its
// inline token sprite, on a child object of the screen. Redraws while enabled on every Lucky Spin data,
// token, exchange-token or gem change. Main thread only.
class LuckySpinTokenBar : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "LuckySpinTokenBar";

    // Finds or creates the bar under parent, sets what it shows, moves it to the front and redraws it; null
    // for no parent.
    static LuckySpinTokenBar* Attach(engine::Transform* parent, std::vector<RewardType> tokenTypes);
    // The inline sprite of a balance; "gem" for a kind without a sprite of its own.
    static std::string SpriteName(RewardType type);
    // The balance as the running Lucky Spin service gives it; 0 without one.
    static int64_t Amount(RewardType type);

    // Lays the bar out under the notch and adds its label in the screen's font (once, by Attach).
    void Build();
    // Rewrites the label; nothing before Build, without a service or with nothing to show.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<RewardType>& TokenTypes() const { return tokenTypes_; }
    engine::Text* Label() const { return text_; }

private:
    void OnExchangeTokenChanged(RewardType type);

    engine::Text* text_ = nullptr;
    std::vector<RewardType> tokenTypes_;
};

}  // namespace game
