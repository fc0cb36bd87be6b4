/*
 * Reads and edits the list of completed steps that a tutorial keeps in DataManager::PlayerData,
 * where the tutorial map, the record and the record's step list may each be absent. Reads and
 * removals stop at the first absent level, while adding a step creates it. A save is started only
 * after the list has really changed, and nobody waits for it to finish.
 */
#include "screens/common/tutorial_support.h"

#include <algorithm>

#include "data/data_manager.h"
#include "ui/layers/layer_manager.h"

namespace game {

bool TutorialSupport::IsStepComplete(const std::string& tutorialId, int32_t step) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->TutorialDataList) return false;
    const auto* record = DataManager::PlayerData->TutorialDataList->Find(tutorialId);
    if (record == nullptr || !*record || !(*record)->StepComplete) return false;
    return std::ranges::find(*(*record)->StepComplete, step) != (*record)->StepComplete->end();
}

bool TutorialSupport::AddStepToNextSave(const std::string& tutorialId, int32_t step) {
    if (!DataManager::PlayerData) return false;
    PlayerData& player = *DataManager::PlayerData;
    if (!player.TutorialDataList) player.TutorialDataList.emplace();
    Nested<TutorialSaveData>* saved = player.TutorialDataList->Find(tutorialId);
    if (saved == nullptr) saved = &player.TutorialDataList->Set(tutorialId, TutorialSaveData{});
    // A key can be present with an empty record, so finding it is not enough before the
    // dereference below.
    if (!*saved) saved->emplace();
    TutorialSaveData& tutorial = **saved;
    tutorial.TutorialID = tutorialId;
    if (!tutorial.StepComplete) tutorial.StepComplete.emplace();
    // A repeated step leaves the list as it is: adding 2 to {1, 2} answers false, and
    // MarkStepComplete then starts no save.
    if (std::ranges::find(*tutorial.StepComplete, step) != tutorial.StepComplete->end()) return false;
    tutorial.StepComplete->push_back(step);
    return true;
}

void TutorialSupport::MarkStepComplete(const std::string& tutorialId, int32_t step) {
    if (AddStepToNextSave(tutorialId, step)) DataManager::SavePlayerData().Forget();
}

void TutorialSupport::RemoveStep(const std::string& tutorialId, int32_t step) {
    if (!DataManager::PlayerData || !DataManager::PlayerData->TutorialDataList) return;
    Nested<TutorialSaveData>* saved = DataManager::PlayerData->TutorialDataList->Find(tutorialId);
    if (saved == nullptr || !*saved || !(*saved)->StepComplete) return;
    std::vector<int32_t>& steps = *(*saved)->StepComplete;
    // std::erase drops every equal entry and returns how many there were; 0 means there is nothing
    // new to save.
    if (std::erase(steps, step) == 0) return;
    DataManager::SavePlayerData().Forget();
}

void TutorialSupport::CloseOwnLayer(LayerBase& layer) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    // The group goes first because that may already close the layer; the check below then avoids a
    // second close.
    if (layers) layers->CloseLayerGroupListing(layer.layerType());
    // Also when no group listed it any more (a group shown over it dropped it from the stack).
    if (layer.IsActive()) layer.CloseLayerAsync(true);
}

}  // namespace game
