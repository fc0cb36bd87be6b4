/*
 * Joins two signals into one printed line: the EquipmentMerged event only sets a flag, and the
 * next successful commit that carries an item consumes the flag and supplies the item, rarity and
 * owner.
 */
#include "app/merge_report.h"

#include "core/event_names.h"
#include "core/rarity_type.h"
#include "equipment/equipment_mutation_dispatcher.h"

namespace app {

MergeReport::MergeReport(std::ostream& out)
    : out_(out),
      mergedListener_(game::EventManager::Listener::Bind<&MergeReport::OnMerged>(this)),
      committedHandler_(game::ActionSealed<const game::EquipmentMutationResult&>::Handler::Closure(
          [this](const game::EquipmentMutationResult& result) { OnCommitted(result); })) {
    game::EventManager::Register(game::EventName::EquipmentMerged, mergedListener_);
    game::EquipmentMutationDispatcher::Committed.Register(committedHandler_);
}

MergeReport::~MergeReport() {
    // Both handlers call into this object, so they are taken off before it goes away.
    game::EventManager::UnRegister(game::EventName::EquipmentMerged, mergedListener_);
    game::EquipmentMutationDispatcher::Committed.UnRegister(committedHandler_);
}

void MergeReport::OnMerged() {
    mergePending_ = true;
}

void MergeReport::OnCommitted(const game::EquipmentMutationResult& result) {
    // A failed or itemless commit leaves the flag set for a later one; two merges before one
    // commit give one line.
    if (!mergePending_ || !result.Succeeded() || !result.Item()) return;
    mergePending_ = false;
    out_ << "equipment: merged " << result.Item()->ItemId << " into "
         << game::RarityTypeName(result.Item()->RarityType) << ", owner " << result.OwnerId() << "\n";
}

}  // namespace app
