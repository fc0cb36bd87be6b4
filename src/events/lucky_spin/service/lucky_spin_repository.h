#pragma once

#include <functional>
#include <string>

#include "data/records/lucky_spin_records.h"

namespace game {

// The Lucky Spin part of the loaded save: found, repaired and saved here. Main thread only.
class LuckySpinRepository {
public:
    using SaveAction = std::function<void()>;

    // With no save action, Save starts the player data's save and does not wait for it.
    explicit LuckySpinRepository(SaveAction save = {}) : save_(std::move(save)) {}

    // Null while no save is loaded; otherwise the record, created when missing and repaired.
    LuckySpinSaveData* GetSaveData() const;
    // Fills the members an older save left null; nothing for null.
    static void EnsureCollections(LuckySpinSaveData* data);
    // The wheel's pity entry, created (count 0) when missing or empty; null without a save or for an empty
    // id.
    LuckySpinWheelPitySaveData* GetOrCreatePity(const std::string& wheelId) const;
    void Save() const;

private:
    SaveAction save_;
};

}  // namespace game
