/*
 * Flattens the batches into one list of results, shows it in a chest-opening popup and, if the
 * player skips that, hands the same results to a reward popup. Both popups' callbacks share one
 * RevealEnd, which holds the caller's action and lets it run once. Closing, failing to show and
 * having nothing to show all lead to its End.
 */
#include "challenges/rolled_chest_reveal.h"

#include <memory>
#include <utility>

#include "ui/layers/layer_group.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {
namespace {

// Runs the action once, whichever of the popup's ends comes first.
struct RevealEnd {
    engine::Action onDone;
    bool ended = false;

    void End() {
        if (ended) return;
        // Set before the action runs, so a call to End from inside the action does nothing.
        ended = true;
        if (onDone) onDone();
    }
};

// The group callback of a popup that could not be shown ends the reveal.
LayerGroupCallback EndUnlessShown(std::shared_ptr<RevealEnd> end, LayerType popupType) {
    return [end = std::move(end), popupType](LayerGroup* group) {
        LayerBase* popup = nullptr;
        // Only the popup's presence matters; the pointer itself is not used.
        if (group == nullptr || !group->GetLayerBase(popupType, popup)) end->End();
    };
}

void ShowChestRewardSummary(std::shared_ptr<const std::vector<ChestOpenResult>> results,
                            std::shared_ptr<RevealEnd> end) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) {
        end->End();
        return;
    }
    PopupRewardLayerData summary;
    summary.ChestRewards = std::make_shared<const std::vector<ChestOpenResult>>(*results);
    summary.CloseAction = engine::Action::Closure([end] { end->End(); });
    layers->ShowPopupRewardLayer(std::move(summary), EndUnlessShown(end, LayerType::PopupRewardLayer));
}

}  // namespace

void ShowRolledChestPopups(const std::vector<RolledChestBatch>& batches, engine::Action onDone) {
    auto end = std::make_shared<RevealEnd>(RevealEnd{std::move(onDone)});
    auto results = std::make_shared<std::vector<ChestOpenResult>>();
    std::vector<KeyType> keyTypes;
    // Both lists grow together, so an index names a result and its key type: batches with 2
    // results, null and 1 result give 3 results and key types first, first, third.
    for (const RolledChestBatch& batch : batches) {
        if (!batch.Results) continue;
        for (const ChestOpenResult& result : *batch.Results) {
            results->push_back(result);
            keyTypes.push_back(batch.KeyType);
        }
    }
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (results->empty() || !layers) {
        end->End();
        return;
    }
    std::shared_ptr<const std::vector<ChestOpenResult>> shown = results;
    layers->ShowPopupOpenChessEquipment(shown, std::move(keyTypes),
                                        engine::Delegate<bool>::Closure([shown, end](bool wasSkipped) {
                                            // A skip passes the end on to the summary, so onDone
                                            // waits for that second popup.
                                            if (wasSkipped)
                                                ShowChestRewardSummary(shown, end);
                                            else
                                                end->End();
                                        }),
                                        EndUnlessShown(end, LayerType::PopupOpenChessEquipment));
}

}  // namespace game
