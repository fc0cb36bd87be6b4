// Index: the group helpers (exact layer, layer of a class, plain set-up); Open by name; the menu, shop and
// feedback popups; the confirm, account, notify and banner openers; the reward popup; the settings screens;
// the remove-ads and starter-pack popups; the run's screens (gameplay, end game, keep playing, pre-lose,
// offers, win and lose); the hero, pet and currency screens; the menu's offer popups; the tutorials; the
// equipment, challenge, chest and merge popups; the piggy bank, deluxe pack and growth fund; the pet screens;
// the double-speed popups.
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include "core/game_event_bus.h"
#include "core/sound/audio_clip_name.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/scene/guarded_call.h"
#include "ui/layers/challenge_detail_popup_base.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/layer_opener_table.h"
#include "ui/layers/merge_item_success_popup_base.h"
#include "ui/layers/pet_bindable_layer.h"
#include "ui/layers/popup_remove_ads_layer_base.h"
#include "ui/layers/popup_reward_layer.h"
#include "ui/layers/popup_starter_pack_layer_base.h"
#include "ui/layers/shop_layer_base.h"
#include "ui/layers/ui_navigation_bar_layer.h"
#include "ui/layers/ui_new_feature_unlock_require_layer.h"
#include "ui/layers/ui_new_skill_unlocked_layer.h"
#include "ui/layers/ui_popup_confirm_layer.h"

namespace game {

namespace {

// The group's layer of that exact class, or null.
template <class T>
T* ExactLayer(LayerGroup* group, LayerType layerType) {
    LayerBase* layer = nullptr;
    if (group == nullptr || !group->GetLayerBase(layerType, layer)) return nullptr;
    return typeid(*layer) == typeid(T) ? static_cast<T*>(layer) : nullptr;
}

// The pointer starts as null and the return value of GetLayerBase is not used, so callers only
// have to test the pointer they get back.
template <class T>
T* LayerOfClass(LayerGroup* group, LayerType layerType) {
    T* layer = nullptr;
    if (group == nullptr) return nullptr;
    group->GetLayerBase(layerType, layer);
    return layer;
}

// Runs InitData in the order of the list and passes over layers that the group does not have.
void InitPlain(LayerGroup* group, const std::vector<LayerType>& layerTypes) {
    if (group == nullptr) return;
    for (LayerType layerType : layerTypes) {
        LayerBase* layer = nullptr;
        if (group->GetLayerBase(layerType, layer)) layer->InitData();
    }
}

// A screen's own set-up: the group's layer of that class gets `set`; none of that class, nothing.
template <class T, class F>
LayerGroupCallback SetUpLayer(LayerType layerType, F set) {
    // The callback is not mutable, so set runs as const and cannot move its captures away. Its
    // data therefore stays whole if the callback is called again.
    return [layerType, set = std::move(set)](LayerGroup* group) {
        if (T* layer = LayerOfClass<T>(group, layerType)) set(*layer);
    };
}

// The chest popup's value-less key, silver.
constexpr KeyType kSilverKey = static_cast<KeyType>(0);

// With no link set every layer counts as unlocked, so navigation works without any unlock rules.
bool IsUnlocked(LayerType layerType) {
    const auto& isUnlocked = LayerOpenerLinks::Get().IsLayerUnlocked;
    return !isUnlocked || isUnlocked(layerType);
}

}  // namespace

// The order of the list is the stacking order, from bottom to top. An unlocked tab gives the
// screen and the bar; a locked one gives the screen, the unlock notice and the bar, which leaves
// the bar uncovered.
std::vector<LayerType> LayerManager::BuildNavigationTabGroup(LayerType tabLayerType) const {
    std::vector<LayerType> layers{tabLayerType};
    // Between the screen and the bar: above the screen, below the bar.
    if (!IsUnlocked(tabLayerType)) layers.push_back(LayerType::NewFeatureUnlockRequireLayer);
    layers.push_back(LayerType::NavigationBarLayer);
    return layers;
}

// Does nothing if the group has no notice, which is the normal case for an unlocked tab. The true
// tells the notice that it stands in a navigation group, as in ShowNewFeatureUnlockRequireLayer.
void LayerManager::InitNavigationUnlockLayer(LayerGroup* group, LayerType tabLayerType) {
    if (auto* notice =
            LayerOfClass<UINewFeatureUnlockRequireLayer>(group, LayerType::NewFeatureUnlockRequireLayer))
        notice->InitData(tabLayerType, true);
}

// The common path of nearly all openers here. The table row gives the layers, group type, caching
// and plain set-up, and options adds to them or overrides them for this one call. The result is a
// description, shared if the row is cached, and callbacks that belong to this request.
void LayerManager::Open(std::string_view name, OpenOptions options) {
    // The callbacks below keep this row by reference and run after Open has returned, so the table
    // must keep its rows alive and in place.
    const LayerOpenerRow& row = FindLayerOpener(name);
    std::vector<LayerType> layers = std::move(options.leadingLayers);
    if (row.tabOf != LayerType::None) {
        const std::vector<LayerType> tabGroup = BuildNavigationTabGroup(row.tabOf);
        layers.insert(layers.end(), tabGroup.begin(), tabGroup.end());
    }
    // The final order is leading layers, tab group, the row's layers, extra layers. With leading
    // A, row B and C, and extra D, the group lists A, B, C, D.
    layers.insert(layers.end(), row.layers.begin(), row.layers.end());
    layers.insert(layers.end(), options.extraLayers.begin(), options.extraLayers.end());
    const LayerGroupType groupType = options.groupType.value_or(row.groupType);
    // Captures options and layers by reference, which is fine because it is called only within
    // this function. It must not be stored in a callback.
    auto build = [&options, groupType, &layers] {
        // A describe callback may return null, and then the group is built from the layer list as
        // if none had been given.
        ShowLayerGroupDataPtr described = options.describe ? options.describe() : nullptr;
        return described ? described : LayerGroupBuilder::Build(groupType, layers);
    };
    ShowLayerGroupDataPtr description;
    if (row.cached) {
        // For a cached row the layers count only on the first call with a given key. A caller
        // whose layers vary between calls has to pass its own cacheKey, or it gets the group built
        // for the first one.
        ShowLayerGroupDataPtr& cache =
            cachedGroups_[options.cacheKey.empty() ? std::string(name) : options.cacheKey];
        if (!cache) cache = build();
        description = cache;
    } else {
        description = build();
    }
    // This request's own callbacks: a later call of the same opener does not replace them.
    LayerGroupCallback setUp = [&row, setUp = std::move(options.setUp)](LayerGroup* group) {
        // The row's plain set-up comes first, then the unlock notice, then the caller's own
        // set-up, which can therefore rely on initialised layers and has the last word.
        InitPlain(group, row.init);
        if (row.tabOf != LayerType::None) InitNavigationUnlockLayer(group, row.tabOf);
        if (setUp) setUp(group);
    };
    LayerGroupCallback completion = [&row, done = std::move(options.done)](LayerGroup* group) {
        // The bottom bar is updated before the caller's done runs, so done may change the tab
        // again, as ShowPetSummonLayer does through the bar itself.
        if (row.tab) GameEventBus::SetBottomBarTabActive(*row.tab, false);
        if (done) done(group);
    };
    Enqueue({std::move(description), std::move(setUp), std::move(completion), std::move(options.onFailed)});
}

// For openers that the table describes completely: no set-up of their own, no extra layers and no
// failure handler.
void LayerManager::OpenPlain(std::string_view name, LayerGroupCallback onDone) {
    Open(name, {.done = std::move(onDone)});
}

// Returns the very list the opener uses, by reference, so code that asks which layers make up the
// main menu cannot drift away from what is shown.
const std::vector<LayerType>& LayerManager::MainMenuLayerTypes() {
    return FindLayerOpener("ShowMainMenuLayer").layers;
}

void LayerManager::ShowMainMenuLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowMainMenuLayer", std::move(onDone));
}

void LayerManager::ShowShopLayer(LayerGroupCallback onDone) {
    ShowShopLayer(false, false, std::move(onDone));
}

// The shop receives a pointer to the copy held by the callback. That pointer lasts only as long as
// the callback, so the screen has to copy whatever it needs later.
void LayerManager::ShowShopLayer(bool openFoodTab, bool focusChestPack, LayerGroupCallback onDone) {
    const UIShopData data{.OpenFoodTab = openFoodTab, .FocusChestPack = focusChestPack};
    Open("ShowShopLayer",
         {.setUp = SetUpLayer<ShopLayerBase>(LayerType::ShopLayer,
                                             [data](ShopLayerBase& shop) { shop.InitData(&data, true); }),
          .done = std::move(onDone)});
}

void LayerManager::ShowShopFoodTab(LayerGroupCallback onDone) {
    ShowShopLayer(true, false, std::move(onDone));
}

void LayerManager::ShowShopInGameLayer(bool showBackButton, LayerGroupCallback onDone) {
    // A locked shop ends the request without a message, and onDone is not called.
    if (!IsUnlocked(LayerType::ShopLayer)) return;
    // showBackButton drives two fields: a shop opened with a back button also focuses the gem
    // pack.
    const UIShopData data{
        .ShopFullScreen = true, .ShowBackButton = showBackButton, .FocusGemPack = showBackButton};
    Open("ShowShopInGameLayer",
         {.setUp = SetUpLayer<ShopLayerBase>(LayerType::ShopLayer,
                                             [data](ShopLayerBase& shop) { shop.InitData(&data, false); }),
          .done = std::move(onDone)});
}

// The data is stored in the request's own callback, so several notices can wait in the queue, each
// with its own text.
void LayerManager::ShowPopupFeedbackLayer(PopupFeedbackData data, LayerGroupCallback onDone) {
    Open("ShowPopupFeedbackLayer",
         {.setUp =
              [data = std::move(data)](LayerGroup* group) {
                  if (auto* notice = LayerOfClass<UIPopupFeedbackLayer>(group, LayerType::PopupFeedbackLayer))
                      notice->InitData(data);
              },
          .done = std::move(onDone)});
}

// The content comes first here and the title second, the reverse of the fields in
// PopupFeedbackData. Both are strings, so swapped arguments would compile.
void LayerManager::ShowPopupFeedbackLayer(const std::string& content, const std::string& title,
                                          LayerGroupCallback onDone) {
    ShowPopupFeedbackLayer(PopupFeedbackData{.Title = title, .Content = content}, std::move(onDone));
}

void LayerManager::ShowPopupNoAds(LayerGroupCallback onDone) {
    // The text is looked up when the popup is requested, so a language change while it waits in
    // the queue does not alter it. The title stays empty.
    ShowPopupFeedbackLayer(PopupFeedbackData{.Content = TextUtility::GetI2("ui_no_ads")}, std::move(onDone));
}

void LayerManager::ShowPopupNoInternet(LayerGroupCallback onDone) {
    ShowPopupFeedbackLayer(PopupFeedbackData{.Content = TextUtility::GetI2("ui_no_internet")},
                           std::move(onDone));
}

// If the group has no confirm layer, neither OnOkClick nor OnCancelClick is handed to anything;
// onDone still goes to the request as its completion.
void LayerManager::ShowPopupConfirmLayer(PopupConfirmLayerData data, LayerGroupCallback onDone) {
    Open("ShowPopupConfirmLayer",
         {.setUp =
              [data = std::move(data)](LayerGroup* group) {
                  if (auto* popup = LayerOfClass<UIPopupConfirmLayer>(group, LayerType::PopupConfirmLayer))
                      popup->InitData(data);
              },
          .done = std::move(onDone)});
}

void LayerManager::ShowAccountSyncLayer(AccountSyncLayerData data, LayerGroupCallback onDone) {
    Open("ShowAccountSyncLayer",
         {.setUp = SetUpLayer<AccountSyncLayerBase>(
              LayerType::AccountSync,
              [data = std::move(data)](AccountSyncLayerBase& popup) { popup.InitData(data); }),
          .done = std::move(onDone)});
}

// Takes finished text and passes it as Content. For a localisation key use
// ShowPopupNotifyLayerByTerm, which fills ContentTerm instead.
void LayerManager::ShowPopupNotifyLayer(const std::string& content, LayerGroupCallback onDone) {
    ShowPopupConfirmLayer(PopupConfirmLayerData{.TitleTerm = "ui_popup_notify_title",
                                                .Content = content,
                                                .OkTerm = "btn_ok",
                                                .IsHideCancelButton = true},
                          std::move(onDone));
}

void LayerManager::ShowPopupNotifyLayerByTerm(const std::string& contentTerm, LayerGroupCallback onDone) {
    ShowPopupConfirmLayer(PopupConfirmLayerData{.TitleTerm = "ui_popup_notify_title",
                                                .ContentTerm = contentTerm,
                                                .OkTerm = "btn_ok",
                                                .IsHideCancelButton = true},
                          std::move(onDone));
}

// The cancel button stays visible here, unlike in the notify popups, because both answers have an
// action.
void LayerManager::ShowPopupLastChange(engine::Action okAction, engine::Action cancelAction) {
    ShowPopupConfirmLayer(PopupConfirmLayerData{.TitleTerm = "ui_popup_notify_title",
                                                .ContentTerm = "ui_popup_noti_last_chance",
                                                .OnOkClick = std::move(okAction),
                                                .OnCancelClick = std::move(cancelAction)});
}

void LayerManager::ShowBannerAdsLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowBannerAdsLayer", std::move(onDone));
}

// The reward data has one owner at a time: the pending holder until set-up, then the popup. Both
// the set-up and the failure handler share the holder, so the close action is either given to the
// popup or run here, not both.
void LayerManager::ShowPopupRewardLayer(PopupRewardLayerData data, LayerGroupCallback onShown) {
    const LayerOpenerLinks& links = LayerOpenerLinks::Get();
    // The link may build a group that depends on the rewards. An unset link or a null result leads
    // to the group from the opener table.
    ShowLayerGroupDataPtr description = links.CreateRewardGroup ? links.CreateRewardGroup(data) : nullptr;
    if (!description) {
        const LayerOpenerRow& row = FindLayerOpener("ShowPopupRewardLayer");
        description = LayerGroupBuilder::Build(row.groupType, row.layers);
    }
    // The popup's close hands the caller's actions on; a show that never reaches a popup runs them itself,
    // so a claim always finishes.
    auto pending = std::make_shared<std::optional<PopupRewardLayerData>>(std::move(data));
    auto finishUnshown = [pending](const char* why) {
        // An empty holder means that the popup already has the data or the action has already run,
        // so a second call does nothing.
        if (!pending->has_value()) return;
        engine::Log::Error("LayerManager: the reward popup {}; its close action runs now", why);
        // The action is taken out and the holder emptied before the action runs. If the action
        // leads back here, it finds nothing left to run.
        engine::Action closeAction = std::move((*pending)->CloseAction);
        pending->reset();
        if (closeAction) engine::GuardedCall("LayerManager: the reward popup's close action", closeAction);
    };
    LayerGroupCallback setUp = [pending, finishUnshown](LayerGroup* group) {
        // The resource counters are set up before the popup is looked for, so they are filled even
        // when the popup itself is missing.
        if (const auto& initCounters = LayerOpenerLinks::Get().InitResourceLayers) initCounters(group);
        auto* popup = LayerOfClass<PopupRewardLayerBase>(group, LayerType::PopupRewardLayer);
        if (popup == nullptr || !pending->has_value()) {
            finishUnshown("has no screen");
            return;
        }
        // Moved out and reset before InitData, so a failure reported later finds the holder empty
        // and does not run the close action a second time.
        PopupRewardLayerData shown = std::move(**pending);
        pending->reset();
        popup->InitData(std::move(shown));
    };
    // If the show fails before set-up, the holder is still full and the close action runs from
    // here.
    Enqueue({std::move(description), std::move(setUp), std::move(onShown),
             [finishUnshown] { finishUnshown("could not be shown"); }});
}

void LayerManager::ShowSettingMainMenuLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowSettingMainMenuLayer", std::move(onDone));
}

void LayerManager::ShowSettingLanguageLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowSettingLanguageLayer", std::move(onDone));
}

// Opens at most one settings screen at a time. isSettingIngameOpening_ covers the time from the
// request to the completion, and stackedLayerTypes_ covers the time on the stack. A refused call
// neither pauses the run nor calls onDone.
void LayerManager::ShowSettingInGameLayer(LayerGroupCallback onDone) {
    if (isSettingIngameOpening_ || stackedLayerTypes_.contains(LayerType::SettingIngameLayer)) return;
    isSettingIngameOpening_ = true;
    // The run is paused at the request, not when the screen appears, so the game does not go on
    // while the group waits in the queue.
    if (const auto& pause = LayerOpenerLinks::Get().PauseGameplay) pause();
    const engine::Ref<LayerManager> self(this);
    Open("ShowSettingInGameLayer",
         {.done =
              [self, onDone = std::move(onDone)](LayerGroup* group) {
                  if (!self) return;
                  LayerBase* settings = nullptr;
                  // Without its layer (no template) nothing will ever report it closed.
                  if (group == nullptr || !group->GetLayerBase(LayerType::SettingIngameLayer, settings)) {
                      self->NotifySettingIngameLayerClosed();
                  } else {
                      // The state passes from opening to open. A group without the settings layer
                      // takes the branch above instead, which clears both flags.
                      self->isSettingIngameOpening_ = false;
                      self->isSettingIngameOpen_ = true;
                  }
                  if (onDone) onDone(group);
              },
          .onFailed =
              [self] {
                  // Without this a failed show would leave isSettingIngameOpening_ set, and each
                  // later request would be refused.
                  if (self) self->NotifySettingIngameLayerClosed();
              }});
}

// Clears both flags, so it suits every stage: closed after use, failed to show, or shown without
// its layer. It does not resume the run.
void LayerManager::NotifySettingIngameLayerClosed() {
    isSettingIngameOpening_ = false;
    isSettingIngameOpen_ = false;
}

// This overload shows the popup without asking CanOfferRemoveAds; the two functions below ask
// first and then come here.
void LayerManager::ShowPopupRemoveAds(engine::Action onContinueWithAds, LayerGroupCallback onDone) {
    Open("ShowPopupRemoveAds",
         {.setUp =
              [onContinueWithAds = std::move(onContinueWithAds)](LayerGroup* group) {
                  if (auto* popup = LayerOfClass<PopupRemoveAdsLayerBase>(group, LayerType::PopupRemoveAds))
                      popup->SetContinueWithAdsAction(onContinueWithAds);
              },
          .done = std::move(onDone)});
}

void LayerManager::ShowPopupRemoveAds(LayerGroupCallback onDone) {
    const auto& canOffer = LayerOpenerLinks::Get().CanOfferRemoveAds;
    // An unset link means no offer, the opposite of IsUnlocked, where an unset link allows. The
    // return is silent and onDone is not called.
    if (!canOffer || !canOffer()) return;
    // The explicit empty engine::Action selects the two-argument overload. With the callback alone
    // this function would call itself.
    ShowPopupRemoveAds(engine::Action{}, std::move(onDone));
}

void LayerManager::ShowPopupRemoveAdsForInterstitial(engine::Action onContinueWithAds) {
    const auto& canOffer = LayerOpenerLinks::Get().CanOfferRemoveAds;
    if (!canOffer || !canOffer()) return;
    ShowPopupRemoveAds(std::move(onContinueWithAds), {});
}

void LayerManager::ShowBannerSeparateAds(LayerGroupType layerGroupType, LayerGroupCallback onDone) {
    // The group type given by the caller takes the place of the one in the table row.
    Open("ShowBannerSeparateAds", {.done = std::move(onDone), .groupType = layerGroupType});
}

void LayerManager::ShowMaintainInternetLayer(LayerGroupType layerGroupType, LayerGroupCallback onDone) {
    Open("ShowMaintainInternetLayer", {.done = std::move(onDone), .groupType = layerGroupType});
}

void LayerManager::ShowPopupStarterPack(engine::Action onClosePopup, LayerGroupCallback onDone) {
    Open("ShowPopupStarterPack",
         {.setUp = SetUpLayer<PopupStarterPackLayerBase>(
              LayerType::PopupStarterPack,
              [onClosePopup](PopupStarterPackLayerBase& popup) { popup.InitLayer(onClosePopup); }),
          // Without its popup (no template, a failed show) nothing would ever report it closed.
          .done =
              [onClosePopup, onDone = std::move(onDone)](LayerGroup* group) {
                  // The close action stands in for a popup that will not report its own closing,
                  // and it runs before onDone.
                  if (LayerOfClass<PopupStarterPackLayerBase>(group, LayerType::PopupStarterPack) == nullptr)
                      onClosePopup();
                  if (onDone) onDone(group);
              },
          .onFailed = [onClosePopup] { onClosePopup(); }});
}

void LayerManager::ShowPopupDailyGift(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupDailyGift", std::move(onDone));
}

void LayerManager::ShowPopupProfileLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupProfileLayer", std::move(onDone));
}

void LayerManager::ShowPopupEditNickName(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupEditNickName", std::move(onDone));
}

void LayerManager::ShowPopupRatingLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupRatingLayer", std::move(onDone));
}

void LayerManager::ShowGamePlayLayer(LayerGroupCallback onDone) {
    const auto& current = LayerOpenerLinks::Get().CurrentGameplayLayerType;
    // Without a link, or when the link names no layer, the standard GamePlayLayer is opened.
    const std::optional<LayerType> runLayer = current ? current() : std::nullopt;
    ShowGameplayLayer(runLayer.value_or(LayerType::GamePlayLayer), std::move(onDone));
}

// The gameplay layer goes in front of the row's layers and so lies at the bottom of the group. It
// gets its plain set-up here because it varies and the row's init list is fixed.
void LayerManager::ShowGameplayLayer(LayerType gameplayLayerType, LayerGroupCallback onDone) {
    // The layer type is part of the cache key, so each kind of run has its own group. A type with
    // the value 12 is kept under "ShowGameplayLayer/12"; with the bare name, a second kind would
    // reuse the first kind's group.
    Open("ShowGameplayLayer",
         {.setUp = [gameplayLayerType](LayerGroup* group) { InitPlain(group, {gameplayLayerType}); },
          .done = std::move(onDone),
          .leadingLayers = {gameplayLayerType},
          .cacheKey = "ShowGameplayLayer/" + std::to_string(static_cast<int>(gameplayLayerType))});
}

void LayerManager::ShowEndGameLayer(UIEndGameData data, LayerGroupCallback onDone) {
    Open("ShowEndGameLayer",
         {.setUp = SetUpLayer<EndGameLayerBase>(LayerType::EndGameLayer,
                                                [data](EndGameLayerBase& screen) { screen.InitData(data); }),
          .done = std::move(onDone)});
}

void LayerManager::ShowDifficultyWarningLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowDifficultyWarningLayer", std::move(onDone));
}

void LayerManager::ShowKeepPlayingLayer(PopupKeepPlayingData data, LayerGroupCallback onDone) {
    Open("ShowKeepPlayingLayer",
         {.setUp = SetUpLayer<KeepPlayingLayerBase>(
              LayerType::KeepPlayingLayer,
              [data = std::move(data)](KeepPlayingLayerBase& screen) { screen.InitData(data); }),
          .done = std::move(onDone)});
}

// popupPreLoseSupportData_ is copied into the callback at the request, so assigning the member
// afterwards changes the next popup and not this one.
void LayerManager::ShowPopupPreLose(LayerGroupCallback onDone) {
    Open("ShowPopupPreLose",
         {.setUp =
              [support = popupPreLoseSupportData_](LayerGroup* group) {
                  if (auto* packs = LayerOfClass<SupportPackLayerBase>(group, LayerType::SupportPackLayer))
                      packs->InitData(support);
              },
          .done = std::move(onDone)});
}

void LayerManager::ShowPopupOfferLayer(PopupOfferLayerData data, LayerGroupCallback onDone) {
    Open("ShowPopupOfferLayer",
         {.setUp = SetUpLayer<PopupOfferLayerBase>(
              LayerType::PopupOfferLayer,
              [data = std::move(data)](PopupOfferLayerBase& popup) { popup.SetupLayerData(data); }),
          .done = std::move(onDone)});
}

void LayerManager::ShowCheckUpdateLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowCheckUpdateLayer", std::move(onDone));
}

void LayerManager::ShowPopupRogueLikeLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupRogueLikeLayer", std::move(onDone));
}

void LayerManager::ShowWingameLayer(LayerGroupCallback onDone) {
    Open("ShowWingameLayer", {.done = [onDone = std::move(onDone)](LayerGroup* group) {
             // The sound belongs to the completion and not to the request, so a show that is still
             // queued stays silent. It plays before the caller's onDone.
             SoundManager::PlayOnce(AudioClipName::sfx_win);
             if (onDone) onDone(group);
         }});
}

void LayerManager::ShowLosegameLayer(LayerGroupCallback onDone) {
    Open("ShowLosegameLayer", {.done = [onDone = std::move(onDone)](LayerGroup* group) {
             // Same order as for a win: the sound starts at completion, ahead of the caller's
             // callback.
             SoundManager::PlayOnce(AudioClipName::sfx_lose);
             if (onDone) onDone(group);
         }});
}

void LayerManager::ShowCurrencyInGameLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowCurrencyInGameLayer", std::move(onDone));
}

void LayerManager::ShowHeroLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowHeroLayer", std::move(onDone));
}

void LayerManager::ShowPetCurrencyLayer(LayerType layerType, LayerGroupCallback onDone) {
    // The chosen currency layer is added behind the layers of the table row. ShowEggLayer and
    // ShowFoodLayer differ only in the type they pass.
    Open("ShowPetCurrencyLayer", {.done = std::move(onDone), .extraLayers = {layerType}});
}

void LayerManager::ShowEggLayer(LayerGroupCallback onDone) {
    ShowPetCurrencyLayer(LayerType::EggLayer, std::move(onDone));
}

void LayerManager::ShowFoodLayer(LayerGroupCallback onDone) {
    ShowPetCurrencyLayer(LayerType::FoodLayer, std::move(onDone));
}

// The pet is bound during set-up, after the row's plain InitData. If the shard layer is missing or
// not bindable, the group opens without a pet.
void LayerManager::ShowShardLayer(int petId, LayerGroupCallback onDone) {
    Open("ShowShardLayer",
         {.setUp =
              [petId](LayerGroup* group) {
                  if (auto* shards = LayerOfClass<PetBindableLayer>(group, LayerType::ShardLayer))
                      shards->Bind(petId);
              },
          .done = std::move(onDone)});
}

void LayerManager::ShowGemLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowGemLayer", std::move(onDone));
}

void LayerManager::ShowDiamondLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowDiamondLayer", std::move(onDone));
}

void LayerManager::ShowRubyLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowRubyLayer", std::move(onDone));
}

void LayerManager::ShowPopupBuyEnergyLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupBuyEnergyLayer", std::move(onDone));
}

void LayerManager::ShowPopupRemoveAdsMainmenu(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupRemoveAdsMainmenu", std::move(onDone));
}

void LayerManager::ShowPopupStarterPackMainmenu(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupStarterPackMainmenu", std::move(onDone));
}

void LayerManager::ShowPopupStageOfferMainmenu(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupStageOfferMainmenu", std::move(onDone));
}

void LayerManager::ShowHeroLayerTutLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowHeroLayerTutLayer", std::move(onDone));
}

void LayerManager::ShowPetTutLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPetTutLayer", std::move(onDone));
}

void LayerManager::ShowHeroEquipmentTutLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowHeroEquipmentTutLayer", std::move(onDone));
}

void LayerManager::ShowSpeedTutLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowSpeedTutLayer", std::move(onDone));
}

// The callback shares ownership of the skill, so it stays alive while the screen waits in the
// queue even if the caller lets go of it.
void LayerManager::ShowNewSkillUnlockedLayer(std::shared_ptr<const BaseAbilities> skill,
                                             LayerGroupCallback onDone) {
    Open("ShowNewSkillUnlockedLayer",
         {.setUp = SetUpLayer<UINewSkillUnlockedLayer>(
              LayerType::NewSkillUnlockedLayer,
              [skill = std::move(skill)](UINewSkillUnlockedLayer& screen) { screen.InitData(skill); }),
          .done = std::move(onDone)});
}

void LayerManager::ShowHeroEquipmentLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowHeroEquipmentLayer", std::move(onDone));
}

void LayerManager::ShowChallengeLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowChallengeLayer", std::move(onDone));
}

void LayerManager::ShowPopupEquipmentInfor(LayerGroupCallback onDone) {
    Open("ShowPopupEquipmentInfor", {.setUp =
                                         [](LayerGroup* group) {
                                             // An empty optional tells the popup that there is no
                                             // particular item. A layer of some other class cannot
                                             // take that argument and gets the plain InitData
                                             // instead.
                                             if (auto* popup = LayerOfClass<EquipmentInfoPopupBase>(
                                                     group, LayerType::PopupEquipmentInfor))
                                                 popup->InitData(std::nullopt);
                                             else
                                                 InitPlain(group, {LayerType::PopupEquipmentInfor});
                                         },
                                     .done = std::move(onDone)});
}

void LayerManager::ShowPopupEquipmentInfor(EquipmentItemInfoPopupData data, LayerGroupCallback onDone) {
    Open("ShowPopupEquipmentInfor",
         {.setUp =
              [data](LayerGroup* group) {
                  // Same choice as in the overload without data, except that the popup gets the
                  // item. A layer of another class falls back to InitData, and the item is then
                  // not passed on.
                  if (auto* popup =
                          LayerOfClass<EquipmentInfoPopupBase>(group, LayerType::PopupEquipmentInfor))
                      popup->InitData(std::optional<EquipmentItemInfoPopupData>(data));
                  else
                      InitPlain(group, {LayerType::PopupEquipmentInfor});
              },
          .done = std::move(onDone)});
}

void LayerManager::ShowChallengeDetailLayer(std::shared_ptr<const ChallengeConfigSO> config,
                                            LayerGroupCallback onDone) {
    Open("ShowChallengeDetailLayer",
         {.setUp = SetUpLayer<ChallengeDetailPopupBase>(
              LayerType::ChallengeDetailLayer,
              [config = std::move(config)](ChallengeDetailPopupBase& popup) { popup.InitData(config); }),
          .done = std::move(onDone)});
}

// A null result list and the silver key stand for a popup opened without any chest results.
void LayerManager::ShowPopupOpenChessEquipment(LayerGroupCallback onDone) {
    ShowPopupOpenChessEquipment(nullptr, kSilverKey, {}, std::move(onDone));
}

void LayerManager::ShowPopupOpenChessEquipment(ChestOpenResults rewards, KeyType keyType,
                                               engine::Delegate<bool> onClosed, LayerGroupCallback onDone) {
    // A single key becomes a list of one, so the overload below is the only place that sets up the
    // popup.
    ShowPopupOpenChessEquipment(std::move(rewards), std::vector<KeyType>{keyType}, std::move(onClosed),
                                std::move(onDone));
}

void LayerManager::ShowPopupOpenChessEquipment(ChestOpenResults rewards, std::vector<KeyType> keyTypes,
                                               engine::Delegate<bool> onClosed, LayerGroupCallback onDone) {
    Open("ShowPopupOpenChessEquipment", {.setUp = SetUpLayer<OpenChestPopupBase>(
                                             LayerType::PopupOpenChessEquipment,
                                             [rewards = std::move(rewards), keyTypes = std::move(keyTypes),
                                              onClosed = std::move(onClosed)](OpenChestPopupBase& popup) {
                                                 // SetData comes before InitData, so the popup has
                                                 // its rewards and keys by the time it builds its
                                                 // view. They are passed from the callback's own
                                                 // copies.
                                                 popup.SetData(rewards, keyTypes, onClosed);
                                                 popup.InitData();
                                             }),
                                         .done = std::move(onDone)});
}

// The three overloads form a chain that ends in the longest one. A null item means no item to
// show, and a null session means that the merge was not part of a quick merge.
void LayerManager::ShowPopupMergeItemSuccess(LayerGroupCallback onDone) {
    ShowPopupMergeItemSuccess(nullptr, nullptr, std::move(onDone));
}

void LayerManager::ShowPopupMergeItemSuccess(std::shared_ptr<const EquipmentItemSaveData> item,
                                             LayerGroupCallback onDone) {
    ShowPopupMergeItemSuccess(std::move(item), nullptr, std::move(onDone));
}

void LayerManager::ShowPopupMergeItemSuccess(std::shared_ptr<const EquipmentItemSaveData> item,
                                             std::shared_ptr<QuickMergeSession> quickMergeSession,
                                             LayerGroupCallback onDone) {
    Open("ShowPopupMergeItemSuccess",
         {.setUp =
              [item = std::move(item), quickMergeSession = std::move(quickMergeSession)](LayerGroup* group) {
                  // The item and the session reach only a layer of the expected class. Any other
                  // class is still initialised, but without them.
                  if (auto* popup =
                          LayerOfClass<MergeItemSuccessPopupBase>(group, LayerType::PopupMergeItemSuccess))
                      popup->InitData(item, quickMergeSession);
                  else
                      InitPlain(group, {LayerType::PopupMergeItemSuccess});
              },
          .done = std::move(onDone)});
}

void LayerManager::ShowNewFeatureUnlockRequireLayer(LayerType targetLayerType, LayerGroupCallback onDone) {
    // Of all target layers only the challenge screen is treated as part of the navigation group;
    // the flag reaches the notice and decides about the bottom bar at completion.
    const bool inNavigationGroup = targetLayerType == LayerType::ChallengeLayer;
    Open("ShowNewFeatureUnlockRequireLayer",
         {.setUp =
              [targetLayerType, inNavigationGroup](LayerGroup* group) {
                  if (auto* notice = LayerOfClass<UINewFeatureUnlockRequireLayer>(
                          group, LayerType::NewFeatureUnlockRequireLayer))
                      notice->InitData(targetLayerType, inNavigationGroup);
              },
          .done =
              [inNavigationGroup, onDone = std::move(onDone)](LayerGroup* group) {
                  // For the challenge notice the bottom bar is set to None. For other targets the
                  // bar is left as it was.
                  if (inNavigationGroup) GameEventBus::SetBottomBarTabActive(BottomBarTabType::None, false);
                  if (onDone) onDone(group);
              }});
}

void LayerManager::ShowPopupPiggyBankEnergy(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupPiggyBankEnergy", std::move(onDone));
}

void LayerManager::ShowPopupDeluxeStarterPack(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupDeluxeStarterPack", std::move(onDone));
}

void LayerManager::ShowPopupGrowthFundStage(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupGrowthFundStage", std::move(onDone));
}

void LayerManager::ShowPopupGrowthFund(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupGrowthFund", std::move(onDone));
}

// The summon group may come from the CreateSummonGroup link. If that link is unset or returns
// null, Open builds the group from the table row.
void LayerManager::ShowPetSummonLayer(LayerGroupCallback onDone) {
    Open("ShowPetSummonLayer",
         {.done =
              [onDone = std::move(onDone)](LayerGroup* group) {
                  // The summon screen has no tab of its own, so the pet tab is marked as the one
                  // it belongs to. A group without a navigation bar skips this step, and onDone
                  // runs either way.
                  if (auto* bar = LayerOfClass<UINavigationBarLayer>(group, LayerType::NavigationBarLayer))
                      bar->SetSubpageTabActive(BottomBarTabType::Pet);
                  if (onDone) onDone(group);
              },
          .describe = LayerOpenerLinks::Get().CreateSummonGroup});
}

void LayerManager::ShowPetLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPetLayer", std::move(onDone));
}

void LayerManager::ShowPetInforLayer(LayerGroupCallback onDone) {
    // As with the summon screen, the link's group is preferred and the table row is the fallback;
    // here no extra set-up is added.
    Open("ShowPetInforLayer",
         {.done = std::move(onDone), .describe = LayerOpenerLinks::Get().CreateInfoGroup});
}

void LayerManager::ShowPopupOpenEggPet(LayerGroupCallback onDone) {
    // Opens the popup with no roll results and an empty close callback, through the same set-up as
    // a real roll.
    ShowPopupOpenEggPet(nullptr, {}, std::move(onDone));
}

void LayerManager::ShowPopupOpenEggPet(PetRollResults rewards, engine::Delegate<bool> onClosed,
                                       LayerGroupCallback onDone) {
    Open("ShowPopupOpenEggPet",
         {.setUp = SetUpLayer<OpenEggPopupBase>(
              LayerType::PopupOpenEggPet,
              [rewards = std::move(rewards), onClosed = std::move(onClosed)](OpenEggPopupBase& popup) {
                  // The results and the close callback go in before InitData, the same order as
                  // for the chest popup, because InitData has to find them in place.
                  popup.SetData(rewards, onClosed);
                  popup.InitData();
              }),
          .done = std::move(onDone)});
}

void LayerManager::ShowPopupPetCardLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupPetCardLayer", std::move(onDone));
}

// The popup data is kept in the callback and handed over at set-up, so two queued requests do not
// overwrite each other's data.
void LayerManager::ShowPopupX2AdLayer(X2AdPopupData data, LayerGroupCallback onDone) {
    Open("ShowPopupX2AdLayer",
         {.setUp = SetUpLayer<PopupX2AdLayerBase>(
              LayerType::PopupX2AdLayer,
              [data = std::move(data)](PopupX2AdLayerBase& popup) { popup.InitData(data); }),
          .done = std::move(onDone)});
}

// Takes no data, unlike ShowPopupX2AdLayer: the table row alone decides its layers and set-up.
void LayerManager::ShowPopupSpeedCardLayer(LayerGroupCallback onDone) {
    OpenPlain("ShowPopupSpeedCardLayer", std::move(onDone));
}

}  // namespace game
