#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/progression_unlock/fortune_progression_unlock_config.h"
#include "config/progression_unlock/progression_bar_config.h"
#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "events/fortune/fortune_config_so.h"
#include "events/fortune/service/fortune_service.h"
#include "progression/progression_bar_fixture.h"

namespace game::testing {

constexpr int64_t kFortuneDay = FortuneScheduleEntry::SecondsPerDay;
// 2027-01-05 00:00:00 UTC, the day D of the schedule's cases.
constexpr int64_t kFortuneDayD = 1799107200;
// The progression milestones that open the equipment and the pet wheel.
constexpr int32_t kEquipmentWheelMilestone = 51;
constexpr int32_t kPetWheelMilestone = 52;

// A wheel fit to spin: slots of the weights given (1 each by default), slot `special` the special one, each
// slot paying that many gold as its position plus one; milestones at the spin counts given, each paying as
// many gems.
template <class Wheel>
std::shared_ptr<Wheel> FortuneTestWheel(const std::string& id,
                                        std::vector<float> weights = std::vector<float>(8, 1.0f),
                                        int special = 7, std::vector<int> milestones = {10, 20, 30}) {
    FortuneData data;
    data.FortuneId = id;
    for (size_t i = 0; i < weights.size(); ++i) {
        FortuneSlotConfig slot;
        slot.SlotId = id + "_s" + std::to_string(i);
        slot.Weight = weights[i];
        slot.IsSpecial = static_cast<int>(i) == special;
        slot.Rewards = {Reward(RewardType::Gold, static_cast<int>(i) + 1)};
        data.Slots.emplace_back(slot);
    }
    for (int spins : milestones) {
        FortuneMilestoneConfig milestone;
        milestone.MilestoneId = id + "_m" + std::to_string(spins);
        milestone.RequiredSpins = spins;
        milestone.Rewards = {Reward(RewardType::Gem, spins)};
        data.Milestones.emplace_back(milestone);
    }
    auto wheel = std::make_shared<Wheel>();
    wheel->Records = {data};
    return wheel;
}

// A loaded record; a configuration of equipment for 3 days then pet for 3 days, both wheels valid with
// milestones at 10, 20 and 30 spins; progression milestones that open each wheel (none unlocked); a clock
// the test sets; scripted random values (0.5 once they run out); the events and saves counted.
class FortuneServiceTest : public EconomyTest {
protected:
    FortuneServiceTest() {
        holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->ProgressionBarConfigSO = std::make_shared<ProgressionBarConfigSO>();
        *holder->ProgressionBarConfigSO->Milestones = {
            WheelMilestone(kEquipmentWheelMilestone, FortuneType::Equipment),
            WheelMilestone(kPetWheelMilestone, FortuneType::Pet)};
        config->RotationOrder = std::make_shared<FortuneRotationSO>();
        config->EquipmentFortune = FortuneTestWheel<EquipmentFortuneSO>("eq");
        config->PetFortune = FortuneTestWheel<PetFortuneSO>("pet");
        holder->FortuneConfigSO = config;
        GameEventBus::OnFortuneDataChanged += engine::Action::Closure([this] { events.push_back("data"); });
        GameEventBus::OnFortuneChanged += engine::Delegate<FortuneType>::Closure([this](FortuneType type) {
            events.push_back("changed:" + std::to_string(static_cast<int>(type)));
        });
        GameEventBus::OnFortuneEnded += engine::Delegate<FortuneType>::Closure([this](FortuneType type) {
            events.push_back("ended:" + std::to_string(static_cast<int>(type)));
        });
    }
    ~FortuneServiceTest() override {
        service_.reset();
        SaveFileWriter::Shared().Drain();
        GameEventBus::OnFortuneDataChanged.Clear();
        GameEventBus::OnFortuneChanged.Clear();
        GameEventBus::OnFortuneEnded.Clear();
    }

    static std::shared_ptr<ProgressionMilestoneConfig> WheelMilestone(int32_t id, FortuneType type) {
        auto target = std::make_shared<FortuneProgressionUnlockConfig>();
        target->Fortune = type;
        return TargetMilestone(id, 1, 1, target);
    }

    FortuneService& Service() {
        if (!service_) {
            service_ = std::make_unique<FortuneService>(
                config, FortuneRepository([this] { ++saves; }), [this] { return now; },
                [this] {
                    if (rolls.empty()) return 0.5;
                    const double value = rolls.front();
                    rolls.pop_front();
                    return value;
                });
        }
        return *service_;
    }
    static FortuneSaveData& Data() { return *DataManager::PlayerData->FortuneData; }
    // The wheel's state record, made when missing.
    static FortuneStateSaveData& State(FortuneType type) {
        return *FortuneRepository().GetOrCreateState(type);
    }
    // Opens (or closes) the wheel's progression milestone, without the progression event.
    static void SetUnlocked(FortuneType type, bool unlocked) {
        std::vector<int32_t>& ids = *DataManager::PlayerData->UnlockedProgressionMilestoneIds;
        const int32_t id = type == FortuneType::Equipment ? kEquipmentWheelMilestone : kPetWheelMilestone;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        if (unlocked) ids.push_back(id);
    }
    // Both wheels open; the first session begun at `start`; what that raised and saved forgotten.
    void BeginBoth(int64_t start) {
        SetUnlocked(FortuneType::Equipment, true);
        SetUnlocked(FortuneType::Pet, true);
        now = start;
        ASSERT_TRUE(Service().Sync());
        events.clear();
        saves = 0;
    }

    ConfigHolder* holder = nullptr;
    std::shared_ptr<FortuneConfigSO> config = std::make_shared<FortuneConfigSO>();
    int64_t now = kFortuneDayD;
    std::deque<double> rolls;
    int saves = 0;
    std::vector<std::string> events;

private:
    std::unique_ptr<FortuneService> service_;
};

}  // namespace game::testing
