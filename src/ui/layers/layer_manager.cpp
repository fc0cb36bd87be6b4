/*
 * Shows requested layer groups one at a time and keeps the stack of groups that can be closed
 * again. A request passes through Enqueue to ConsumeShowQueue, which runs
 * InternalProcessShowGroupAsync over several frames: find or make the layers, hand them their
 * data, close or hide what the flags ask, set depths, stack and show. groupStack_ holds the
 * stacked descriptions from bottom to top and stackedLayerTypes_ their layers, while
 * unstackedLayerTypes_ holds those to close at the next show. layerInstances_ keeps one instance
 * per type, so groups listing the same type share it.
 */
#include "ui/layers/layer_manager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "core/game_event_bus.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/instantiate.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_scheduler.h"
#include "ui/layers/gameplay_layer_types.h"
#include "ui/layers/layer_group_events.h"
#include "ui/layers/layer_type_name.h"
#include "ui/widgets/ui_utility.h"

namespace game {

namespace {

std::string TypeNames(const std::vector<LayerType>& layerTypes) {
    std::string names;
    for (LayerType layerType : layerTypes) {
        if (!names.empty()) names += ", ";
        names += LayerTypeName(layerType);
    }
    return "[" + names + "]";
}

// LayerGroupEvents::OnShowFailed with the layers of showData that did not show.
void RaiseShowFailed(const ShowLayerGroupData& showData, std::vector<LayerType> unshown) {
    // Carries the ID and type of the request, so a listener can match the failure to it, but only
    // the unshown layers.
    ShowLayerGroupData failed;
    failed.ID = showData.ID;
    failed.LayerGroupType = showData.LayerGroupType;
    failed.LayerTypes = std::move(unshown);
    LayerGroupEvents::OnShowFailed.InvokeAsync(std::move(failed)).Forget();
}

std::vector<LayerType> LayersMissingFrom(const ShowLayerGroupData& showData, const LayerGroup& group) {
    std::vector<LayerType> missing;
    for (LayerType layerType : showData.LayerTypes) {
        if (!group.Contains(layerType)) missing.push_back(layerType);
    }
    return missing;
}

const engine::StaticResetRegistration kLayerGroupEventsReset{"LayerGroupEvents",
                                                             [] { LayerGroupEvents::OnShowFailed.Clear(); }};

}  // namespace

void LayerManager::Reset() {
    if (!layerParent) layerParent = transform();
}

void LayerManager::Awake() {
    MonoSingleton::Awake();
    // A duplicate manager stops here and neither reserves nor preloads anything.
    if (!IsInstance()) return;
    if (!canvasGroup_) canvasGroup_ = gameObject()->GetComponent<engine::CanvasGroup>();
    layerInstances_.reserve(LimitLayer);
    stackedLayerTypes_.reserve(LimitLayer);
    unstackedLayerTypes_.reserve(LimitLayer);
    scratchTypes_.reserve(LimitLayer);
    scratchGroups_.reserve(LimitLayer);
    PreloadLayer();
}

void LayerManager::OnCloned(const engine::CloneMap& clones) {
    canvasGroup_ = clones.Remap(canvasGroup_);
    layerParent = clones.Remap(layerParent);
    // Preloaded layers may sit in the cloned hierarchy, so each entry has to point at the clone's
    // own layer.
    for (LayerReferenceData& entry : layerPreload) entry.layerBase = clones.Remap(entry.layerBase);
}

void LayerManager::SetActiveLayerAll(bool /*active*/) {
    UI_Utility::SetActive(canvasGroup(), true);
}

// --- The show queue ---

void LayerManager::ShowGroupLayerAsync(ShowLayerGroupDataPtr showData) {
    if (!showData) {
        engine::Log::Error("LayerManager: a request without a group description was ignored");
        return;
    }
    // Both hooks are copied out first because showData is moved into the request below, ahead of
    // them in the initializer. The queued request keeps these copies even if the description's
    // hooks change later.
    LayerGroupCallback onInitData = showData->OnInitData;
    LayerGroupCallback onShowComplete = showData->OnShowComplete;
    Enqueue({std::move(showData), std::move(onInitData), std::move(onShowComplete), {}});
}

void LayerManager::Enqueue(ShowRequest request) {
    engine::TaskScheduler* scheduler = engine::TaskScheduler::Current();
    // The queue and isShowing_ have no lock, so a call from another thread is posted to the main
    // one. If the manager is destroyed before the posted call runs, the request is dropped.
    if (scheduler != nullptr && !scheduler->IsMainThread()) {
        scheduler->Post([self = engine::Ref<LayerManager>(this), request = std::move(request)]() mutable {
            if (self) self->Enqueue(std::move(request));
        });
        return;
    }
    showQueue_.push_back(std::move(request));
    // A running consumer picks the request up by itself. This also covers a request made from one
    // of the hooks: it waits its turn rather than nesting.
    if (isShowing_) return;
    ConsumeShowQueue().Forget();
}

engine::Task<void> LayerManager::ConsumeShowQueue() {
    // The manager can be destroyed during a wait. This reference is tested after each one, before
    // any member is touched again.
    const engine::Ref<LayerManager> self(this);
    isShowing_ = true;
    while (!showQueue_.empty()) {
        ShowRequest request = std::move(showQueue_.front());
        showQueue_.pop_front();
        bool failed = false;
        try {
            // The request is passed as a copy, so its description and failure hook are still here
            // if processing throws.
            engine::Task<void> processing = InternalProcessShowGroupAsync(request);
            co_await std::move(processing);
        } catch (...) {
            engine::LogCaughtFailure("LayerManager: showing the group " +
                                     TypeNames(request.showData->LayerTypes) +
                                     " (the request is dropped; the next one starts a frame later)");
            // Only noted here, since a catch block cannot contain co_await; the reaction follows
            // below.
            failed = true;
        }
        if (!self) co_return;
        if (failed) RaiseShowFailed(*request.showData, request.showData->LayerTypes);
        if (failed && request.onFailed) {
            engine::GuardedCall("LayerManager: the failure hook of a dropped request", request.onFailed);
        }
        // isShowing_ stays true during this wait, so requests arriving meanwhile just join the
        // queue.
        if (failed && !showQueue_.empty()) {
            co_await engine::NextFrame();
            if (!self) co_return;
        }
    }
    isShowing_ = false;
}

engine::Task<void> LayerManager::InternalProcessShowGroupAsync(ShowRequest request) {
    const engine::Ref<LayerManager> self(this);
    const ShowLayerGroupDataPtr& showData = request.showData;
    // The hooks get a raw pointer to this group. The coroutine owns it and drops it at the end, so
    // a hook must not keep the pointer.
    auto group = std::make_shared<LayerGroup>();
    InitLayerGroup(*showData, *group);
    // Layers that could not be found or made are reported, yet the group goes on with the rest.
    if (std::vector<LayerType> missing = LayersMissingFrom(*showData, *group); !missing.empty())
        RaiseShowFailed(*showData, std::move(missing));
    co_await engine::NextFrame();
    if (!self) co_return;
    // Runs a frame after the layers exist and a frame before they are shown, which gives screens
    // time to fill in their data.
    if (request.onInitData) request.onInitData(group.get());
    co_await engine::NextFrame();
    if (!self) co_return;
    // The order matters. Closing comes first, so that the new depth is measured against the layers
    // that remain; stacking comes after it, so that the group is not closed by its own rules.
    HideLayerRequired(*showData);
    SetSortingLayer(*group);
    StackGroup(showData);
    lastShownGroup_ = showData;
    if (showData->DisplayImmediately) group->ShowGroupAsync();
    // ShowGroupAsync has just made the layers visible, so a gameplay group hidden by the
    // development switch must be hidden again.
    if (showData == hiddenGameplayGroup_) SetVisibleWithoutEvents(*showData, false);
    co_await engine::NextFrame();
    if (!self) co_return;
    if (request.onShowComplete) request.onShowComplete(group.get());
}

// --- Layer instances ---

void LayerManager::InitLayerGroup(const ShowLayerGroupData& showData, LayerGroup& group) {
    for (LayerType layerType : showData.LayerTypes) {
        // The place in the list sets the depth, so a repeated type keeps its first, lower place.
        if (group.Contains(layerType)) {
            engine::Log::Error("LayerManager: the group {} lists {} twice; its first place is kept",
                               TypeNames(showData.LayerTypes), LayerTypeName(layerType));
            continue;
        }
        LayerBase* layer = InitLayerBase(layerType);
        if (layer == nullptr) {
            engine::Log::Warning(
                "LayerManager: no layer and no template for {}; the group {} shows without it",
                LayerTypeName(layerType), TypeNames(showData.LayerTypes));
            continue;
        }
        group.AddLayer(layerType, layer);
    }
}

LayerBase* LayerManager::InitLayerBase(LayerType layerType) {
    // A live instance is reused with its recorded orders. If its object was destroyed, the lookup
    // gives null and a new instance from the template takes over the map entry.
    if (LayerBase* existing = GetLayerBase(layerType)) return existing;
    LayerBase* layerTemplate = layerReferenceSO ? layerReferenceSO->GetLayerBase(layerType) : nullptr;
    if (layerTemplate == nullptr) return nullptr;
    engine::Transform* parent = layerParent ? layerParent.Get() : transform();
    LayerBase* instance = engine::Instantiate(*layerTemplate, parent);
    if (instance == nullptr) return nullptr;
    EnsureHiddenUntilShown(*instance);
    layerInstances_[layerType] = instance;
    return instance;
}

void LayerManager::EnsureHiddenUntilShown(LayerBase& layer) {
    // No recorded order means that no group shows the layer. It is hidden without the event, so
    // listeners are not told of a hide that had no show.
    if (layer.GetSortingOrder() < 1) layer.HideLayerWithoutEvent();
}

void LayerManager::PreloadLayer() {
    for (const LayerReferenceData& entry : layerPreload) {
        LayerBase* layer = entry.layerBase.Get();
        // When two entries name the same type, the first live one is registered and the later one
        // is left alone.
        if (layer == nullptr || GetLayerBase(entry.layerType) != nullptr) continue;
        layerInstances_[entry.layerType] = layer;
        EnsureHiddenUntilShown(*layer);
    }
}

LayerBase* LayerManager::GetLayerBase(LayerType layerType) const {
    auto found = layerInstances_.find(layerType);
    return found == layerInstances_.end() ? nullptr : found->second.Get();
}

void LayerManager::CloseLayerAsync(LayerType layerType, bool force) {
    if (LayerBase* layer = GetLayerBase(layerType)) layer->CloseLayerAsync(force);
}

void LayerManager::HideLayerAsync(LayerType layerType) {
    if (LayerBase* layer = GetLayerBase(layerType)) layer->HideLayerAsync();
}

// --- Closing and hiding rules ---

void LayerManager::HideLayerRequired(const ShowLayerGroupData& showData) {
    // Runs for every request, whatever its flags: a notification lasts only until the next group
    // is shown.
    CloseNotInStackAll();
    if (showData.CloseAllOtherLayer) {
        CloseAllLayerExist(showData);
        // The stack is empty by now, so the narrower rules below would find nothing to do.
        return;
    }
    if (showData.CloseOtherLayerOver) CloseOtherLayerOver(showData);
    if (showData.HideAllOtherLayer) HideAllLayerExist(showData);
    if (showData.CloseAllPopup) CloseAllPopupExist(showData);
}

void LayerManager::CloseNotInStackAll() {
    scratchTypes_.assign(unstackedLayerTypes_.begin(), unstackedLayerTypes_.end());
    unstackedLayerTypes_.clear();
    for (LayerType layerType : scratchTypes_) CloseLayerAsync(layerType, false);
}

void LayerManager::CloseAllLayerExist(const ShowLayerGroupData& showData) {
    scratchTypes_.clear();
    for (LayerType layerType : stackedLayerTypes_) {
        // Layers the new group also lists are left open, so they are not closed and reopened on
        // the way.
        if (!showData.Lists(layerType)) scratchTypes_.push_back(layerType);
    }
    // With force, since all groups are dropped at once and no lower depth is left to return to.
    for (LayerType layerType : scratchTypes_) CloseLayerAsync(layerType, true);
    groupStack_.clear();
    stackedLayerTypes_.clear();
}

int LayerManager::GetGroupLayerProjectId(const ShowLayerGroupData& showData) const {
    // Searched from the top, so of several matches the highest is found. Layer lists match only
    // with the same types in the same order.
    for (int index = static_cast<int>(groupStack_.size()) - 1; index >= 0; --index) {
        const ShowLayerGroupData& stacked = *groupStack_[static_cast<size_t>(index)];
        // Descriptions built by hand all carry ID 0; only their layer lists tell them apart.
        const bool sameId = showData.ID != 0 && stacked.ID == showData.ID;
        if (sameId || stacked.LayerTypes == showData.LayerTypes) return index;
    }
    return -1;
}

void LayerManager::CloseOtherLayerOver(const ShowLayerGroupData& showData) {
    const int position = GetGroupLayerProjectId(showData);
    if (position < 0) return;
    scratchTypes_.clear();
    // The matching group is removed too, and StackGroup puts it back. With a root, a shop and a
    // popup stacked, showing the shop again gives position 1: popup and shop are popped, the
    // popup's layers close and the shop's own are skipped.
    while (static_cast<int>(groupStack_.size()) > position) {
        const std::vector<LayerType>& types = groupStack_.back()->LayerTypes;
        scratchTypes_.insert(scratchTypes_.end(), types.begin(), types.end());
        groupStack_.pop_back();
    }
    for (LayerType layerType : scratchTypes_) {
        if (showData.Lists(layerType)) continue;
        // Without force, so each popped group takes back one recorded order. A type listed by two
        // popped groups is collected twice and closed twice.
        CloseLayerAsync(layerType, false);
        stackedLayerTypes_.erase(layerType);
    }
}

void LayerManager::HideAllLayerExist(const ShowLayerGroupData& showData) {
    scratchTypes_.clear();
    for (LayerType layerType : stackedLayerTypes_) {
        if (!showData.Lists(layerType)) scratchTypes_.push_back(layerType);
    }
    // Only hidden: the layers keep their orders and their groups stay stacked, so
    // CloseLastLayerGroup can bring them back.
    for (LayerType layerType : scratchTypes_) HideLayerAsync(layerType);
}

void LayerManager::CloseAllPopupExist(const ShowLayerGroupData& showData) {
    scratchTypes_.clear();
    for (const ShowLayerGroupDataPtr& stacked : groupStack_) {
        // Popups are picked out anywhere in the stack, not just at its top.
        if (stacked->LayerGroupType != LayerGroupType::Popup) continue;
        for (LayerType layerType : stacked->LayerTypes) {
            if (!showData.Lists(layerType)) scratchTypes_.push_back(layerType);
        }
    }
    if (scratchTypes_.empty()) return;
    for (LayerType layerType : scratchTypes_) {
        CloseLayerAsync(layerType, true);
        stackedLayerTypes_.erase(layerType);
    }
    // Rebuilds the stack without its popups, keeping the order of the rest. Moving the pointers
    // leaves nulls behind in groupStack_, which the swap and clear then discard; both vectors keep
    // their storage.
    scratchGroups_.clear();
    for (ShowLayerGroupDataPtr& stacked : groupStack_) {
        if (stacked->LayerGroupType != LayerGroupType::Popup) scratchGroups_.push_back(std::move(stacked));
    }
    groupStack_.swap(scratchGroups_);
    scratchGroups_.clear();
}

// --- Depth and stacking ---

int LayerManager::GetBestLayerSorting(const LayerGroup& group) const {
    int best = 0;
    for (LayerType layerType : stackedLayerTypes_) {
        // The group's own layers do not count, or showing it again would push it higher each time.
        if (group.Contains(layerType)) continue;
        if (const LayerBase* layer = GetLayerBase(layerType)) best = std::max(best, layer->GetSortingOrder());
    }
    return best;
}

void LayerManager::SetSortingLayer(LayerGroup& group) {
    // A step of at least 1 keeps the division below valid when the spacing is zero or negative.
    const int step = std::max(spaceBetweenLayer, 1);
    const int best = GetBestLayerSorting(group);
    // Gives the next multiple of step above best. With step 10 and best 23 the base is 30 and the
    // layers take 31, 32 and so on; with nothing stacked the base is 10. A group larger than the
    // step is still cleared, because best is its real top order.
    group.SetSortOrder(step * (best / step) + step);
}

bool LayerManager::IsStacked(const ShowLayerGroupDataPtr& showData) const {
    // Compares pointers, so a separate description with equal contents does not count as stacked.
    return std::find(groupStack_.begin(), groupStack_.end(), showData) != groupStack_.end();
}

void LayerManager::StackGroup(const ShowLayerGroupDataPtr& showData) {
    if (showData->AddToStack && !IsStacked(showData)) {
        groupStack_.push_back(showData);
        // A set, so a type shared by several groups appears once; whoever removes a group has to
        // check whether another still lists the type.
        stackedLayerTypes_.insert(showData->LayerTypes.begin(), showData->LayerTypes.end());
    } else if (!showData->FixedLayer) {
        unstackedLayerTypes_.insert(unstackedLayerTypes_.end(), showData->LayerTypes.begin(),
                                    showData->LayerTypes.end());
    }
}

// --- Closing the top group ---

void LayerManager::CloseLastLayerGroup() {
    // With a root layer, the bottom group is never closed from here.
    if (groupStack_.empty() || (groupStack_.size() == 1 && hasLayerRoot)) return;
    // Taken off before its layers close, so the search below sees only the remaining groups, and
    // kept alive for the event at the end.
    ShowLayerGroupDataPtr closed = std::move(groupStack_.back());
    groupStack_.pop_back();
    // The in-run settings may close without telling (a missing close hook): the guard must not stay set.
    const auto& closedTypes = closed->LayerTypes;
    if (std::find(closedTypes.begin(), closedTypes.end(), LayerType::SettingIngameLayer) != closedTypes.end())
        NotifySettingIngameLayerClosed();
    for (LayerType layerType : closed->LayerTypes) {
        LayerBase* layer = GetLayerBase(layerType);
        if (layer == nullptr) continue;
        // Without force, so a layer shared with a lower group drops back to that group's depth
        // instead of disappearing.
        layer->CloseLayerAsync(false);
        // A layer that refused the close (a running tour) stays shown, but no longer as stacked.
        const bool listedBelow =
            std::any_of(groupStack_.begin(), groupStack_.end(),
                        [layerType](const ShowLayerGroupDataPtr& group) { return group->Lists(layerType); });
        if (!layer->IsActive() || !listedBelow) stackedLayerTypes_.erase(layerType);
    }
    // Shows again what a full-screen group may have hidden, down to the first root or full-screen
    // group, which covers everything beneath it. With root, full screen and two popups stacked,
    // closing the upper popup shows the lower popup and the full screen and leaves the root alone.
    for (auto stacked = groupStack_.rbegin(); stacked != groupStack_.rend(); ++stacked) {
        const ShowLayerGroupData& below = **stacked;
        if (*stacked != hiddenGameplayGroup_) SetVisibleWithoutEvents(below, true);
        if (below.LayerGroupType == LayerGroupType::Root ||
            below.LayerGroupType == LayerGroupType::FullScreen) {
            break;
        }
    }
    // Raised last, when the stack and the visible layers already reflect the close.
    GameEventBus::OnCloseLayerGroup.InvokeAsync(*closed).Forget();
}

bool LayerManager::TryCloseTopLayerGroup(const ShowLayerGroupDataPtr& showData) {
    if (!showData || groupStack_.empty()) return false;
    if (groupStack_.size() == 1 && hasLayerRoot) return false;
    // The very same description must be on top; a group that is covered, or an equal one built
    // separately, is refused.
    if (groupStack_.back() != showData) return false;
    CloseLastLayerGroup();
    return true;
}

// Stops at the bottom group, with or without a root. Each pass removes one group, because
// CloseLastLayerGroup refuses only at a size of one or less.
void LayerManager::CloseAllLayerGroups() {
    while (groupStack_.size() > 1) CloseLastLayerGroup();
}

bool LayerManager::CloseLayerGroupListing(LayerType layerType) {
    // Searched from the top, so the highest group listing the type is the one closed.
    auto found =
        std::find_if(groupStack_.rbegin(), groupStack_.rend(),
                     [layerType](const ShowLayerGroupDataPtr& group) { return group->Lists(layerType); });
    if (found == groupStack_.rend()) return false;
    if (groupStack_.size() == 1 && hasLayerRoot) return false;
    if (found == groupStack_.rbegin()) {
        CloseLastLayerGroup();
        return true;
    }
    // Copied before the erase, which invalidates found and drops the stack's own reference.
    ShowLayerGroupDataPtr closed = *found;
    // A reverse iterator's base lies one element after it, so stepping once further gives the
    // forward iterator of the same group: for index 1, base() is 2 and this is 1.
    groupStack_.erase(std::next(found).base());
    for (LayerType listed : closed->LayerTypes) {
        const bool listedElsewhere =
            std::any_of(groupStack_.begin(), groupStack_.end(),
                        [listed](const ShowLayerGroupDataPtr& group) { return group->Lists(listed); });
        // A layer that another group still lists stays as it is. The others can be closed with
        // force, and nothing below is shown again since the top group has not changed.
        if (listedElsewhere) continue;
        if (LayerBase* layer = GetLayerBase(listed)) layer->CloseLayerAsync(true);
        stackedLayerTypes_.erase(listed);
    }
    GameEventBus::OnCloseLayerGroup.InvokeAsync(*closed).Forget();
    return true;
}

// --- Queries ---

bool LayerManager::IsTopLayer(LayerType layerType) const {
    // While requests are pending the top group may be about to change, so no layer counts as top.
    if (isShowing_ || !showQueue_.empty() || groupStack_.empty()) return false;
    return groupStack_.back()->Lists(layerType);
}

std::unordered_set<LayerType> LayerManager::GetLastGroupShowingLayerTypes() const {
    if (groupStack_.empty()) return {};
    return {groupStack_.back()->LayerTypes.begin(), groupStack_.back()->LayerTypes.end()};
}

ShowLayerGroupDataPtr LayerManager::GetShowingGamePlayLayerGroup() const {
    for (auto stacked = groupStack_.rbegin(); stacked != groupStack_.rend(); ++stacked) {
        const std::vector<LayerType>& types = (*stacked)->LayerTypes;
        if (std::any_of(types.begin(), types.end(), &GameplayLayerTypes::Contains)) return *stacked;
    }
    return nullptr;
}

bool LayerManager::IsDevelopmentGamePlayGroupUiHidden() const {
    // The pointer can outlast the group's place on the stack; a closed group no longer counts as
    // hidden.
    return hiddenGameplayGroup_ && IsStacked(hiddenGameplayGroup_);
}

bool LayerManager::SetDevelopmentGamePlayGroupUiHidden(bool hidden, int& layerCount) {
    layerCount = 0;
    ShowLayerGroupDataPtr gameplay = GetShowingGamePlayLayerGroup();
    if (!gameplay) return false;
    if (hidden) {
        // Remembered so that showing the group again, or closing one above it, does not make it
        // visible.
        hiddenGameplayGroup_ = gameplay;
        layerCount = SetVisibleWithoutEvents(*gameplay, false);
        return true;
    }
    // Only the group that was hidden can be revealed; another gameplay group on top gives false
    // and a count of 0.
    if (gameplay != hiddenGameplayGroup_) return false;
    layerCount = SetVisibleWithoutEvents(*gameplay, true);
    hiddenGameplayGroup_.reset();
    return true;
}

int LayerManager::SetVisibleWithoutEvents(const ShowLayerGroupData& showData, bool visible) {
    int count = 0;
    for (LayerType layerType : showData.LayerTypes) {
        LayerBase* layer = GetLayerBase(layerType);
        // Layers without a live instance are skipped and not counted, so the result can be lower
        // than the number of listed types.
        if (layer == nullptr) continue;
        if (visible) {
            layer->ShowLayerWithoutEvent();
        } else {
            layer->HideLayerWithoutEvent();
        }
        ++count;
    }
    return count;
}

}  // namespace game
