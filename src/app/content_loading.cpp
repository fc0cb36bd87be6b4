#include "app/content_loading.h"

#include "challenges/challenge_database_so.h"
#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/economy/economy_json.h"
#include "config/hero_database.h"
#include "config/level_exp_requirement_so.h"
#include "config/presentation/presentation_json.h"
#include "config/rewards/reward_item_so.h"
#include "core/game_event_bus.h"
#include "data/records/player_default_config.h"
#include "engine/scene/layers.h"
#include "engine/text/localization.h"
#include "hero/hero_templates.h"
#include "offers/energy/heart_system.h"
#include "run/environment_control.h"
#include "shop/purchase_manager.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_templates.h"
#include "ui/text/text_style_assets.h"

namespace game {
namespace {

struct HeroAssetTable {
    std::vector<HeroAssetConfig> HeroAssets;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("HeroAssets", self.HeroAssets);
    }
};

void UseCatalogue(const std::shared_ptr<IAPProductSO>& catalogue) {
    if (!catalogue) return;
    if (auto purchases = PurchaseManager::Instance()) purchases->Products = catalogue->IAPProductList;
    GameEventBus::GetAllIAPProducts = [catalogue] { return catalogue->IAPProductList; };
}

}  // namespace

void LoadEconomyContent(ConfigHolder& holder, const std::filesystem::path& contentFolder) {
    holder.CardPackSO = LoadContentObject<CardPackSO>(contentFolder, "CardPackSO");
    holder.ChestConfigSO = LoadContentObject<ChestConfigSO>(contentFolder, "ChestConfigSO");
    holder.FreeGoldConfigSO = LoadContentObject<FreeGoldConfigSO>(contentFolder, "FreeGoldConfigSO");
    holder.FreeGemConfigSO = LoadContentObject<FreeGemConfigSO>(contentFolder, "FreeGemConfigSO");
    holder.RewardIconDatabase =
        LoadContentObject<RewardIconDatabaseSO>(contentFolder, "RewardIconDatabaseSO");
    holder.RewardItemSO = LoadContentObject<RewardItemSO>(contentFolder, "RewardItemSO");
    holder.AvatarConfigSO = LoadContentObject<AvatarConfigSO>(contentFolder, "AvatarConfigSO");
    holder.FrameConfigSO = LoadContentObject<FrameConfigSO>(contentFolder, "FrameConfigSO");
    holder.GameFeelConfig = LoadContentObject<GameFeelConfigSO>(contentFolder, "GameFeelConfigSO");
}

// The project's named render layers ("Layers.json").
struct LayerTable {
    struct Entry {
        int Index = -1;
        std::string Name;

        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("Index", self.Index);
            v.Member("Name", self.Name);
        }
    };
    std::vector<Entry> Layers;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Layers", self.Layers);
    }
};

void LoadLayers(const std::filesystem::path& contentFolder) {
    const std::shared_ptr<LayerTable> table = LoadContentObject<LayerTable>(contentFolder, "Layers");
    if (!table) return;
    for (const LayerTable::Entry& entry : table->Layers) {
        if (!engine::Layers::Define(entry.Index, entry.Name))
            Debug::LogError("Layers: index " + std::to_string(entry.Index) + " of \"" + entry.Name +
                            "\" is outside 0..31");
    }
}

// The built-in translations; a missing or malformed file leaves every term showing its key.
void LoadTranslations(const std::filesystem::path& contentFolder) {
    const std::optional<nlohmann::json> json = ReadContentJson(contentFolder / "Localization.json");
    if (!json) return;
    if (!engine::Localization::Main().LoadJson(json->dump()))
        Debug::LogError("Localization: the file is not an object of languages; terms show their keys");
}

void LoadHeroContent(ConfigHolder& holder, const std::filesystem::path& contentFolder,
                     const engine::TemplateLibrary* skillTemplates) {
    holder.HeroDatabase = LoadContentObject<HeroDatabaseSO>(contentFolder, "HeroDatabase");
    holder.SkillDatabase = SkillDatabaseSO::Load(contentFolder, skillTemplates);
    if (holder.HeroDatabase) holder.HeroDatabase->Normalize();
    holder.LevelExpRequirement =
        LoadContentObject<LevelExpRequirementSO>(contentFolder, "LevelExpRequirement");
    holder.PlayerDefaultConfig =
        LoadContentObject<PlayerDefaultConfigSO>(contentFolder, "PlayerDefaultConfigSO");
}

void LoadChallengeContent(ConfigHolder& holder, const std::filesystem::path& contentFolder) {
    holder.ChallengeDatabase = ChallengeDatabaseSO::Load(contentFolder);
}

LoadedContent& LoadedContent::Current() {
    static LoadedContent content;
    return content;
}

void LoadGameContent(const std::filesystem::path& contentFolder) {
    LoadedContent& loaded = LoadedContent::Current();
    loaded = LoadedContent{};
    loaded.IAPProducts = LoadContentObject<IAPProductSO>(contentFolder, "IAPProductSO");
    loaded.HeartConfig = LoadContentObject<HeartConfigSO>(contentFolder, "HeartConfigSO");
    loaded.DailyGift = LoadContentObject<DailyGiftConfigSO>(contentFolder, "DailyGiftConfigSO");
    loaded.HeroTakeDamageVfx =
        LoadContentObject<HeroTakeDamageVfxConfigSO>(contentFolder, "HeroTakeDamageVfxConfigSO");
    loaded.HeroHealthFeedback =
        LoadContentObject<HeroHealthFeedbackConfigSO>(contentFolder, "HeroHealthFeedbackConfigSO");
    loaded.CameraConfig = LoadContentObject<CameraConfigSO>(contentFolder, "CameraConfigSO");
    loaded.ArenaTemplates = EnvironmentControl::LoadTemplates(contentFolder / "ArenaTemplates");
    loaded.HeroTemplates = HeroTemplates::Load(contentFolder / "HeroTemplates");
    loaded.SkillTemplates = SkillTemplates::Load(contentFolder / "SkillTemplates");
    loaded.StatUpgradeDatabase =
        LoadContentObject<StatUpgradeDatabaseSO>(contentFolder, "StatUpgradeDatabase");
    loaded.StatUpgradeScenarios =
        StatUpgradeScenarioConfigSO::Load(contentFolder, "StatUpgradeScenarioConfig");
    LoadLayers(contentFolder);
    LoadTranslations(contentFolder);
    if (auto heroes = LoadContentObject<HeroAssetTable>(contentFolder, "HeroAssetConfig"))
        loaded.HeroAssets = std::move(heroes->HeroAssets);

    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (holder) {
        LoadEconomyContent(*holder, contentFolder);
        LoadHeroContent(*holder, contentFolder, loaded.SkillTemplates.get());
        LoadChallengeContent(*holder, contentFolder);
        if (holder->HeroDatabase) {
            holder->HeroDatabase->HeroAssets = loaded.HeroAssets;
            holder->HeroDatabase->HeroTemplates = loaded.HeroTemplates;
        }
    }
    UseCatalogue(loaded.IAPProducts);
    TextStyleAssets::Load(contentFolder);
    // The energy system, when the game has one, keeps the hearts; otherwise they wait in LoadedContent.
    if (engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->HeartConfig = loaded.HeartConfig;
}

}  // namespace game
