#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "data/data_manager.h"
#include "data/local_database_manager.h"
#include "data/save_file_writer.h"
#include "data/save_test_support.h"
#include "engine/scene/game_object.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/test_host.h"
#include "events/carnival/carnival_runtime.h"
#include "offers/energy/heart_system.h"
#include "pets/pet_system.h"
#include "pets/pet_test_catalogue.h"
#include "services/analytics_service_manager.h"
#include "support/analytics_ready.h"

namespace game::testing {

inline RewardItemPtr Reward(RewardType type, int quantity, int itemId = 0,
                            RarityType rarity = RarityType::Common) {
    return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, rarity});
}

// A loaded record and a clean set of neighbouring services for the economy operations.
class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        DataManager::PlayerData.emplace();
        DataManager::PlayerData->CreateTimeString = "2026-01-01 00:00:00";
        engine::OutsideServices::Install(std::static_pointer_cast<engine::AnalyticsService>(analytics));
        StartAnalyticsGranted(host_);
    }
    ~EconomyTest() override {
        DataManager::PlayerData.reset();
        CarnivalRuntime::Bridge = {};
        HeartSystem::OnEnergyReceivedAction = {};
        PetSystem::IsMutating = false;
    }

    // A valid pet catalogue of pets 1 to 8 in the holder, made when there is none: shard rewards resolve.
    void InstallPetCatalogue() {
        ConfigHolder* holder = ConfigHolder::Instance()
                                   ? &*ConfigHolder::Instance()
                                   : engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->PetDatabase = std::make_shared<PetDatabaseSO>(testing::ValidPetCatalogue());
        holder->PetDatabase->Pets.push_back(testing::BalancedPet(7, RarityType::Rare));
        holder->PetDatabase->Pets.push_back(testing::BalancedPet(8, RarityType::Epic));
    }

    // The holder with an equipment catalogue of the given ids.
    ConfigHolder& HolderWithEquipment(std::vector<int> ids) {
        ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder->EquipmentDatabase = std::make_shared<EquipmentDatabaseSO>();
        for (int id : ids) {
            auto config = std::make_shared<EquipmentConfigSO>();
            config->Id = id;
            holder->EquipmentDatabase->equipmentConfigs.push_back(config);
        }
        host_.Step();
        return *holder;
    }

    // Steps until `told` holds, each frame after the save writer has finished what it was given: a claim's
    // save answers on the frame after its write.
    bool StepUntilSaved(const std::function<bool()>& told) {
        return host_.StepUntil(
            [&told] {
                SaveFileWriter::Shared().Drain();
                return told();
            },
            120);
    }

    // The record of the save file once every save asked for so far is written, or none.
    std::optional<PlayerData> SavedRecord() {
        SaveFileWriter::Shared().Drain();
        return RecordInFile(LocalDatabaseManager::kMainFileName);
    }

    // The user property's value as the analytics service last got it.
    std::optional<std::string> LastUserProperty(const std::string& name) const {
        const auto properties = analytics->UserProperties();
        const auto found = properties.find(name);
        if (found == properties.end()) return std::nullopt;
        return found->second;
    }

    engine::TestHost host_;
    std::shared_ptr<engine::SandboxAnalytics> analytics = std::make_shared<engine::SandboxAnalytics>();
};

}  // namespace game::testing
