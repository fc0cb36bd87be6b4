#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/fortune_type.h"
#include "core/mono_singleton.h"
#include "core/show_layer_group_data.h"
#include "engine/object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas_group.h"
#include "events/fortune/fortune_quest_type.h"
#include "ui/layers/equipment_info_popup_base.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_group.h"
#include "ui/layers/layer_reference_data.h"
#include "ui/layers/layer_template_catalogue.h"
#include "ui/layers/open_chest_popup_base.h"
#include "ui/layers/open_egg_popup_base.h"
#include "ui/layers/popup_confirm_layer_data.h"
#include "ui/layers/popup_reward_layer_data.h"
#include "ui/layers/support_pack_layer_base.h"
#include "ui/layers/ui_account_sync.h"
#include "ui/layers/ui_end_game_layer.h"
#include "ui/layers/ui_keep_playing_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"
#include "ui/layers/ui_popup_offer_layer.h"
#include "ui/layers/ui_popup_x2_ad_layer.h"

namespace game {

class BaseAbilities;
class ChallengeConfigSO;
struct EquipmentItemSaveData;
class QuickMergeSession;

using ShowLayerGroupDataPtr = std::shared_ptr<ShowLayerGroupData>;

// Owner of the screen layers. Requests to show a group of layers wait in one queue and are processed one
// at a time, one frame per step: a group's layers exist in the frame of the request (when the queue was
// idle), get OnInitData a frame later, are shown two frames later and report OnShowComplete three frames
// later. Stacked groups are 100 sort orders apart; closing pops the top group but never the root. A
// description is known by its identity (the shared object), so a cached description shown again is not
// stacked twice. Main thread; a request from another thread is handed to it.
class LayerManager : public MonoSingleton<LayerManager> {
public:
    // Initial capacity of the manager's collections; it limits nothing.
    static constexpr int LimitLayer = 64;

    // The template catalogue; without one only adopted layers exist.
    std::shared_ptr<LayerTemplateCatalogue> layerReferenceSO;
    // Layers placed in the scene, adopted at creation instead of being made from templates.
    std::vector<LayerReferenceData> layerPreload;
    // Where new layer instances are made; the manager's own transform when unset.
    engine::Ref<engine::Transform> layerParent;
    // When true, the last remaining group is never popped.
    bool hasLayerRoot = true;
    // The depth step between stacked groups; a step below 1 counts as 1.
    int spaceBetweenLayer = 100;

    // The canvas group over all layers; the one on the manager's own object unless set.
    engine::CanvasGroup* canvasGroup() const { return canvasGroup_.Get(); }
    void SetCanvasGroup(engine::CanvasGroup* canvasGroup) { canvasGroup_ = canvasGroup; }
    // Makes the canvas group over all layers visible, interactive and hit-testable, whatever the flag says.
    void SetActiveLayerAll(bool active);

    // Queues a group; nothing is returned: the description's OnInitData and OnShowComplete, as they are
    // at this call, tell the progress of this request (a later change to the description, or a later
    // request of the same description, does not touch it). A failure while it is processed is logged with
    // its layer types and drops that request; the next one starts a frame later.
    void ShowGroupLayerAsync(ShowLayerGroupDataPtr showData);
    // Pops and closes the top group, re-shows what it covered and raises OnCloseLayerGroup of
    // GameEventBus a tick later. Nothing with an empty stack or only the root left.
    void CloseLastLayerGroup();
    // CloseLastLayerGroup when showData is exactly the top group (and not the last root); false otherwise.
    bool TryCloseTopLayerGroup(const ShowLayerGroupDataPtr& showData);
    // Pops groups until one remains.
    void CloseAllLayerGroups();
    // Closes the topmost stacked group that lists layerType wherever it stands (the top one as
    // CloseLastLayerGroup does; one lower down leaves the groups above it as they are), raising
    // OnCloseLayerGroup. False when no such group is stacked, or it is the last root.
    bool CloseLayerGroupListing(LayerType layerType);

    // False while a group is processed or queued; otherwise whether the top group lists layerType.
    bool IsTopLayer(LayerType layerType) const;
    std::unordered_set<LayerType> GetShowingLayerTypes() const { return stackedLayerTypes_; }
    std::unordered_set<LayerType> GetLastGroupShowingLayerTypes() const;
    int ShowingGroupCount() const { return static_cast<int>(groupStack_.size()); }
    // The stacked groups, the root first.
    const std::vector<ShowLayerGroupDataPtr>& ShowingGroups() const { return groupStack_; }
    // More than one group stacked: something is over the root.
    bool HasPopupGroupOnTop() const { return groupStack_.size() > 1; }
    // The topmost stacked group that lists an in-run screen, or none.
    ShowLayerGroupDataPtr GetShowingGamePlayLayerGroup() const;
    bool HasShowingGamePlayLayerGroup() const { return GetShowingGamePlayLayerGroup() != nullptr; }
    bool IsDevelopmentGamePlayGroupUiHidden() const;
    // Hides (or shows again) the topmost in-run group without events, for the development tool; layerCount
    // is the number of layers changed. False when there is no in-run group, or when showing and it is not
    // the one hidden.
    bool SetDevelopmentGamePlayGroupUiHidden(bool hidden, int& layerCount);
    bool IsShowing() const { return isShowing_; }
    // The topmost stacked group, or none.
    ShowLayerGroupDataPtr TopLayerGroup() const { return groupStack_.empty() ? nullptr : groupStack_.back(); }
    // The description of the group shown last (stacked or not), or none.
    ShowLayerGroupDataPtr LastShownGroup() const { return lastShownGroup_; }
    // The live instance of a layer type, or nullptr.
    LayerBase* GetLayerBase(LayerType layerType) const;

    // The main menu's group, in depth order.
    static const std::vector<LayerType>& MainMenuLayerTypes();

    // Screen openers (their layers, group types and descriptions are in LayerOpenerTable). onDone gets the
    // shown group and may be empty. A cached description keeps its ID; each request keeps its own set-up
    // and completion, so two quick calls both run, in order.
    void ShowMainMenuLayer(LayerGroupCallback onDone = {});
    void ShowShopLayer(LayerGroupCallback onDone = {});
    void ShowShopLayer(bool openFoodTab, bool focusChestPack, LayerGroupCallback onDone = {});
    void ShowShopFoodTab(LayerGroupCallback onDone = {});
    // Nothing yet: the gold bar's "more" button has no screen of its own.
    void ShowShopCashMore() {}
    // Nothing, not even onDone, while the shop is locked.
    void ShowShopInGameLayer(bool showBackButton, LayerGroupCallback onDone = {});
    void ShowPopupFeedbackLayer(PopupFeedbackData data, LayerGroupCallback onDone = {});
    void ShowPopupFeedbackLayer(const std::string& content, const std::string& title,
                                LayerGroupCallback onDone = {});
    void ShowPopupConfirmLayer(PopupConfirmLayerData data, LayerGroupCallback onDone = {});
    void ShowAccountSyncLayer(AccountSyncLayerData data, LayerGroupCallback onDone = {});
    void ShowPopupNotifyLayer(const std::string& content, LayerGroupCallback onDone = {});
    void ShowPopupNotifyLayerByTerm(const std::string& contentTerm, LayerGroupCallback onDone = {});
    // The feedback notice that no advert can be shown now.
    void ShowPopupNoAds(LayerGroupCallback onDone = {});
    // The feedback notice that the device is offline.
    void ShowPopupNoInternet(LayerGroupCallback onDone = {});
    void ShowPopupLastChange(engine::Action okAction, engine::Action cancelAction);
    void ShowBannerAdsLayer(LayerGroupCallback onDone = {});
    // A Popup group of the reward popup, with the egg and food counters when the data shows eggs or food;
    // the set-up initialises the counters, then the popup with the data. When no popup can show it, the
    // data's close action runs (logged) so the caller still finishes.
    void ShowPopupRewardLayer(PopupRewardLayerData data, LayerGroupCallback onShown = {});
    void ShowSettingMainMenuLayer(LayerGroupCallback onDone = {});
    void ShowSettingLanguageLayer(LayerGroupCallback onDone = {});
    // Once at a time: ignored while the in-run settings are opening or stacked; pauses the run.
    void ShowSettingInGameLayer(LayerGroupCallback onDone = {});
    bool IsSettingIngameLayerOpenOrOpening() const { return isSettingIngameOpening_ || isSettingIngameOpen_; }
    void NotifySettingIngameLayerClosed();
    void ShowPopupRemoveAds(engine::Action onContinueWithAds, LayerGroupCallback onDone);
    // Only after the first end-of-run advert, while adverts are not removed; otherwise nothing.
    void ShowPopupRemoveAds(LayerGroupCallback onDone = {});
    // As the conditional ShowPopupRemoveAds, the continuation reaching the popup.
    void ShowPopupRemoveAdsForInterstitial(engine::Action onContinueWithAds);
    // These two keep the group type of their first call.
    void ShowBannerSeparateAds(LayerGroupType layerGroupType, LayerGroupCallback onDone = {});
    void ShowMaintainInternetLayer(LayerGroupType layerGroupType, LayerGroupCallback onDone = {});
    // onClosePopup runs when the popup closes, or once it is clear that it cannot show.
    void ShowPopupStarterPack(engine::Action onClosePopup, LayerGroupCallback onDone = {});
    void ShowPopupDailyGift(LayerGroupCallback onDone = {});
    void ShowPopupProfileLayer(LayerGroupCallback onDone = {});
    void ShowPopupEditNickName(LayerGroupCallback onDone = {});
    void ShowPopupRatingLayer(LayerGroupCallback onDone = {});
    // The in-run screen of the current run mode; GamePlayLayer without one.
    void ShowGamePlayLayer(LayerGroupCallback onDone = {});
    void ShowGameplayLayer(LayerType gameplayLayerType, LayerGroupCallback onDone = {});
    void ShowEndGameLayer(UIEndGameData data, LayerGroupCallback onDone = {});
    void ShowDifficultyWarningLayer(LayerGroupCallback onDone = {});
    void ShowKeepPlayingLayer(PopupKeepPlayingData data, LayerGroupCallback onDone = {});
    void ShowPopupPreLose(LayerGroupCallback onDone = {});
    void ShowPopupOfferLayer(PopupOfferLayerData data, LayerGroupCallback onDone = {});
    void ShowCheckUpdateLayer(LayerGroupCallback onDone = {});
    void ShowPopupRogueLikeLayer(LayerGroupCallback onDone = {});
    void ShowWingameLayer(LayerGroupCallback onDone = {});
    void ShowLosegameLayer(LayerGroupCallback onDone = {});
    void ShowCurrencyInGameLayer(LayerGroupCallback onDone = {});
    void ShowHeroLayer(LayerGroupCallback onDone = {});
    void ShowPetCurrencyLayer(LayerType layerType, LayerGroupCallback onDone = {});
    void ShowEggLayer(LayerGroupCallback onDone = {});
    void ShowFoodLayer(LayerGroupCallback onDone = {});
    void ShowShardLayer(int petId, LayerGroupCallback onDone = {});
    void ShowGemLayer(LayerGroupCallback onDone = {});
    void ShowDiamondLayer(LayerGroupCallback onDone = {});
    void ShowRubyLayer(LayerGroupCallback onDone = {});
    void ShowPopupBuyEnergyLayer(LayerGroupCallback onDone = {});
    void ShowPopupRemoveAdsMainmenu(LayerGroupCallback onDone = {});
    void ShowPopupStarterPackMainmenu(LayerGroupCallback onDone = {});
    void ShowPopupStageOfferMainmenu(LayerGroupCallback onDone = {});
    void ShowHeroLayerTutLayer(LayerGroupCallback onDone = {});
    void ShowPetTutLayer(LayerGroupCallback onDone = {});
    void ShowHeroEquipmentTutLayer(LayerGroupCallback onDone = {});
    void ShowSpeedTutLayer(LayerGroupCallback onDone = {});
    void ShowNewSkillUnlockedLayer(std::shared_ptr<const BaseAbilities> skill,
                                   LayerGroupCallback onDone = {});
    void ShowHeroEquipmentLayer(LayerGroupCallback onDone = {});
    void ShowChallengeLayer(LayerGroupCallback onDone = {});
    // Without data the popup gets its plain InitData.
    void ShowPopupEquipmentInfor(LayerGroupCallback onDone = {});
    void ShowPopupEquipmentInfor(EquipmentItemInfoPopupData data, LayerGroupCallback onDone = {});
    void ShowChallengeDetailLayer(std::shared_ptr<const ChallengeConfigSO> config,
                                  LayerGroupCallback onDone = {});
    // The chest popup's variants share one description. Without data: no results, the silver key, no
    // closed callback.
    void ShowPopupOpenChessEquipment(LayerGroupCallback onDone = {});
    void ShowPopupOpenChessEquipment(ChestOpenResults rewards, KeyType keyType,
                                     engine::Delegate<bool> onClosed, LayerGroupCallback onDone = {});
    void ShowPopupOpenChessEquipment(ChestOpenResults rewards, std::vector<KeyType> keyTypes,
                                     engine::Delegate<bool> onClosed, LayerGroupCallback onDone = {});
    // Item and session may be null.
    void ShowPopupMergeItemSuccess(LayerGroupCallback onDone = {});
    void ShowPopupMergeItemSuccess(std::shared_ptr<const EquipmentItemSaveData> item,
                                   LayerGroupCallback onDone = {});
    void ShowPopupMergeItemSuccess(std::shared_ptr<const EquipmentItemSaveData> item,
                                   std::shared_ptr<QuickMergeSession> quickMergeSession,
                                   LayerGroupCallback onDone = {});
    void ShowNewFeatureUnlockRequireLayer(LayerType targetLayerType, LayerGroupCallback onDone = {});
    void ShowPopupPiggyBankEnergy(LayerGroupCallback onDone = {});
    void ShowPopupDeluxeStarterPack(LayerGroupCallback onDone = {});
    void ShowPopupGrowthFundStage(LayerGroupCallback onDone = {});
    void ShowPopupGrowthFund(LayerGroupCallback onDone = {});
    void ShowPetSummonLayer(LayerGroupCallback onDone = {});
    void ShowPetLayer(LayerGroupCallback onDone = {});
    void ShowPetInforLayer(LayerGroupCallback onDone = {});
    // Without data: no rolls, no closed callback.
    void ShowPopupOpenEggPet(LayerGroupCallback onDone = {});
    void ShowPopupOpenEggPet(PetRollResults rewards, engine::Delegate<bool> onClosed,
                             LayerGroupCallback onDone = {});
    void ShowPopupPetCardLayer(LayerGroupCallback onDone = {});
    void ShowPopupX2AdLayer(X2AdPopupData data, LayerGroupCallback onDone = {});
    void ShowPopupSpeedCardLayer(LayerGroupCallback onDone = {});

    // Live events. Their screens are cached popups; an ended fortune event shows "This event has ended".
    static LayerType GetFortuneBannerLayerType(FortuneType type);
    static LayerType GetFortuneLayerType(FortuneType type);
    static LayerType GetFortuneQuestLayerType(FortuneType type);
    static LayerType GetFortuneShopLayerType(FortuneType type);
    static LayerType GetFortuneQuestTargetLayer(FortuneQuestType questType);
    void ShowFortuneBannerLayer(FortuneType type);
    void ShowFortuneLayer(FortuneType type, bool ignoreActive = false);
    void ShowFortuneQuestLayer(FortuneType type, bool ignoreActive = false);
    // False when nothing could open; true also when the ended notice showed instead.
    bool ShowFortuneShopLayer(FortuneType type, bool ignoreActive = false);
    // Closes the type's screens from the top down, waiting frame by frame under anything else, then runs
    // onClosed. A second call while the first closes is dropped.
    void CloseFortuneGroups(FortuneType type, std::function<void()> onClosed);
    // Where a quest of the kind advances: a locked destination shows its lock message and keeps the
    // screens; otherwise the type's screens close first. A quest of no kind does nothing.
    void GoToFortuneQuestTarget(FortuneType type, FortuneQuestType questType);
    void OpenFortuneQuestTarget(FortuneQuestType questType);
    // Told of each quest's place reached: the quest's kind and the screen it leads to (also when that tab
    // is already current); not when the pet data is not ready.
    static inline std::function<void(FortuneQuestType, LayerType)> OnFortuneQuestTargetOpened;
    bool ContainsFortuneGroup(FortuneType type) const;
    static bool IsFortuneGroup(const ShowLayerGroupDataPtr& description, FortuneType type);

    void ShowLuckySpinLayer(LayerGroupCallback onDone = {});
    void ShowLuckySpinQuestLayer();
    void ShowLuckySpinShopLayer();
    void ShowLuckySpinBannerLayer();
    // With the wheel stacked under only its shop and quest screens, closes those and answers true.
    bool TryPrepareLuckySpinSessionChange();

    void ShowCarnivalLayer();
    // Closes the carnival once it is on the stack (waiting at most 120 ticks for it to arrive).
    void CloseCarnivalGroup();

    // The scene builder's reset hook: the layer parent becomes the manager's transform when unset.
    void Reset();
    void Awake() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // One queued request: the description and this request's own callbacks.
    struct ShowRequest {
        ShowLayerGroupDataPtr showData;
        LayerGroupCallback onInitData;
        LayerGroupCallback onShowComplete;
        // When processing failed and the request was dropped.
        std::function<void()> onFailed;
    };
    void Enqueue(ShowRequest request);
    engine::Task<void> ConsumeShowQueue();
    engine::Task<void> InternalProcessShowGroupAsync(ShowRequest request);
    void InitLayerGroup(const ShowLayerGroupData& showData, LayerGroup& group);
    LayerBase* InitLayerBase(LayerType layerType);
    static void EnsureHiddenUntilShown(LayerBase& layer);
    void PreloadLayer();

    void HideLayerRequired(const ShowLayerGroupData& showData);
    void CloseNotInStackAll();
    void CloseAllLayerExist(const ShowLayerGroupData& showData);
    void CloseOtherLayerOver(const ShowLayerGroupData& showData);
    void HideAllLayerExist(const ShowLayerGroupData& showData);
    void CloseAllPopupExist(const ShowLayerGroupData& showData);
    // The stack position (from the bottom) of the topmost group equal to showData, or -1.
    int GetGroupLayerProjectId(const ShowLayerGroupData& showData) const;
    int GetBestLayerSorting(const LayerGroup& group) const;
    void SetSortingLayer(LayerGroup& group);
    void StackGroup(const ShowLayerGroupDataPtr& showData);
    // Shows or hides the existing layers of showData without events (the development tool's visibility,
    // re-showing covered groups); answers how many there were.
    int SetVisibleWithoutEvents(const ShowLayerGroupData& showData, bool visible);

    void CloseLayerAsync(LayerType layerType, bool force);
    void HideLayerAsync(LayerType layerType);
    bool IsStacked(const ShowLayerGroupDataPtr& showData) const;

    // Opens a table opener: its description (cached under cacheKey, or fresh), plain InitData of its init
    // layers and the lock notice, then setUp; on completion its tab, then done. groupType overrides the
    // row's at the first build; extraLayers follow the row's layers.
    struct OpenOptions {
        LayerGroupCallback setUp{};
        LayerGroupCallback done{};
        std::function<void()> onFailed{};
        std::optional<LayerGroupType> groupType{};
        std::vector<LayerType> extraLayers{};
        std::vector<LayerType> leadingLayers{};
        std::string cacheKey{};
        // The group a feature describes; none or empty: the row's layers.
        std::function<ShowLayerGroupDataPtr()> describe{};
    };
    void Open(std::string_view name, OpenOptions options);
    void OpenPlain(std::string_view name, LayerGroupCallback onDone);
    bool ShowFortuneScreen(LayerType layerType, FortuneType type, bool ignoreActive);
    // The cached popup of one live-event screen; the set-up is plain InitData unless given.
    void ShowLiveEventLayer(LayerType layerType, LayerGroupCallback setUp = {});
    engine::Task<void> CloseFortuneGroupsAsync(FortuneType type, std::function<void()> onClosed);
    engine::Task<void> CloseCarnivalGroupAsync();
    ShowLayerGroupDataPtr CachedGroup(LayerType layerType) const;
    std::vector<LayerType> BuildNavigationTabGroup(LayerType tabLayerType) const;
    static void InitNavigationUnlockLayer(LayerGroup* group, LayerType tabLayerType);

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    std::unordered_map<LayerType, engine::Ref<LayerBase>> layerInstances_;
    std::deque<ShowRequest> showQueue_;
    bool isShowing_ = false;
    // The root at the front.
    std::vector<ShowLayerGroupDataPtr> groupStack_;
    std::unordered_set<LayerType> stackedLayerTypes_;
    std::vector<LayerType> unstackedLayerTypes_;
    ShowLayerGroupDataPtr hiddenGameplayGroup_;
    ShowLayerGroupDataPtr lastShownGroup_;
    // Reused by the closing rules, cleared before each use.
    std::vector<LayerType> scratchTypes_;
    std::vector<ShowLayerGroupDataPtr> scratchGroups_;

    // The openers' cached descriptions, by opener (the in-run screen's also by layer type).
    std::map<std::string, ShowLayerGroupDataPtr, std::less<>> cachedGroups_;
    bool isSettingIngameOpening_ = false;
    bool isSettingIngameOpen_ = false;
    // What the pre-lose popup's support screen offers.
    SupportPackLayerData popupPreLoseSupportData_{{IAPCategory::StarterPack, IAPCategory::HelperPack}};
    std::set<FortuneType> closingFortuneTypes_;
    bool isClosingCarnival_ = false;
};

}  // namespace game
