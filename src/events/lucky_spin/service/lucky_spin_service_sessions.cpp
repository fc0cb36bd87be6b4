// The Lucky Spin service's construction, availability and session model: the first session, the schedule
// migration, the catch-up over ended sessions with their settlement, the daily counters and the pending
// session rewards.
#include <algorithm>

#include "core/game_event_bus.h"
#include "core/time/clock_rules.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game {
namespace {

// Limits the work of one EnsureCurrentSession call. With sessions of 3600 seconds it covers about
// 416 days; a longer gap is finished by later calls, as each round leaves a complete session
// behind.
constexpr int kMaxCatchUpRounds = 10000;

// Clears the flag however the scope is left.
class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~UpdatingScope() { flag_ = false; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& flag_;
};

// Returns the first match, skipping null entries. The position is written only on a match, and the
// pointer remains owned by the list.
const LuckySpinWheelSO* FindWheel(const std::vector<std::shared_ptr<LuckySpinWheelSO>>& wheels,
                                  const std::string& wheelId, int* position = nullptr) {
    for (size_t i = 0; i < wheels.size(); ++i) {
        if (!wheels[i] || wheels[i]->WheelId != wheelId) continue;
        if (position != nullptr) *position = static_cast<int>(i);
        return wheels[i].get();
    }
    return nullptr;
}

}  // namespace

LuckySpinService::LuckySpinService(std::shared_ptr<const LuckySpinConfigSO> config,
                                   LuckySpinRepository repository, Clock clock, RandomValue random)
    : config_(std::move(config)),
      repository_(std::move(repository)),
      clock_(std::move(clock)),
      random_(std::move(random)) {
    if (!clock_) clock_ = [] { return TimeService::NowSeconds(); };
    if (!random_) random_ = [] { return engine::Random::Shared().NextDouble(); };
}

int64_t LuckySpinService::Now() const {
    return clock_();
}

// A non-empty rotation is also what AdvanceSession relies on when it takes the index modulo the
// rotation's length.
bool LuckySpinService::IsAvailable() const {
    return config_ && !config_->RotationOrder.empty();
}

// Reads the stored rotation index as it is, without moving the session on. For the wheel of this
// moment, call EnsureCurrentSession first.
LuckySpinWheelPtr LuckySpinService::CurrentWheel() const {
    if (!config_) return nullptr;
    const LuckySpinSaveData* data = SaveData();
    return data != nullptr ? config_->GetWheel(data->CurrentRotationIndex) : nullptr;
}

// Sequence 4, wheel "w1" and start 5000 give "4:w1:5000". SettleExpiredSession compares these ids
// to tell whether a session was already settled.
std::string LuckySpinService::MakeSessionId(int64_t sequence, const std::string& wheelId, int64_t start) {
    return std::to_string(sequence) + ":" + wheelId + ":" + std::to_string(start);
}

// The invariant culture keeps the device's language and calendar out of the key. Second 0 gives
// "19700101".
std::string LuckySpinService::DayKeyOf(int64_t unixSeconds) {
    return engine::DateTime::FromUnixSeconds(unixSeconds).Format("yyyyMMdd", engine::Culture::Invariant());
}

void LuckySpinService::RaiseDataChanged() const {
    GameEventBus::OnLuckySpinDataChanged.Invoke();
}

// The order matters: a first session must exist before the schedule is checked, the schedule and
// end must be right before expired sessions are counted, and quests are drawn only for the session
// that remains. Events and the save come last, when the state is complete.
bool LuckySpinService::EnsureCurrentSession(bool saveRequested) {
    if (!IsAvailable() || !DataManager::PlayerData || config_->SessionDurationSeconds < 1) return false;
    LuckySpinSaveData* data = SaveData();
    if (data == nullptr) return false;
    const int64_t now = Now();
    bool changed = false;
    if (!data->HasInitialized) {
        InitializeFirstSession(*data, now);
        changed = true;
    }
    // A nested call made while the block below is running gets true and the state as it stands,
    // instead of starting a second update inside the first.
    if (updating_) return true;
    bool migrated = false;
    {
        UpdatingScope scope(updating_);
        migrated = ApplyScheduleMigration(*data, now);
        changed = changed || migrated;
        if (PullFarFutureSessionBack(*data, now)) {
            changed = true;
            migrated = true;
        }
        // A session is over at its end second itself. With a duration of 100, an end of 1000 and
        // now at 1250, three rounds move the end to 1100, 1200 and 1300. Settling comes first
        // because AdvanceSession replaces the session data it reads.
        for (int round = 0; round < kMaxCatchUpRounds && now >= data->SessionEndTimestamp; ++round) {
            SettleExpiredSession(*data, config_->GetWheel(data->CurrentRotationIndex).get());
            AdvanceSession(*data);
            changed = true;
        }
    }
    const bool questsDrawn = EnsureSessionQuests(*data);
    const bool dayReset = RefreshDailyShop(*data, now);
    if (changed || questsDrawn || dayReset) {
        // Raised after updating_ is cleared, so a handler may call this method again; the flags
        // and timestamps set above then normally leave it nothing to change.
        GameEventBus::OnLuckySpinSessionChanged.Invoke();
        RaiseDataChanged();
        // Even without saveRequested, a migration, a quest draw or a new day is written. An
        // unsaved draw could come out differently after a restart.
        if (saveRequested || migrated || questsDrawn || dayReset) repository_.Save();
    }
    return true;
}

void LuckySpinService::InitializeFirstSession(LuckySpinSaveData& data, int64_t now) {
    data.CurrentRotationIndex = 0;
    data.CurrentSessionSequence = 0;
    data.HasInitialized = true;
    data.SessionStartTimestamp = now;
    data.SessionEndTimestamp = now + config_->SessionDurationSeconds;
    // Stamped here so that the migration check that follows finds equal versions and leaves the
    // new session alone.
    data.AppliedSessionScheduleVersion = config_->SessionScheduleVersion;
    CreateCurrentSession(data);
}

// Runs once per schedule version, in one of two ways. If the session's wheel is still in the
// rotation, the session keeps its id, start and progress and gets a full duration from now.
// Otherwise it is settled and a new session starts at the head of the rotation.
bool LuckySpinService::ApplyScheduleMigration(LuckySpinSaveData& data, int64_t now) {
    if (data.AppliedSessionScheduleVersion == config_->SessionScheduleVersion) return false;
    const std::string previous = data.CurrentSessionData->WheelId.value_or("");
    int position = 0;
    if (FindWheel(config_->RotationOrder, previous, &position) != nullptr) {
        data.CurrentRotationIndex = position;
        data.SessionEndTimestamp = now + config_->SessionDurationSeconds;
    } else {
        // The old wheel is looked up among the migration wheels only to find its milestones. If it
        // is not there either, no rewards are queued, but the session still counts as settled.
        SettleExpiredSession(data, FindWheel(config_->SessionMigrationWheels, previous));
        data.CurrentRotationIndex = 0;
        data.SessionStartTimestamp = now;
        data.CurrentSessionSequence += 1;
        data.SessionEndTimestamp = now + config_->SessionDurationSeconds;
        CreateCurrentSession(data);
    }
    data.AppliedSessionScheduleVersion = config_->SessionScheduleVersion;
    return true;
}

// A clock that ran far ahead and came back would leave the session ending years from now: its end comes
// back to one duration from now, its progress kept, nothing settled.
bool LuckySpinService::PullFarFutureSessionBack(LuckySpinSaveData& data, int64_t now) {
    const int64_t duration = config_->SessionDurationSeconds;
    // Both conditions must hold, so a session that has begun but was given a long remaining time
    // is left alone. With duration 100 and now 1000, a session from 5000 to 5100 gets the end
    // 1100.
    if (data.SessionStartTimestamp - now <= duration || data.SessionEndTimestamp <= now + duration)
        return false;
    engine::Log::Warning(
        "LuckySpin: session {} starts at {}, more than one session after now ({}); its end "
        "moves from {} to {}",
        data.CurrentSessionId.value_or(""), data.SessionStartTimestamp, now, data.SessionEndTimestamp,
        now + duration);
    data.SessionEndTimestamp = now + duration;
    return true;
}

// Queues the rewards of milestones that were reached but not claimed, for
// ClaimPendingSessionRewards to hand out later. The comparison with LastSettledSessionId keeps a
// session from being paid twice.
void LuckySpinService::SettleExpiredSession(LuckySpinSaveData& data, const LuckySpinWheelSO* wheel) {
    if (!data.CurrentSessionData || data.LastSettledSessionId == data.CurrentSessionId) return;
    LuckySpinSessionSaveData& session = *data.CurrentSessionData;
    if (wheel != nullptr) {
        std::vector<Text>& claimed = *session.ClaimedMilestoneIds;
        for (const std::optional<LuckySpinMilestoneConfig>& milestone : wheel->Milestones) {
            if (!milestone || session.TotalSuccessfulSpins < milestone->RequiredSpins) continue;
            if (std::find(claimed.begin(), claimed.end(), Text{milestone->MilestoneId}) != claimed.end())
                continue;
            // Marked at once, so a milestone id that occurs twice on the wheel is queued only
            // once.
            claimed.emplace_back(milestone->MilestoneId);
            for (const RewardItemPtr& reward : milestone->Rewards) {
                if (!reward) continue;
                LuckySpinPendingRewardData pending = LuckySpinPendingRewardData::FromRewardItem(*reward);
                // Only entries with this flag are paid out on claiming; others are merely shown.
                pending.RequiresGrant = true;
                data.PendingSessionRewards->emplace_back(pending);
            }
        }
    }
    data.LastSettledSessionId = data.CurrentSessionId;
}

void LuckySpinService::AdvanceSession(LuckySpinSaveData& data) {
    const auto length = static_cast<int32_t>(config_->RotationOrder.size());
    data.CurrentSessionSequence += 1;
    data.CurrentRotationIndex = (data.CurrentRotationIndex + 1) % length;
    // The next session starts at the old end, not at now, which keeps the grid fixed however late
    // the catch-up runs. In a rotation of 3, index 2 is followed by 0.
    data.SessionStartTimestamp = data.SessionEndTimestamp;
    data.SessionEndTimestamp = data.SessionStartTimestamp + config_->SessionDurationSeconds;
    CreateCurrentSession(data);
}

// Builds the id from the sequence, rotation index and start, so callers set all three beforehand.
// The previous session's data is overwritten, so anything owed from it must have been settled.
void LuckySpinService::CreateCurrentSession(LuckySpinSaveData& data) {
    const LuckySpinWheelPtr wheel = config_->GetWheel(data.CurrentRotationIndex);
    const std::string wheelId = wheel ? wheel->WheelId : std::string{};
    data.CurrentSessionId = MakeSessionId(data.CurrentSessionSequence, wheelId, data.SessionStartTimestamp);
    LuckySpinSessionSaveData session;
    session.SessionId = data.CurrentSessionId;
    session.WheelId = wheelId;
    session.QuestProgressList.emplace();
    session.SelectedQuestIds.emplace();
    data.CurrentSessionData = std::move(session);
    // Pity is kept per wheel outside the session data, so a new session does not replace it.
    repository_.GetOrCreatePity(wheelId);
}

// The counters reset only on a later UTC day, so a clock set back and forward again reopens nothing.
bool LuckySpinService::RefreshDailyShop(LuckySpinSaveData& data, int64_t now) {
    const std::string today = DayKeyOf(now);
    LuckySpinDailyShopSaveData& shop = *data.DailyShopData;
    if (!ClockRules::IsDailyResetDue(shop.DayKey.value_or(""), today)) return false;
    shop.DayKey = today;
    shop.DailyFreeClaimCount = 0;
    shop.LastDailyFreeClaimTimestamp = 0;
    shop.RewardedAdClaimCount = 0;
    shop.LastRewardedAdClaimTimestamp = 0;
    shop.GemPurchaseCount = 0;
    return true;
}

int64_t LuckySpinService::GetRemainingSeconds() {
    if (!EnsureCurrentSession(false)) return 0;
    // The clock is read again after the update and may have passed the end by then; the maximum
    // turns that into 0, which is also the answer when the event is unavailable.
    return std::max<int64_t>(0, SaveData()->SessionEndTimestamp - Now());
}

RewardList LuckySpinService::GetPendingSessionRewards() const {
    RewardList rewards;
    const LuckySpinSaveData* data = SaveData();
    if (data == nullptr) return rewards;
    for (const Nested<LuckySpinPendingRewardData>& pending : *data->PendingSessionRewards)
        if (pending) rewards.push_back(std::make_shared<RewardItem>(pending->ToRewardItem()));
    return rewards;
}

// Does not bring the session up to now, so it also works while the event is unavailable, but it
// covers only sessions already settled.
LuckySpinError LuckySpinService::ClaimPendingSessionRewards(RewardList& shown, engine::Action& action,
                                                            RewardList& granted) {
    action = {};
    granted.clear();
    shown = GetPendingSessionRewards();
    LuckySpinSaveData* data = SaveData();
    if (data == nullptr) return LuckySpinError::FeatureUnavailable;
    if (data->PendingSessionRewards->empty()) return LuckySpinError::None;
    RewardList toGrant;
    for (const Nested<LuckySpinPendingRewardData>& pending : *data->PendingSessionRewards)
        if (pending && pending->RequiresGrant)
            toGrant.push_back(std::make_shared<RewardItem>(pending->ToRewardItem()));
    if (!CanGrant(toGrant)) {
        shown.clear();
        return LuckySpinError::InvalidConfig;
    }
    // Emptied before the grant, so the grant's own save writes the empty list with the rewards.
    std::vector<Nested<LuckySpinPendingRewardData>> before = std::move(*data->PendingSessionRewards);
    data->PendingSessionRewards.emplace();
    // Without a grant there is no grant's save either, so the emptied list has to be written here.
    if (toGrant.empty()) {
        repository_.Save();
        return LuckySpinError::None;
    }
    Grant grant = GrantRewards(toGrant, "lucky_spin_session_end", true);
    if (grant.refused) {
        // Puts the whole list back, including the entries that were only to be shown, so the claim
        // can be tried again.
        data->PendingSessionRewards = std::move(before);
        shown.clear();
        return LuckySpinError::InvalidConfig;
    }
    // Copied after the grant, so it reflects what the grant left in the list, while shown was
    // built separately beforehand.
    granted = toGrant;
    action = grant.action;
    return LuckySpinError::None;
}

}  // namespace game
