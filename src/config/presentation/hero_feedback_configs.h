#pragma once

#include "config/color.h"

namespace game {

// The full-screen tint when the hero takes damage: up to MaxVfxAlpha over FadeInDuration, held for
// HoldDuration, back to 0 over FadeOutDuration (seconds).
class HeroTakeDamageVfxConfigSO {
public:
    Color playerDamageFlashColor{1, 0, 0, 1};
    float maxVfxAlpha = 0.8f;
    float fadeInDuration = 0.2f;
    float holdDuration = 0.1f;
    float fadeOutDuration = 0.2f;

    Color PlayerDamageFlashColor() const { return playerDamageFlashColor; }
    float MaxVfxAlpha() const { return maxVfxAlpha; }
    float FadeInDuration() const { return fadeInDuration; }
    float HoldDuration() const { return holdDuration; }
    float FadeOutDuration() const { return fadeOutDuration; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("playerDamageFlashColor", self.playerDamageFlashColor);
        v.Member("maxVfxAlpha", self.maxVfxAlpha);
        v.Member("fadeInDuration", self.fadeInDuration);
        v.Member("holdDuration", self.holdDuration);
        v.Member("fadeOutDuration", self.fadeOutDuration);
    }
};

// Colours of the floating healing and damage numbers on the hero.
class HeroHealthFeedbackConfigSO {
public:
    Color healingTextColor{0, 1, 0, 1};
    Color damageTextColor{1, 0, 0, 1};

    Color HealingTextColor() const { return healingTextColor; }
    Color DamageTextColor() const { return damageTextColor; }

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("healingTextColor", self.healingTextColor);
        v.Member("damageTextColor", self.damageTextColor);
    }
};

}  // namespace game
