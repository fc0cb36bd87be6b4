// Sections: life cycle and subscriptions; the list (entries, rows, scrolling); claims and going to a quest's
// place; self-closing.
#include "screens/fortune/ui_fortune_quest_layer.h"

#include <algorithm>
#include <utility>

#include "core/game_event_bus.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_rect.h"
#include "events/fortune/fortune_runtime.h"
#include "events/fortune/service/fortune_service.h"
#include "screens/fortune/fortune_claim_report.h"
#include "screens/fortune/fortune_screen_events.h"
#include "screens/lucky_spin/lucky_spin_ui_utility.h"
#include "ui/layers/layer_manager.h"

namespace game {

// --- Life cycle ---

void UIFortuneQuestLayer::Awake() {
    const auto close = engine::Action::Bind<&UIFortuneQuestLayer::Close>(this);
    if (closeButton) closeButton->onClick().AddListener(close);
    if (dimCloseButton) dimCloseButton->onClick().AddListener(close);
    if (claimAllButton)
        claimAllButton->onClick().AddListener(engine::Action::Bind<&UIFortuneQuestLayer::ClaimAll>(this));
}

void UIFortuneQuestLayer::OnDestroy() {
    const auto close = engine::Action::Bind<&UIFortuneQuestLayer::Close>(this);
    if (closeButton) closeButton->onClick().RemoveListener(close);
    if (dimCloseButton) dimCloseButton->onClick().RemoveListener(close);
    if (claimAllButton)
        claimAllButton->onClick().RemoveListener(engine::Action::Bind<&UIFortuneQuestLayer::ClaimAll>(this));
}

// Events are heard only while enabled, so a disabled screen misses changes; InitData and
// ShowLayerAsync redraw to catch up.
void UIFortuneQuestLayer::OnEnable() {
    Listen(true);
}

void UIFortuneQuestLayer::OnDisable() {
    Listen(false);
}

void UIFortuneQuestLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    closeButton.Remap(clones);
    dimCloseButton.Remap(clones);
    claimAllButton.Remap(clones);
    notClaimAllObject.Remap(clones);
    questContent.Remap(clones);
    questTemplate.Remap(clones);
    // A clone starts with no rows, entries or service of its own; keeping the source's rows would
    // make RowAt rebind items of the other screen.
    rows_.clear();
    entries_.clear();
    service_.reset();
    closing_ = false;
}

void UIFortuneQuestLayer::Listen(bool listen) {
    ListenToFortuneEvents<&UIFortuneQuestLayer::Refresh, &UIFortuneQuestLayer::HandleFortuneChanged,
                          &UIFortuneQuestLayer::HandleFortuneEnded>(this, listen);
}

void UIFortuneQuestLayer::InitData() {
    LayerBase::InitData();
    // A screen opened again after closing itself must accept refreshes and taps once more.
    closing_ = false;
    // Without the runtime only the message appears; service_ is left as it was and the list is not
    // drawn here.
    if (!FortuneRuntime::TryInitialize() || !FortuneRuntime::Service) {
        LuckySpinUIUtility::ShowFeedback(NotAvailableMessage);
        return;
    }
    service_ = FortuneRuntime::Service;
    Refresh();
    ScrollToTop();
}

void UIFortuneQuestLayer::ShowLayerAsync() {
    LayerBase::ShowLayerAsync();
    Refresh();
    ScrollToTop();
}

void UIFortuneQuestLayer::Close() {
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

// --- The list ---

void UIFortuneQuestLayer::BuildEntries() {
    // Entries keep pointers into the service's quest list, so they are rebuilt from it at each
    // refresh and must not outlive a change of that list.
    entries_.clear();
    const std::vector<std::optional<FortuneQuestConfig>>* quests = service_->GetQuests(Type());
    if (quests == nullptr) return;
    for (size_t i = 0; i < quests->size(); ++i) {
        const std::optional<FortuneQuestConfig>& quest = (*quests)[i];
        // Empty slots and quests without an id are left out, yet i still counts them, so positions
        // keep the configured order.
        if (!quest || quest->QuestId.empty()) continue;
        const bool claimed = service_->IsQuestClaimed(Type(), quest->QuestId);
        const bool finished = !claimed && service_->IsQuestCompleted(Type(), &*quest);
        const auto position = static_cast<int32_t>(i);
        // The key puts each quest in one of three bands: at position 3 a finished quest gets 3, an
        // unfinished one 1003 and a claimed one 2003. Refresh and ClaimAll read a key below 1000
        // as finished, so the bands hold only while positions stay below 1000.
        const int32_t key = claimed    ? position + kClaimedSortOffset
                            : finished ? position
                                       : position + kUnfinishedSortOffset;
        entries_.push_back({&*quest, service_->GetQuestProgress(Type(), &*quest), claimed, key});
    }
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.sortKey < b.sortKey; });
}

// Reuses the row at k if it is still alive, else makes one from the template and stores it in that
// slot. Slots past the end are added; a destroyed row's slot is refilled.
UIFortuneQuestItem* UIFortuneQuestLayer::RowAt(size_t k) {
    if (k < rows_.size() && rows_[k]) return rows_[k].Get();
    UIFortuneQuestItem* made = engine::Instantiate(*questTemplate.Get(), questContent->transform());
    if (made == nullptr) return nullptr;
    if (k >= rows_.size()) rows_.resize(k + 1);
    rows_[k] = made;
    return made;
}

void UIFortuneQuestLayer::Refresh() {
    if (!service_ || closing_ || !questTemplate || !questContent) return;
    engine::GameObject* templateObject = questTemplate->gameObject();
    templateObject->SetActive(false);
    BuildEntries();
    const bool anyFinished = std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return entry.sortKey < kUnfinishedSortOffset;
    });
    if (claimAllButton) {
        claimAllButton->SetInteractable(anyFinished);
        // With notClaimAllObject linked, the two swap places and one is visible at a time. Without
        // it the button stays visible and merely stops being interactable.
        if (notClaimAllObject) claimAllButton->gameObject()->SetActive(anyFinished);
    }
    if (notClaimAllObject) notClaimAllObject->SetActive(!anyFinished);

    // Rows follow the template when it stands in the container.
    const engine::Transform* templateTransform = templateObject->transform();
    // With the template at index 2 of the container, row 0 goes to 3 and row 1 to 4; with the
    // template elsewhere, rows start at 0.
    const int firstIndex = templateTransform->parent() == questContent->transform()
                               ? templateTransform->GetSiblingIndex() + 1
                               : 0;
    // The callbacks stay in the rows after this call, so they go through a checked reference and
    // not a bare this.
    const engine::Ref<UIFortuneQuestLayer> self(this);
    const auto onClaim = [self](const std::string& questId) {
        if (self) self->ClaimQuest(questId);
    };
    const auto onGo = [self](const FortuneQuestConfig& quest) {
        if (self) self->GoQuest(quest);
    };
    for (size_t k = 0; k < entries_.size(); ++k) {
        UIFortuneQuestItem* row = RowAt(k);
        if (row == nullptr) break;
        const Entry& entry = entries_[k];
        row->Setup(*entry.quest, entry.progress, entry.claimed, onClaim, onGo);
        row->gameObject()->SetActive(true);
        row->transform()->SetSiblingIndex(firstIndex + static_cast<int>(k));
    }
    // Rows left over from a longer list are hidden and kept for reuse.
    for (size_t k = entries_.size(); k < rows_.size(); ++k)
        if (rows_[k]) rows_[k]->gameObject()->SetActive(false);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*questContent.Get());
}

void UIFortuneQuestLayer::ScrollToTop() {
    if (!questContent) return;
    engine::ScrollRect* scroll = questContent->gameObject()->GetComponentInParent<engine::ScrollRect>(true);
    if (scroll == nullptr) return;
    // Layout comes first, since a normalised position is relative to the content's size; 1 is the
    // top.
    if (engine::RectTransform* content = scroll->content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(1.0f);
}

// --- Claims and going ---

void UIFortuneQuestLayer::ClaimQuest(const std::string& questIdToClaim) {
    if (!service_) return;
    // A copy: the claim's data change rebinds the rows, and a row's own id may be what was passed.
    const std::string questId = questIdToClaim;
    RewardList rewards;
    engine::Action rewardChangedAction;
    const FortuneError error = service_->ClaimQuest(Type(), questId, rewards, rewardChangedAction);
    if (error != FortuneError::None) {
        LuckySpinUIUtility::ShowFeedback(FortuneErrorName(error));
    } else {
        FortuneClaimReport::TellClaimed("quest", questId);
        LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(rewardChangedAction));
    }
    // Redraws after a refusal too, so the row shows the service's current state.
    Refresh();
}

void UIFortuneQuestLayer::ClaimAll() {
    if (!service_ || closing_) return;
    // The finished ids are copied before the claim, because its data change rebuilds entries_ and
    // moves claimed quests to another band.
    std::vector<std::string> finished;
    for (const Entry& entry : entries_)
        if (entry.sortKey < kUnfinishedSortOffset) finished.push_back(entry.quest->QuestId);
    RewardList rewards;
    engine::Action rewardChangedAction;
    const FortuneError error = service_->ClaimAllQuests(Type(), rewards, rewardChangedAction);
    if (error != FortuneError::None) {
        LuckySpinUIUtility::ShowFeedback(FortuneErrorName(error));
    } else {
        // Only ids the service now holds as claimed are reported, so a quest that was finished but
        // skipped is not.
        for (const std::string& questId : finished)
            if (service_->IsQuestClaimed(Type(), questId)) FortuneClaimReport::TellClaimed("quest", questId);
        LuckySpinUIUtility::ShowGrantedRewards(rewards, std::move(rewardChangedAction));
    }
    Refresh();
}

void UIFortuneQuestLayer::GoQuest(const FortuneQuestConfig& quest) {
    if (!service_ || closing_) return;
    // A copy of the kind: going may close this screen, and the row holds the quest.
    const FortuneQuestType kind = quest.QuestType;
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->GoToFortuneQuestTarget(Type(), kind);
}

// --- Self-closing ---

void UIFortuneQuestLayer::HandleFortuneChanged(FortuneType type) {
    if (type != Type()) BeginClose();
}

void UIFortuneQuestLayer::HandleFortuneEnded(FortuneType type) {
    if (type == Type()) BeginClose();
}

void UIFortuneQuestLayer::BeginClose() {
    // IsActive is tested before the flag is set, so a screen that is not on the stack can still
    // close itself later.
    if (closing_ || !IsActive()) return;
    // Set before the call below, so events raised while closing neither redraw nor start a second
    // close.
    closing_ = true;
    if (const engine::Ref<LayerManager>& layers = LayerManager::Instance())
        layers->CloseFortuneGroups(Type(), {});
}

}  // namespace game
