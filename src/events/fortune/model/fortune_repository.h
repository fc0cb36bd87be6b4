#pragma once

#include <functional>

#include "core/fortune_type.h"
#include "data/records/fortune_records.h"

namespace game {

// The Fortune part of the loaded save: found, repaired and saved here, so callers never see a missing
// collection. Holds no state of its own. Main thread only.
class FortuneRepository {
public:
    using SaveAction = std::function<void()>;

    // With no save action, Save starts the player data's save and does not wait for it.
    explicit FortuneRepository(SaveAction save = {}) : save_(std::move(save)) {}

    // Null while no save is loaded; otherwise the record, created when missing and repaired.
    FortuneSaveData* GetSaveData() const;
    // The wheel's state, created when missing and repaired; null for None or without a save.
    FortuneStateSaveData* GetOrCreateState(FortuneType type) const;
    void Save() const;

    // Fill the collections an older save left null; nothing for null.
    static void EnsureCollections(FortuneSaveData* data);
    static void EnsureCollections(FortuneStateSaveData* state);

private:
    SaveAction save_;
};

}  // namespace game
