// The Fortune service's operations for testing the event by hand (the development tool); the game never
// calls them.
#include <algorithm>

#include "core/fortune_type_name.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/text/string_format.h"
#include "events/fortune/service/fortune_service.h"

namespace game {
namespace {

// Drives the event by hand along two paths. The clock operations change only DebugOffsetSeconds
// and let Sync work out which sessions have ended, while the wheel operations write the save
// record themselves and then save it. The operations on either path finish by announcing the
// change, so open screens can follow.
constexpr int64_t kFortuneSecondsPerDay = FortuneScheduleEntry::SecondsPerDay;

}  // namespace

void FortuneService::DebugAddDays(int32_t days) {
    // Calls add up: 2 days and then 3 put the clock five days ahead until DebugResetClock.
    DebugOffsetSeconds += static_cast<int64_t>(days) * kFortuneSecondsPerDay;
    Sync();
    RaiseDataChanged();
}

void FortuneService::DebugExpireNow() {
    const FortuneSaveData* data = SaveData();
    if (data == nullptr || !data->HasInitialized) return;
    // With a session end of 1000 and Now at 400 the offset grows by 600, leaving no time. The
    // floor of 0 keeps an already ended session from turning the clock back.
    DebugOffsetSeconds += std::max<int64_t>(0, data->SessionEndTimestamp - Now());
    Sync();
    RaiseDataChanged();
}

void FortuneService::DebugResetClock() {
    DebugOffsetSeconds = 0;
    Sync();
    RaiseDataChanged();
}

bool FortuneService::DebugSwitchTo(FortuneType type) {
    FortuneSaveData* data = SaveData();
    if (data == nullptr || !available_) return false;
    // Used below without a null check; the available_ test above stands in for one.
    const auto* rotation = config_->Rotation();
    const auto found = std::find_if(rotation->begin(), rotation->end(),
                                    [type](const auto& entry) { return entry && entry->Type == type; });
    if (found == rotation->end()) return false;
    // Emptied first, so CommitChange cannot announce endings left over from earlier.
    endedTypes_.clear();
    // Has to come before the index and times of the old session are overwritten below.
    if (data->HasInitialized) EndCurrent(*data);
    forced_ = true;
    const int64_t now = Now();
    data->HasInitialized = true;
    data->CurrentRotationIndex = static_cast<int32_t>(found - rotation->begin());
    data->CurrentSequence += 1;
    data->SessionStartTimestamp = now;
    data->SessionEndTimestamp = (*found)->GetEndTimestamp(now);
    CommitChange();
    return true;
}

void FortuneService::DebugResetFortune(FortuneType type) {
    FortuneBaseLogic* logic = GetLogic(type);
    if (logic == nullptr) return;
    logic->ResetData(repository_.GetOrCreateState(type));
    repository_.Save();
    RaiseDataChanged();
}

void FortuneService::DebugCommitData() {
    repository_.Save();
    RaiseDataChanged();
}

std::string FortuneService::DebugStatus() const {
    const FortuneSaveData* data = SaveData();
    if (data == nullptr) return "[Fortune] chưa có save";
    const double offsetDays =
        static_cast<double>(DebugOffsetSeconds) / static_cast<double>(kFortuneSecondsPerDay);
    return engine::Format("[Fortune] current={0} remaining={1}s offset={2:0.##}d ",
                          FortuneTypeName(CurrentType()), GetRemainingSeconds(), offsetDays) +
           engine::Format("spinToken={0} equipToken={1} ", GetSpinTokenAmount(),
                          GetExchangeTokenAmount(FortuneType::Equipment)) +
           engine::Format(
               "petToken={0} pending={1}", GetExchangeTokenAmount(FortuneType::Pet),
               static_cast<int64_t>(data->PendingQuestRewards ? data->PendingQuestRewards->size() : 0));
}

}  // namespace game
