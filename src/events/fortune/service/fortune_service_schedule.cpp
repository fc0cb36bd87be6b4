// The Fortune service's construction, queries, clock and schedule walk: the first session, the rollover
// with its skip over whole cycles, advancing, ending a session, a locked wheel, the commit, start and stop.
#include <algorithm>

#include "core/game_event_bus.h"
#include "core/time/time_service.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/scene/guarded_call.h"
#include "events/fortune/model/fortune_factory.h"
#include "events/fortune/service/fortune_quest_tracker.h"
#include "events/fortune/service/fortune_service.h"
#include "services/user_behavior_tracker.h"

namespace game {

FortuneService::FortuneService(std::shared_ptr<const FortuneConfigSO> config, FortuneRepository repository,
                               Clock clock, RandomValue random)
    : config_(std::move(config)),
      repository_(std::move(repository)),
      clock_(std::move(clock)),
      random_(std::move(random)) {
    // An empty clock or random function is replaced by the real one, so the rest of the class
    // calls both without testing them.
    if (!clock_) clock_ = [] { return TimeService::NowSeconds(); };
    if (!random_) random_ = [] { return engine::Random::Shared().NextDouble(); };
    available_ = BuildLogics();
    // The unlock service is built only for an accepted rotation, so available_ must be tested
    // before unlockService_ is used. Its callback captures this, which ties it to the object's
    // address.
    if (available_)
        unlockService_.emplace(config_.get(), [this](FortuneType type) { return GetLogic(type); });
}

FortuneService::~FortuneService() {
    // The bus and the second tick hold delegates bound to this object, so they have to be removed
    // before it goes away.
    Stop();
}

// One bad entry refuses the whole rotation: an empty one, a duration under a second, the type None
// or a type without logic. Sessions of at least one second also mean that each step of the
// rollover moves forward in time.
bool FortuneService::BuildLogics() {
    if (!config_) return false;
    const auto* rotation = config_->Rotation();
    if (rotation == nullptr || rotation->empty()) return false;
    for (const auto& entry : *rotation) {
        if (!entry || entry->DurationSeconds() < 1 || entry->Type == FortuneType::None) return false;
        // A wheel may stand in the rotation several times; its entries share one logic object.
        if (logics_.contains(entry->Type)) continue;
        std::unique_ptr<FortuneBaseLogic> logic = FortuneFactory::Get(entry->Type);
        if (!logic) return false;
        logics_.emplace(entry->Type, std::move(logic));
    }
    return true;
}

const FortuneScheduleEntry* FortuneService::CurrentEntry(const FortuneSaveData& data) const {
    return config_ ? config_->GetEntry(data.CurrentRotationIndex) : nullptr;
}

FortuneType FortuneService::CurrentType() const {
    const FortuneSaveData* data = SaveData();
    if (data == nullptr || !data->HasInitialized) return FortuneType::None;
    const FortuneScheduleEntry* entry = CurrentEntry(*data);
    return entry != nullptr ? entry->Type : FortuneType::None;
}

FortuneBaseLogic* FortuneService::GetLogic(FortuneType type) const {
    const auto found = logics_.find(type);
    return found != logics_.end() ? found->second.get() : nullptr;
}

const FortuneSO* FortuneService::GetData(FortuneType type) const {
    const FortuneBaseLogic* logic = GetLogic(type);
    return logic != nullptr ? logic->GetData(config_.get()) : nullptr;
}

FortuneStateSaveData* FortuneService::CurrentState() const {
    return repository_.GetOrCreateState(CurrentType());
}

bool FortuneService::IsUnlocked(FortuneType type) const {
    return available_ && unlockService_->IsUnlocked(type);
}

engine::DateTime FortuneService::UtcNow() const {
    return engine::DateTime::FromUnixSeconds(Now());
}

// The debug offset shifts everything that asks for the time here: session ends, the rollover and
// the shop's day.
int64_t FortuneService::Now() const {
    return clock_() + DebugOffsetSeconds;
}

int64_t FortuneService::GetRemainingSeconds() const {
    const FortuneSaveData* data = SaveData();
    if (data == nullptr || !available_ || !data->HasInitialized) return 0;
    // A session that has ended but has not been rolled over yet reads 0, never a negative number.
    return std::max<int64_t>(0, data->SessionEndTimestamp - Now());
}

bool FortuneService::IsActive(FortuneType type) {
    // The sync comes first because it may replace the current wheel. A plain query can therefore
    // save the schedule and raise its events, and listeners may be called from inside it.
    const bool synced = Sync();
    return type != FortuneType::None && synced && type == CurrentType() && GetRemainingSeconds() > 0;
}

void FortuneService::Start() {
    if (!available_) return;
    // A repeated start must not subscribe the handlers twice, so it only refreshes the schedule
    // and the quest tracker.
    if (running_) {
        Sync();
        RebindQuestTracker();
        return;
    }
    idleTicks_ = 0;
    running_ = true;
    GameEventBus::OnProgressionFeatureAccessChanged +=
        engine::Action::Bind<&FortuneService::HandleProgressionChanged>(this);
    TimeService::OnSecondTick.Add(engine::Action::Bind<&FortuneService::OnSecondTick>(this));
    // Bound here as well as in CommitChange, since a sync that finds the stored session still
    // running commits nothing.
    RebindQuestTracker();
    SafeSync();
}

void FortuneService::Stop() {
    if (!running_) return;
    running_ = false;
    GameEventBus::OnProgressionFeatureAccessChanged -=
        engine::Action::Bind<&FortuneService::HandleProgressionChanged>(this);
    TimeService::OnSecondTick.Remove(engine::Action::Bind<&FortuneService::OnSecondTick>(this));
    StopQuestTracker();
}

// Used by the event and tick handlers, so that a failing sync does not throw into the bus or the
// clock that called them. Direct callers of Sync still get the exception.
void FortuneService::SafeSync() {
    try {
        Sync();
    } catch (...) {
        engine::LogCaughtFailure("Fortune: the schedule's sync failed (the clock and the events go on)");
    }
}

void FortuneService::HandleProgressionChanged() {
    SafeSync();
}

void FortuneService::OnSecondTick() {
    const FortuneSaveData* data = SaveData();
    if (data == nullptr) return;
    if (data->HasInitialized) {
        idleTicks_ = 0;
        // The cheap time test runs every second; the full sync follows only once the end is
        // reached.
        if (Now() >= data->SessionEndTimestamp) SafeSync();
        return;
    }
    // With no session running, the search for an unlocked wheel is repeated only on every
    // IdleRetryTicks-th tick.
    if (++idleTicks_ < IdleRetryTicks) return;
    idleTicks_ = 0;
    SafeSync();
}

// Brings the saved schedule up to the present. False means there is no save or no usable config;
// true does not promise a running session, as every wheel may be locked. Only a path that changed
// the schedule reaches CommitChange.
bool FortuneService::Sync() {
    FortuneSaveData* data = SaveData();
    if (data == nullptr || !available_) return false;
    const int64_t now = Now();
    if (data->HasInitialized) {
        if (IsCurrentLocked(*data)) {
            endedTypes_.clear();
            EndCurrent(*data);
            // Cleared before Begin, which leaves the data alone when nothing is unlocked; the
            // schedule then stays idle instead of keeping the locked wheel.
            data->HasInitialized = false;
            (void)Begin(*data, now);
        } else if (now < data->SessionEndTimestamp) {
            if (PullFarFutureSessionBack(*data, now)) {
                repository_.Save();
                RaiseDataChanged();
            }
            return true;
        } else {
            Rollover(*data, now);
        }
    } else if (!Begin(*data, now)) {
        return true;
    }
    CommitChange();
    return true;
}

bool FortuneService::IsCurrentLocked(const FortuneSaveData& data) const {
    const FortuneScheduleEntry* entry = CurrentEntry(data);
    return !forced_ && entry != nullptr && !IsUnlocked(entry->Type);
}

// A clock that ran far ahead and came back would leave the session ending years from now: only its end
// comes back, to the end of a session begun now; its progress stays and nothing is settled.
bool FortuneService::PullFarFutureSessionBack(FortuneSaveData& data, int64_t now) {
    const FortuneScheduleEntry* entry = CurrentEntry(data);
    // Measured from the start, so an ordinary session, which began at or before now, never
    // qualifies.
    if (entry == nullptr || data.SessionStartTimestamp - now <= entry->DurationSeconds()) return false;
    const int64_t end = entry->GetEndTimestamp(now);
    // After one correction the start still lies far ahead, but the end is no longer past this
    // limit, so later syncs do not push it forward again.
    if (data.SessionEndTimestamp <= end) return false;
    engine::Log::Warning(
        "Fortune: session {} starts at {}, more than one session after now ({}); its end moves from {} to {}",
        data.CurrentSequence, data.SessionStartTimestamp, now, data.SessionEndTimestamp, end);
    data.SessionEndTimestamp = end;
    return true;
}

// Starts a fresh schedule at the first unlocked entry, with the sequence back at 0. When none is
// unlocked it returns false without touching the data.
bool FortuneService::Begin(FortuneSaveData& data, int64_t now) {
    const int k = unlockService_->FindNextUnlockedIndex(0);
    if (k < 0) return false;
    data.CurrentRotationIndex = k;
    data.HasInitialized = true;
    data.CurrentSequence = 0;
    data.SessionStartTimestamp = now;
    data.SessionEndTimestamp = config_->GetEntry(k)->GetEndTimestamp(now);
    return true;
}

void FortuneService::Rollover(FortuneSaveData& data, int64_t now) {
    endedTypes_.clear();
    SkipFullCycles(data, now);
    // One late sync may have to close several sessions, each settled in turn. The loop also stops
    // when Advance finds no unlocked wheel and clears HasInitialized.
    while (data.HasInitialized && now >= data.SessionEndTimestamp) {
        EndCurrent(data);
        Advance(data);
    }
}

// Whole passes over the unlocked part of the schedule are skipped without settlement.
void FortuneService::SkipFullCycles(FortuneSaveData& data, int64_t now) {
    const int64_t cycle = unlockService_->GetCycleSeconds();
    if (cycle < 1) return;
    // Take three unlocked wheels of 100 seconds, an end at 1000 and now at 1750: two cycles are
    // skipped, the end becomes 1600 and the sequence grows by 6. The end never passes now, so
    // Rollover still closes at least one session and sets a proper start.
    const int64_t cycles = (now - data.SessionEndTimestamp) / cycle;
    if (cycles < 1) return;
    data.SessionEndTimestamp += cycles * cycle;
    data.CurrentSequence += cycles * unlockService_->CountUnlocked();
}

void FortuneService::Advance(FortuneSaveData& data) {
    const int k = unlockService_->FindNextUnlockedIndex(data.CurrentRotationIndex + 1);
    if (k < 0) {
        data.HasInitialized = false;
        return;
    }
    data.CurrentRotationIndex = k;
    data.CurrentSequence += 1;
    // The next session starts where the last one ended, not at now, so a late sync does not shift
    // the schedule.
    data.SessionStartTimestamp = data.SessionEndTimestamp;
    data.SessionEndTimestamp = config_->GetEntry(k)->GetEndTimestamp(data.SessionStartTimestamp);
}

void FortuneService::EndCurrent(FortuneSaveData& data) {
    const FortuneScheduleEntry* entry = CurrentEntry(data);
    const FortuneType type = entry != nullptr ? entry->Type : FortuneType::None;
    // Settlement reads the progress that ResetData is then given, so it has to come before the
    // reset.
    SettleQuests(data, type);
    SettleMilestones(data, type);
    if (FortuneBaseLogic* logic = GetLogic(type)) logic->ResetData(repository_.GetOrCreateState(type));
    endedTypes_.push_back(type);
}

void FortuneService::CommitChange() {
    // Saved before any event goes out, so listeners act on a schedule that is already stored.
    repository_.Save();
    const FortuneType current = CurrentType();
    UserBehaviorTracker::SendLiveopsUnlockTracking(UserBehaviorTracker::GetLiveopsType(current), false);
    RebindQuestTracker();
    // Moved into a local list because a listener may call IsActive, whose sync can clear or refill
    // endedTypes_ during this loop.
    const std::vector<FortuneType> ended = std::move(endedTypes_);
    endedTypes_.clear();
    for (FortuneType type : ended) GameEventBus::OnFortuneEnded.Invoke(type);
    GameEventBus::OnFortuneChanged.Invoke(current);
    RaiseDataChanged();
}

void FortuneService::RaiseDataChanged() const {
    GameEventBus::OnFortuneDataChanged.Invoke();
}

}  // namespace game
