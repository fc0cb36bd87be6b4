#pragma once

namespace game {

// When the energy piggy bank's popup may open by itself: at most once per section, a section being the
// time between two run starts. Main thread only; every boot starts a fresh section.
class PiggyBankEnergyRules {
public:
    PiggyBankEnergyRules() = delete;

    // The popup has opened by itself since the last run start.
    static bool ShownInSection();
    static void MarkShownInSection();
    // A run starts: a new section begins.
    static void ResetSection();
    // Opens the popup when the main menu is on top, the piggy bank is unlocked and configured, it was not
    // shown in this section, and it is either the first check since the unlock (whatever the fill) or the
    // bank is full; true when it opened.
    static bool TryToShow();
};

}  // namespace game
