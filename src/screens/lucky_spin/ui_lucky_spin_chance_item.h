#pragma once

#include <string>

#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

// One row of a wheel's chance list: the reward icon, its count and the slot's chance. The Fortune panels
// fill their rows with the list form of Setup. Main thread only.
class UILuckySpinChanceItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> icon;
    engine::ObjectLink<engine::Text> amountText;
    engine::ObjectLink<engine::Text> rateText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("icon", self.icon);
        v.Member("amountText", self.amountText);
        v.Member("rateText", self.rateText);
    }

    // chance in percent.
    void Setup(const LuckySpinSlotConfig& slot, double chance);
    // rewards may be null (counted as none); without an icon override the rewards' icon is drawn.
    void Setup(const RewardList* rewards, const Sprite& iconOverride, double chance);

    // "12.5%", "33.33%", "10%": at most two decimals, in the invariant culture.
    static std::string FormatRate(double chance);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
