/*
 * Provides the shared ground for the service tests: an empty configuration with helpers to fill
 * it, a service created on first use and a clock that is just a member variable. A test adds
 * tasks, milestones and packs, starts the event, then moves the clock and refreshes the service to
 * let time take effect. Two counters record the change and end events raised on the global bus.
 * The bus is static and the handlers capture the fixture, so the destructor has to remove them.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "events/carnival/service/carnival_service.h"

namespace game::testing {

// A loaded record, a carnival configuration the test fills and a service on a clock the test moves. The
// clock starts at 2027-01-04 12:00:00 UTC; the record has completed no run yet.
class CarnivalServiceTest : public EconomyTest {
protected:
    using TimePoint = CarnivalService::TimePoint;

    CarnivalServiceTest() {
        HolderWithEquipment({1001, 1002});
        GameEventBus::OnCarnivalDataChanged += engine::Action::Closure([this] { ++dataChanged_; });
        GameEventBus::OnCarnivalEnded += engine::Action::Closure([this] { ++ended_; });
    }
    ~CarnivalServiceTest() override {
        // The service goes first, as its clock reads a member of this fixture. Clear then drops
        // every handler of the two events, not only the fixture's own.
        service_.reset();
        GameEventBus::OnCarnivalDataChanged.Clear();
        GameEventBus::OnCarnivalEnded.Clear();
        SaveFileWriter::Shared().Drain();
    }

    // A UTC time in January 2027. At(18) is midnight at the beginning of the 18th, which is when
    // an event started on the 4th ends after 14 days.
    static TimePoint At(int day, int hour = 0, int minute = 0, int second = 0) {
        using namespace std::chrono;
        return sys_days{year{2027} / January / day} + hours{hour} + minutes{minute} + seconds{second};
    }
    static int64_t UnixSeconds(TimePoint time) {
        return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    }

    // The returned reference points into the configuration, which shares ownership of the task, so
    // a test may change it after adding.
    CarnivalTaskConfig& AddTask(std::string id, int day, CarnivalTaskType type, int target,
                                RewardList rewards = {}, int cups = 3, int level = 0) {
        auto task = std::make_shared<CarnivalTaskConfig>();
        task->TaskId = std::move(id);
        task->Day = day;
        task->Type = type;
        task->Target = target;
        task->Rewards = std::move(rewards);
        task->CupPoints = cups;
        task->Level = level;
        config_->Tasks.push_back(task);
        return *task;
    }
    void AddMilestone(int cups, RewardList rewards) {
        auto milestone = std::make_shared<CarnivalMilestoneConfig>();
        milestone->CupRequired = cups;
        milestone->Rewards = std::move(rewards);
        config_->Milestones.push_back(milestone);
    }
    CarnivalPackConfig& AddPack(std::string id, int day, int gemCost, RewardList rewards, int limit = 1,
                                IAPCategory category = IAPCategory::None) {
        auto pack = std::make_shared<CarnivalPackConfig>();
        pack->PackId = std::move(id);
        pack->Day = day;
        pack->GemCost = gemCost;
        pack->Rewards = std::move(rewards);
        pack->Limit = limit;
        pack->IapCategory = category;
        config_->Packs.push_back(pack);
        return *pack;
    }

    CarnivalService& Service() {
        // Created on first use, so a test can fill the configuration and set the clock beforehand.
        // The lambda reads the member on each call, and assigning now_ moves the service's time at
        // once.
        if (!service_) service_ = std::make_unique<CarnivalService>(config_, [this] { return now_; });
        return *service_;
    }
    // Unlocks the player and starts the event at the clock's current time.
    CarnivalService& Started() {
        // Exactly the required number of runs, taken from the configuration, so the start does not
        // depend on a fixed value here.
        DataManager::PlayerData->CompletedRunCount = config_->UnlockCompletedRuns;
        EXPECT_TRUE(Service().Refresh(true));
        EXPECT_TRUE(Service().IsRunning());
        return Service();
    }
    // Writes the save entry directly: there is no cap at the target, no check that the event runs,
    // and progress can be lowered.
    void Progress(const std::string& taskId, int progress) {
        Service().GetTaskSave(taskId)->Progress = progress;
    }
    static int Gold() { return DataManager::GetResourceAmount(ResourceTypes::Gold); }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }

    std::shared_ptr<CarnivalConfigSO> config_ = std::make_shared<CarnivalConfigSO>();
    TimePoint now_ = At(4, 12);
    std::unique_ptr<CarnivalService> service_;
    int dataChanged_ = 0;
    int ended_ = 0;
    // Handed to each claim, which fills it on success and empties it on failure, so it shows the
    // latest claim only.
    RewardList rewards_;
    engine::Action afterGrant_;
};

}  // namespace game::testing
