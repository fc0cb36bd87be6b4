#pragma once

#include <ostream>

#include "core/action_sealed.h"
#include "core/event_manager.h"
#include "equipment/equipment_mutation_result.h"

namespace app {

// Tells each committed merge on out, as "equipment: merged ITEM into RARITY, owner N", while it lives.
// Main thread.
class MergeReport {
public:
    explicit MergeReport(std::ostream& out);
    ~MergeReport();
    MergeReport(const MergeReport&) = delete;
    MergeReport& operator=(const MergeReport&) = delete;

private:
    void OnMerged();
    void OnCommitted(const game::EquipmentMutationResult& result);

    std::ostream& out_;
    game::EventManager::Listener mergedListener_;
    game::ActionSealed<const game::EquipmentMutationResult&>::Handler committedHandler_;
    // A merge was made and its commit is awaited.
    bool mergePending_ = false;
};

}  // namespace app
