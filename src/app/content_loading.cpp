/*
 * Reads the content folder into the objects the game runs on. LoadGameContent drives it: it
 * empties and refills the shared LoadedContent, then, if a ConfigHolder exists, fills that too,
 * partly with the same objects. Order matters, because later loads take earlier results: hero
 * tables look up skills, the support pack takes the screen templates and the pet database takes
 * the heart config. A load that yields null is stored as null, and the steps that would
 * dereference it here are guarded, so one absent table doesn't stop the rest. The catalogue, text
 * styles, shaders and heart system are set up last, with or without a ConfigHolder.
 */
#include "app/content_loading.h"

#include <map>
#include <string>

#include "app/equipment_content_loading.h"
#include "app/screen_templates.h"
#include "challenges/challenge_database_so.h"
#include "config/ads/mediation_ads_config_so.h"
#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/economy/economy_json.h"
#include "config/economy/heart_config_so.h"
#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "config/level_exp_requirement_so.h"
#include "config/pet_database_loading.h"
#include "config/presentation/presentation_json.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/rewards/reward_item_so.h"
#include "core/game_event_bus.h"
#include "data/records/player_default_config.h"
#include "engine/content/template_library.h"
#include "engine/fx/shader_library.h"
#include "engine/scene/layers.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"
#include "engine/text/localization.h"
#include "events/carnival/carnival_config_so.h"
#include "events/fortune/fortune_config_so.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "hero/hero_templates.h"
#include "offers/energy/heart_system.h"
#include "offers/growth_fund/growth_fund_stage_model.h"
#include "offers/piggy_bank/piggy_bank_model.h"
#include "offers/reward_convert/reward_convert_service.h"
#include "progression/end_game_interstitial_config_so.h"
#include "run/environment_control.h"
#include "screens/shop/support_pack_config_so.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_collection.h"
#include "shop/offers/offer_pack_so.h"
#include "shop/offers/stage_offer_config_so.h"
#include "shop/purchase_manager.h"
#include "skills/framework/skill_database_so.h"
#include "skills/framework/skill_templates.h"
#include "skills/framework/skill_upgrade_database_so.h"
#include "ui/text/text_style_assets.h"

namespace game {
namespace {

// A mastery table ("HeroMasteryTables/<name>.json") with its UnlockSkill steps resolved through skills.
std::shared_ptr<HeroMasteryConfigSO> LoadHeroMasteryTable(const std::filesystem::path& folder,
                                                          const std::string& name, SkillDatabaseSO* skills) {
    auto table = LoadContentObject<HeroMasteryConfigSO>(folder, name);
    // Null goes back to the caller, which stores it as the hero's mastery table.
    if (!table) return nullptr;
    for (const std::shared_ptr<HeroMasteryLevelConfig>& level : table->MasteryLevels) {
        // Null levels and steps of other upgrade types pass through untouched; just the
        // UnlockSkill steps carry a skill type to resolve.
        if (!level || level->UpgradeType != HeroMasteryUpgradeType::UnlockSkill) continue;
        // The table holds the skill type as a number, and the database turns it into the skill
        // object. With no database the lookup is skipped, and a step still without a skill is
        // reported below.
        if (skills != nullptr)
            level->UnlockSkill = skills->GetSkill(static_cast<SkillType>(level->UnlockSkillType));
        if (!level->UnlockSkill)
            engine::Log::Error("HeroMastery " + name + ": level " + std::to_string(level->MasterLevel) +
                               " unlocks skill type " + std::to_string(level->UnlockSkillType) +
                               ", which the skill database lacks; the step unlocks nothing");
    }
    // The table is returned even when some steps failed to resolve, so its other levels stay
    // usable.
    return table;
}

// Loads the tables the heroes' asset records name; records naming one table share it.
void LoadHeroTables(const HeroDatabaseSO& heroes, const std::filesystem::path& contentFolder,
                    SkillDatabaseSO* skills) {
    // Both maps live for this call only. They hold one table per name, and the heroes' records
    // keep the tables alive afterwards through their shared pointers.
    std::map<std::string, std::shared_ptr<SkillUpgradeDatabaseSO>> upgradeTables;
    std::map<std::string, std::shared_ptr<HeroMasteryConfigSO>> masteryTables;
    // The database is const here, but its records are reached through shared pointers, so the loop
    // can still write the loaded tables into them.
    for (const std::shared_ptr<HeroAssetConfig>& assets : heroes.HeroAssets()) {
        if (!assets) continue;
        // An empty name means no lookup, and the record's table pointer keeps the value it had.
        if (const std::string& name = assets->SkillUpgradeDatabaseName; !name.empty()) {
            // try_emplace inserts a null pointer under a new name and reports whether it did. If
            // two heroes both name "A", the first gets added == true and loads the file; the
            // second gets false and takes the pointer already there. A load that gave null also
            // stays in the map, so it isn't tried again for the next hero.
            auto [table, added] = upgradeTables.try_emplace(name);
            if (added)
                table->second =
                    SkillUpgradeDatabaseSO::Load(contentFolder / "SkillUpgradeTables", name, skills);
            assets->SkillUpgradeDatabase = table->second;
        }
        if (const std::string& name = assets->MasteryConfigName; !name.empty()) {
            // Same scheme as the upgrade tables, but in a separate map, so an equal name in both
            // kinds can't mix up the two types.
            auto [table, added] = masteryTables.try_emplace(name);
            if (added)
                table->second = LoadHeroMasteryTable(contentFolder / "HeroMasteryTables", name, skills);
            assets->MasteryConfig = table->second;
        }
    }
}

// Hands the product catalogue to the parts that sell from it. A null catalogue changes nothing:
// the products, handler and prices set by an earlier call stay in force.
void UseCatalogue(const std::shared_ptr<IAPProductSO>& catalogue) {
    if (!catalogue) return;
    if (auto purchases = PurchaseManager::Instance()) purchases->Products = catalogue->IAPProductList;
    // The handler captures the shared pointer by value, so the catalogue lives as long as the
    // handler does, even after LoadedContent is reset. Each call returns a copy of the list, and a
    // later load replaces the whole handler.
    GameEventBus::GetAllIAPProducts = [catalogue] { return catalogue->IAPProductList; };
    // The local store lists the catalogue's reference prices on its price sheets.
    if (auto sandbox = std::dynamic_pointer_cast<engine::SandboxStore>(engine::OutsideServices::Store())) {
        // Reached only when the current store is a SandboxStore; the cast gives null for another
        // kind of store or for none.
        for (const IAPProduct& product : catalogue->IAPProductList)
            sandbox->SetPrice(product.ProductID, static_cast<double>(product.RealPrice));
    }
}

}  // namespace

// Overwrites each of these holder fields, so on a repeated load a table that comes back null
// replaces the earlier one instead of leaving it in place.
void LoadEconomyContent(ConfigHolder& holder, const std::filesystem::path& contentFolder) {
    holder.CardPackSO = LoadContentObject<CardPackSO>(contentFolder, "CardPackSO");
    holder.ChestConfigSO = LoadContentObject<ChestConfigSO>(contentFolder, "ChestConfigSO");
    holder.OfferPackSO = LoadContentObject<OfferPackSO>(contentFolder, "OfferPackSO");
    holder.FreeGoldConfigSO = LoadContentObject<FreeGoldConfigSO>(contentFolder, "FreeGoldConfigSO");
    holder.FreeGemConfigSO = LoadContentObject<FreeGemConfigSO>(contentFolder, "FreeGemConfigSO");
    holder.RewardIconDatabase =
        LoadContentObject<RewardIconDatabaseSO>(contentFolder, "RewardIconDatabaseSO");
    holder.RewardItemSO = LoadContentObject<RewardItemSO>(contentFolder, "RewardItemSO");
    holder.AvatarConfigSO = LoadContentObject<AvatarConfigSO>(contentFolder, "AvatarConfigSO");
    holder.FrameConfigSO = LoadContentObject<FrameConfigSO>(contentFolder, "FrameConfigSO");
    holder.GameFeelConfig = LoadContentObject<GameFeelConfigSO>(contentFolder, "GameFeelConfigSO");
    holder.RewardConvertCollection =
        LoadContentObject<RewardConvertCollection>(contentFolder, "RewardConvertCollection");
    // The check takes a reference, so it runs only on a collection that loaded.
    if (holder.RewardConvertCollection)
        RewardConvertService::ValidateCollection(*holder.RewardConvertCollection);
    holder.GrowthFundStageCollection =
        LoadContentObject<GrowthFundStageCollection>(contentFolder, "GrowthFundStageCollection");
    holder.PiggyBankEnergyCollection =
        LoadContentObject<PiggyBankEnergyCollection>(contentFolder, "PiggyBankEnergyCollection");
    holder.EndGameInterstitialConfigSO =
        LoadContentObject<EndGameInterstitialConfigSO>(contentFolder, "EndGameInterstitialConfigSO");
    holder.MediationAdsConfigSO =
        LoadContentObject<MediationAdsConfigSO>(contentFolder, "MediationAdsConfigSO");
    holder.StageOfferConfigSO = LoadContentObject<StageOfferConfigSO>(contentFolder, "StageOfferConfigSO");
    holder.DeluxeStarterPackCollection =
        LoadContentObject<DeluxeStarterPackCollection>(contentFolder, "DeluxeStarterPackCollection");
    if (holder.DeluxeStarterPackCollection) holder.DeluxeStarterPackCollection->Validate();
    holder.LuckySpinConfigSO = LoadContentObject<LuckySpinConfigSO>(contentFolder, "LuckySpinConfigSO");
    holder.FortuneConfigSO = LoadContentObject<FortuneConfigSO>(contentFolder, "FortuneConfigSO");
}

// The project's named render layers ("Layers.json").
struct LayerTable {
    struct Entry {
        // An entry whose index is never set keeps -1, which lies outside the 0..31 range named in
        // the error of LoadLayers.
        int Index = -1;
        std::string Name;

        // Passes each member with its name to a visitor. Self is deduced, so the same description
        // serves const and non-const objects.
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

// Registers the named layers with the engine. A null table leaves the layers as they were, and a
// rejected entry is logged without ending the loop: with indices 3, 32 and 5, the 32 is reported
// and 5 is still defined.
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
    // LoadJson takes text, so the parsed document is written back to a string first. A file that
    // couldn't be read has already returned above, without this message.
    if (!engine::Localization::Main().LoadJson(json->dump()))
        Debug::LogError("Localization: the file is not an object of languages; terms show their keys");
}

// The skill database has to be loaded before LoadHeroTables, which resolves upgrade tables and
// mastery unlocks through it. The holder owns the database; the tables' loaders get a plain
// pointer, null if the load failed.
void LoadHeroContent(ConfigHolder& holder, const std::filesystem::path& contentFolder,
                     const engine::TemplateLibrary* skillTemplates) {
    holder.HeroDatabase = LoadContentObject<HeroDatabaseSO>(contentFolder, "HeroDatabase");
    holder.SkillDatabase = SkillDatabaseSO::Load(contentFolder, skillTemplates);
    if (holder.HeroDatabase) LoadHeroTables(*holder.HeroDatabase, contentFolder, holder.SkillDatabase.get());
    holder.LevelExpRequirement =
        LoadContentObject<LevelExpRequirementSO>(contentFolder, "LevelExpRequirement");
    holder.PlayerDefaultConfig =
        LoadContentObject<PlayerDefaultConfigSO>(contentFolder, "PlayerDefaultConfigSO");
}

void LoadChallengeContent(ConfigHolder& holder, const std::filesystem::path& contentFolder) {
    holder.ChallengeDatabase = ChallengeDatabaseSO::Load(contentFolder);
}

void LoadCarnivalContent(ConfigHolder& holder, const std::filesystem::path& contentFolder) {
    holder.CarnivalConfigSO = LoadContentObject<CarnivalConfigSO>(contentFolder, "CarnivalConfigSO");
}

// The one instance is built on the first call and lives until the program ends. LoadGameContent
// assigns into it in place, so a reference to it stays valid across loads, while pointers copied
// from its members keep the earlier objects.
LoadedContent& LoadedContent::Current() {
    static LoadedContent content;
    return content;
}

void LoadGameContent(const std::filesystem::path& contentFolder) {
    LoadedContent& loaded = LoadedContent::Current();
    // Drops the previous load's results first, so nothing old survives next to the new content.
    // Objects that others still share live on with those owners.
    loaded = LoadedContent{};
    loaded.IAPProducts = LoadContentObject<IAPProductSO>(contentFolder, "IAPProductSO");
    loaded.HeartConfig = LoadContentObject<HeartConfigSO>(contentFolder, "HeartConfigSO");
    // Done before the pet database and the heart system receive this same config, so both get it
    // after the check.
    if (loaded.HeartConfig) loaded.HeartConfig->RejectUnpayableTierCosts();
    loaded.DailyGift = LoadContentObject<DailyGiftConfigSO>(contentFolder, "DailyGiftConfigSO");
    loaded.SampleBooster = LoadContentObject<BoosterDataSO>(contentFolder, "BoosterDataSO");
    loaded.HeroTakeDamageVfx =
        LoadContentObject<HeroTakeDamageVfxConfigSO>(contentFolder, "HeroTakeDamageVfxConfigSO");
    loaded.HeroHealthFeedback =
        LoadContentObject<HeroHealthFeedbackConfigSO>(contentFolder, "HeroHealthFeedbackConfigSO");
    loaded.CameraConfig = LoadContentObject<CameraConfigSO>(contentFolder, "CameraConfigSO");
    loaded.HeroMasteryUpgradeVisuals = LoadContentObject<HeroMasteryUpgradeVisualConfigSO>(
        contentFolder, "HeroMasteryUpgradeVisualConfigSO");
    loaded.ArenaTemplates = EnvironmentControl::LoadTemplates(contentFolder / "ArenaTemplates");
    loaded.HeroTemplates = HeroTemplates::Load(contentFolder / "HeroTemplates");
    loaded.ScreenTemplates = ScreenTemplates::Load(contentFolder / "ScreenTemplates");
    // Loaded ahead of the holder's part because LoadHeroContent passes these templates to the
    // skill database.
    loaded.SkillTemplates = SkillTemplates::Load(contentFolder / "SkillTemplates");
    loaded.StatUpgradeDatabase =
        LoadContentObject<StatUpgradeDatabaseSO>(contentFolder, "StatUpgradeDatabase");
    loaded.StatUpgradeScenarios =
        StatUpgradeScenarioConfigSO::Load(contentFolder, "StatUpgradeScenarioConfig");
    loaded.RoguelikeConfig = LoadContentObject<RoguelikeConfigSO>(contentFolder, "RoguelikeConfigSO");
    // Needs ScreenTemplates from above; a null library is passed on as a null pointer.
    loaded.SupportPackConfig = SupportPackConfigSO::Load(contentFolder, loaded.ScreenTemplates.get());
    LoadLayers(contentFolder);
    LoadTranslations(contentFolder);

    engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // Without a ConfigHolder the economy, hero, challenge, carnival, equipment, pet and
    // progression bar tables aren't read at all, while everything in LoadedContent still is.
    if (holder) {
        LoadEconomyContent(*holder, contentFolder);
        // Shares the object read above, so the holder and LoadedContent see one daily gift config.
        holder->DailyGiftConfigSO = loaded.DailyGift;
        LoadHeroContent(*holder, contentFolder, loaded.SkillTemplates.get());
        LoadChallengeContent(*holder, contentFolder);
        LoadCarnivalContent(*holder, contentFolder);
        // The callback below captures this copy, so the mesh lookup owns a share of the arena
        // library and doesn't depend on LoadedContent keeping it. With no library every lookup
        // gives null.
        const std::shared_ptr<engine::TemplateLibrary> arena = loaded.ArenaTemplates;
        LoadEquipmentContent(*holder, contentFolder, [arena](std::string_view name) {
            return arena ? arena->FindMesh(name) : nullptr;
        });
        holder->PetDatabase = LoadPetDatabase(contentFolder, loaded.HeartConfig);
        holder->ProgressionBarConfigSO = ProgressionBarConfigSO::Load(contentFolder, "ProgressionBarConfig");
        // Must follow LoadHeroContent, which replaces the hero database; set earlier, the
        // templates would land on the old one.
        if (holder->HeroDatabase) holder->HeroDatabase->HeroTemplates = loaded.HeroTemplates;
    }
    // Stands outside the holder's block because the catalogue comes from LoadedContent and needs
    // no ConfigHolder.
    UseCatalogue(loaded.IAPProducts);
    TextStyleAssets::Load(contentFolder);
    engine::LoadShaderLibrary(contentFolder / "Shaders.json");
    // The energy system, when the game has one, keeps the hearts; otherwise they wait in LoadedContent.
    if (engine::Ref<HeartSystem> hearts = HeartSystem::Instance()) hearts->HeartConfig = loaded.HeartConfig;
}

}  // namespace game
