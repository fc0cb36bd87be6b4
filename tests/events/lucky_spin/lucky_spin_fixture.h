#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event_bus.h"
#include "data/economy/economy_fixture.h"
#include "events/lucky_spin/lucky_spin_config_so.h"
#include "events/lucky_spin/service/lucky_spin_service.h"

namespace game::testing {

// 2027-01-05 08:00:00 UTC.
constexpr int64_t kLuckySpinStart = 1799136000;
constexpr int64_t kLuckySpinDuration = 259200;

// A wheel fit to spin: eight slots of the weights given (1 each by default), slot `special` the special one,
// each slot paying that many gold as its position plus one; milestones at the spin counts given.
inline std::shared_ptr<LuckySpinWheelSO> LuckySpinTestWheel(
    const std::string& id, std::vector<float> weights = std::vector<float>(8, 1.0f), int special = 7,
    std::vector<int> milestones = {}) {
    auto wheel = std::make_shared<LuckySpinWheelSO>();
    wheel->WheelId = id;
    for (size_t i = 0; i < weights.size(); ++i) {
        LuckySpinSlotConfig slot;
        slot.SlotId = id + "_s" + std::to_string(i);
        slot.Weight = weights[i];
        slot.IsSpecial = static_cast<int>(i) == special;
        slot.Rewards = {Reward(RewardType::Gold, static_cast<int>(i) + 1)};
        wheel->Slots.emplace_back(slot);
    }
    for (int spins : milestones) {
        LuckySpinMilestoneConfig milestone;
        milestone.MilestoneId = id + "_m" + std::to_string(spins);
        milestone.RequiredSpins = spins;
        milestone.Rewards = {Reward(RewardType::Gem, spins)};
        wheel->Milestones.emplace_back(milestone);
    }
    return wheel;
}

inline LuckySpinQuestConfig LuckySpinTestQuest(const std::string& id, LuckySpinQuestType type, int target) {
    LuckySpinQuestConfig quest;
    quest.QuestId = id;
    quest.QuestType = type;
    quest.TargetAmount = target;
    quest.Rewards = {Reward(RewardType::SpinToken, 1)};
    return quest;
}

// A loaded record, a configuration of three valid wheels (milestones at 10, 20, 30 spins), a clock the
// test sets, scripted random values (0.5 once they run out) and the events and saves counted.
class LuckySpinTest : public EconomyTest {
protected:
    LuckySpinTest() {
        config->RotationOrder = {LuckySpinTestWheel("w1", std::vector<float>(8, 1.0f), 7, {10, 20, 30}),
                                 LuckySpinTestWheel("w2", std::vector<float>(8, 1.0f), 7, {10, 20, 30}),
                                 LuckySpinTestWheel("w3", std::vector<float>(8, 1.0f), 7, {10, 20, 30})};
        GameEventBus::OnLuckySpinSessionChanged +=
            engine::Action::Closure([this] { events.push_back("session"); });
        GameEventBus::OnLuckySpinDataChanged += engine::Action::Closure([this] { events.push_back("data"); });
        GameEventBus::OnLuckySpinTokenChanged +=
            engine::Action::Closure([this] { events.push_back("token"); });
        GameEventBus::OnLuckySpinClaimableChanged +=
            engine::Action::Closure([this] { events.push_back("claimable"); });
    }
    ~LuckySpinTest() override {
        SaveFileWriter::Shared().Drain();
        GameEventBus::OnLuckySpinSessionChanged.Clear();
        GameEventBus::OnLuckySpinDataChanged.Clear();
        GameEventBus::OnLuckySpinTokenChanged.Clear();
        GameEventBus::OnLuckySpinClaimableChanged.Clear();
    }

    LuckySpinService& Service() {
        if (!service_) {
            service_ = std::make_unique<LuckySpinService>(
                config, LuckySpinRepository([this] { ++saves; }), [this] { return now; },
                [this] {
                    if (rolls.empty()) return 0.5;
                    const double value = rolls.front();
                    rolls.pop_front();
                    return value;
                });
        }
        return *service_;
    }
    static LuckySpinSaveData& Data() { return *DataManager::PlayerData->LuckySpinData; }
    static LuckySpinSessionSaveData& Session() { return *Data().CurrentSessionData; }
    // Starts the first session at kLuckySpinStart and forgets what that raised and saved.
    void StartSession() {
        now = kLuckySpinStart;
        ASSERT_TRUE(Service().EnsureCurrentSession(true));
        events.clear();
        saves = 0;
    }

    std::shared_ptr<LuckySpinConfigSO> config = std::make_shared<LuckySpinConfigSO>();
    int64_t now = kLuckySpinStart;
    std::deque<double> rolls;
    int saves = 0;
    std::vector<std::string> events;

private:
    std::unique_ptr<LuckySpinService> service_;
};

}  // namespace game::testing
