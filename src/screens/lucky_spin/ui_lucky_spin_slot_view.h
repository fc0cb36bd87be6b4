#pragma once

#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/lucky_spin/lucky_spin_config_so.h"

namespace game {

// One slot on a wheel: its background (gold for the special slot), the reward icon, the count and the
// special marker. The Fortune wheels draw their slots with the detailed Setup. Main thread only.
class UILuckySpinSlotView : public engine::Behaviour {
public:
    static constexpr engine::Vector4 kSpecialColor{255 / 255.0f, 191 / 255.0f, 45 / 255.0f, 1.0f};
    static constexpr engine::Vector4 kPlainColor{237 / 255.0f, 224 / 255.0f, 174 / 255.0f, 1.0f};

    engine::ObjectLink<engine::Image> background;
    engine::ObjectLink<engine::Image> icon;
    engine::ObjectLink<engine::Text> quantityText;
    engine::ObjectLink<engine::GameObject> specialMarker;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("background", self.background);
        v.Member("icon", self.icon);
        v.Member("quantityText", self.quantityText);
        v.Member("specialMarker", self.specialMarker);
    }

    // Nothing without a slot.
    void Setup(const LuckySpinSlotConfig* slot, const Sprite& fallbackIcon);
    // rewards may be null (counted as none); an empty override draws no background sprite, an empty icon
    // override falls back to fallbackIcon.
    void Setup(bool isSpecial, const RewardList* rewards, const Sprite& backgroundOverride,
               const Sprite& iconOverride, const Sprite& fallbackIcon);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
