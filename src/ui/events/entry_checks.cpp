/*
 * Decides when the popups that open by themselves are due, and opens them. Each CheckRequire reads
 * game facts through the functions in EntryCheckLinks, which may be unset, so every read goes
 * through a helper that supplies a fallback. Play then opens the layer or starts the work. The
 * offer check ends itself on a bus event and the restore check once its list is empty. The session
 * count and the cached purchases are static, so they outlive the components and are cleared
 * through the registered resets.
 */
#include "ui/events/entry_checks.h"

#include <memory>

#include "core/game_event_bus.h"
#include "engine/delegate.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "ui/events/entry_check_links.h"
#include "ui/layers/layer_manager.h"

namespace game {

namespace {

const engine::StaticResetRegistration kResetRatingSession{"CheckShowRatingApp.shownThisSession",
                                                          &CheckShowRatingApp::ForgetSession};
const engine::StaticResetRegistration kResetRestoredPurchases{
    "CheckShowRestorePack.CachedEvents", [] { CheckShowRestorePack::CachedEvents.clear(); }};

// An unset link and a link without a value look the same to the caller: both give nullopt.
template <class T>
std::optional<T> Ask(const std::function<std::optional<T>()>& answer) {
    return answer ? answer() : std::nullopt;
}

bool AskFlag(const std::function<bool()>& answer) {
    return answer && answer();
}

int AskValue(const std::function<int()>& answer, int fallback) {
    return answer ? answer() : fallback;
}

}  // namespace

engine::Task<bool> CheckDailyGift::CheckRequire() {
    const EntryCheckLinks& links = EntryCheckLinks::Get();
    const std::optional<int> level = Ask(links.LevelDisplay);
    const std::optional<int> levelOpen = Ask(links.DailyGiftLevelOpen);
    // With an opening level of 5, level 4 is refused and level 5 accepted. The flag is set on
    // acceptance, not in Play, so one acceptance uses up this component's turn.
    if (wasShown_ || !level || !levelOpen || *level < *levelOpen) co_return false;
    wasShown_ = true;
    co_return true;
}

void CheckDailyGift::Play() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowPopupDailyGift();
}

engine::Task<bool> CheckDifficultyWarningLevel::CheckRequire() {
    const std::optional<int> levelType = Ask(EntryCheckLinks::Get().CurrentLevelType);
    // With LevelWarningType at 3, type 2 gives no warning and type 3 does; an unknown type gives
    // none.
    co_return levelType&&* levelType >= LevelWarningType;
}

void CheckDifficultyWarningLevel::Play() {
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowDifficultyWarningLayer();
}

engine::Task<bool> CheckShowOfferLayer::CheckRequire() {
    co_return AskFlag(EntryCheckLinks::Get().HasValidOfferPacks);
}

void CheckShowOfferLayer::Play() {
    // Set before the call, so that a close raised inside show() already counts as this check's
    // own.
    playing_ = true;
    if (const auto& show = EntryCheckLinks::Get().ShowOfferPack) show();
}

void CheckShowOfferLayer::Start() {
    GameEventBus::OnOfferPackClosed += engine::Action::Bind<&CheckShowOfferLayer::OnOfferPackClosed>(this);
}

void CheckShowOfferLayer::OnDestroy() {
    UIEventBase::OnDestroy();
    GameEventBus::OnOfferPackClosed -= engine::Action::Bind<&CheckShowOfferLayer::OnOfferPackClosed>(this);
}

void CheckShowOfferLayer::OnOfferPackClosed() {
    // Only the sequence this check started ends it; later ones (from the shop) are not its own.
    if (!playing_) return;
    // Cleared before the delayed end starts, so a second close within that frame cannot end the
    // check twice.
    playing_ = false;
    EndAfterAFrame().Forget();
}

engine::Task<void> CheckShowOfferLayer::EndAfterAFrame() {
    const engine::Ref<CheckShowOfferLayer> self(this);
    co_await engine::NextFrame();
    // EndEvent stays set after this call; playing_ is what limits it to one run for each Play.
    if (self && EndEvent) EndEvent();
}

void CheckShowRatingApp::Awake() {
    lastShownLevel_ = engine::PlayerPrefs::GetInt(prefsKey, 0);
}

engine::Task<bool> CheckShowRatingApp::CheckRequire() {
    const EntryCheckLinks& links = EntryCheckLinks::Get();
    const std::optional<int> level = Ask(links.LevelDisplay);
    if (!level || *level == lastShownLevel_) co_return false;
    const int sinceStart = *level - AskValue(links.RateUsStartLevelValue, kDefaultStartLevel);
    // Must come before the remainder test: start 16, level 6 and routine 10 give -10 % 10 == 0,
    // which would count as due.
    if (sinceStart < 0) co_return false;
    const int routine = AskValue(links.RateUsRoutineValue, kDefaultRoutine);
    // With the defaults 6 and 10, levels 6, 16 and 26 are due; level 12 leaves 6 and is not. The
    // routine > 0 test also avoids a division by zero.
    const bool due = routine > 0 ? sinceStart % routine == 0 : sinceStart == 0;
    if (!due || AskFlag(links.HasRated)) co_return false;
    co_return shownThisSession_ < RateUsDisplayMaxSeasonValue;
}

void CheckShowRatingApp::Play() {
    // The level is read again because other checks may have played since CheckRequire; without an
    // answer the last recorded level stays.
    lastShownLevel_ = Ask(EntryCheckLinks::Get().LevelDisplay).value_or(lastShownLevel_);
    ++shownThisSession_;
    engine::PlayerPrefs::SetInt(prefsKey, lastShownLevel_);
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->ShowPopupRatingLayer();
}

engine::Task<bool> CheckShowRestorePack::CheckRequire() {
    co_return !CachedEvents.empty();
}

void CheckShowRestorePack::Play() {
    ExecuteNextEvent().Forget();
}

// Each run starts at most one action that succeeds; that action's completion starts the next run.
// The loop itself only steps over unset and failed actions.
engine::Task<void> CheckShowRestorePack::ExecuteNextEvent() {
    const engine::Ref<CheckShowRestorePack> self(this);
    while (true) {
        // Because of this wait, an action that completes at once does not run the next one inside
        // its own call.
        co_await engine::NextFrame();
        if (!self) co_return;
        if (CachedEvents.empty()) {
            OnEndEvent();
            co_return;
        }
        // Taken off the list before it runs, so it is not granted twice and may itself add to
        // CachedEvents.
        CachedEvent action = std::move(CachedEvents.front());
        CachedEvents.erase(CachedEvents.begin());
        if (!action) continue;
        auto completed = std::make_shared<bool>(false);
        auto completion = [self, completed] {
            // Only the first completion counts; a repeated one would start a second run beside the
            // first.
            if (*completed) return;
            *completed = true;
            if (self) self->ExecuteNextEvent().Forget();
        };
        // A failure after the completion was called also stops this run, since the next one has
        // already begun. For a failure before it, the flag is set here so that a late completion
        // does nothing.
        const bool granted = engine::GuardedCall(
            "CheckShowRestorePack: granting a purchase restored while loading (the next goes on)",
            [&] { action(completion); });
        // A failed grant that never completed would stall every later purchase: go on with the next.
        if (granted || *completed) co_return;
        *completed = true;
    }
}

}  // namespace game
