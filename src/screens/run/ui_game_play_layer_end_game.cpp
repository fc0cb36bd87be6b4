// The HUD's end-of-run panel: its references, contents, presentation, video quota and texts.
#include <algorithm>
#include <cmath>
#include <optional>

#include "config/config_holder.h"
#include "core/show_layer_group_data.h"
#include "core/sound/sound_manager.h"
#include "core/text/text_utility.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/scene/transform.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/end_game/end_game_collected_items_utility.h"
#include "progression/end_game/end_game_rewarded_ad_quota.h"
#include "reward_views/ui_item_template.h"
#include "run/gameplay_manager.h"
#include "run/modes/challenge_run_mode_base.h"
#include "screens/common/currency_bars/ui_diamond_layer.h"
#include "screens/end_game/end_screen_choice.h"
#include "screens/run/end_game_claim_flow.h"
#include "screens/run/ui_game_play_layer.h"
#include "screens/run/ui_speed_tut_layer.h"
#include "ui/layers/layer_group.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace game {

namespace {

// Tint for the x2 button when the quota allows no further video; RefreshAdsQuota and
// SetEndGameButtonsInteractable both apply it.
const engine::Vector4 kEndGameGrey{0.5f, 0.5f, 0.5f, 1};

// Tests the root itself before its descendants, and gives null for a null root or a name that is
// not found.
engine::Transform* FindEndGameNode(engine::Transform* root, const char* name) {
    if (root == nullptr) return nullptr;
    return root->gameObject()->name() == name ? root : root->FindDescendant(name);
}

// Fills a reference only while it is empty, so one that is already set wins over the lookup by
// name. A node that is not found leaves the reference empty, which is why the rest of the panel
// code checks each one before use.
template <typename T>
void ResolveEndGameReference(engine::Ref<T>& reference, engine::Transform* root, const char* name) {
    if (reference) return;
    if (engine::Transform* node = FindEndGameNode(root, name))
        reference = node->gameObject()->GetComponent<T>();
}

void ResolveEndGameButtonText(engine::Ref<engine::Text>& text, const engine::Ref<engine::Button>& button) {
    if (!text && button) text = button->gameObject()->GetComponentInChildren<engine::Text>(true);
}

// Quadratic ease-out, fast at first: t = 0.5 already gives 1 - 0.25 = 0.75.
// PlayEndGamePresentation inverts this formula to time the bar's slide, so the two must change
// together.
float EaseEndGameSlide(float t) {
    return 1 - (1 - t) * (1 - t);
}

// An ease-out that overshoots 1 before it settles.
float EaseEndGamePop(float t) {
    // u runs from -1 to 0, which pins both ends: t = 0 gives 1 - 2.70158 + 1.70158 = 0 and t = 1
    // gives exactly 1. In between, t = 0.5 gives about 1 - 0.338 + 0.425 = 1.09, the overshoot.
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

void SetEndGameSectionScale(engine::RectTransform* section, float scale) {
    if (section != nullptr) section->transform()->SetLocalScale(engine::Vector3{scale, scale, 1});
}

}  // namespace

// --- References ---

void UIGamePlayLayer::ResolveEndGameReferences() {
    // The panel node has to be found first, because every later lookup searches beneath it.
    // ShowEndGame calls this on each opening, so it has to tolerate references that are already
    // resolved.
    if (!endGameNode) {
        if (engine::Transform* node = FindEndGameNode(transform(), "Endgame"))
            endGameNode = node->gameObject();
    }
    // Without the panel there is nothing to search and no button to bind; ShowEndGame sees the
    // empty node and falls back to a stand-alone screen.
    if (!endGameNode) return;
    engine::Transform* panel = endGameNode->transform();
    if (!endGameBackdrop) endGameBackdrop = endGameNode->GetComponent<engine::Image>();
    ResolveEndGameReference(endGameHeader, panel, "Header");
    ResolveEndGameReference(endGameProgression, panel, "Progression");
    ResolveEndGameReference(endGameReward, panel, "Reward");
    ResolveEndGameReference(endGameButtonGroup, panel, "ButtonGroup");
    ResolveEndGameReference(endGameTitleText, panel, "endgametxt");
    if (!endGameRewardContainer) endGameRewardContainer = FindEndGameNode(panel, "ItemColledtedContainer");
    ResolveEndGameReference(continueButton, panel, "continueBtn");
    ResolveEndGameReference(adsX2RewardButton, panel, "ads_x2Reward_Btn");
    if (!adsRemain)
        if (engine::Transform* node = FindEndGameNode(panel, "Ads_Remain")) adsRemain = node->gameObject();
    ResolveEndGameReference(adsRemainText, panel, "ads_remaintxt");
    ResolveEndGameReference(collectText, panel, "CollectTxt");
    ResolveEndGameReference(collectRewardText, panel, "CollectRewardTxt");
    // The captions are looked up through their buttons, so this has to follow the button lookups
    // above.
    ResolveEndGameButtonText(continueButtonText, continueButton);
    ResolveEndGameButtonText(adsX2RewardButtonText, adsX2RewardButton);
    if (adsX2RewardButton)
        if (auto* image = dynamic_cast<engine::Image*>(adsX2RewardButton->targetGraphic()))
            x2ButtonColor_ = image->color();
    BindEndGameButtons();
}

void UIGamePlayLayer::BindEndGameButtons() {
    if (continueButton) {
        // Removing the handler before adding it keeps one listener per button, however often the
        // panel is opened. A second listener would run the handler twice per press.
        continueButton->onClick().RemoveListener(
            engine::Action::Bind<&UIGamePlayLayer::OnNormalEndGameClaimButtonClick>(this));
        continueButton->onClick().AddListener(
            engine::Action::Bind<&UIGamePlayLayer::OnNormalEndGameClaimButtonClick>(this));
    }
    if (adsX2RewardButton) {
        adsX2RewardButton->onClick().RemoveListener(
            engine::Action::Bind<&UIGamePlayLayer::OnX2EndGameClaimButtonClick>(this));
        adsX2RewardButton->onClick().AddListener(
            engine::Action::Bind<&UIGamePlayLayer::OnX2EndGameClaimButtonClick>(this));
    }
}

// --- Opening ---

void UIGamePlayLayer::ShowEndGame(bool isLoss) {
    // Has to come first: whether the panel exists decides below between the HUD's own panel and a
    // stand-alone screen.
    ResolveEndGameReferences();
    std::optional<LayerType> standAlone = EndScreenChoice::Forced;
    // A forced screen takes precedence even when the panel exists, and is not an error. The choice
    // by outcome is made only when no screen is forced and the panel is absent, so past this block
    // an empty standAlone means endGameNode is set.
    if (!standAlone && !endGameNode) {
        standAlone = EndScreenChoice::ForOutcome(isLoss);
        engine::Log::Error("UIGamePlayLayer: the HUD has no \"Endgame\" node; the run ends on {}",
                           LayerTypeName(*standAlone));
    }
    // These three calls apply to both endings, so they precede the early return for the
    // stand-alone screen.
    EndSpeedRun();
    UISpeedTutLayer::End();
    SetX2ControlsInteractable(false);
    if (standAlone) {
        EndScreenChoice::Open(*standAlone, isLoss);
        return;
    }
    isLoss_ = isLoss;
    isClaiming_ = false;
    // Stays false until the presentation has run to its end; both claim handlers ignore presses
    // until then.
    endGameReady_ = false;
    // A new number makes a presentation, currency bar callback or video request from an earlier
    // opening recognise itself as outdated.
    ++claimSession_;
    // Captured once per opening, so the plans, the win gold and the claim all refer to the stage
    // that was just played, even though the claim later advances the stage. Without player data
    // both numbers are 0.
    stageId_ = DataManager::PlayerData ? DataManager::PlayerData->LevelProgress : 0;
    stageNumber_ = DataManager::PlayerData ? DataManager::PlayerData->LevelDisplay : 0;
    // A key that does not exist yet reads as 0, so the first counted loss stores 1. The
    // stand-alone path has returned by now and does not reach this counter.
    if (isLoss && !DataManager::HadRemoveImperativeAds())
        engine::PlayerPrefs::SetInt(GameplayManager::LoseStreakKey,
                                    engine::PlayerPrefs::GetInt(GameplayManager::LoseStreakKey, 0) + 1);
    // The contents must be ready before the presentation starts: Populate fills
    // displayedResourceTypes_, from which ShowEndGameRewardLayers picks its currency bars.
    PrepareEndGameContents();
    SoundManager::PlayOnce(isLoss ? AudioClipName::sfx_lose : AudioClipName::sfx_win);
    PlayEndGamePresentation(claimSession_).Forget();
}

// --- Contents ---

void UIGamePlayLayer::PrepareEndGameContents() {
    displayedResourceTypes_.clear();
    contentsPrepared_ = true;
    if (endGameTitleText) endGameTitleText->SetText(TextUtility::GetI2(GetEndGameTitleTerm(isLoss_)));
    OnEndGameContentsPrepared(isLoss_);
    // Cleared before the mode is asked, so that without a current run mode both lists are empty
    // instead of holding the rewards of the previous run.
    runRewards_.clear();
    firstClearRewards_.clear();
    if (RunModeBase* mode = EndGameClaimFlow::CurrentRunMode()) {
        mode->GetEndGameRewards(isLoss_, &runRewards_);
        mode->GetEndGameFirstClearRewards(isLoss_, &firstClearRewards_);
    }
    // Must run before Populate, since it builds displayRunRewards_ and may take chests out of
    // firstClearRewards_, the two lists that are shown.
    SeparateEquipmentChallengeChestRewards();
    // Both plans are built up front from outcome, stage and multiplier. The panel lists the x1
    // plan; ClaimEndGameAndReturnToMenu picks one of the two when a button is pressed.
    planX1_ = EndGameClaimFlow::BuildPlan(isLoss_, stageId_, 1);
    planX2_ = EndGameClaimFlow::BuildPlan(isLoss_, stageId_, 2);
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    // Without a container of its own the first-clear rewards are listed as first-bonus rows.
    EndGameCollectedItemsUtility::Populate(
        endGameRewardContainer.Get(), endGameRewardItemTemplate.Get(),
        holder ? holder->RewardIconDatabase.get() : nullptr, planX1_.get(), &displayRunRewards_,
        &firstClearRewards_, holder ? holder->RewardItemSO.get() : nullptr, &displayedResourceTypes_,
        {.ShowFortuneBreakdown = true, .AnimateConversion = true});
    RefreshAdsQuota();
    // Both buttons start disabled, and the last step of PlayEndGamePresentation enables them.
    SetEndGameButtonsInteractable(false);
}

// Replaces the single rolled chests of a won equipment challenge with one counted row per batch.
// Only what is displayed changes: runRewards_ keeps its entries, while rolledChestBatches_ is kept
// for the claim, which opens the chests and reveals them.
void UIGamePlayLayer::SeparateEquipmentChallengeChestRewards() {
    displayRunRewards_ = runRewards_;
    rolledChestRewards_.clear();
    rolledChestBatches_.clear();
    auto* challenge = dynamic_cast<ChallengeRunModeBase*>(EndGameClaimFlow::CurrentRunMode());
    // The lists are reset above this check, so a loss or another mode shows its rewards unchanged
    // and carries no batches over from an earlier run.
    if (isLoss_ || challenge == nullptr || challenge->ChallengeType() != ChallengeType::Equipment) return;
    challenge->GetRolledChestRewards(&rolledChestRewards_);
    challenge->GetRolledChestBatches(&rolledChestBatches_);
    // Compares rewards by value, not by pointer, and erases at most one entry, the one nearest the
    // end. The result tells the caller whether anything was removed.
    const auto removeLastEqual = [](RewardList& list, const RewardItem& reward) {
        for (auto entry = list.rbegin(); entry != list.rend(); ++entry) {
            if (!*entry || **entry != reward) continue;
            // A reverse iterator's base() is one past its element, so the iterator is advanced
            // first. With three entries and a match on the last, entry.base() is end(), while
            // std::next(entry).base() is index 2, the match itself.
            list.erase(std::next(entry).base());
            return true;
        }
        return false;
    };
    // Each rolled chest cancels one equal entry, so two equal chests remove two entries. The
    // first-clear list is touched only when the run list has no match left.
    for (const RewardItemPtr& chest : rolledChestRewards_) {
        if (!chest) continue;
        if (!removeLastEqual(displayRunRewards_, *chest)) removeLastEqual(firstClearRewards_, *chest);
    }
    // A batch with 3 results becomes one chest row with its key type and the count 3. Batches with
    // null or empty results add no row.
    for (const RolledChestBatch& batch : rolledChestBatches_) {
        const int count = batch.Results ? static_cast<int>(batch.Results->size()) : 0;
        if (count <= 0) continue;
        auto line = std::make_shared<RewardItem>(
            RewardItem{RewardType::Chest, static_cast<int32_t>(batch.KeyType), count, RarityType::Common});
        (batch.IsFirstClear ? firstClearRewards_ : displayRunRewards_).push_back(std::move(line));
    }
}

int UIGamePlayLayer::GetStageWinGoldReward() const {
    return EndGameClaimFlow::StageWinGold(isLoss_, stageId_);
}

// A loss keeps the stage gold. A win clears it unless the current run mode says otherwise, and a
// win without a mode clears it. Both the convert animation and the return to the menu ask this, so
// they agree.
bool UIGamePlayLayer::ClearsStageGoldOnClaim() const {
    if (isLoss_) return false;
    RunModeBase* mode = EndGameClaimFlow::CurrentRunMode();
    return mode == nullptr || mode->ResetsStageGold();
}

// --- Currency bars ---

// A Popup group of the needed bars in the order gold, ruby, diamond, gem. A show that completes after the
// panel moved on closes its group when it is on top.
void UIGamePlayLayer::ShowEndGameRewardLayers() {
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    if (!layers) return;
    // displayedResourceTypes_ comes from Populate, so a bar opens only for a currency that the
    // panel lists.
    const auto lists = [this](ResourceTypes type) { return displayedResourceTypes_.contains(type); };
    std::vector<LayerType> bars;
    if (lists(ResourceTypes::Gold)) bars.push_back(LayerType::CurrencyInGameLayer);
    if (lists(ResourceTypes::Ruby)) bars.push_back(LayerType::RubyLayer);
    if (lists(ResourceTypes::Diamond)) bars.push_back(LayerType::DiamondLayer);
    if (OpensGemLayerOnEndGame() && lists(ResourceTypes::Gem)) bars.push_back(LayerType::GemLayer);
    // No group also means no shown flag; WaitForEndGameRewardLayers takes a null flag as nothing
    // to wait for and lets the claim proceed at once.
    if (bars.empty()) return;

    std::shared_ptr<ShowLayerGroupData> group = LayerGroupBuilder::Build(LayerGroupType::Popup, bars);
    // Initialises each layer of the group, then sets the diamond bar's end-of-run animation for
    // its next show. A group without the diamond bar leaves that pointer null.
    group->OnInitData = [](LayerGroup* shown) {
        if (shown == nullptr) return;
        for (LayerType type : shown->LayerTypes()) {
            LayerBase* layer = nullptr;
            if (shown->GetLayerBase(type, layer)) layer->InitData();
        }
        UIDiamondLayer* diamond = nullptr;
        if (shown->GetLayerBase(LayerType::DiamondLayer, diamond)) diamond->UseEndGameAnimationOnNextShow();
    };
    // The flag is shared because the callback and a waiting claim may each hold it after
    // ResetEndGamePresentation has dropped the member.
    auto shownFlag = std::make_shared<bool>(false);
    // The group owns this callback, so it is captured weakly; a shared pointer here would make the
    // group keep itself alive.
    group->OnShowComplete = [self = engine::Ref<UIGamePlayLayer>(this), session = claimSession_, shownFlag,
                             requested = std::weak_ptr<ShowLayerGroupData>(group),
                             manager = engine::Ref<LayerManager>(layers)](LayerGroup*) {
        *shownFlag = true;
        // The session still matches while the panel is open, so the bars stay. After a reset or a
        // newer opening it differs, or the HUD is gone, and the late group is closed below.
        if (self && self->claimSession_ == session) return;
        if (const std::shared_ptr<ShowLayerGroupData> late = requested.lock(); late && manager)
            manager->TryCloseTopLayerGroup(late);
    };
    currencyLayerGroup_ = group;
    currencyLayersShown_ = std::move(shownFlag);
    layers->ShowGroupLayerAsync(std::move(group));
}

// --- Presentation ---

void UIGamePlayLayer::SetEndGameVisualDefaults() {
    if (endGameBackdrop) {
        engine::Vector4 color = endGameBackdrop->color();
        color.w = 0;
        endGameBackdrop->SetColor(color);
    }
    for (engine::RectTransform* section :
         {endGameHeader.Get(), endGameProgression.Get(), endGameReward.Get(), endGameButtonGroup.Get()})
        SetEndGameSectionScale(section, 0);
}

// Every wait is one frame of unscaled time; a newer opening or a reset ends the routine.
engine::Task<> UIGamePlayLayer::PlayEndGamePresentation(int session) {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    const engine::Ref<UIGamePlayLayer> self(this);
    // Checked after each wait, since the HUD may have been destroyed or the panel reset or
    // reopened in the meantime. The order matters: self is tested before its session is read.
    const auto current = [&] { return self && !token.IsCancellationRequested() && claimSession_ == session; };
    // Calls apply once per frame with the progress from 0 to 1 and returns false when the routine
    // must stop. The last call gets exactly 1: with a duration of 0.3 s and frames of 0.2 s, apply
    // sees 0.67 and then 0.4 / 0.3 capped to 1. A duration of zero or less applies the end state
    // without waiting.
    const auto animate = [&](float duration, auto apply) -> engine::Task<bool> {
        if (duration <= 0) {
            apply(1.0f);
            co_return current();
        }
        float elapsed = 0;
        for (;;) {
            const bool waited = co_await engine::NextFrame(token).SuppressCancellation();
            if (!waited || !current()) co_return false;
            elapsed += engine::Time::unscaledDeltaTime();
            apply(std::min(elapsed / duration, 1.0f));
            if (elapsed >= duration) co_return true;
        }
    };

    engine::RectTransform* bar = progressionKillBar.Get();
    if (ShowsProgressionBar() && bar != nullptr && bar->gameObject()->activeInHierarchy()) {
        const engine::Vector2 start = bar->anchoredPosition();
        const engine::Vector2 target{start.x, progressionBarEndY};
        // The panel comes in once the slide has eased that far.
        const float startProgress = std::clamp(endGameStartProgress, 0.0f, 1.0f);
        // Solves EaseEndGameSlide for time: eased = 1 - (1 - t)² gives t = 1 - sqrt(1 - eased). A
        // start progress of 0.75 therefore takes 1 - sqrt(0.25) = 0.5 of the full move duration.
        const float slideSeconds = progressionBarMoveDuration * (1 - std::sqrt(1 - startProgress));
        const bool slid = co_await animate(slideSeconds, [&](float t) {
            // Maps the shortened slide back onto the full curve, so that shortening it does not
            // change its speed. With half the duration used, t = 1 becomes 0.5 and eases to 0.75.
            const float eased =
                slideSeconds > 0 ? EaseEndGameSlide(t * slideSeconds / progressionBarMoveDuration) : 1;
            if (engine::RectTransform* moving = progressionKillBar.Get())
                moving->SetAnchoredPosition(start + (target - start) * eased);
        });
        if (!slid && !current()) co_return;
    }

    // ShowEndGame starts this routine only with a panel node present. No wait lies between this
    // line and SetEndGameVisualDefaults, so the panel is not drawn at full size before it
    // animates.
    endGameNode->SetActive(true);
    ShowEndGameRewardLayers();
    RefreshEndGameLocalizedTexts();
    SetEndGameVisualDefaults();
    // Read after the defaults have been set and kept as the base colour; each frame below replaces
    // only its alpha, which ends at endGameBackdropAlpha.
    const engine::Vector4 backdropColor = endGameBackdrop ? endGameBackdrop->color() : engine::Vector4{};
    if (!co_await animate(endGameHeaderDuration, [&](float t) {
            if (endGameBackdrop) {
                engine::Vector4 color = backdropColor;
                color.w = endGameBackdropAlpha * EaseEndGameSlide(std::clamp(t, 0.0f, 1.0f));
                endGameBackdrop->SetColor(color);
            }
            SetEndGameSectionScale(endGameHeader.Get(), EaseEndGamePop(t));
        }))
        co_return;
    if (!co_await animate(endGameProgressionDuration, [&](float t) {
            SetEndGameSectionScale(endGameProgression.Get(), EaseEndGamePop(t));
        }))
        co_return;
    if (!co_await animate(endGameRewardDuration,
                          [&](float t) { SetEndGameSectionScale(endGameReward.Get(), EaseEndGamePop(t)); }))
        co_return;
    // Runs between the reward section and the buttons, so the converted amounts have settled
    // before the player can claim. It knows nothing of sessions, hence the separate check after
    // it.
    co_await EndGameCollectedItemsUtility::PlayConvertAnimationAsync(
        endGameRewardContainer.Get(), endGameConvertDuration, ClearsStageGoldOnClaim());
    if (!current()) co_return;
    if (!co_await animate(endGameButtonGroupDuration, [&](float t) {
            SetEndGameSectionScale(endGameButtonGroup.Get(), EaseEndGamePop(t));
        }))
        co_return;
    // From here on presses count. The flag has to be set along with the buttons, because the
    // handlers and RefreshAdsQuota test it for themselves.
    endGameReady_ = true;
    SetEndGameButtonsInteractable(!isClaiming_);
}

// Brings the panel back to its state before an opening and invalidates whatever is still running
// for it. ReturnToMenuAfterEndGameClaim hands this over as a callback. It also works without a
// panel node: only the last two steps need one.
void UIGamePlayLayer::ResetEndGamePresentation() {
    contentsPrepared_ = false;
    endGameReady_ = false;
    EndGameCollectedItemsUtility::ReleaseCurrencyDisplays();
    // Asks for the bars to be closed if a group was requested. One that finishes showing later is
    // handled by its own completion callback, which finds the session changed.
    if (currencyLayerGroup_) {
        if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
            layers->TryCloseTopLayerGroup(currencyLayerGroup_);
        currencyLayerGroup_.reset();
        currencyLayersShown_.reset();
    }
    isClaiming_ = false;
    rolledChestBatches_.clear();
    // Ends a presentation at its next check and turns a pending video request's IsCurrent false.
    ++claimSession_;
    // Undoes the slide of the progress bar; only y is restored, x stays as it is.
    if (engine::RectTransform* bar = progressionKillBar.Get())
        bar->SetAnchoredPosition(engine::Vector2{bar->anchoredPosition().x, progressionBarStartY});
    if (!endGameNode) return;
    SetEndGameVisualDefaults();
    endGameNode->SetActive(false);
}

// --- Video quota, buttons and texts ---

void UIGamePlayLayer::RefreshAdsQuota() {
    const bool unlimited = EndGameRewardedAdQuota::IsUnlimited();
    const bool canWatch = EndGameRewardedAdQuota::CanWatch();
    if (adsRemain) adsRemain->SetActive(!unlimited);
    if (!unlimited && adsRemainText)
        adsRemainText->SetText(std::to_string(EndGameRewardedAdQuota::GetRemainingViews()));
    if (!adsX2RewardButton) return;
    adsX2RewardButton->SetInteractable(canWatch && !isClaiming_ && endGameReady_);
    if (auto* image = dynamic_cast<engine::Image*>(adsX2RewardButton->targetGraphic()))
        image->SetColor(canWatch ? x2ButtonColor_ : kEndGameGrey);
}

// The caller's wish applies fully to the continue button, but the x2 button also needs a view
// left. Passing true can therefore leave the x2 button disabled and grey.
void UIGamePlayLayer::SetEndGameButtonsInteractable(bool on) {
    if (continueButton) continueButton->SetInteractable(on);
    if (!adsX2RewardButton) return;
    const bool canWatch = EndGameRewardedAdQuota::CanWatch();
    adsX2RewardButton->SetInteractable(on && canWatch);
    if (auto* image = dynamic_cast<engine::Image*>(adsX2RewardButton->targetGraphic()))
        image->SetColor(canWatch ? x2ButtonColor_ : kEndGameGrey);
}

// Sets the captions that do not depend on the outcome; the title does, and is set in
// PrepareEndGameContents.
void UIGamePlayLayer::RefreshEndGameLocalizedTexts() {
    if (collectText) collectText->SetText(TextUtility::GetI2("ui_ingame_progression"));
    if (collectRewardText) collectRewardText->SetText(TextUtility::GetI2("reward"));
    if (continueButtonText) continueButtonText->SetText(TextUtility::GetI2("continue"));
    if (adsX2RewardButtonText) adsX2RewardButtonText->SetText(TextUtility::GetI2("claim_x2"));
}

}  // namespace game
