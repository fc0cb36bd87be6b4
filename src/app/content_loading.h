#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "config/camera_config_so.h"
#include "config/economy/daily_rewards.h"
#include "config/economy/heart_config_so.h"
#include "config/economy/iap_product_so.h"
#include "config/presentation/hero_feedback_configs.h"
#include "config/presentation/hero_mastery_upgrade_visual_config_so.h"
#include "config/presentation/layer_reference_so.h"
#include "offers/boosters/booster_data_so.h"
#include "roguelike/roguelike_config_so.h"
#include "roguelike/stat_upgrade_database_so.h"
#include "roguelike/stat_upgrade_scenario_config_so.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

class ConfigHolder;
class SupportPackConfigSO;

// Fills the holder's economy, shop, profile and game-feel configuration from the content folder's files,
// one per object ("CardPackSO.json", ...). An object whose file is missing or unfit stays unset.
void LoadEconomyContent(ConfigHolder& holder, const std::filesystem::path& contentFolder);

// Fills the holder's hero database ("HeroDatabase.json", with the skill upgrade and mastery tables its asset
// records name, from "SkillUpgradeTables/" and "HeroMasteryTables/"), skill database ("SkillDatabase.json",
// its template links pointed into skillTemplates, which must outlive it; none: every link stays empty) and
// in-run level table ("LevelExpRequirement.json"); each stays unset when its file is missing or unfit.
void LoadHeroContent(ConfigHolder& holder, const std::filesystem::path& contentFolder,
                     const engine::TemplateLibrary* skillTemplates);

// Fills the holder's challenge database from the content folder's "*ChallengeConfig.json" files.
void LoadChallengeContent(ConfigHolder& holder, const std::filesystem::path& contentFolder);

// Fills the holder's carnival configuration from "CarnivalConfigSO.json"; unset when it is missing or unfit.
void LoadCarnivalContent(ConfigHolder& holder, const std::filesystem::path& contentFolder);

// The configuration loaded at the game's set-up for the objects that hold it but are made later or
// elsewhere (the screen manager, the arena, the combat view, the daily gift); each is null when its file is
// missing or unfit. Main thread; replaced by every LoadGameContent.
struct LoadedContent {
    std::shared_ptr<IAPProductSO> IAPProducts;
    std::shared_ptr<HeartConfigSO> HeartConfig;
    std::shared_ptr<DailyGiftConfigSO> DailyGift;
    // The sample booster's price, unlock level and icon ("BoosterDataSO.json").
    std::shared_ptr<BoosterDataSO> SampleBooster;
    std::shared_ptr<HeroTakeDamageVfxConfigSO> HeroTakeDamageVfx;
    std::shared_ptr<HeroHealthFeedbackConfigSO> HeroHealthFeedback;
    // The hero screen's icons of the mastery step kinds.
    std::shared_ptr<HeroMasteryUpgradeVisualConfigSO> HeroMasteryUpgradeVisuals;
    std::shared_ptr<CameraConfigSO> CameraConfig;
    // The arena's layout ("Arena"), from the content's "ArenaTemplates" folder.
    std::shared_ptr<engine::TemplateLibrary> ArenaTemplates;
    // The heroes' object templates, from the content's "HeroTemplates" folder.
    std::shared_ptr<engine::TemplateLibrary> HeroTemplates;
    // The screens' layouts by layer type name, from the content's "ScreenTemplates" folder.
    std::shared_ptr<engine::TemplateLibrary> ScreenTemplates;
    // The skills' effect and projectile templates, from the content's "SkillTemplates" folder; the
    // holder's skill database points into it.
    std::shared_ptr<engine::TemplateLibrary> SkillTemplates;
    // Screen objects are scene objects: the table starts empty and the scene that makes them fills it.
    std::shared_ptr<LayerReferenceSO> LayerReferences = std::make_shared<LayerReferenceSO>();
    // The level-up cards' stat table when no scenario applies ("StatUpgradeDatabase.json"), and the
    // tables by stage and wave ("StatUpgradeScenarioConfig.json", with the tables it names).
    std::shared_ptr<StatUpgradeDatabaseSO> StatUpgradeDatabase;
    std::shared_ptr<StatUpgradeScenarioConfigSO> StatUpgradeScenarios;
    // The level-up offers' weights, limits and prices ("RoguelikeConfigSO.json").
    std::shared_ptr<RoguelikeConfigSO> RoguelikeConfig;
    // The support packs' card templates, in the screen templates ("SupportPackConfigSO.json"); never null.
    std::shared_ptr<SupportPackConfigSO> SupportPackConfig;

    static LoadedContent& Current();
};

// The game's economy and presentation content, loaded once the long-lived managers exist: the holder's
// objects (LoadEconomyContent, LoadHeroContent, LoadChallengeContent) and hero templates, the purchase
// manager's catalogue and the event bus's product query, the energy system's configuration (when the game has
// an energy system), and all of it in LoadedContent::Current.
void LoadGameContent(const std::filesystem::path& contentFolder);

}  // namespace game
