#pragma once

#include "engine/anim/animation_curve.h"

namespace game {

// Timings and curves of the offer popup's card animations, all on unscaled time. A curve without keys
// reads as no curve: its value at t is t.
struct CardAnimationConfig {
    // Upward offset of the spawn and exit point from the HUD's attack-stats display, in the card
    // parent's units.
    float spawnPositionYOffset = 0;
    // Flight of one card as the cards appear.
    float appearDuration = 0.3f;
    // Real-time pause after each appearing card but the last; none when 0 or less.
    float delayBetweenCards = 0.08f;
    // Curve of the appear, exit and claim-all flights.
    engine::AnimationCurve appearEase = engine::AnimationCurve::EaseInOut();
    float selectedCardScale = 1.2f;
    // The pick scaling, and the first phase of the selection pulse.
    float selectedScaleUpDuration = 0.12f;
    // The second phase of the selection pulse, back to 1.
    float selectedScaleBackDuration = 0.12f;
    // Exit flight of the picked cards; each claim-all flight (at least 0.01 s there).
    float selectedCardExitDuration = 0.25f;
    // The popup's opacity once the picked cards have left and once claim all has ended.
    float selectedCardExitPopupAlpha = 0.1f;
    // Shrinking of the cards that were not picked.
    float unselectedScaleDownDuration = 0.18f;
    // Curve of the selection pulse and of the shrinking.
    engine::AnimationCurve selectionEase = engine::AnimationCurve::EaseInOut();

    // The curves are code defaults; content sets the numbers.
    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("spawnPositionYOffset", self.spawnPositionYOffset);
        v.Member("appearDuration", self.appearDuration);
        v.Member("delayBetweenCards", self.delayBetweenCards);
        v.Member("selectedCardScale", self.selectedCardScale);
        v.Member("selectedScaleUpDuration", self.selectedScaleUpDuration);
        v.Member("selectedScaleBackDuration", self.selectedScaleBackDuration);
        v.Member("selectedCardExitDuration", self.selectedCardExitDuration);
        v.Member("selectedCardExitPopupAlpha", self.selectedCardExitPopupAlpha);
        v.Member("unselectedScaleDownDuration", self.unselectedScaleDownDuration);
    }
};

}  // namespace game
