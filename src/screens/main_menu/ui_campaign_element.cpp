/*
 * Shows one stage of the strip. SetLevel stores the shown number, writes the localized label, then
 * takes icon and look from the level config. A language change rewrites only the label, from the
 * stored number, so the icon and state stay as they are.
 */
#include "screens/main_menu/ui_campaign_element.h"

#include "config/config_holder.h"
#include "config/level_config.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"

namespace game {
namespace {

// Registering and unregistering both build their handler here, so the two calls name the same
// method on the same element.
ActionSealed<std::string>::Handler CampaignElementLanguageHandler(UICampaignElement* element) {
    return ActionSealed<std::string>::Handler::Bind<&UICampaignElement::OnLanguageChanged>(element);
}

// Types other than Hard and Extreme take the plain look.
int CampaignStateCodeOf(LevelType type) {
    switch (type) {
        case LevelType::Hard:
            return UICampaignElement::kHardStateCode;
        case LevelType::Extreme:
            return UICampaignElement::kExtremeStateCode;
        default:
            return UICampaignElement::kPlainStateCode;
    }
}

}  // namespace

void UICampaignElement::Awake() {
    GameEventBus::OnLanguageChanged.Register(CampaignElementLanguageHandler(this));
}

void UICampaignElement::OnDestroy() {
    GameEventBus::OnLanguageChanged.UnRegister(CampaignElementLanguageHandler(this));
}

void UICampaignElement::OnCloned(const engine::CloneMap& clones) {
    levelTxt.Remap(clones);
    iconImg.Remap(clones);
    for (auto& state : imageStates) state.Remap(clones);
}

void UICampaignElement::SetLevel(int level, int levelLoop) {
    currentLevel_ = level;
    // The label is written before the config checks, so the number is right even when no level
    // entry is found.
    WriteLevelText();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (!holder || !holder->LevelConfigSO) return;
    const LevelConfigData* entry = holder->LevelConfigSO->GetLevelConfigData(levelLoop);
    if (entry == nullptr) return;
    if (iconImg) iconImg->SetSprite(entry->LevelIcon);
    const bool current = DataManager::PlayerData && level == DataManager::PlayerData->LevelDisplay;
    // The codes lie ten apart, which leaves room for the current-stage variant: a current Hard
    // stage gives 20 + 1 = 21, a later Extreme one stays at 30.
    SetState(CampaignStateCodeOf(entry->LevelType) + (current ? 1 : 0));
}

void UICampaignElement::SetState(int state) {
    for (auto& handle : imageStates)
        if (handle) handle->SetupState(state);
}

// Applies the configured default, not the state SetLevel last chose.
void UICampaignElement::PlayState() {
    SetState(_stateDefault);
}

void UICampaignElement::OnLanguageChanged(std::string /*language*/) {
    WriteLevelText();
}

void UICampaignElement::WriteLevelText() {
    if (levelTxt) levelTxt->SetText(TextUtility::GetI2Format("level", currentLevel_));
}

}  // namespace game
