/*
 * Gives the pass tests a running host with a settable clock, an empty pass list and a new save, so
 * that a test states just the passes and end times it needs. A test puts configurations into the
 * pack with AddPass and end times into the save with EndPassAt, then reads what was stored through
 * StoredEnd and LastClaimDay. The save is the static DataManager::PlayerData, which the code under
 * test reads and writes too, so it is dropped after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "config/config_holder.h"
#include "config/economy/card_pack_so.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game::testing {

// 2027-01-05 00:00:00 UTC: the day D of the pass tests.
constexpr int64_t kPassDayD = 1'799'107'200;
constexpr int64_t kPassDay = 86'400;

inline RewardItemPtr PassReward(RewardType type, int quantity, RarityType rarity = RarityType::Common) {
    return std::make_shared<RewardItem>(RewardItem{type, 0, quantity, rarity});
}

// A new save record and an empty pass configuration on a host whose clock reads D 12:00 UTC.
class CardPassTest : public ::testing::Test {
protected:
    CardPassTest() {
        config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->CardPackSO = std::make_shared<CardPackSO>();
        DataManager::PlayerData = LocalDatabaseManager::CreateNewAcc();
        SetUtc(kPassDayD + kPassDay / 2);
    }
    ~CardPassTest() override { DataManager::PlayerData.reset(); }

    void SetUtc(int64_t unixSeconds) {
        host.clock().Set(engine::DeviceClock::TimePoint(std::chrono::seconds(unixSeconds)));
    }
    // Adds a pass configuration of the class to the pack.
    template <class SO>
    std::shared_ptr<SO> AddPass(CardType cardType, IAPCategory category = IAPCategory::None) {
        // The pack and the caller hold the same object, so rewards or limits set on the result
        // afterwards reach the pack's entry too.
        auto card = std::make_shared<SO>();
        card->cardType = cardType;
        card->category = category;
        config->CardPackSO->CardList.push_back(card);
        return card;
    }
    static void EndPassAt(CardType cardType, int64_t end) {
        DataManager::PlayerData->CardPassEndTimes->Set(cardType, end);
    }
    // Null means that no end is stored, which differs from a stored end that has already passed.
    static const int64_t* StoredEnd(CardType cardType) {
        return DataManager::PlayerData->CardPassEndTimes->Find(cardType);
    }
    static const int64_t* LastClaimDay(CardType cardType) {
        return DataManager::PlayerData->CardPassLastClaimDays->Find(cardType);
    }
    static int Gems() { return DataManager::GetResourceAmount(ResourceTypes::Gem); }

    engine::TestHost host;
    ConfigHolder* config = nullptr;
};

}  // namespace game::testing
