/*
 * Puts a fixed-time host, a configuration holder, an energy component and a default player record
 * in place, then hooks recorders into the channels on which energy changes are announced. The
 * record and the channels are static, so they outlive a test, and the destructor has to undo what
 * the constructor set up. The helpers write record fields directly, so arranging a balance or a
 * timestamp passes through no spend or unlock call and leaves the recorders to show what the
 * tested call did.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "core/event_manager.h"
#include "core/event_names.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/event_payloads.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "offers/energy/heart_system.h"

namespace game::testing {

// 2027-01-05 08:00:00 UTC.
inline constexpr int64_t kHeartMorning = 1'799'136'000;

inline engine::DeviceClock::TimePoint HeartUtc(int64_t unixSeconds) {
    return engine::DeviceClock::TimePoint(std::chrono::seconds(unixSeconds));
}

// The energy system with a fresh configuration (cap 5, 1800 s, the five tiers) over an empty record and pass
// pack, on a host whose clock reads 2027-01-05 08:00 UTC in the given zone. Records every "DeductEnergy"
// payload, every heart-changed notification and every countdown text.
class HeartSystemFixture : public ::testing::Test {
protected:
    explicit HeartSystemFixture(std::chrono::minutes utcOffset = std::chrono::minutes{0})
        : host(engine::TestHostOptions{.start = HeartUtc(kHeartMorning), .utcOffset = utcOffset}) {
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->CardPackSO = std::make_shared<CardPackSO>();
        hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
        hearts->HeartConfig = std::make_shared<HeartConfigSO>();
        DataManager::PlayerData.emplace();
        EventManager::Register(
            EventName::DeductEnergy, engine::Action::Closure([this] {
                // The handler receives no argument, so the payload is fetched by event name while
                // the event is being raised. Copying it into the vector keeps each one after the
                // next raise.
                deducted.push_back(EventManager::GetData<DeductEnergyEvent>(EventName::DeductEnergy));
            }));
        GameEventBus::OnHeartDataChange += heartChanged_;
        HeartSystem::OnHeartCoolDownAction += countDown_;
    }
    ~HeartSystemFixture() override {
        DataManager::PlayerData.reset();
        // This drops whatever is registered under the name, so the inline closure needs no handle.
        // The two delegates below are removed one by one, which is why they are members.
        EventManager::Clear(EventName::DeductEnergy);
        GameEventBus::OnHeartDataChange -= heartChanged_;
        HeartSystem::OnHeartCoolDownAction -= countDown_;
    }

    // The shop, and with it energy, unlocked, at that balance.
    static void Unlock(int balance) {
        // Far beyond the run count that opens the shop. Only the field is set, so the first fill
        // that comes with a real unlock does not run and the balance stays as given.
        DataManager::PlayerData->CompletedRunCount = 1000;
        DataManager::PlayerData->CurrentHeart = balance;
    }
    static int Balance() { return DataManager::PlayerData->CurrentHeart; }
    static void SetClock(const std::string& text) {
        DataManager::PlayerData->LastEnergyConsumeTimeString = text;
    }
    static std::string Clock() { return DataManager::PlayerData->LastEnergyConsumeTimeString.value_or(""); }
    void SetUtc(int64_t unixSeconds) { host.clock().Set(HeartUtc(unixSeconds)); }
    // A running energy pass with these buffs.
    void RunEnergyPass(int capBonus, int deductionSeconds) {
        auto pass = std::make_shared<CardBaseSO>();
        pass->cardType = CardType::EnergyCard;
        pass->buffs->push_back(std::make_shared<RewardItem>(RewardItem{RewardType::EnergyCap, 0, capBonus}));
        pass->buffs->push_back(
            std::make_shared<RewardItem>(RewardItem{RewardType::EnergyDeductTime, 0, deductionSeconds}));
        config->CardPackSO->CardList.push_back(pass);
        // The end is 30 x 86,400 = 2,592,000 s after the fixture's start time, not after the
        // current clock, so SetUtc does not shift it.
        DataManager::PlayerData->CardPassEndTimes->Set(CardType::EnergyCard, kHeartMorning + 30 * 86'400);
    }
    std::string LastText() const { return texts.empty() ? std::string() : texts.back(); }

    // Declared first, so it is built before the other members and destroyed after them.
    engine::TestHost host;
    ConfigHolder* config = nullptr;
    HeartSystem* hearts = nullptr;
    std::vector<DeductEnergyEvent> deducted;
    int heartChanges = 0;
    std::vector<std::string> texts;

private:
    // Both closures capture the fixture and must come off the static events before it is gone.
    engine::Action heartChanged_ = engine::Action::Closure([this] { ++heartChanges; });
    engine::Delegate<const std::string&> countDown_ = engine::Delegate<const std::string&>::Closure(
        [this](const std::string& text) { texts.push_back(text); });
};

}  // namespace game::testing
