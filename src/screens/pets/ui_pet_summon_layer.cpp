/*
 * Runs the pet summon screen: it chooses eggs or gems for a summon, starts the command and hands
 * the rolls to the reward popups. Free, Single and Batch meet in Summon, which sets summoning_
 * before starting SummonAsync; rewarded ads go through PetAds and join again at PresentRewards.
 * summoning_ stays set until ReleaseRewardPresentation or a stack clear, and Refresh derives the
 * buttons' state from it. visible_ decides whether results are presented and whether the
 * once-a-second refresh runs. The tutorial is told of presses, popups and summoned pets along the
 * way, and its state decides whether the free button replaces the single one.
 */
#include "screens/pets/ui_pet_summon_layer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/config_holder.h"
#include "config/economy/reward_icon_database_so.h"
#include "config/pet_database_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/records/pet_records.h"
#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/text/localization.h"
#include "engine/text/string_format.h"
#include "engine/time.h"
#include "pets/pet_ads.h"
#include "pets/pet_presentation.h"
#include "pets/pet_rules.h"
#include "pets/pet_system.h"
#include "screens/pets/ui_pet_tut_layer.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {
namespace {

const engine::StaticResetRegistration kPetSummonLayerReset{"UIPetSummonLayer::Active",
                                                           [] { UIPetSummonLayer::ClearActive(); }};

// Measured in unscaled time, so the ad countdown also moves on while the game's time scale is 0.
constexpr double kSummonRefreshSeconds = 1.0;

engine::RectTransform* SummonRectOf(const engine::ObjectLink<engine::Button>& button) {
    return button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// This helper and the ones below skip an unset link, so a prefab without one of these parts still
// works.
void SetSummonText(const engine::ObjectLink<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// An empty sprite keeps the icon that is already shown, while the amount is written regardless.
void SetSummonCost(const engine::ObjectLink<engine::Image>& icon,
                   const engine::ObjectLink<engine::Text>& cost, const Sprite& sprite, int amount) {
    if (icon && !sprite.empty()) icon->SetSprite(sprite);
    if (cost) cost->SetText(std::to_string(amount));
}

void SetSummonInteractable(const engine::ObjectLink<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void ShowSummonObject(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

int EggBalance() {
    return DataManager::GetResourceAmount(ResourceTypes::Egg);
}

// Either object name marks the free button when its link isn't set; the comparison is exact and
// case-sensitive.
bool IsFreeSummonName(const std::string& name) {
    return name == "SummonFree" || name == "FreeSummonButton";
}

}  // namespace

// Without a free button the tutorial is pointed at the single summon button instead.
engine::RectTransform* UIPetSummonLayer::FreeSummonButtonTarget() const {
    return freeSummonButton ? SummonRectOf(freeSummonButton) : SummonRectOf(summonX1Button);
}

engine::RectTransform* UIPetSummonLayer::ReturnButtonTarget() const {
    return SummonRectOf(returnButton);
}

// At least 1, also without a database, so that a cost of 0 in the data can't make an empty egg
// balance cover a summon.
int UIPetSummonLayer::EggUnitCost() {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    return database ? std::max(database->EggSingleCost, 1) : 1;
}

// Eggs pay for the whole count or not at all. At 3 eggs per summon a count of 10 needs 30, so 29
// eggs choose gems for all ten. The gem balance isn't tested here; a shortage comes back as the
// command's error. The product is taken in 64 bits so that a large unit cost can't overflow.
PetSummonPayment UIPetSummonLayer::ResolvePayment(int count) {
    return static_cast<int64_t>(EggBalance()) >= static_cast<int64_t>(count) * EggUnitCost()
               ? PetSummonPayment::Egg
               : PetSummonPayment::Gem;
}

// Part seconds are cut and negative spans become zero. Hours aren't wrapped into days: 3725
// seconds give 01:02:05 and 90000 seconds give 25:00:00.
std::string UIPetSummonLayer::FormatAdCooldown(engine::TimeSpan remaining) {
    const int64_t seconds = std::max<int64_t>(remaining.Ticks() / engine::TimeSpan::TicksPerSecond, 0);
    return engine::Format(engine::Culture::Invariant(), "{0:00}:{1:00}:{2:00}", seconds / 3600,
                          seconds / 60 % 60, seconds % 60);
}

void UIPetSummonLayer::InitData() {
    LayerBase::InitData();
    // Closed before Refresh, which fills the level panel only while it is active.
    HideInfo();
    Refresh();
}

void UIPetSummonLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    visible_ = true;
    // The button has to be looked up before its target is given to the tutorial.
    EnsureFreeSummonButton();
    UIPetTutLayer::NotifySummonLayerOpened(FreeSummonButtonTarget(), ReturnButtonTarget());
    Refresh();
}

void UIPetSummonLayer::HideLayerAsync() {
    visible_ = false;
    LayerBase::HideLayerAsync();
}

// Lifts the lock even if a summon is still running. Its result is then reported without the reward
// popup, because visible_ is false unless the layer has been shown again.
void UIPetSummonLayer::OnStackClear() {
    summoning_ = false;
    visible_ = false;
    LayerBase::OnStackClear();
}

// Derives the screen from the current state and can be called at any time. Without a database the
// two notification marks are hidden and the rest stays as it was.
void UIPetSummonLayer::Refresh() {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    if (!database) {
        ShowSummonObject(summonX1Noti, false);
        ShowSummonObject(summonX10Noti, false);
        return;
    }
    const PetSaveData* state = PetSystem::State();
    // Before the pet state exists the level is shown as for 0 xp.
    RefreshSummonLevel(state != nullptr ? state->TotalSummonXp : 0);
    if (levelInfo && levelInfo->activeSelf()) RefreshInfo();

    const int unit = EggUnitCost();
    const int eggs = EggBalance();
    // The same comparison as in ResolvePayment, so the currency on the button is the one a press
    // would choose with this balance.
    const bool coversOne = eggs >= unit;
    const bool coversTen = static_cast<int64_t>(eggs) >= static_cast<int64_t>(BatchCount) * unit;
    const Sprite eggSprite = !database->EggIcon.empty() ? database->EggIcon : eggIcon;
    Sprite gemSprite = gemIcon;
    // The gem icon prefers the screen's own sprite and then the reward icon database, whereas the
    // egg icon above prefers the pet database.
    if (gemSprite.empty()) {
        const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        const Sprite* found = holder && holder->RewardIconDatabase
                                  ? holder->RewardIconDatabase->GetIcon(RewardType::Gem)
                                  : nullptr;
        if (found != nullptr) gemSprite = *found;
    }
    // The two buttons decide separately: with enough eggs for one summon but not for the batch,
    // the first shows eggs and the second the gem batch price.
    if (coversOne)
        SetSummonCost(summonX1Icon, summonX1Cost, eggSprite, unit);
    else
        SetSummonCost(summonX1Icon, summonX1Cost, gemSprite, database->GemSingleCost);
    if (coversTen)
        SetSummonCost(summonX10Icon, summonX10Cost, eggSprite, BatchCount * unit);
    else
        SetSummonCost(summonX10Icon, summonX10Cost, gemSprite, database->GemBatchCost);

    // One condition for all summon buttons: no summon or reward popup in progress, no ad pending
    // and the pet feature unlocked.
    const bool canAct = !summoning_ && !PetAds::Pending() && PetSystem::IsUnlocked();
    RefreshAds(PetSystem::RemainingAds(), database->AdsPerCycle(), PetSystem::AdResetRemaining(), canAct);
    ShowSummonObject(summonX1Noti, coversOne && canAct);
    ShowSummonObject(summonX10Noti, coversTen && canAct);

    EnsureFreeSummonButton();
    const bool freeAvailable = UIPetTutLayer::IsFreeSummonAvailable();
    // The free button takes the place of the single one, so of the two just one is active when
    // both exist.
    if (freeSummonButton) {
        freeSummonButton->gameObject()->SetActive(freeAvailable);
        freeSummonButton->SetInteractable(canAct);
    }
    if (summonX1Button) summonX1Button->gameObject()->SetActive(!freeAvailable);
    SetSummonInteractable(summonX1Button, canAct);
    // During the tutorial's free step the batch button is held back, even if the player could pay
    // for it.
    const bool atFreeStep = UIPetTutLayer::IsTutorialActive() &&
                            UIPetTutLayer::CurrentStep() == UIPetTutLayer::TutorialStep::SummonFree;
    SetSummonInteractable(summonX10Button, canAct && !atFreeStep);
    if (eggImage && !eggSprite.empty()) eggImage->SetSprite(eggSprite);
}

void UIPetSummonLayer::RefreshSummonLevel(int64_t totalXp) {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    if (!database) return;
    int64_t levelXp = 0;
    // levelXp is filled by the call; below it serves as progress within the level, set against
    // that level's requirement.
    const int level = PetRules::SummonLevel(totalXp, database->LevelXpRequirements, levelXp);
    SetSummonText(levelText, engine::Format("Lv. {0}", level));
    const int maxLevel = database->MaxSummonLevel();
    // Also taken when the requirement list is missing or shorter than the level needs, which keeps
    // the index below in range. The bar is then shown full as 1 of 1.
    if (level >= maxLevel || !database->LevelXpRequirements ||
        static_cast<size_t>(level - 1) >= database->LevelXpRequirements->size()) {
        SetSummonText(currentLevelSummon, "MAX");
        if (levelProgressSlider) levelProgressSlider->SetValue(1.0f, 1.0f);
        return;
    }
    // Levels count from 1 and the list from 0: level 3 reads entry 2. With 40 xp in the level and
    // a requirement of 100, the text is 40/100.
    const int32_t requirement = (*database->LevelXpRequirements)[static_cast<size_t>(level - 1)];
    SetSummonText(currentLevelSummon, engine::Format("{0}/{1}", levelXp, requirement));
    if (levelProgressSlider)
        levelProgressSlider->SetValue(static_cast<float>(levelXp), static_cast<float>(requirement));
}

// The caption has two uses: the watch label while ads remain, and the time until the reset once
// they are used up. The counter is hidden at 0.
void UIPetSummonLayer::RefreshAds(int remaining, int perCycle, engine::TimeSpan resetRemaining, bool canAct) {
    if (adsRemaining) {
        adsRemaining->gameObject()->SetActive(remaining >= 1);
        adsRemaining->SetText(engine::Format("{0}/{1}", remaining, perCycle));
    }
    SetSummonText(adsCaption, remaining >= 1 ? engine::Localization::Main().Get("watch")
                                             : FormatAdCooldown(resetRemaining));
    SetSummonInteractable(adsButton, canAct && remaining >= 1);
}

// Finds the free button by name once and keeps it in the link. Called from Awake, OnEnable,
// ShowLayerAsync and each full Refresh, so it has to be repeatable.
void UIPetSummonLayer::EnsureFreeSummonButton() {
    if (!freeSummonButton) {
        // True includes inactive children; Refresh deactivates this button when no free summon is
        // available, and it must still be found.
        for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (IsFreeSummonName(button->gameObject()->name())) {
                freeSummonButton = button;
                break;
            }
        }
    }
    if (!freeSummonButton) return;
    const auto handler = engine::Delegate<>::Bind<&UIPetSummonLayer::Free>(this);
    // Removed before it is added, so repeated calls leave one listener and a press starts one
    // summon.
    freeSummonButton->onClick().RemoveListener(handler);
    freeSummonButton->onClick().AddListener(handler);
}

void UIPetSummonLayer::Free() {
    UIPetTutLayer::NotifyFreeSummonPressed();
    Summon(PetSummonPayment::Free, SingleCount);
}

void UIPetSummonLayer::Single() {
    // The payment is resolved at the press, from the balance of that moment and not from the last
    // refresh.
    Summon(ResolvePayment(SingleCount), SingleCount);
}

void UIPetSummonLayer::Batch() {
    Summon(ResolvePayment(BatchCount), BatchCount);
}

// The tutorial is told of the press in any case, but the layer changes only when no summon is in
// progress and this layer is on top.
void UIPetSummonLayer::ReturnToPets() {
    UIPetTutLayer::NotifyReturnToPetsPressed();
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!summoning_ && layers && layers->IsTopLayer(LayerType::PetSummonLayer)) layers->ShowPetLayer();
}

// The lock is set synchronously before the coroutine starts, so a second tap in the same frame
// returns at once. Refresh then shows the buttons as disabled.
void UIPetSummonLayer::Summon(PetSummonPayment payment, int count) {
    if (summoning_) return;
    summoning_ = true;
    Refresh();
    SummonAsync(payment, count).Forget();
}

engine::Task<void> UIPetSummonLayer::SummonAsync(PetSummonPayment payment, int count) {
    const engine::Ref<UIPetSummonLayer> self(this);
    // Tells whether the reward popup has taken over the duty of lifting the lock.
    bool presenting = false;
    PetCommandResult result;
    try {
        // The free summon's fixed id: its grant and the record of its use are one write.
        std::optional<std::string> operationId;
        if (payment == PetSummonPayment::Free) operationId = UIPetTutLayer::FreeSummonOperationId;
        result = co_await PetSystem::SummonAsync(payment, count, std::move(operationId));
    } catch (const std::exception& error) {
        engine::Log::Error("UIPetSummonLayer: the summon failed ({}); the buttons come back", error.what());
        // Turned into an ordinary failed result, so the code below reports it and releases the
        // buttons as for other failures.
        result = PetCommandResult::Fail(PetFailure::SaveFailed);
    }
    if (!self) co_return;
    // A gem shortage on a visible screen leads to the shop in place of the failure message. Other
    // shortages, or a hidden screen, go on to ShowResult.
    if (result.Error == PetFailure::InsufficientResources && TryOpenShopForInsufficientGem(payment)) {
        ReleaseRewardPresentation();
        co_return;
    }
    PetPresentation::ShowResult(result);
    // Marked even if the screen is hidden by now, and ahead of the refreshes below, which ask
    // again whether a free summon is available.
    if (result.Success() && payment == PetSummonPayment::Free) UIPetTutLayer::MarkFreeSummonClaimed();
    if (result.Success() && visible_ && result.Rolls) {
        // The tutorial follows the first pet of the rolls.
        if (!result.Rolls->empty()) UIPetTutLayer::NotifyPetSummoned(result.Rolls->front().PetId);
        presenting = PresentRewards(*result.Rolls);
    }
    // With nothing presented the lock is lifted here; otherwise the popup callbacks do it, and
    // releasing now would enable the buttons behind the popup.
    if (!presenting) ReleaseRewardPresentation();
}

// True means that the shop was opened and the caller need not show the result.
bool UIPetSummonLayer::TryOpenShopForInsufficientGem(PetSummonPayment payment) const {
    if (payment != PetSummonPayment::Gem || !visible_) return false;
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (!layers) return false;
    layers->ShowShopLayer();
    return true;
}

void UIPetSummonLayer::Ads() {
    // Checked again at the press, because ads, unlock state and a running summon can change after
    // the last refresh.
    if (summoning_ || PetAds::Pending() || !PetSystem::IsUnlocked() || PetSystem::RemainingAds() < 1) return;
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    std::string error;
    // The roll data for the current level is validated before the ad is requested, so the player
    // doesn't watch an ad for a roll that can't be made.
    if (!database || !database->TryValidateRoll(PetSystem::SummonLevel(), error)) {
        if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
            layers->ShowPopupFeedbackLayer(
                "Cấu hình Pet chưa hợp lệ: " +
                    (database ? error : std::string("Pet Database chưa được nạp.")),
                "");
        return;
    }
    const engine::Ref<UIPetSummonLayer> self(this);
    PetAds::Request(
        AdPlacement,
        [](std::string operationId) {
            return PetSystem::SummonAsync(PetSummonPayment::RewardedAd, SingleCount, std::move(operationId));
        },
        [self](const PetCommandResult& result) {
            if (self) self->OnAdSummonCompleted(result);
        });
    // Shows the buttons in the state that PetAds::Pending now gives.
    Refresh();
}

// The ad path doesn't set summoning_ itself; PresentRewards does so if a popup opens. The final
// Refresh covers failures and hidden screens too.
void UIPetSummonLayer::OnAdSummonCompleted(const PetCommandResult& result) {
    PetPresentation::ShowResult(result);
    if (result.Success() && visible_ && result.Rolls) PresentRewards(*result.Rolls);
    Refresh();
}

// Shows the egg opening and then, if the player wants it, the summary. False means nothing was
// opened and no state was changed, so the caller keeps the duty to release.
bool UIPetSummonLayer::PresentRewards(const std::vector<PetRollResult>& rolls) {
    const engine::Ref<LayerManager> layers = LayerManager::Instance();
    if (rolls.empty() || !layers) return false;
    UIPetTutLayer::NotifyPopupShown();
    // The callers' rolls end with their result, while the popups stay open longer. Both popups
    // share this one copy.
    auto snapshot = std::make_shared<const std::vector<PetRollResult>>(rolls);
    // Already set on the paid and free paths, but needed after an ad, which arrives without the
    // lock.
    summoning_ = true;
    Refresh();
    const engine::Ref<UIPetSummonLayer> self(this);
    // Each way out has to reach ReleaseRewardPresentation: directly when there is no summary or no
    // manager, else through the reward popup's CloseAction. If none did, the summon buttons would
    // stay disabled until a stack clear.
    layers->ShowPopupOpenEggPet(snapshot, engine::Delegate<bool>::Closure([self, snapshot](bool showSummary) {
                                    if (!self) return;
                                    const engine::Ref<LayerManager> manager = LayerManager::Instance();
                                    if (!showSummary || !manager) {
                                        self->ReleaseRewardPresentation();
                                        return;
                                    }
                                    PopupRewardLayerData data;
                                    data.PetRolls = snapshot;
                                    data.CloseAction = engine::Action::Closure([self] {
                                        if (self) self->ReleaseRewardPresentation();
                                    });
                                    manager->ShowPopupRewardLayer(std::move(data));
                                }));
    return true;
}

// Clears the flag before Refresh, since the buttons are computed from it.
void UIPetSummonLayer::ReleaseRewardPresentation() {
    summoning_ = false;
    UIPetTutLayer::NotifyPopupClosed();
    Refresh();
}

// Opens the panel at the player's own summon level. It has to be active before Refresh, which
// otherwise skips RefreshInfo.
void UIPetSummonLayer::ShowInfo() {
    infoLevel_ = PetSystem::SummonLevel();
    ShowSummonObject(levelInfo, true);
    Refresh();
}

void UIPetSummonLayer::HideInfo() {
    ShowSummonObject(levelInfo, false);
}

void UIPetSummonLayer::ShowPreviousInfoLevel() {
    ChangeInfoLevel(-1);
}

void UIPetSummonLayer::ShowNextInfoLevel() {
    ChangeInfoLevel(1);
}

void UIPetSummonLayer::ChangeInfoLevel(int step) {
    if (!PetSystem::Database()) return;
    // May step outside the range for a moment; RefreshInfo brings it back.
    infoLevel_ += step;
    RefreshInfo();
}

void UIPetSummonLayer::RefreshInfo() {
    const std::shared_ptr<PetDatabaseSO> database = PetSystem::Database();
    if (!database) return;
    const int maxLevel = database->MaxSummonLevel();
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order. At
    // level 10 of 10 a further step gives 11, which becomes 10 again, and the next button is
    // disabled.
    infoLevel_ = std::clamp(infoLevel_, 1, std::max(maxLevel, 1));
    SetSummonText(currentLevelInfo, engine::Format("Lv. {0}", infoLevel_));
    for (const engine::ObjectLink<PetRarityRateView>& view : rarityViews) {
        if (view) view->Bind(*database, infoLevel_);
    }
    SetSummonInteractable(backButton, infoLevel_ > 1);
    SetSummonInteractable(nextButton, infoLevel_ < maxLevel);
}

// One list serves both adding and removing, so a button wired here is also released.
void UIPetSummonLayer::BindButtons(bool bind) {
    const auto wire = [this, bind](const engine::ObjectLink<engine::Button>& button,
                                   engine::Delegate<> handler) {
        if (!button) return;
        if (bind)
            button->onClick().AddListener(handler);
        else
            button->onClick().RemoveListener(handler);
    };
    wire(adsButton, engine::Delegate<>::Bind<&UIPetSummonLayer::Ads>(this));
    wire(summonX1Button, engine::Delegate<>::Bind<&UIPetSummonLayer::Single>(this));
    wire(summonX10Button, engine::Delegate<>::Bind<&UIPetSummonLayer::Batch>(this));
    wire(levelButton, engine::Delegate<>::Bind<&UIPetSummonLayer::ShowInfo>(this));
    wire(closeLevelButton, engine::Delegate<>::Bind<&UIPetSummonLayer::HideInfo>(this));
    wire(backButton, engine::Delegate<>::Bind<&UIPetSummonLayer::ShowPreviousInfoLevel>(this));
    wire(nextButton, engine::Delegate<>::Bind<&UIPetSummonLayer::ShowNextInfoLevel>(this));
    wire(returnButton, engine::Delegate<>::Bind<&UIPetSummonLayer::ReturnToPets>(this));
    // The free button is only removed here; EnsureFreeSummonButton adds its listener, because the
    // button may be found later than Awake.
    if (!bind && freeSummonButton)
        freeSummonButton->onClick().RemoveListener(engine::Delegate<>::Bind<&UIPetSummonLayer::Free>(this));
}

// The egg and gem balances decide currency and marks, so their changes refresh the screen just as
// pet changes do.
void UIPetSummonLayer::Subscribe(bool subscribe) {
    const auto refresh = engine::Delegate<>::Bind<&UIPetSummonLayer::Refresh>(this);
    if (subscribe) {
        PetSystem::Changed.Register(refresh);
        EventManager::Register(EventName::EggChange, refresh);
        GameEventBus::OnGemChange += refresh;
    } else {
        PetSystem::Changed.UnRegister(refresh);
        EventManager::UnRegister(EventName::EggChange, refresh);
        GameEventBus::OnGemChange -= refresh;
    }
}

void UIPetSummonLayer::Awake() {
    BindButtons(true);
    EnsureFreeSummonButton();
}

void UIPetSummonLayer::OnEnable() {
    active_ = this;
    // Ahead of the tutorial call, which needs the button as a target.
    EnsureFreeSummonButton();
    Subscribe(true);
    UIPetTutLayer::NotifySummonLayerOpened(FreeSummonButtonTarget(), ReturnButtonTarget());
    Refresh();
}

void UIPetSummonLayer::OnDisable() {
    // Cleared only if it still names this instance, so that a screen enabled later keeps its
    // entry.
    if (active_.Get() == this) active_ = nullptr;
    Subscribe(false);
}

void UIPetSummonLayer::OnDestroy() {
    if (active_.Get() == this) active_ = nullptr;
    BindButtons(false);
}

void UIPetSummonLayer::Update() {
    if (!visible_) return;
    const double now = engine::Time::unscaledTime();
    if (now < nextRefreshTime_) return;
    // Counted from now and not from the missed time, so a long frame leads to one refresh and not
    // to several in a row.
    nextRefreshTime_ = now + kSummonRefreshSeconds;
    Refresh();
}

// Covers the links that this class holds to scene objects; a newly added link needs its Remap here
// as well.
void UIPetSummonLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    adsButton.Remap(clones);
    adsRemaining.Remap(clones);
    adsCaption.Remap(clones);
    summonX1Button.Remap(clones);
    summonX1Icon.Remap(clones);
    summonX1Cost.Remap(clones);
    summonX1Noti.Remap(clones);
    summonX10Button.Remap(clones);
    summonX10Icon.Remap(clones);
    summonX10Cost.Remap(clones);
    summonX10Noti.Remap(clones);
    freeSummonButton.Remap(clones);
    eggImage.Remap(clones);
    levelText.Remap(clones);
    levelProgressSlider.Remap(clones);
    currentLevelSummon.Remap(clones);
    levelButton.Remap(clones);
    closeLevelButton.Remap(clones);
    levelInfo.Remap(clones);
    backButton.Remap(clones);
    nextButton.Remap(clones);
    currentLevelInfo.Remap(clones);
    for (engine::ObjectLink<PetRarityRateView>& view : rarityViews) view.Remap(clones);
    returnButton.Remap(clones);
}

}  // namespace game
