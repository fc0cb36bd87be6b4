#pragma once

#include <functional>
#include <string>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// One statistic row of the hero screen's detail: its icon and its value, which may count up to a new
// value with a tween. Main thread only.
class UIHeroStatItem : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> valueText;
    engine::ObjectLink<engine::Image> iconImage;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("valueText", self.valueText);
        v.Member("iconImage", self.iconImage);
    }

    // Keeps the suffix and multiplier, shows value x displayMultiplier with up to two decimals, then the
    // suffix ("25%", "1.5x"), and the icon (hidden when there is none).
    void Setup(float value, const Sprite& icon, const std::string& suffix, float displayMultiplier);
    // The value in the kept form.
    void SetValue(float value);
    // Ends a running count, shows from, then counts to target over duration seconds, showing every step;
    // onComplete at the end.
    void AnimateValue(float from, float target, float duration, std::function<void()> onComplete,
                      const std::string& suffix, float displayMultiplier);
    // Ends a running count where it stands; also on disable and destroy.
    void StopAnimation();
    bool IsAnimating() const { return valueTween_.IsActive(); }

    // "{0:0.##}{1}".
    static std::string FormatValue(float value, const std::string& suffix, float displayMultiplier);

    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Tween valueTween_;
    std::string suffix_;
    float displayMultiplier_ = 1.0f;
    float shownValue_ = 0.0f;
};

}  // namespace game
