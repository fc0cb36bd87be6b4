// Index: the long-lived managers; the loading scene; the layer templates (the opened types, each template's
// links); the main scene (entry checks, the main menu, the scene's objects); SetUpGame.
#include "app/game_setup.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "account/account_link_manager.h"
#include "account/account_sync_flow.h"
#include "account/request_response_handler.h"
#include "analytics_sdk/tallybin_manager.h"
#include "app/check_game_update.h"
#include "app/content_loading.h"
#include "app/download_data_manager.h"
#include "app/entry_check_settings.h"
#include "app/feature_links.h"
#include "app/notify_links.h"
#include "app/screen_templates.h"
#include "app/start_sequence.h"
#include "app/tallybin_settings.h"
#include "app/ui_loading_layer.h"
#include "config/build_enemy_source.h"
#include "config/builtin/builtin_content.h"
#include "config/config_holder.h"
#include "config/content/content_services.h"
#include "config/content/content_update_checker.h"
#include "config/content_object.h"
#include "config/game_config.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "config/remote_data/remote_data_manager.h"
#include "config/remote_data/remote_data_settings.h"
#include "core/pool/pool_holder.h"
#include "core/pool/pool_manager.h"
#include "core/scene/game_scenes.h"
#include "core/scene/scene_name.h"
#include "core/sound/sound_content.h"
#include "core/sound/sound_manager_setup.h"
#include "core/state/game_state_manager.h"
#include "core/time/game_time_manager.h"
#include "enemies/enemies_controller.h"
#include "enemies/enemy_templates.h"
#include "engine/content/template_library.h"
#include "engine/platform/log.h"
#include "engine/render/render_texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "events/carnival/service/carnival_runtime_bootstrap.h"
#include "events/fortune/service/fortune_runtime_bootstrap.h"
#include "events/lucky_spin/service/lucky_spin_runtime_bootstrap.h"
#include "offers/boosters/sample_booster.h"
#include "offers/energy/heart_system.h"
#include "pets/combat/pet_templates.h"
#include "roguelike/roguelike_offer_system.h"
#include "roguelike/roguelike_system.h"
#include "run/auto_play/auto_play_service.h"
#include "run/camera/camera_control.h"
#include "run/camera/hero_preview_interaction_controller.h"
#include "run/collision/custom_collision_manager.h"
#include "run/economy_control.h"
#include "run/environment_control.h"
#include "run/gameplay_manager.h"
#include "run/states/game_play_state.h"
#include "run/states/main_menu_state.h"
#include "screens/auto_play/auto_play_runner.h"
#include "screens/challenges/ui_challenge_game_play_layer.h"
#include "screens/challenges/ui_challenge_layer.h"
#include "screens/daily_gift/ui_popup_daily_gift.h"
#include "screens/hero/ui_hero_layer.h"
#include "screens/main_menu/start_game_button.h"
#include "screens/main_menu/ui_main_menu_layer.h"
#include "screens/run/ui_combat_stats_controller.h"
#include "screens/settings/settings_build_info.h"
#include "screens/shop/ui_support_pack_layer.h"
#include "services/analytics_service_manager.h"
#include "services/attribution_manager.h"
#include "services/notification_manager.h"
#include "services/playtime_tracker.h"
#include "services/service_manager.h"
#include "services/social_sdk_manager.h"
#include "services/uninstall_survey/uninstall_survey_manager.h"
#include "shop/offers/offer_pack_manager.h"
#include "shop/purchase_manager.h"
#include "skills/framework/abilities_manager.h"
#include "tooltips/tooltip_templates.h"
#include "ui/events/entry_checks.h"
#include "ui/events/ui_event_manager.h"
#include "ui/layers/gameplay_layer_types.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_table.h"
#include "ui/layers/layer_type_name.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/layers/ui_spin_fortune_layer.h"
#include "ui/notify/notify_hub.h"
#include "ui/widgets/lmotion_warm_up_controller.h"
#include "ui/widgets/slider_validator.h"

#ifdef OSTIV_DEVELOPMENT_TOOL
#include "development_tool/development_tool_installer.h"
#include "development_tool/layer_manager_debug_tracker.h"
#endif

namespace game {

namespace {

// What the main scene is built from. SetUpGame loads it once and the scene's builder keeps it
// through a shared pointer, so it outlives SetUpGame and serves again whenever the scene is
// rebuilt. An empty member means that the content was not found, and the builders below then do
// without that part.
struct SceneContent {
    BuiltInContent builtIn;
    std::optional<SoundContent> sound;
    std::shared_ptr<EntryCheckSettings> entryChecks;
    std::shared_ptr<engine::TemplateLibrary> enemyTemplates;
    // The drops' object templates; the economy database's entries point into it.
    std::shared_ptr<engine::TemplateLibrary> dropTemplates;
};

// Runs on the remote data's OnInstalled. The holder is looked up at the time of the call, so
// nothing happens when there is none.
void RefreshSegmentAfterInstall() {
    if (auto holder = ConfigHolder::Instance()) holder->RefreshUserSegment();
}

// Each committed master-data version is reported in the "data_version" property.
void UpdateDataVersionAfterCommit(int masterVersion) {
    (void)masterVersion;
    // The version number is part of the event's signature and is not passed on, since
    // UpdateDataVersionProperty takes no argument.
    if (auto analytics = AnalyticsServiceManager::Instance()) analytics->UpdateDataVersionProperty();
}

// Builds the root object that carries the managers across scene loads. The order of the
// AddComponent calls matters: a manager that uses another while it wakes must come after it. A new
// manager therefore goes below those it depends on and above ServiceManager, which connects them.
void CreateLongLivedManagers(const BuiltInContent& content, const std::filesystem::path& contentFolder) {
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    // Components and children of the root are kept along with it, so the managers below need no
    // such call of their own.
    engine::SceneManager::DontDestroyOnLoad(root);
    // First: outside services' answers reach the game through its main-thread queue.
    root->AddComponent<GameTimeManager>();
    auto* holder = root->AddComponent<ConfigHolder>();
    // The holder is filled before BuildTooltipTemplates is given it a few lines down; the tooltips
    // would otherwise be built from an empty holder.
    content.AssignTo(*holder);
    engine::GameObject* tooltipTemplates = engine::GameObject::Create("TooltipTemplates");
    // Switched off before anything is built under it, so that the templates serve as sources for
    // copies and do not wake themselves.
    tooltipTemplates->SetActive(false);
    tooltipTemplates->SetParent(root, false);
    BuildTooltipTemplates(*tooltipTemplates, *holder);
    root->AddComponent<AnalyticsServiceManager>();
    // The right side of an assignment is evaluated first: the file is read, then the component is
    // added, and the configuration is set after AddComponent has returned. Code that runs inside
    // AddComponent cannot rely on it.
    root->AddComponent<AttributionManager>()->Configuration =
        LoadContentObject<AttributionConfigSO>(contentFolder, "AttributionConfigSO");
    root->AddComponent<SocialSdkManager>();
    root->AddComponent<PlaytimeTracker>();
    root->AddComponent<NotificationManager>()->SetNotificationSchedule(
        LoadContentObject<NotificationScheduleSO>(contentFolder, "NotificationScheduleSO"));
    root->AddComponent<PurchaseManager>();
    // After the notification manager, whose full-energy reminder it cancels; its configuration follows with
    // the game's content.
    root->AddComponent<HeartSystem>();
    auto* tallybin = root->AddComponent<TallybinManager>();
    tallybin->Configuration = app::TallybinSettings::Read();
    // Handed over as a function and not as a value: the facts are read from the save when the
    // manager asks, not during this set-up.
    tallybin->SaveFacts = &app::TallybinSettings::ReadSaveFacts;
    // Delivery gets its settings before the update checker and the content services are added, so
    // both find it configured when they wake.
    engine::ContentDelivery::Get()->Configure(ContentServices::LoadSettings(contentFolder));
    root->AddComponent<ContentUpdateChecker>();
    root->AddComponent<ContentServices>();
    root->AddComponent<NotifyHub>();
    // An object of its own: the native side addresses the survey's outcomes to its name.
    engine::GameObject::Create("UninstallSurveyManager")->AddComponent<UninstallSurveyManager>();
    // Last: it wires the managers above to one another when it wakes.
    root->AddComponent<ServiceManager>();
}

// The scene builder of S_Loading. It runs whenever that scene is loaded, so after a GameReloader
// restart as well as at the first start, and what it calls must stand being called again.
void BuildLoadingScene(engine::Scene& scene) {
    engine::GameObject::Create("DownloadDataManager", &scene)->AddComponent<DownloadDataManager>();
    engine::GameObject* screen = engine::GameObject::Create("UILoadingLayer", &scene);
    screen->AddComponent<engine::Canvas>();
    // The bar is created as an object of the scene and then moved under the screen; passing false
    // keeps its local placement instead of its place in the world.
    engine::GameObject* bar = engine::GameObject::Create("ProgressBar", &scene);
    bar->transform()->SetParent(screen->transform(), false);
    bar->AddComponent<engine::Slider>();
    auto* slider = bar->AddComponent<SliderValidator>();
    screen->AddComponent<UILoadingLayer>()->progressSlider = slider;
    engine::GameObject::Create("LMotionWarmUpController", &scene)->AddComponent<LMotionWarmUpController>();
    // These three take no scene, unlike the objects above, but they too are called again on a
    // reload.
    CarnivalRuntimeBootstrap::Create();
    FortuneRuntimeBootstrap::Create();
    LuckySpinRuntimeBootstrap::Create();
    // In every process, the bot off too: it counts the runs.
    AutoPlayRunner::InitOnLoad();
}

// The layer types that need a template: the fixed ones below joined with those named in the opener
// table. The set drops duplicates, so a type that is both listed here and named by several rows
// still gets a single template. A screen opened by code outside the table has to be listed here.
std::set<LayerType> OpenedLayerTypes() {
    std::set<LayerType> types{LayerType::GamePlayLayer,
                              LayerType::EnergyChallengeLayer,
                              LayerType::EquipmentChallengeLayer,
                              LayerType::PetChallengeLayer,
                              LayerType::NewFeatureUnlockRequireLayer,
                              LayerType::NavigationBarLayer,
                              LayerType::EggLayer,
                              LayerType::FoodLayer,
                              LayerType::CarnivalLayer,
                              LayerType::LuckySpinLayer,
                              LayerType::LuckySpinShopLayer,
                              LayerType::LuckySpinQuestLayer,
                              LayerType::LuckySpinBannerLayer};
    // The Fortune main screens, each opened with the currency header.
    types.insert({LayerType::FortuneEquipmentLayer, LayerType::FortunePetLayer, LayerType::SpinFortuneLayer});
    // The running fortune's banners, shown by the menu's offer chain.
    types.insert({LayerType::FortuneEquipmentBannerLayer, LayerType::FortunePetBannerLayer});
    // The Fortune quest screens, opened from the main screens.
    types.insert({LayerType::FortuneEquipmentQuestLayer, LayerType::FortunePetQuestLayer});
    // The wheels' shops, opened from their main screens with the currency header.
    types.insert({LayerType::FortuneEquipmentShopLayer, LayerType::FortunePetShopLayer});
    // A row adds its layers and, where it has one, the tab it belongs to. A row with two layers
    // and a tab adds up to three types; the same row with LayerType::None as its tab adds up to
    // two.
    for (const LayerOpenerRow& row : LayerOpenerTable()) {
        types.insert(row.layers.begin(), row.layers.end());
        if (row.tabOf != LayerType::None) types.insert(row.tabOf);
    }
    // Comes last because a row may name the main menu, for example as its tab. BuildMainMenu
    // places that screen in the scene, and a template for it would be a second one.
    types.erase(LayerType::MainMenuLayer);
    return types;
}

// Makes one inactive object per opened layer type and returns the type with its LayerBase for the
// layer catalogue. The object comes from the screen templates where they have that type, otherwise
// it is built bare. It is then completed step by step: canvas parts, configurations, challenge
// HUD, layer class, type.
std::vector<LayerReferenceData> BuildLayerTemplates(engine::Scene& scene) {
    engine::GameObject* holder = engine::GameObject::Create("LayerTemplates", &scene);
    // Must precede the children: an object created under an active parent would wake at once,
    // before its configuration is set.
    holder->SetActive(false);
    const std::shared_ptr<engine::TemplateLibrary>& screens = LoadedContent::Current().ScreenTemplates;
    std::vector<LayerReferenceData> templates;
    for (LayerType layerType : OpenedLayerTypes()) {
        engine::GameObject* object =
            screens ? ScreenTemplates::InstantiateLayer(*screens, layerType, holder->transform()) : nullptr;
        // Reached both when there is no template library and when the library gives nothing for
        // this type. The bare object takes the type's name and goes through the same steps as a
        // template.
        if (object == nullptr) {
            object = engine::GameObject::Create(LayerTypeName(layerType), &scene);
            object->transform()->SetParent(holder->transform(), false);
        }
        // A template may bring its own canvas and group, whose settings have to be kept, so these
        // are added where they are missing.
        if (object->GetComponent<engine::Canvas>() == nullptr) object->AddComponent<engine::Canvas>();
        if (object->GetComponent<engine::CanvasGroup>() == nullptr)
            object->AddComponent<engine::CanvasGroup>();
        // The argument true includes inactive objects. The whole holder is inactive, so a search
        // without it would pass over the children. The result is the first controller found, and
        // that one gets the configuration.
        if (auto* stats = object->GetComponentInChildren<UICombatStatsController>(true))
            stats->heroTakeDamageVfxConfig = LoadedContent::Current().HeroTakeDamageVfx;
        if (auto* heroScreen = object->GetComponent<UIHeroLayer>())
            heroScreen->masteryUpgradeVisualConfig = LoadedContent::Current().HeroMasteryUpgradeVisuals;
        if (auto* supportPacks = object->GetComponent<UISupportPackLayer>())
            supportPacks->supportPackConfig = LoadedContent::Current().SupportPackConfig;
        if (auto* dailyGift = object->GetComponent<UIPopupDailyGift>())
            dailyGift->dailyGiftConfig = LoadedContent::Current().DailyGift;
        // Unlike the single components above, a screen may hold several boosters, and all of them
        // get the same data.
        for (SampleBooster* booster : object->GetComponentsInChildren<SampleBooster>(true))
            booster->BoosterData = LoadedContent::Current().SampleBooster;
        // This database comes from the configuration holder and not from the loaded content; with
        // no holder the screen keeps what its template brought.
        if (auto* challenges = object->GetComponent<UIChallengeLayer>();
            challenges && ConfigHolder::Instance())
            challenges->challengeDatabase = ConfigHolder::Instance()->ChallengeDatabase;
        // The challenge runs' screens are the campaign HUD's template with the challenge HUD.
        if (layerType != LayerType::GamePlayLayer && GameplayLayerTypes::Contains(layerType))
            UIChallengeGamePlayLayer::AdoptCampaignHud(*object);
        // The main menu is placed in the scene instead; the templates sit under an inactive object and
        // never wake.
        // A template's own screen class serves every layer type made from it.
        LayerBase* layer = object->GetComponent<LayerBase>();
        // The class is added for types whose template brought none, and after the canvas parts, so
        // the layer finds them on its object.
        if (layer == nullptr) layer = AddLayerOfType(*object, layerType);
        // The type goes in before Reset and OnValidate, so both run with it set. It cannot be left
        // to the template, because one template class may stand for several types.
        layer->SetLayerType(layerType);
        layer->Reset();
        layer->OnValidate();
        templates.push_back({layerType, layer});
    }
    return templates;
}

// Turns a name from the content file into a component on the given object. The comparison is
// exact, case included. A new check needs a line here besides its entry in the file. Returns null
// for an unknown name, which the caller skips.
UIEventBase* AddEntryCheck(engine::GameObject& object, const std::string& name, const SceneContent& content) {
    if (name == "CheckGameUpdate") {
        auto* update = object.AddComponent<CheckGameUpdate>();
        // Without version data the check is still added and keeps the value it was constructed
        // with.
        if (content.builtIn.VersionData) update->VersionDataSO = *content.builtIn.VersionData;
        return update;
    }
    if (name == "CheckDailyGift") return object.AddComponent<CheckDailyGift>();
    if (name == "CheckDifficultyWarningLevel") return object.AddComponent<CheckDifficultyWarningLevel>();
    if (name == "CheckShowOfferLayer") return object.AddComponent<CheckShowOfferLayer>();
    if (name == "CheckShowRatingApp") return object.AddComponent<CheckShowRatingApp>();
    if (name == "CheckShowRestorePack") return object.AddComponent<CheckShowRestorePack>();
    engine::Log::Error("UIEventChecks: no entry check is named \"{}\"; it is left out", name);
    return nullptr;
}

// The main menu's entry checks in the content file's order, each with its state, priority and closing layer.
std::vector<engine::Ref<UIEventBase>> BuildEntryChecks(engine::GameObject& object,
                                                       const SceneContent& content) {
    std::vector<engine::Ref<UIEventBase>> checks;
    // A missing settings file is reported and gives an empty list; the rest of the main scene is
    // built as usual.
    if (!content.entryChecks) {
        engine::Log::Error(
            "UIEventChecks: no entry checks are configured; the main menu opens nothing by itself");
        return checks;
    }
    // Entries are taken as they come: a check listed twice gives two components, each with its own
    // priority and state.
    for (const EntryCheckSetting& setting : content.entryChecks->Checks) {
        UIEventBase* check = AddEntryCheck(object, setting.Check, content);
        // An unknown name costs that one entry. With five entries and one misspelt, the list
        // returned holds four, still in the file's order.
        if (check == nullptr) continue;
        // State and LayerHide are converted as they stand, so the values in the file must match
        // the enumerators; renumbering either enum changes what existing content means.
        check->State = static_cast<GameState>(setting.State);
        check->Priority = setting.Priority;
        check->LayerHide = static_cast<LayerType>(setting.LayerHide);
        check->IsPlayRequireMainMenu = setting.IsPlayRequireMainMenu;
        checks.push_back(check);
    }
    return checks;
}

// The main menu from its screen template, placed in the scene under the layer manager; without a template,
// a bare menu with its start button.
UIMainMenuLayer* BuildMainMenu(engine::GameObject& layers) {
    const std::shared_ptr<engine::TemplateLibrary>& screens = LoadedContent::Current().ScreenTemplates;
    // The template is created directly under the layer manager's object, which is active, unlike
    // the holder of the other layer templates. This menu is the live screen and not a source for
    // copies.
    engine::GameObject* object =
        screens ? ScreenTemplates::InstantiateLayer(*screens, LayerType::MainMenuLayer, layers.transform())
                : nullptr;
    if (object != nullptr) {
        if (auto* menu = object->GetComponent<UIMainMenuLayer>()) return menu;
        engine::Log::Error("MainMenuLayer: the screen template has no UIMainMenuLayer; a bare menu is used");
        // Removed at once and not at the end of the frame, so the rejected screen does not stand
        // under the layer manager beside the bare menu made next.
        engine::DestroyImmediate(object);
    }
    object = engine::GameObject::Create("UIMainMenuLayer", layers.scene());
    object->transform()->SetParent(layers.transform(), false);
    auto* menu = object->AddComponent<UIMainMenuLayer>();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    // A menu from a template has returned above and is used with the buttons it brought; the bare
    // one needs this button to start a run at all.
    StartGameButton::BuildUnder(*object);
    return menu;
}

// The scene builder of S_Main: the run's objects first, then the camera, the game states, the
// layers with the menu, and last the offers, entry checks and sound. The content is shared between
// builds of the scene and is read here, not changed.
void BuildMainScene(engine::Scene& scene, const SceneContent& content) {
    engine::GameObject* gameplayObject = engine::GameObject::Create("GameplayManager", &scene);
    auto* gameplay = gameplayObject->AddComponent<GameplayManager>();
    const std::shared_ptr<engine::TemplateLibrary>& arenas = LoadedContent::Current().ArenaTemplates;
    engine::GameObject* arena =
        arenas ? arenas->Instantiate("Arena", engine::Vector3(0.0f), engine::IdentityRotation()) : nullptr;
    // Covers both a missing arena library and a library without an "Arena" template; the run then
    // gets a bare object to carry its environment.
    if (arena == nullptr) arena = engine::GameObject::Create("Environment", &scene);
    // An arena template may already have its EnvironmentControl, with links set inside the
    // template. A second one would lack them, so one is added only when none is found.
    auto* environment = arena->GetComponent<EnvironmentControl>();
    if (environment == nullptr) environment = arena->AddComponent<EnvironmentControl>();
    environment->mapDatabase = content.builtIn.MapDatabase;
    environment->mapTemplates = arenas;
    environment->heroHealthFeedbackConfig = LoadedContent::Current().HeroHealthFeedback;
    gameplay->environmentControl = environment;
    gameplay->enemyTemplates = content.enemyTemplates;
    // The run's enemies and projectiles come from the object pools, are moved by the registry and meet
    // through the collision system.
    engine::GameObject::Create("PoolManager", &scene)->AddComponent<PoolManager>();
    engine::GameObject::Create("PoolHolder", &scene)->AddComponent<PoolHolder>();
    engine::GameObject::Create("CustomCollisionManager", &scene)->AddComponent<CustomCollisionManager>();
    gameplay->enemiesController =
        engine::GameObject::Create("EnemiesController", &scene)->AddComponent<EnemiesController>();
    // The level-up offers: without them every level-up would leave the run paused.
    auto offerSystem = std::make_shared<RoguelikeOfferSystem>();
    // The system is filled before RoguelikeSystem receives it. After the move below, offerSystem
    // is empty and must not be used here any more.
    offerSystem->statDatabase = LoadedContent::Current().StatUpgradeDatabase;
    offerSystem->statScenarioConfig = LoadedContent::Current().StatUpgradeScenarios;
    offerSystem->roguelikeConfig = LoadedContent::Current().RoguelikeConfig;
    engine::GameObject::Create("RoguelikeSystem", &scene)->AddComponent<RoguelikeSystem>()->offerSystem =
        std::move(offerSystem);
    // The hero's skills run as runtime instances rented from here.
    engine::GameObject::Create("AbilitiesManager", &scene)->AddComponent<AbilitiesManager>();
    engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera", &scene);
    // Kept inactive while its parts are put together. CameraControl would otherwise wake in
    // AddComponent, before its camera, configuration, previews and texture are assigned.
    // SetActive(true) further down wakes the finished object.
    cameraObject->SetActive(false);
    auto* cameraControl = cameraObject->AddComponent<CameraControl>();
    cameraControl->targetCamera = cameraObject->AddComponent<engine::Camera>();
    cameraControl->cameraConfig = LoadedContent::Current().CameraConfig;
    // The menu's previews: the hero panel's camera and texture, dragged to turn him, and the pet atlas's
    // camera.
    const auto addPreviewCamera = [&scene, cameraObject](const char* name) {
        engine::GameObject* preview = engine::GameObject::Create(name, &scene);
        // As children of the inactive camera object the preview cameras stay asleep until it is
        // activated, and they follow its transform afterwards.
        preview->transform()->SetParent(cameraObject->transform(), false);
        return preview->AddComponent<engine::Camera>();
    };
    cameraControl->heroPreviewCamera = addPreviewCamera("HeroPreviewCamera");
    cameraControl->petPreviewCamera = addPreviewCamera("PetPreviewCamera");
    cameraControl->heroPreviewTexture = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureDescriptor{.width = 1024, .height = 1024, .depthBufferBits = 16},
        "HeroPreviewTexture");
    // Created while the object is still inactive, so the components that wake on activation find
    // the texture ready.
    cameraControl->heroPreviewTexture->Create();
    cameraObject->AddComponent<HeroPreviewInteractionController>();
    cameraObject->SetActive(true);

    engine::GameObject* states = engine::GameObject::Create("GameStateManager", &scene);
    auto* stateManager = states->AddComponent<GameStateManager>();
    // A state needs both its component on this object and its place in this list; the manager is
    // given these two.
    stateManager->gameStateBases = {states->AddComponent<MainMenuState>(),
                                    states->AddComponent<GamePlayState>()};

    engine::GameObject* layers = engine::GameObject::Create("LayerManager", &scene);
    layers->AddComponent<engine::Canvas>();
    layers->AddComponent<engine::CanvasGroup>();
    auto* layerManager = layers->AddComponent<LayerManager>();
    // Comes before the catalogue and the preloaded menu are assigned, so that resetting cannot
    // undo those assignments.
    layerManager->Reset();
    std::shared_ptr<LayerReferenceSO> catalogue = LoadedContent::Current().LayerReferences;
    // The catalogue belongs to the loaded content and outlives the scene, while its entries point
    // at layers of this scene. The list is therefore replaced at each build and not extended, or
    // entries for the layers of an earlier main scene would remain. LoadGameContent must have run
    // before, as the catalogue is used directly.
    catalogue->ReplaceList(BuildLayerTemplates(scene));
    layerManager->layerReferenceSO = catalogue;
    UIMainMenuLayer* menu = BuildMainMenu(*layers);
    menu->keepPreActive = true;
    menu->Reset();
    menu->downloadScreens = DownloadScreens::BuildUnder(*menu->gameObject(), DownloadScreens::OfferedMaps());
    // The menu reaches the layer manager as a ready instance. It is the one type taken out of the
    // template list, so without this entry the manager would have no main menu from either source.
    layerManager->layerPreload = {{LayerType::MainMenuLayer, menu}};
#ifdef OSTIV_DEVELOPMENT_TOOL
    engine::GameObject::Create("LayerManagerDebugTracker", &scene)
        ->AddComponent<LayerManagerDebugTracker>()
        ->layerManager = layerManager;
#endif

    // The offer packs, shown one after another by the menu's entry check.
    auto* offerPacks =
        engine::GameObject::Create("OfferPackManager", &scene)->AddComponent<OfferPackManager>();
    // With no holder the offer manager still exists in the scene, but no packs are assigned to it.
    if (const engine::Ref<ConfigHolder>& holder = ConfigHolder::Instance())
        offerPacks->offerPackSO = holder->OfferPackSO;

    engine::GameObject* events = engine::GameObject::Create("UIEventManager", &scene);
    auto* eventManager = events->AddComponent<UIEventManager>();
    // The checks are components of the same object as the manager, so they live and go with it.
    eventManager->gameEvents = BuildEntryChecks(*events, content);

    // Sound is optional: when its content did not load, the scene is built without a sound manager
    // made here.
    if (content.sound) CreateSoundManager(*content.sound, &scene);
}

}  // namespace

// Prepares everything and loads no scene itself. The order is content from disk, then managers,
// then the rest of the game's content, then the sources and events, and last the scene builders.
// Meant to run once per process: a second call would create a second root and subscribe the remote
// data handlers again.
void SetUpGame(const std::filesystem::path& contentFolder) {
    LinkFeatures();
    LinkNotify();
#ifdef OSTIV_DEVELOPMENT_TOOL
    InstallDevelopmentTool();
#endif
    // Shared because the builder registered for S_Main at the end keeps it long after this
    // function has returned.
    auto content = std::make_shared<SceneContent>();
    content->builtIn = BuiltInContent::Load(contentFolder);
    SettingsBuildInfo::Install(LoadContentObject<SettingsContentSO>(contentFolder, "SettingsContentSO"),
                               content->builtIn.VersionData);
    content->sound = SoundContent::Load(contentFolder);
    content->entryChecks = LoadContentObject<EntryCheckSettings>(contentFolder, "UIEventChecks");
    content->enemyTemplates = EnemyTemplates::LoadTemplates(contentFolder / "EnemyTemplates");
    content->dropTemplates = EconomyControl::LoadTemplates(contentFolder / "DropTemplates");
    PetTemplates::Install(PetTemplates::Load(contentFolder / "PetTemplates"));
    // The database is bound to the drop templates before CreateLongLivedManagers passes the
    // built-in content to the holder, so its users see bound entries. The templates stay alive
    // through the shared content.
    if (content->builtIn.EconomyDatabase)
        content->builtIn.EconomyDatabase->BindTemplates(*content->dropTemplates);
    CreateLongLivedManagers(content->builtIn, contentFolder);
    // Needs the managers made above, since HeartSystem receives its configuration from it. It also
    // has to precede the main scene, whose builder reads LoadedContent throughout.
    LoadGameContent(contentFolder);
    AccountLinkManager::Init();
    // Before the first scene: the cloud-save loops live until the application quits.
    AccountSyncFlow::Init();

    UseConfigHolderEnemiesForValidation();
    // A function is handed over, so the id is asked for when it is needed and not fixed at this
    // point.
    RequestResponseHandler::SetDeviceIdSource(&GameConfig::DeviceId);
    RemoteDataManager& remoteData = RemoteDataManager::Instance();
    // The folder is captured by value, because the parameter is a reference that need not outlive
    // this call. The settings are loaded anew whenever the source is asked.
    RemoteDataManager::SetSettingsSource(
        [contentFolder] { return RemoteDataSettingsSO::Load(contentFolder); });
    AutoPlayService::SetBuiltInProgressionConfigSource(
        [contentFolder] { return ProgressionBarConfigSO::Load(contentFolder, "ProgressionBarConfig"); });
    // When the settings cannot be loaded, StartSequence keeps the wait it already has.
    if (std::optional<RemoteDataSettingsSO> settings = RemoteDataSettingsSO::Load(contentFolder)) {
        StartSequence::CoreRemoteDataWaitSeconds = settings->CoreTimeoutSeconds;
    }
    // Both handlers are free functions that look up their manager when called, so they hold no
    // object alive and need not be removed when a scene ends.
    remoteData.OnInstalled += engine::Action::Static<&RefreshSegmentAfterInstall>();
    remoteData.OnVersionCommitted += engine::Delegate<int>::Static<&UpdateDataVersionAfterCommit>();

    RegisterGameScenes();
    // Registers the builder without running it; the objects appear when the scene is loaded.
    engine::SceneManager::RegisterSceneBuilder(SceneNameText(SCENE_NAME::S_Loading), &BuildLoadingScene);
    engine::SceneManager::RegisterSceneBuilder(
        SceneNameText(SCENE_NAME::S_Main),
        [content](engine::Scene& scene) { BuildMainScene(scene, *content); });
}

}  // namespace game
