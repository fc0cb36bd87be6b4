/*
 * Finds the icon entry of a mastery kind by scanning the content list in order.
 */
#include "config/presentation/hero_mastery_upgrade_visual_config_so.h"

namespace game {

const HeroMasteryUpgradeVisual* HeroMasteryUpgradeVisualConfigSO::TryGetVisual(
    HeroMasteryUpgradeType type) const {
    for (const std::shared_ptr<HeroMasteryUpgradeVisual>& visual : visuals) {
        // The pointer is borrowed from the table, which keeps ownership of the entry.
        if (visual && visual->UpgradeType == type) return visual.get();
    }
    return nullptr;
}

}  // namespace game
