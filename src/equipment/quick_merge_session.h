#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "data/records/equipment_records.h"
#include "equipment/equipment_operation_failure.h"

namespace game {

// Merges the save's unworn triples one after another without a manual selection: the kind whose first
// mergeable copy stands earliest in the inventory goes first, with its three earliest copies. Items this
// session made take no further part. Each merge is committed before the next. Main thread.
class QuickMergeSession {
public:
    static constexpr int RequiredMaterialCount = 3;

    // Reports each merge with the new item's display name to the analytics (counts the merge in the save);
    // linked at start-up, nothing is reported while empty.
    static inline std::function<void(const std::string& itemName)> MergeTracker;

    // Merges possible in the save now.
    static int CountAvailableMerges();
    // Merges still possible in this session, its own products left out.
    int Remaining() const;
    // One merge, committed and reported; false with failure None when no triple is left, or with the
    // refusal (EquipmentLockedDuringRun during a run).
    bool TryMergeNext(std::optional<EquipmentItemSaveData>& mergedItem, EquipmentOperationFailure& failure);
    // Merges until TryMergeNext answers false; the refusal that stopped it, None when nothing was left.
    EquipmentOperationFailure MergeAll();

private:
    std::set<int64_t> mergedOwnerIds_;
};

}  // namespace game
