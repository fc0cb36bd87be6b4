/*
 * Opens and closes the screens of the timed events: the fortune wheels, the lucky spin and the
 * carnival. An opener first makes sure its event's runtime is up, then takes the group description
 * from cachedGroups_, building it on first use, and queues it with set-up callbacks made for that
 * request. Since a screen keeps one cached description, the closing code can find a group again by
 * comparing pointers with the entries of groupStack_. Closing works from the top of that stack
 * downwards. The two coroutines wait frame by frame while another group lies on top, and hold a
 * Ref to notice the manager's end.
 */
#include <algorithm>
#include <typeinfo>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/frame_waits.h"
#include "events/carnival/carnival_runtime.h"
#include "events/fortune/fortune_runtime.h"
#include "events/lucky_spin/lucky_spin_runtime.h"
#include "events/lucky_spin/lucky_spin_token_bar.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/lucky_spin_layer_base.h"
#include "ui/layers/ui_navigation_bar_layer.h"
#include "ui/layers/ui_spin_fortune_layer.h"

namespace game {

namespace {

// Counted in frame waits, not in time: 120 waits last about two seconds at 60 frames per second
// and four seconds at 30.
constexpr int kCarnivalArrivalTicks = 120;

// The callback is static and so belongs to no single manager. The registered lambda empties it,
// and after such a reset a listener has to be set again.
const engine::StaticResetRegistration kResetFortuneQuestTargetHook{
    "LayerManager::OnFortuneQuestTargetOpened", [] { LayerManager::OnFortuneQuestTargetOpened = {}; }};

// A null group or a group without this layer is skipped silently, so callers need not check that
// the layer was really created.
void InitPlain(LayerGroup* group, LayerType layerType) {
    LayerBase* layer = nullptr;
    if (group != nullptr && group->GetLayerBase(layerType, layer)) layer->InitData();
}

// Plain InitData, then the token bar over the screen; nothing at all when the group lacks the screen.
void InitLuckySpinLayer(LayerGroup* group, LayerType layerType, std::vector<RewardType> tokens) {
    LayerBase* layer = nullptr;
    if (group == nullptr || !group->GetLayerBase(layerType, layer)) return;
    layer->InitData();
    LuckySpinTokenBar::Attach(layer->transform(), std::move(tokens));
}

// The prefix keeps these keys apart from those of Open, which shares cachedGroups_ and uses opener
// names. A layer type with the value 57 gets the key "live event/57".
std::string CacheKey(LayerType layerType) {
    return "live event/" + std::to_string(static_cast<int>(layerType));
}

// The four screens of each fortune kind; None for a kind without screens.
struct FortuneScreens {
    LayerType banner = LayerType::None;
    LayerType main = LayerType::None;
    LayerType quest = LayerType::None;
    LayerType shop = LayerType::None;
};

// The braces fill the fields by position: banner, main, quest, shop. All four have the same type,
// so two swapped entries would still compile and open the wrong screen.
FortuneScreens FortuneScreensOf(FortuneType type) {
    switch (type) {
        case FortuneType::Equipment:
            return {LayerType::FortuneEquipmentBannerLayer, LayerType::FortuneEquipmentLayer,
                    LayerType::FortuneEquipmentQuestLayer, LayerType::FortuneEquipmentShopLayer};
        case FortuneType::Pet:
            return {LayerType::FortunePetBannerLayer, LayerType::FortunePetLayer,
                    LayerType::FortunePetQuestLayer, LayerType::FortunePetShopLayer};
        // Leaves all four fields at None, which the openers take as nothing to show and
        // IsFortuneGroup skips.
        default:
            return {};
    }
}

// The screen first, then the currency header told which wheel it shows (whatever class the header's
// template carries).
void InitFortuneGroup(LayerGroup* group, LayerType layerType, FortuneType type) {
    InitPlain(group, layerType);
    LayerBase* header = nullptr;
    if (group == nullptr || !group->GetLayerBase(LayerType::SpinFortuneLayer, header)) return;
    // The kind is set before InitData, so the header already has it during its own set-up. A
    // header of another class fails the cast and still gets its InitData.
    if (auto* fortuneHeader = dynamic_cast<SpinFortuneLayerBase*>(header))
        fortuneHeader->SetFortuneType(type);
    header->InitData();
}

}  // namespace

LayerType LayerManager::GetFortuneBannerLayerType(FortuneType type) {
    return FortuneScreensOf(type).banner;
}

LayerType LayerManager::GetFortuneLayerType(FortuneType type) {
    return FortuneScreensOf(type).main;
}

LayerType LayerManager::GetFortuneQuestLayerType(FortuneType type) {
    return FortuneScreensOf(type).quest;
}

LayerType LayerManager::GetFortuneShopLayerType(FortuneType type) {
    return FortuneScreensOf(type).shop;
}

// Names the layer whose lock decides whether the quest may lead there, which need not be the
// screen that opens: for OpenEgg this is PetLayer, while OpenFortuneQuestTarget opens
// PetSummonLayer. None means there is no lock to ask about.
LayerType LayerManager::GetFortuneQuestTargetLayer(FortuneQuestType questType) {
    switch (questType) {
        case FortuneQuestType::OpenEquipmentChest:
            return LayerType::ShopLayer;
        case FortuneQuestType::UpgradeEquipment:
        case FortuneQuestType::MergeEquipment:
            return LayerType::HeroEquipmentLayer;
        case FortuneQuestType::OpenEgg:
            return LayerType::PetLayer;
        case FortuneQuestType::KillEnemiesChallenge:
            return LayerType::ChallengeLayer;
        default:
            return LayerType::None;
    }
}

// Finds only groups stored under a live event key, and gives null until that screen has been
// requested once. Using find instead of the index operator keeps a mere question from adding an
// empty entry.
ShowLayerGroupDataPtr LayerManager::CachedGroup(LayerType layerType) const {
    auto found = cachedGroups_.find(CacheKey(layerType));
    return found == cachedGroups_.end() ? nullptr : found->second;
}

// Unlike the main, quest and shop screens, the banner opens without a check that the event is
// active and without the currency header.
void LayerManager::ShowFortuneBannerLayer(FortuneType type) {
    if (!FortuneRuntime::TryInitialize()) return;
    const LayerType banner = GetFortuneBannerLayerType(type);
    if (banner == LayerType::None) return;
    ShowLiveEventLayer(banner);
}

void LayerManager::ShowFortuneLayer(FortuneType type, bool ignoreActive) {
    ShowFortuneScreen(GetFortuneLayerType(type), type, ignoreActive);
}

void LayerManager::ShowFortuneQuestLayer(FortuneType type, bool ignoreActive) {
    ShowFortuneScreen(GetFortuneQuestLayerType(type), type, ignoreActive);
}

bool LayerManager::ShowFortuneShopLayer(FortuneType type, bool ignoreActive) {
    return ShowFortuneScreen(GetFortuneShopLayerType(type), type, ignoreActive);
}

// The result tells whether the request was answered, not whether the screen opened: an ended event
// gives true, because the player gets a message instead. False means that nothing was shown,
// because the runtime is not ready, the kind has no such screen or the screen has no layer
// reference.
bool LayerManager::ShowFortuneScreen(LayerType layerType, FortuneType type, bool ignoreActive) {
    if (!FortuneRuntime::TryInitialize() || layerType == LayerType::None) return false;
    if (!layerReferenceSO || layerReferenceSO->GetLayerBase(layerType) == nullptr) return false;
    if (!ignoreActive && !FortuneRuntime::IsActive(type)) {
        ShowPopupFeedbackLayer("This event has ended", "");
        return true;
    }
    ShowLayerGroupDataPtr& cache = cachedGroups_[CacheKey(layerType)];
    if (!cache) {
        cache = LayerGroupBuilder::Build(LayerGroupType::Popup, layerType);
        // The header joins the group only while the description is being built, and only if it has
        // a layer reference. Later requests reuse the description as it is.
        if (layerReferenceSO->GetLayerBase(LayerType::SpinFortuneLayer) != nullptr)
            cache->AddLayer(LayerType::SpinFortuneLayer);
    }
    // The description is shared between requests, but the callbacks belong to this one. The
    // entries are the description, the set-up, the completion and the failure handler, in that
    // order.
    Enqueue(
        {cache, [layerType, type](LayerGroup* group) { InitFortuneGroup(group, layerType, type); }, {}, {}});
    return true;
}

void LayerManager::ShowLiveEventLayer(LayerType layerType, LayerGroupCallback setUp) {
    ShowLayerGroupDataPtr& cache = cachedGroups_[CacheKey(layerType)];
    if (!cache) cache = LayerGroupBuilder::Build(LayerGroupType::Popup, layerType);
    // An empty callback stands for the plain set-up. A caller that passes its own replaces it
    // entirely and has to call InitData itself.
    if (!setUp) setUp = [layerType](LayerGroup* group) { InitPlain(group, layerType); };
    Enqueue({cache, std::move(setUp), {}, {}});
}

bool LayerManager::IsFortuneGroup(const ShowLayerGroupDataPtr& description, FortuneType type) {
    if (!description) return false;
    for (LayerType layerType : {GetFortuneBannerLayerType(type), GetFortuneLayerType(type),
                                GetFortuneQuestLayerType(type), GetFortuneShopLayerType(type)}) {
        // The None check matters for a kind without screens, for which all four entries are None
        // and must not count as a match.
        if (layerType != LayerType::None && description->Lists(layerType)) return true;
    }
    return false;
}

// Looks at every depth of the stack but not at showQueue_, so a fortune screen that is still
// queued does not count.
bool LayerManager::ContainsFortuneGroup(FortuneType type) const {
    return std::any_of(groupStack_.begin(), groupStack_.end(), [type](const ShowLayerGroupDataPtr& stacked) {
        return IsFortuneGroup(stacked, type);
    });
}

void LayerManager::CloseFortuneGroups(FortuneType type, std::function<void()> onClosed) {
    // While a close of this kind is under way, a second request is dropped together with its
    // onClosed. Other kinds can be closed at the same time.
    if (type == FortuneType::None || closingFortuneTypes_.contains(type)) return;
    // Marked before the task starts, because the task removes the mark itself and may finish
    // without a single wait when the fortune's groups are already on top.
    closingFortuneTypes_.insert(type);
    CloseFortuneGroupsAsync(type, std::move(onClosed)).Forget();
}

// Closes from the top: with menu, quest and shop on the stack, the shop goes first, then the
// quest, and the loop ends at the menu. After each wait self is tested before any member is
// touched, since the manager may have been destroyed meanwhile.
engine::Task<void> LayerManager::CloseFortuneGroupsAsync(FortuneType type, std::function<void()> onClosed) {
    const engine::Ref<LayerManager> self(this);
    const engine::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    bool closed = false;
    try {
        while (ContainsFortuneGroup(type)) {
            if (IsFortuneGroup(groupStack_.back(), type)) {
                const size_t before = groupStack_.size();
                CloseLastLayerGroup();
                // If the stack did not shrink, trying again at once would spin forever within one
                // frame, so the loop gives up and closed becomes false.
                if (groupStack_.size() == before) break;
            } else {
                // Something else lies on top: its own owner closes it.
                co_await engine::NextFrame(lifetime);
                if (!self) co_return;
            }
        }
        closed = !ContainsFortuneGroup(type);
    } catch (...) {
        if (!self) co_return;
        engine::LogCaughtFailure("LayerManager: closing the fortune screens (they are left as they are)");
    }
    if (!self) co_return;
    // The mark goes before onClosed runs, so that the callback can itself ask for another close of
    // this kind. After a failure or a refused close the mark is removed too, but onClosed is not
    // called.
    closingFortuneTypes_.erase(type);
    if (closed && onClosed) onClosed();
}

void LayerManager::GoToFortuneQuestTarget(FortuneType type, FortuneQuestType questType) {
    // A quest of no kind (or an unknown one) leads nowhere: the fortune's screens stay.
    const int kind = static_cast<int>(questType);
    if (type == FortuneType::None || kind < 1 || kind > 10) return;
    const LayerType target = GetFortuneQuestTargetLayer(questType);
    if (target != LayerType::None) {
        const auto& lockedMessage = LayerOpenerLinks::Get().TryGetLayerLockedMessage;
        // The lock is asked before anything closes, so a locked target leaves the fortune's
        // screens in place with the message added. If the link is not set, the target counts as
        // unlocked.
        if (std::optional<std::string> message = lockedMessage ? lockedMessage(target) : std::nullopt) {
            ShowPopupFeedbackLayer(*message, "");
            return;
        }
    }
    const engine::Ref<LayerManager> self(this);
    // The close may take many frames, so the callback holds a Ref and does nothing if the manager
    // has gone by then.
    CloseFortuneGroups(type, [self, questType] {
        if (self) self->OpenFortuneQuestTarget(questType);
    });
}

void LayerManager::OpenFortuneQuestTarget(FortuneQuestType questType) {
    const int value = static_cast<int>(questType);
    if (value < 1 || value > 10) return;
    // Stays the answer for the kinds from 1 to 10 that have no case of their own; they lead home
    // through the default branch.
    LayerType destination = LayerType::MainMenuLayer;
    switch (questType) {
        case FortuneQuestType::OpenEquipmentChest:
            destination = LayerType::ShopLayer;
            ShowShopLayer(false, true);
            break;
        case FortuneQuestType::UpgradeEquipment:
        case FortuneQuestType::MergeEquipment:
            destination = LayerType::HeroEquipmentLayer;
            // When the equipment tab is already current nothing is opened, but the listener below
            // is still told that the destination was reached.
            if (UINavigationBarLayer::CurrentTabType() != BottomBarTabType::Equipment)
                ShowHeroEquipmentLayer();
            break;
        case FortuneQuestType::OpenEgg: {
            const auto& ready = LayerOpenerLinks::Get().IsPetDataReady;
            // Here an unset link counts as not ready. The early return also skips
            // OnFortuneQuestTargetOpened, since no target was opened.
            if (!ready || !ready()) {
                ShowPopupFeedbackLayer("Dữ liệu Pet chưa sẵn sàng.", "");
                return;
            }
            destination = LayerType::PetSummonLayer;
            ShowPetSummonLayer();
            break;
        }
        case FortuneQuestType::KillEnemiesChallenge:
            destination = LayerType::ChallengeLayer;
            ShowChallengeLayer();
            break;
        default:
            if (UINavigationBarLayer::CurrentTabType() != BottomBarTabType::Home) ShowMainMenuLayer();
            break;
    }
    if (OnFortuneQuestTargetOpened) OnFortuneQuestTargetOpened(questType, destination);
}

void LayerManager::ShowLuckySpinLayer(LayerGroupCallback onDone) {
    if (!LuckySpinRuntime::TryInitialize()) return;
    ShowLayerGroupDataPtr& cache = cachedGroups_[CacheKey(LayerType::LuckySpinLayer)];
    if (!cache) cache = LayerGroupBuilder::Build(LayerGroupType::Popup, LayerType::LuckySpinLayer);
    Enqueue({cache,
             [](LayerGroup* group) {
                 InitLuckySpinLayer(group, LayerType::LuckySpinLayer, {RewardType::SpinToken});
             },
             [onDone = std::move(onDone)](LayerGroup* group) {
                 LayerBase* wheel = nullptr;
                 if (group != nullptr && group->GetLayerBase(LayerType::LuckySpinLayer, wheel)) {
                     // Pending rewards are asked for before the caller's onDone, and only if the
                     // layer really is a lucky spin screen. onDone runs in either case.
                     if (auto* screen = dynamic_cast<LuckySpinLayerBase*>(wheel))
                         screen->ShowPendingSessionRewardsWhenReady();
                 }
                 if (onDone) onDone(group);
             },
             {}});
}

void LayerManager::ShowLuckySpinQuestLayer() {
    if (!LuckySpinRuntime::TryInitialize()) return;
    ShowLiveEventLayer(LayerType::LuckySpinQuestLayer, [](LayerGroup* group) {
        InitLuckySpinLayer(group, LayerType::LuckySpinQuestLayer, {RewardType::SpinToken});
    });
}

void LayerManager::ShowLuckySpinShopLayer() {
    if (!LuckySpinRuntime::TryInitialize()) return;
    ShowLiveEventLayer(LayerType::LuckySpinShopLayer, [](LayerGroup* group) {
        // The list is made when the group is set up, not when it is requested, so it follows the
        // wheel current at that moment: three tokens during a period, two between periods.
        std::vector<RewardType> tokens{RewardType::SpinToken, RewardType::Gem};
        // Between periods there is no wheel and so no exchange token.
        if (const LuckySpinWheelPtr wheel = LuckySpinRuntime::CurrentWheel())
            tokens.push_back(wheel->ExchangeTokenType);
        InitLuckySpinLayer(group, LayerType::LuckySpinShopLayer, std::move(tokens));
    });
}

void LayerManager::ShowLuckySpinBannerLayer() {
    if (LuckySpinRuntime::TryInitialize()) ShowLiveEventLayer(LayerType::LuckySpinBannerLayer);
}

// True means that the wheel now lies on top with nothing queued or being shown. From menu, wheel,
// shop and quests it closes the quests, then the shop, and returns true. With a foreign popup on
// top it closes nothing and returns false.
bool LayerManager::TryPrepareLuckySpinSessionChange() {
    if (isShowing_ || !showQueue_.empty()) return false;
    const ShowLayerGroupDataPtr wheel = CachedGroup(LayerType::LuckySpinLayer);
    if (!wheel || !IsStacked(wheel)) return false;
    const ShowLayerGroupDataPtr shop = CachedGroup(LayerType::LuckySpinShopLayer);
    const ShowLayerGroupDataPtr quests = CachedGroup(LayerType::LuckySpinQuestLayer);
    while (!groupStack_.empty()) {
        const ShowLayerGroupDataPtr& top = groupStack_.back();
        if (top == wheel) return true;
        // Checked again on each pass, because closing a group may start or queue another show.
        // Groups other than the shop and the quests are left alone.
        if (isShowing_ || !showQueue_.empty() || (top != shop && top != quests)) return false;
        CloseLastLayerGroup();
    }
    return false;
}

void LayerManager::ShowCarnivalLayer() {
    if (!CarnivalRuntime::TryInitialize()) return;
    const CarnivalStatus status = CarnivalRuntime::Status();
    // A carnival that is over can still be opened as long as its summary is waiting to be seen.
    if (!status.Running && !status.SummaryPending) return;
    ShowLayerGroupDataPtr& cache = cachedGroups_[CacheKey(LayerType::CarnivalLayer)];
    if (!cache)
        cache =
            LayerGroupBuilder::Build(LayerGroupType::Popup, {LayerType::CarnivalLayer, LayerType::GemLayer});
    Enqueue({cache,
             [](LayerGroup* group) {
                 InitPlain(group, LayerType::CarnivalLayer);
                 InitPlain(group, LayerType::GemLayer);
             },
             {},
             {}});
}

void LayerManager::CloseCarnivalGroup() {
    // Without a cached description the screen was not requested through ShowCarnivalLayer, so
    // there is nothing to wait for. The flag keeps a second task from starting beside the first.
    if (!CachedGroup(LayerType::CarnivalLayer) || isClosingCarnival_) return;
    isClosingCarnival_ = true;
    CloseCarnivalGroupAsync().Forget();
}

engine::Task<void> LayerManager::CloseCarnivalGroupAsync() {
    const engine::Ref<LayerManager> self(this);
    const engine::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    const ShowLayerGroupDataPtr carnival = CachedGroup(LayerType::CarnivalLayer);
    try {
        // It may still be queued.
        for (int tick = 0; tick < kCarnivalArrivalTicks && !IsStacked(carnival); ++tick) {
            co_await engine::NextFrame(lifetime);
            if (!self) co_return;
        }
        // A group that did not arrive within the waiting time is not stacked, so this loop is
        // skipped and nothing is closed.
        while (IsStacked(carnival)) {
            if (groupStack_.back() == carnival) {
                const size_t before = groupStack_.size();
                CloseLastLayerGroup();
                if (groupStack_.size() == before) break;
            } else {
                co_await engine::NextFrame(lifetime);
                if (!self) co_return;
            }
        }
    } catch (...) {
        if (!self) co_return;
        engine::LogCaughtFailure("LayerManager: closing the carnival screen (it is left as it is)");
    }
    // Cleared after success, after giving up and after a caught failure alike; otherwise every
    // later close request would be ignored.
    if (self) isClosingCarnival_ = false;
}

}  // namespace game
