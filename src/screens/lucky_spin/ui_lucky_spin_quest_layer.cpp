// Sections: life cycle and subscriptions; the list (refresh, binding, scrolling to a claimable row); the
// session countdown; claims and closing.
#include "screens/lucky_spin/ui_lucky_spin_quest_layer.h"

#include <algorithm>
#include <utility>

#include "core/game_event_bus.h"
#include "core/time/count_down_task.h"
#include "engine/scene/instantiate.h"
#include "engine/text/date_time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_rect.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/service/lucky_spin_service.h"
#include "screens/lucky_spin/lucky_spin_grant_report.h"
#include "screens/lucky_spin/lucky_spin_reward_values.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "services/user_behavior_tracker.h"
#include "ui/layers/layer_manager.h"

namespace game {

// --- Life cycle ---

void UILuckySpinQuestLayer::Awake() {
    // The listener is a method-and-object pair, and OnDestroy binds the same pair again to take it
    // off, so the two must stay in step.
    if (closeButton)
        closeButton->onClick().AddListener(engine::Action::Bind<&UILuckySpinQuestLayer::Close>(this));
}

// A countdown left running would go on calling the tick and end methods of a destroyed layer, so
// it is cancelled first.
void UILuckySpinQuestLayer::OnDestroy() {
    StopCountdown(countdown_);
    if (closeButton)
        closeButton->onClick().RemoveListener(engine::Action::Bind<&UILuckySpinQuestLayer::Close>(this));
}

// Subscriptions follow the enabled state, so each OnEnable is matched by an OnDisable and a
// disabled layer gets no events.
void UILuckySpinQuestLayer::OnEnable() {
    Subscribe(true);
}

// Clearing visible_ means that enabling the layer again does not redraw it by itself: Refresh
// returns at once until InitData or ShowLayerAsync sets the flag.
void UILuckySpinQuestLayer::OnDisable() {
    visible_ = false;
    StopCountdown(countdown_);
    Subscribe(false);
}

// Points the links at the clone's own children and puts the run-time state back to that of a layer
// not yet opened; InitData has to run on the clone before it lists anything.
void UILuckySpinQuestLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    closeButton.Remap(clones);
    questContent.Remap(clones);
    sessionQuestContent.Remap(clones);
    sessionCountdownText.Remap(clones);
    questTemplate.Remap(clones);
    // Rows kept here would be rebound by BindQuests, which reuses whatever the pool holds; an
    // empty pool makes the clone build rows from its own template.
    rows_.clear();
    service_.reset();
    scrollTarget_ = nullptr;
    // Dropped, not cancelled: Cancel() would also stop the countdown of any other holder of this
    // source.
    countdown_.reset();
    countdownEnd_ = 0;
    refreshing_ = false;
    visible_ = false;
}

// Both events lead to the same full Refresh. The action is bound anew on each call, and removal
// relies on it matching the one added.
void UILuckySpinQuestLayer::Subscribe(bool subscribe) {
    const auto refresh = engine::Action::Bind<&UILuckySpinQuestLayer::Refresh>(this);
    if (subscribe) {
        GameEventBus::OnLuckySpinDataChanged += refresh;
        GameEventBus::OnLuckySpinSessionChanged += refresh;
    } else {
        GameEventBus::OnLuckySpinDataChanged -= refresh;
        GameEventBus::OnLuckySpinSessionChanged -= refresh;
    }
}

// Takes the service, then opens the list. The order matters: Refresh needs service_ and visible_,
// and the scrolling needs the rows and scrollTarget_ that Refresh leaves behind. If the runtime
// cannot be initialized, the list stays as it is.
void UILuckySpinQuestLayer::InitData() {
    LayerBase::InitData();
    if (!LuckySpinRuntime::TryInitialize()) return;
    service_ = LuckySpinRuntime::Service();
    visible_ = true;
    Refresh();
    ScrollToClaimableQuest();
}

// Relies on the service taken by InitData; without one Refresh does nothing and the list only
// scrolls to its top.
void UILuckySpinQuestLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    visible_ = true;
    Refresh();
    ScrollToClaimableQuest();
}

// The flag is cleared before the countdown is stopped, so a data event arriving while the layer
// hides cannot redraw it and start the countdown again.
void UILuckySpinQuestLayer::HideLayerAsync() {
    visible_ = false;
    StopCountdown(countdown_);
    LayerBase::HideLayerAsync();
}

void UILuckySpinQuestLayer::Close() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

// --- The list ---

void UILuckySpinQuestLayer::Refresh() {
    // refreshing_ is tested before the guard below exists, so a nested call returns without
    // clearing the outer call's flag.
    if (!service_ || refreshing_ || !visible_ || !isActiveAndEnabled()) return;
    // The service's calls below may raise the data-changed event that calls this again.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{refreshing_};
    refreshing_ = true;
    if (!service_->EnsureCurrentSession(false) || !questTemplate || !sessionQuestContent) return;
    // The template is only a pattern for the rows; BindQuests switches each row on itself after
    // its Setup.
    questTemplate->gameObject()->SetActive(false);
    BindQuests(service_->SessionQuests(), sessionQuestContent->transform(), rows_);
    // The inner list goes first, as the height of the outer content can depend on it.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*sessionQuestContent.Get());
    if (questContent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*questContent.Get());
    StartSessionCountdown();
}

// Rows are reused by position, not by quest: row 0 shows whatever sorts first now, so each call
// sets up every row in use again. The order is unclaimed before claimed, then SortOrder. For
// example, a claimed quest with SortOrder 1 and unclaimed ones with 5 and 2 are listed as 2, 5, 1.
void UILuckySpinQuestLayer::BindQuests(const std::vector<const LuckySpinQuestConfig*>& quests,
                                       engine::Transform* container,
                                       std::vector<engine::Ref<UILuckySpinQuestItem>>& pool) {
    struct Entry {
        const LuckySpinQuestConfig* quest;
        LuckySpinQuestProgressSaveData* progress;
    };
    // Every record first: making one may move the others.
    for (const LuckySpinQuestConfig* quest : quests)
        if (quest != nullptr) service_->GetOrCreateQuestProgress(quest->QuestId);
    // All records exist by now, so these calls add none and the progress addresses stay valid
    // through the sort and the binding below.
    std::vector<Entry> entries;
    for (const LuckySpinQuestConfig* quest : quests)
        if (quest != nullptr) entries.push_back({quest, &service_->GetOrCreateQuestProgress(quest->QuestId)});
    // The stable sort keeps quests with the same claim state and SortOrder in the order they came
    // in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.progress->IsClaimed != b.progress->IsClaimed) return !a.progress->IsClaimed;
        return a.quest->SortOrder < b.quest->SortOrder;
    });
    // Found anew on each binding, since the previous target may have been claimed or its row given
    // to another quest.
    scrollTarget_ = nullptr;
    // The rows keep their callback after this method returns, so it tests this reference before it
    // calls the layer.
    const engine::Ref<UILuckySpinQuestLayer> self(this);
    for (size_t k = 0; k < entries.size(); ++k) {
        // A slot can be missing or hold a row that is gone; either way one is made for exactly
        // this position.
        if (k >= pool.size() || !pool[k]) {
            if (!questTemplate || container == nullptr) return;
            UILuckySpinQuestItem* made = engine::Instantiate(*questTemplate.Get(), container);
            if (made == nullptr) return;
            // The pool grows only once a row was made, so a failed Instantiate leaves no empty
            // slot behind.
            if (k >= pool.size()) pool.resize(k + 1);
            pool[k] = made;
        }
        UILuckySpinQuestItem* row = pool[k].Get();
        // Keeps the order on screen equal to the order in the pool, also when a row was made later
        // than its neighbours.
        row->transform()->SetSiblingIndex(static_cast<int>(k));
        const Entry& entry = entries[k];
        row->Setup(
            *entry.quest, entry.progress,
            [self](const std::string& questId) {
                if (self) self->ClaimQuest(questId);
            },
            false);
        row->gameObject()->SetActive(true);
        // Takes the first claimable row in sorted order. With a target of 300, progress 300
        // qualifies and 299 does not.
        if (!scrollTarget_ && !entry.progress->IsClaimed &&
            entry.progress->Progress >= entry.quest->TargetAmount)
            scrollTarget_ = row->gameObject()->GetComponent<engine::RectTransform>();
    }
    // Rows left over stay in the pool for a later, longer list: with five rows made and three
    // quests, rows 3 and 4 are hidden.
    for (size_t k = entries.size(); k < pool.size(); ++k)
        if (pool[k]) pool[k]->gameObject()->SetActive(false);
}

// Goes to the top first (1 is the top, 0 the bottom) and then, if there is a target and the
// content is taller than the viewport, to the target. Every early return after that first move
// leaves the list at its top.
void UILuckySpinQuestLayer::ScrollToClaimableQuest() {
    if (!questContent) return;
    engine::ScrollRect* scroll = questContent->gameObject()->GetComponentInParent<engine::ScrollRect>(true);
    if (scroll == nullptr || scroll->content() == nullptr) return;
    engine::RectTransform& content = *scroll->content();
    // The rows may just have been bound or reordered; without a rebuild the positions measured
    // below could be stale.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Movement left from an earlier drag would carry the list away from the position set next.
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1.0f);
    if (!scrollTarget_) return;
    const engine::RectTransform* viewport = scroll->viewport();
    // A scroll view without a viewport of its own is measured by its own rectangle.
    if (viewport == nullptr) viewport = scroll->gameObject()->GetComponent<engine::RectTransform>();
    if (viewport == nullptr) return;
    // The distance the content can travel. At zero or below everything fits, and the division
    // further down must not happen.
    const float range = content.rect().height - viewport->rect().height;
    if (range <= 0.0f) return;
    // The row's top edge is carried through screen space into the content's local space, so it
    // does not matter how many parents lie between the two.
    const engine::Rect target = scrollTarget_->rect();
    const std::optional<engine::Vector2> top =
        content.ScreenPointToLocal(scrollTarget_->LocalPointToScreen({target.x, target.max().y}));
    if (!top) return;
    // With content 1000 high and a viewport of 400 the range is 600. A row 150 below the content's
    // top gives 0.25 and so position 0.75; one 700 below gives more than 1, is cut to 1 and ends
    // at position 0.
    const float offset = (content.rect().max().y - top->y) / range;
    scroll->SetVerticalNormalizedPosition(offset < 0.0f ? 1.0f : 1.0f - std::min(offset, 1.0f));
}

// --- The session countdown ---

void UILuckySpinQuestLayer::StartSessionCountdown() {
    const LuckySpinSaveData* data = service_ ? service_->SaveData() : nullptr;
    if (data == nullptr) return;
    const int64_t end = data->SessionEndTimestamp;
    // Every refresh comes through here, so an unchanged end must not restart the countdown; a new
    // session brings another end and does.
    if (countdown_ && countdownEnd_ == end) return;
    StopCountdown(countdown_);
    countdownEnd_ = end;
    // Each countdown has its own source, so cancelling the old one does not touch the new one.
    countdown_ = std::make_shared<engine::CancellationTokenSource>();
    CountDownTask(
        engine::DateTime::FromUnixSeconds(end),
        engine::Delegate<const std::string&>::Bind<&UILuckySpinQuestLayer::OnSessionCountdownTick>(this),
        engine::Action::Bind<&UILuckySpinQuestLayer::OnSessionReset>(this), countdown_->Token(),
        TimeDisplayFormat::Compact)
        .Forget();
}

void UILuckySpinQuestLayer::OnSessionCountdownTick(const std::string& text) {
    if (sessionCountdownText && sessionCountdownText->text() != text) sessionCountdownText->SetText(text);
}

// The finished countdown is dropped first: StartSessionCountdown, reached through Refresh, keeps
// any handle whose end is unchanged. The session is renewed before the redraw so that the new
// quests are the ones listed.
void UILuckySpinQuestLayer::OnSessionReset() {
    StopCountdown(countdown_);
    if (service_) service_->EnsureCurrentSession(true);
    Refresh();
}

// May be called at any time, also twice. The handle ends up null, which is how CountdownEnd and
// StartSessionCountdown tell that nothing runs.
void UILuckySpinQuestLayer::StopCountdown(std::shared_ptr<engine::CancellationTokenSource>& handle) {
    if (!handle) return;
    handle->Cancel();
    handle.reset();
}

// --- Claims ---

void UILuckySpinQuestLayer::ClaimQuest(const std::string& questIdToClaim) {
    if (!service_) return;
    // A copy: the claim's data change rebinds the rows, and a row's own id may be what was passed.
    const std::string questId = questIdToClaim;
    RewardList rewards;
    engine::Action action;
    const LuckySpinError error = service_->ClaimQuest(questId, rewards, action);
    // A refused claim is only shown to the player; tracking and the grant report are for
    // successful ones.
    if (error != LuckySpinError::None) {
        LuckySpinUIUtility::ShowError(error);
    } else {
        UserBehaviorTracker::SendLiveopsQuestTracking(UserBehaviorTracker::LiveopsTypeLuckySpin, questId,
                                                      true);
        const std::vector<RewardItem> values = LuckySpinRewardValues(rewards);
        UserBehaviorTracker::SendLuckySpinTokenEarnTracking(&values, LuckySpinTokenEarn::Quest);
        LuckySpinGrantReport::TellClaimed("quest", questId);
        // Comes last because the action is moved away here.
        LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(action));
    }
    // Runs after success and failure alike, so the rows show the service's state even if the claim
    // raised no event.
    Refresh();
}

}  // namespace game
