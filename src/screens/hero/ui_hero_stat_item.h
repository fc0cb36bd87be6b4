#pragma once

#include <string>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// One statistic row of the hero screen's detail: its icon and its value. Main thread only.
class UIHeroStatItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> valueText;
    engine::ObjectLink<engine::Image> iconImage;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("valueText", self.valueText);
        v.Member("iconImage", self.iconImage);
    }

    // Shows value x displayMultiplier with up to two decimals, then the suffix ("25%", "1.5x").
    void Setup(float value, const Sprite& icon, const std::string& suffix, float displayMultiplier);
    // Values are drawn at once: there is no running value animation to end.
    void StopAnimation() {}

    // "{0:0.##}{1}".
    static std::string FormatValue(float value, const std::string& suffix, float displayMultiplier);

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
