#pragma once

#include <cstdint>
#include <functional>

#include "events/fortune/model/fortune_base_logic.h"

namespace game {

// Walks the rotation for the wheels progression has opened. Both the configuration and the logics belong
// to the caller and outlive this object.
class FortuneUnlockService {
public:
    // The caller's logic of a type; null when it has none.
    using LogicLookup = std::function<const FortuneBaseLogic*(FortuneType)>;

    // Throws std::invalid_argument naming "config" or "getLogic" when one is null.
    FortuneUnlockService(const FortuneConfigSO* config, LogicLookup getLogic);

    // False for None and for a type without a logic.
    bool IsUnlocked(FortuneType type) const;
    // The first index from startIndex on, wrapping both ways, whose entry is unlocked; -1 when none is.
    int32_t FindNextUnlockedIndex(int32_t startIndex) const;
    // Unlocked entries, each occurrence counted.
    int32_t CountUnlocked() const;
    // The length of one pass over the unlocked entries.
    int64_t GetCycleSeconds() const;

private:
    bool IsEntryUnlocked(const std::optional<FortuneScheduleEntry>& entry) const;

    const FortuneConfigSO* config_;
    LogicLookup getLogic_;
};

}  // namespace game
