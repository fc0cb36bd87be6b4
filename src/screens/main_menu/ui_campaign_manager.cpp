/*
 * Fills the campaign strip from the save each time the menu layer's init event fires, passing each
 * linked element its own stage number and level entry index.
 */
#include "screens/main_menu/ui_campaign_manager.h"

#include "data/data_manager.h"
#include "ui/layers/main_menu_layer_events.h"

namespace game {
namespace {

ActionSealed<>::Handler CampaignSetupHandler(UICampaignManager* manager) {
    return ActionSealed<>::Handler::Bind<&UICampaignManager::SetupCampaign>(manager);
}

}  // namespace

void UICampaignManager::Awake() {
    MainMenuLayerEvents::OnLayerInit.Register(CampaignSetupHandler(this));
}

void UICampaignManager::OnDestroy() {
    MainMenuLayerEvents::OnLayerInit.UnRegister(CampaignSetupHandler(this));
}

void UICampaignManager::OnCloned(const engine::CloneMap& clones) {
    for (auto& element : uiCampaignElement) element.Remap(clones);
}

void UICampaignManager::SetupCampaign() {
    if (!DataManager::PlayerData) return;
    const int display = DataManager::PlayerData->LevelDisplay;
    const int progress = DataManager::PlayerData->LevelProgress;
    for (size_t index = 0; index < uiCampaignElement.size(); ++index) {
        if (!uiCampaignElement[index]) continue;
        const int offset = static_cast<int>(index);
        // The shown number and the config index advance together but start apart: with
        // LevelDisplay 57 and LevelProgress 7, element 2 gets stage 59 and entry 9. An unset link
        // is skipped without shifting the elements after it.
        uiCampaignElement[index]->SetLevel(display + offset, progress + offset);
    }
}

}  // namespace game
