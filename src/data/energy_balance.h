#pragma once

#include "data/change_flags.h"

namespace game {

// The record's energy (CurrentHeart, MaxHeart) and its caps. Main thread. Without a record nothing
// changes.
class EnergyBalance {
public:
    EnergyBalance() = delete;

    static void ChangeHeart(int heartAmount, IsSave isSave);
    // A grant: up to the hard cap.
    static void AddEnergy(int amount, IsSave isSave, ActiveEvent activeEvent);
    static void ClampEnergyToStorageCap(IsSave isSave);
    // Natural recovery: never above the recovery cap.
    static void ValidateHeartRecover(int heartRecover, IsSave isSave);
    // Raises MaxHeart to max(1, maxHeart); never lowers it.
    static void ValidateMaxHeart(int maxHeart);
    static void NotifyHeartDataChanged();
};

}  // namespace game
