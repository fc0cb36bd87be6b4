// Sections:
// - life cycle: subscriptions, InitData, show and hide, the header's second counted by frames, pause
// - refresh: the header, the day buttons, the tabs and their badges
// - milestones: the track, a chest's claim or tooltip
// - hero preview, summary, analytics
#include "screens/carnival/ui_carnival_layer.h"

#include <algorithm>
#include <utility>

#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/text/string_format.h"
#include "engine/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"
#include "screens/carnival/carnival_screen_texts.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

// The header timer counts unscaled seconds against this, so the countdown keeps moving when game
// time is slowed or stopped.
constexpr float kHeaderSeconds = 1.0f;

// One binding for the day, tab and milestone buttons: the one action, the first label below it, the
// sprite of an image target and the target's colour.
void BindButton(engine::Button& button, const std::string& label, engine::Action onClick,
                const Sprite& sprite, engine::Vector4 color) {
    // Locked days and locked chests stay pressable too: their press is what shows the unlock toast
    // or the tooltip. A refresh must not disable them.
    button.SetInteractable(true);
    // Each refresh binds the same buttons again. Without this removal the actions would pile up
    // and one press would run several of them.
    button.onClick().RemoveAllListeners();
    button.onClick().AddListener(std::move(onClick));
    if (auto* text = button.gameObject()->GetComponentInChildren<engine::Text>(true)) {
        text->SetRichText(true);
        text->SetText(label);
    }
    engine::Graphic* target = button.targetGraphic();
    if (target == nullptr) return;
    // An empty sprite leaves the image as it is, so a button with nothing configured keeps its own
    // picture and only takes the colour.
    if (auto* image = dynamic_cast<engine::Image*>(target); image != nullptr && !sprite.empty())
        image->SetSprite(sprite);
    target->SetColor(color);
}

// Picks the specific sprite when one is set, otherwise the shared one. Returns a reference to one
// of its arguments, so both must outlive the use; the callers pass members of the layer or of its
// slots.
const Sprite& Either(const Sprite& preferred, const Sprite& fallback) {
    return preferred.empty() ? fallback : preferred;
}

void ShowObject(const engine::ObjectLink<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The cup thresholds in configuration order, with null entries skipped. Both header bars are
// computed from this one list.
std::vector<int> CupRequirements(const CarnivalConfigSO& config) {
    std::vector<int> requirements;
    for (const auto& milestone : config.Milestones)
        if (milestone) requirements.push_back(milestone->CupRequired);
    return requirements;
}

// The track's order, cheapest chest first. Drawing and clicking both call this, so slot N means
// the same milestone in each. The pointers belong to the config and are valid only while its
// milestones stay unchanged; callers use them at once and don't store them.
std::vector<const CarnivalMilestoneConfig*> SortedMilestones(const CarnivalConfigSO& config) {
    std::vector<const CarnivalMilestoneConfig*> sorted;
    for (const auto& milestone : config.Milestones)
        if (milestone) sorted.push_back(milestone.get());
    // Stable, so milestones with equal requirements keep their configuration order. Configured as
    // 300, 100, 200 cups, they land in slots 0, 1 and 2 as 100, 200 and 300.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->CupRequired < b->CupRequired; });
    return sorted;
}

// A milestone counts as a hero one by its flag or by holding at least one hero reward; null
// rewards are passed over. This decides whether the preview button shows and how the tooltip
// looks.
bool IsHero(const CarnivalMilestoneConfig& milestone) {
    if (milestone.IsHeroMilestone) return true;
    return std::any_of(milestone.Rewards.begin(), milestone.Rewards.end(), [](const RewardItemPtr& reward) {
        return reward && reward->RewardType == RewardType::Hero;
    });
}

}  // namespace

// --- Life cycle ---

void UICarnivalLayer::Awake() {
    if (closeButton) closeButton->onClick().AddListener(engine::Action::Bind<&UICarnivalLayer::Close>(this));
    // The preview button goes through a closure, not a plain binding, because the press is
    // reported before the preview opens.
    if (heroPreviewButton)
        heroPreviewButton->onClick().AddListener(engine::Action::Closure(this, [this] {
            SendButtonEvent("skill_preview", "", std::nullopt);
            OpenHeroPreview();
        }));
    for (const auto& button : heroPreviewCloseButtons)
        if (button)
            button->onClick().AddListener(engine::Action::Bind<&UICarnivalLayer::CloseHeroPreview>(this));
    if (heroPreviewVideo) {
        // Playback starts only from OpenHeroPreview, and the clip is restarted by Update, so the
        // player's own autostart and looping are both turned off.
        heroPreviewVideo->playOnAwake = false;
        heroPreviewVideo->isLooping = false;
    }
}

void UICarnivalLayer::OnDestroy() {
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UICarnivalLayer::Close>(this));
}

void UICarnivalLayer::OnEnable() {
    Subscribe(true);
}

// Also covers a layer that is disabled without HideLayerAsync having run: the preview is stopped
// and the close event still goes out.
void UICarnivalLayer::OnDisable() {
    // Read before the flag is cleared. HideLayerAsync clears it and sends its own close event, so
    // a hide followed by a disable reports one close, not two.
    const bool wasActive = active_;
    active_ = false;
    headerTimer_ = 0;
    CloseHeroPreview();
    if (wasActive) SendCloseEvent();
    Subscribe(false);
}

// Adds or removes the same three handlers, so OnEnable and OnDisable stay in step. Removal works
// because binding the same method to the same object gives a delegate equal to the one added. A
// handler added here must be removed in the other branch.
void UICarnivalLayer::Subscribe(bool subscribe) {
    const auto changed = engine::Action::Bind<&UICarnivalLayer::OnDataChanged>(this);
    const auto ended = engine::Action::Bind<&UICarnivalLayer::OnCarnivalEnded>(this);
    const auto language = ActionSealed<std::string>::Handler::Bind<&UICarnivalLayer::OnLanguageChanged>(this);
    if (subscribe) {
        GameEventBus::OnCarnivalDataChanged += changed;
        GameEventBus::OnCarnivalEnded += ended;
        GameEventBus::OnLanguageChanged.Register(language);
    } else {
        GameEventBus::OnCarnivalDataChanged -= changed;
        GameEventBus::OnCarnivalEnded -= ended;
        GameEventBus::OnLanguageChanged.UnRegister(language);
    }
}

// Prepares the screen for an opening. When the carnival can't be initialised or has no service it
// returns early, before the screen is marked active, and the refreshes then have nothing to draw.
void UICarnivalLayer::InitData() {
    LayerBase::InitData();
    if (!CarnivalRuntime::TryInitialize()) return;
    service_ = CarnivalRuntime::Service;
    if (!service_) return;
    // The templates are patterns for the rows; left visible, they would stand among the real ones.
    if (taskTemplate) taskTemplate->gameObject()->SetActive(false);
    if (packTemplate) packTemplate->gameObject()->SetActive(false);
    CloseHeroPreview();
    if (bannerText) bannerText->SetText(BannerText);
    // Must come before RefreshAll, which does nothing while the screen is inactive.
    active_ = true;
    headerTimer_ = 0;
    const int taskDays = service_->Config() ? service_->Config()->TaskDays : 1;
    // Keeps the opening selection on a real day. With 7 task days, a current day of 0 selects day
    // 1, day 3 selects 3, and day 9, after the last task day, selects 7.
    selectedDay_ = std::min(taskDays, std::max(1, service_->CurrentDay()));
    RefreshAll();
    // Runs after the refresh, so the reward popup opens over a screen that is already drawn.
    ShowSummaryIfNeeded();
    SendOpenEvent();
}

void UICarnivalLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    // Set before the refresh for the same reason as in InitData. The data may have changed while
    // the layer was hidden, and RefreshAll skips a hidden screen, so everything is drawn again
    // here.
    active_ = true;
    headerTimer_ = 0;
    RefreshAll();
    SendOpenEvent();
}

void UICarnivalLayer::HideLayerAsync() {
    LayerBase::HideLayerAsync();
    // From here on Update, LateUpdate and the data events leave the screen alone until it is shown
    // again.
    active_ = false;
    headerTimer_ = 0;
    CloseHeroPreview();
    SendCloseEvent();
}

void UICarnivalLayer::Close() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UICarnivalLayer::Update() {
    if (!active_) return;
    headerTimer_ += engine::Time::unscaledDeltaTime();
    if (headerTimer_ >= kHeaderSeconds) {
        // Starts again from zero and drops the remainder. With frames of 0.4 s the timer reads
        // 0.4, 0.8, 1.2 and refreshes on the third frame. The text is computed from the service's
        // remaining time, so the dropped part never adds up to a wrong countdown.
        headerTimer_ = 0;
        RefreshHeader();
    }
    // The clip ran out: it starts again from the beginning.
    if (heroPreviewRoot && heroPreviewRoot->activeSelf() && heroPreviewVideo &&
        !heroPreviewVideo->isPlaying()) {
        heroPreviewVideo->SetTime(0);
        heroPreviewVideo->Play();
    }
}

void UICarnivalLayer::LateUpdate() {
    // Placed again each frame after the updates, so a badge follows its tab when the layout moves
    // or resizes it between refreshes.
    if (active_) PlaceTabNotifies();
}

// Going to the background counts as closing the screen and coming back as opening it, so time
// spent away isn't measured as time on the screen.
void UICarnivalLayer::OnApplicationPause(bool paused) {
    if (!active_) return;
    if (paused) {
        SendCloseEvent();
    } else {
        SendOpenEvent();
    }
}

void UICarnivalLayer::OnDataChanged() {
    RefreshAll();
}

// Labels are written from code as finished strings, so they have to be fetched again in the new
// language. The language passed in isn't needed, since the text lookup is asked afresh.
void UICarnivalLayer::OnLanguageChanged(std::string /*language*/) {
    RefreshAll();
}

void UICarnivalLayer::OnCarnivalEnded() {
    // A hidden screen stays subscribed while enabled; without this check it would show the toast
    // and close the group over some other screen.
    if (!active_) return;
    Toast("Sự kiện đã kết thúc");
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseCarnivalGroup();
}

// --- Refresh ---

void UICarnivalLayer::RefreshAll() {
    // The one guard for every caller: events, selections and openings may call this at any time.
    // The day, tab and milestone steps below use the service without a check of their own and rely
    // on it.
    if (!service_ || !active_ || !isActiveAndEnabled()) return;
    RefreshHeader();
    RefreshDays();
    RefreshTabs();
    RefreshContent();
    RefreshMilestones();
    if (taskContent)
        if (auto* rect = taskContent->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Called both by RefreshAll and on its own every second, so it checks the service and config
// itself. It touches only texts and bars and binds no buttons, which keeps the periodic refresh
// cheap.
void UICarnivalLayer::RefreshHeader() {
    if (!service_ || !service_->Config()) return;
    const CarnivalConfigSO& config = *service_->Config();
    const int cups = service_->GetCups();
    const std::vector<int> requirements = CupRequirements(config);
    if (currentTokenText) currentTokenText->SetText(std::to_string(cups));
    // Moves the right anchor, so the bar's width follows its parent: a fill of 0.4 puts the right
    // anchor at 40 percent of the parent's width.
    if (cupFill) cupFill->SetAnchorMax({CarnivalScreenTexts::CupFill(cups, requirements), 1.0f});
    if (cupSlider) cupSlider->SetValue(CarnivalScreenTexts::MilestoneProgress(cups, requirements));
    if (countdownText) {
        // On day 3 of 7 the line begins "Day 3/7", followed by the formatted remaining time; once
        // the event no longer runs it is just "Ended".
        countdownText->SetText(
            service_->IsRunning()
                ? engine::Format("Day {0}/{1}  -  {2}", service_->CurrentDay(), config.TaskDays,
                                 CarnivalScreenTexts::FormatRemaining(service_->RemainingSeconds()))
                : std::string("Ended"));
    }
}

void UICarnivalLayer::RefreshDays() {
    const int taskDays = service_->Config()->TaskDays;
    for (size_t index = 0; index < daySlots.size(); ++index) {
        const DaySlot& slot = daySlots[index];
        // Slots count from 0 and days from 1, so slot 0 is day 1. With 5 task days and 7 slots,
        // the last two slots are hidden.
        const int day = static_cast<int>(index) + 1;
        if (!slot.button) continue;
        slot.button->gameObject()->SetActive(day <= taskDays);
        if (day > taskDays) continue;
        const bool unlocked = service_->IsDayUnlocked(day);
        // A locked day never shows a badge, even if the service reports something to collect for
        // it.
        const bool badge = unlocked && (service_->HasClaimableTask(day) || service_->HasFreePack(day));
        const bool selected = day == selectedDay_;
        // The closure captures the day by value, because the loop variable is gone by the time the
        // button is pressed.
        BindButton(
            *slot.button.Get(), TextUtility::GetI2Format("carnival_day", day),
            engine::Action::Closure(this, [this, day] { SelectDay(day); }),
            selected ? Either(daySelectedSprite, selectedSprite) : Either(dayDeselectedSprite, normalSprite),
            kWhite);
        ShowObject(slot.lockIcon, !unlocked);
        if (slot.colorImage) slot.colorImage->SetColor(selected ? daySelectedColor : dayDeselectedColor);
        if (slot.notify) slot.notify->SetManualState(badge);
    }
}

// Selects an unlocked day and redraws. A locked day leaves the selection as it was and only shows
// a toast with the time until it opens.
void UICarnivalLayer::SelectDay(int day) {
    if (!service_) return;
    const bool unlocked = service_->IsDayUnlocked(day);
    // Sent before the lock is acted on, so presses on locked days are reported too, marked as
    // locked.
    SendButtonEvent("day_select", std::to_string(day), !unlocked);
    if (unlocked) {
        selectedDay_ = day;
        scrollToTop_ = true;
        RefreshAll();
        return;
    }
    Toast(service_->IsRunning() ? TextUtility::GetI2Format(
                                      "carnival_day_unlock_toast", day,
                                      CarnivalScreenTexts::FormatClock(service_->SecondsUntilDayUnlock(day)))
                                : std::string("End"));
}

void UICarnivalLayer::RefreshTabs() {
    static constexpr const char* kTabTerms[] = {"ui_quest", "carnival_tab_goodies"};
    const bool unlocked = service_->IsDayUnlocked(selectedDay_);
    // In the order of the Tab values: tasks to claim for Reward, a free pack for Goodies. Both
    // follow the selected day, not the current one.
    const bool badges[] = {unlocked && service_->HasClaimableTask(selectedDay_),
                           unlocked && service_->HasFreePack(selectedDay_)};
    // Limited to two because the terms and badges have two entries; further buttons in the scene
    // are left untouched. A new tab needs an entry in both arrays, a Tab value and this limit
    // raised.
    for (size_t index = 0; index < tabButtons.size() && index < 2; ++index) {
        if (!tabButtons[index]) continue;
        const Tab tab = static_cast<Tab>(index);
        BindButton(*tabButtons[index].Get(), TextUtility::GetI2(kTabTerms[index]),
                   engine::Action::Closure(this,
                                           [this, tab] {
                                               SendButtonEvent(
                                                   tab == Tab::Reward ? "tab_reward" : "tab_goodies", "",
                                                   std::nullopt);
                                               SelectTab(tab);
                                           }),
                   tab == selectedTab_ ? Either(tabSelectedSprite, selectedSprite)
                                       : Either(tabDeselectedSprite, normalSprite),
                   kWhite);
        if (index < tabNotifies.size() && tabNotifies[index])
            tabNotifies[index]->SetManualState(badges[index]);
    }
    PlaceTabNotifies();
}

void UICarnivalLayer::SelectTab(Tab tab) {
    selectedTab_ = tab;
    scrollToTop_ = true;
    RefreshAll();
}

// Each badge sits on its tab's top-right corner, moved by the offset. A badge shares its tab's holder and
// anchor.
void UICarnivalLayer::PlaceTabNotifies() {
    for (size_t index = 0; index < tabButtons.size() && index < tabNotifies.size(); ++index) {
        if (!tabButtons[index] || !tabNotifies[index]) continue;
        auto* tab = tabButtons[index]->gameObject()->GetComponent<engine::RectTransform>();
        auto* badge = tabNotifies[index]->gameObject()->GetComponent<engine::RectTransform>();
        if (tab == nullptr || badge == nullptr) continue;
        // For a tab at (100, 0) whose rectangle reaches (60, 20) from its pivot, the default
        // offset of (-6, -6) puts the badge at (154, 14), just inside the corner.
        badge->SetAnchoredPosition(tab->anchoredPosition() + tab->rect().max() + tabNotifyOffset);
    }
}

// --- Milestones ---

void UICarnivalLayer::RefreshMilestones() {
    const std::vector<const CarnivalMilestoneConfig*> sorted = SortedMilestones(*service_->Config());
    for (size_t index = 0; index < milestoneSlots.size(); ++index) {
        const MilestoneSlot& slot = milestoneSlots[index];
        if (!slot.button) continue;
        const bool shown = index < sorted.size();
        // Slots beyond the configured milestones are hidden; milestones beyond the available slots
        // aren't shown.
        slot.button->gameObject()->SetActive(shown);
        if (!shown) continue;
        const CarnivalMilestoneConfig& milestone = *sorted[index];
        const bool claimed = service_->IsMilestoneClaimed(milestone);
        // Claimed wins over claimable. The label, sprite and tint below are all chosen from these
        // two flags, so they can't disagree.
        const bool claimable = !claimed && service_->IsMilestoneClaimable(milestone);
        const auto look = claimed     ? CarnivalScreenTexts::MilestoneLook::Claimed
                          : claimable ? CarnivalScreenTexts::MilestoneLook::Claimable
                                      : CarnivalScreenTexts::MilestoneLook::Locked;
        const Sprite& sprite = claimed     ? slot.claimedSprite
                               : claimable ? slot.claimableSprite
                                           : slot.lockedSprite;
        // The closure keeps the slot number, not the milestone, so ClickMilestone looks the
        // milestone up in the config at the time of the press and no pointer is held between
        // refreshes.
        const int slotIndex = static_cast<int>(index);
        BindButton(
            *slot.button.Get(),
            CarnivalScreenTexts::MilestoneLabel(milestone.CupRequired, milestone.IsHeroMilestone, look),
            engine::Action::Closure(this, [this, slotIndex] { ClickMilestone(slotIndex); }),
            Either(sprite, normalSprite),
            claimed && slot.claimedSprite.empty() ? kClaimedMilestoneTint : kWhite);
        if (slot.requiredText) slot.requiredText->SetText(std::to_string(milestone.CupRequired));
    }
    if (heroPreviewButton) heroPreviewButton->gameObject()->SetActive(HasHeroMilestone());
}

bool UICarnivalLayer::HasHeroMilestone() const {
    if (!service_ || !service_->Config()) return false;
    const auto& milestones = service_->Config()->Milestones;
    return std::any_of(milestones.begin(), milestones.end(),
                       [](const auto& milestone) { return milestone && IsHero(*milestone); });
}

// A press leads to one of three results: nothing for a claimed chest, a claim for a claimable one,
// the tooltip for a locked one. The state is read again here, because it may have changed since
// the chest was drawn.
void UICarnivalLayer::ClickMilestone(int slotIndex) {
    if (!service_ || slotIndex < 0 || static_cast<size_t>(slotIndex) >= milestoneSlots.size()) return;
    const std::vector<const CarnivalMilestoneConfig*> sorted = SortedMilestones(*service_->Config());
    if (static_cast<size_t>(slotIndex) >= sorted.size()) return;
    const CarnivalMilestoneConfig& milestone = *sorted[static_cast<size_t>(slotIndex)];
    const bool claimed = service_->IsMilestoneClaimed(milestone);
    const bool claimable = !claimed && service_->IsMilestoneClaimable(milestone);
    // The detail counts from 1, so slot 0 is reported as "1". Locked means neither claimed nor
    // claimable.
    SendButtonEvent("milestone_chest", std::to_string(slotIndex + 1), !claimable && !claimed);
    if (claimed) return;
    if (claimable) {
        // Taken before the service is called. A refused turn ends the press with no claim, though
        // the press was already reported.
        if (!TakeClaimTurn()) return;
        if (milestoneTooltip) milestoneTooltip->Hide();
        RewardList rewards;
        engine::Action afterGrant;
        // The milestone is named by its cup requirement, not by its slot. The service fills the
        // rewards and the follow-up action, and both go on to ShowClaimOutcome with the error.
        const CarnivalError error = service_->ClaimMilestone(milestone.CupRequired, rewards, afterGrant);
        ShowClaimOutcome(error, rewards, afterGrant);
        return;
    }
    if (!milestoneTooltip) return;
    const engine::Button* button = milestoneSlots[static_cast<size_t>(slotIndex)].button.Get();
    const bool hero = IsHero(milestone);
    // The tooltip points at the pressed chest and lists its rewards. For a hero milestone the icon
    // and quantity are left out.
    milestoneTooltip->Show({.title = TextUtility::GetI2Format("carnival_cups", milestone.CupRequired),
                            .rewards = milestone.Rewards,
                            .status = "",
                            .detail = "",
                            .showIcon = !hero,
                            .showQuantity = !hero},
                           button->gameObject()->GetComponent<engine::RectTransform>(),
                           milestoneTooltipDirection);
}

// --- Hero preview: a still frame until the clip exists ---

void UICarnivalLayer::OpenHeroPreview() {
    // Does nothing without a hero milestone, even when called directly and not through the button,
    // which is hidden in that case.
    if (!HasHeroMilestone() || !heroPreviewRoot) return;
    heroPreviewRoot->SetActive(true);
    // Last among its siblings, so the preview is drawn over the rest of the screen.
    heroPreviewRoot->transform()->SetAsLastSibling();
    if (!heroPreviewVideo) return;
    heroPreviewVideo->Stop();
    // Only a playable clip replaces the player's own; otherwise whatever clip the player already
    // has stays in place.
    if (heroVideoClip.IsPlayable()) heroPreviewVideo->clip = heroVideoClip;
    heroPreviewVideo->isLooping = false;
    heroPreviewVideo->SetTime(0);
    heroPreviewVideo->Play();
}

void UICarnivalLayer::CloseHeroPreview() {
    // Stopped before the root is hidden. Called on opening, hiding and disabling as well, so it
    // must work when the preview was never open or isn't set up.
    if (heroPreviewVideo) heroPreviewVideo->Stop();
    ShowObject(heroPreviewRoot, false);
}

// --- Summary ---

void UICarnivalLayer::ShowSummaryIfNeeded() {
    // The open flag keeps a second call from stacking another popup while the first is still
    // waiting to be closed.
    if (!service_ || summaryOpen_) return;
    const engine::Ref<LayerManager>& layers = LayerManager::Instance();
    // Peeking leaves the summary unclaimed; it is marked only in FinishSummary. No summary, or no
    // layer manager to show it, ends here with nothing marked.
    std::optional<RewardList> summary = service_->PeekSummary();
    if (!summary || !layers) return;
    // A summary with no rewards has nothing to show, so it is finished at once: marked as claimed
    // and the carnival closed, without a popup.
    if (summary->empty()) {
        FinishSummary();
        return;
    }
    summaryOpen_ = true;
    PopupRewardLayerData data;
    data.RewardItems = std::move(*summary);
    // Closing the popup is what marks the summary and closes the carnival, so this action must
    // stay attached.
    data.CloseAction = engine::Action::Bind<&UICarnivalLayer::FinishSummary>(this);
    layers->ShowPopupRewardLayer(std::move(data));
}

void UICarnivalLayer::FinishSummary() {
    summaryOpen_ = false;
    if (service_) service_->MarkSummaryClaimed();
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseCarnivalGroup();
}

// --- Analytics ---

void UICarnivalLayer::SendOpenEvent() {
    // Openings are reported only while the event runs; opening the screen just for the summary
    // afterwards sends none.
    if (service_ && service_->IsRunning())
        UserBehaviorTracker::SendLiveopsOpenTracking(LiveopsType, service_->GetCups(), service_->EventDay(),
                                                     false);
}

void UICarnivalLayer::SendCloseEvent() {
    if (service_)
        UserBehaviorTracker::SendLiveopsCloseTracking(LiveopsType, service_->GetCups(), service_->EventDay(),
                                                      false);
}

// The lock state is optional: days, chests and other things that can be locked pass true or false,
// while tabs and the preview button pass nothing.
void UICarnivalLayer::SendButtonEvent(const std::string& name, const std::string& detail,
                                      std::optional<bool> locked) {
    if (service_)
        UserBehaviorTracker::SendLiveopsButtonClickTracking(LiveopsType, name, service_->EventDay(), detail,
                                                            locked, false);
}

void UICarnivalLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    // After a copy the links still name the source's objects, so each one is pointed at its
    // counterpart in the clone. A new link field must be added here, or the clone would drive the
    // original's object.
    for (engine::ObjectLink<engine::Button>* link : {&closeButton, &heroPreviewButton}) link->Remap(clones);
    titleText.Remap(clones);
    currentTokenText.Remap(clones);
    countdownText.Remap(clones);
    bannerText.Remap(clones);
    for (DaySlot& slot : daySlots) {
        slot.button.Remap(clones);
        slot.colorImage.Remap(clones);
        slot.notify.Remap(clones);
        slot.lockIcon.Remap(clones);
    }
    for (auto& tab : tabButtons) tab.Remap(clones);
    for (auto& badge : tabNotifies) badge.Remap(clones);
    for (MilestoneSlot& slot : milestoneSlots) {
        slot.button.Remap(clones);
        slot.requiredText.Remap(clones);
    }
    milestoneTooltip.Remap(clones);
    taskContent.Remap(clones);
    taskTemplate.Remap(clones);
    packTemplate.Remap(clones);
    cupFill.Remap(clones);
    cupSlider.Remap(clones);
    heroPreviewRoot.Remap(clones);
    heroPreviewVideo.Remap(clones);
    for (auto& button : heroPreviewCloseButtons) button.Remap(clones);
    // The running state isn't carried over: the clone has no service and stays inactive until its
    // own InitData.
    service_ = {};
    active_ = false;
    summaryOpen_ = false;
    // These rows belong to the source screen. Dropping them makes the clone build its own instead
    // of redrawing the original's.
    taskRows_.clear();
    packRows_.clear();
}

}  // namespace game
