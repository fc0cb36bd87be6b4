#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "data/economy/economy_fixture.h"
#include "data/save_file_writer.h"
#include "engine/scene/game_object.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_collection.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"
#include "shop/offers/offer_pack_fixture.h"

namespace game::testing {

inline constexpr const char* kDeluxeProduct = "com.brackwell.ostiv.deluxe.1";

// A loaded record, the pack's product in the catalogue and a schedule whose day d pays d x 100 gold, the
// clock at noon UTC of a fixed day (day 0 of the times below).
class DeluxeStarterPackTest : public EconomyTest {
protected:
    static constexpr int64_t kDay = DeluxeStarterPackService::kDaySeconds;

    explicit DeluxeStarterPackTest(int days = 7) {
        holder_ = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        holder_->DeluxeStarterPackCollection = Schedule(days);
        GameEventBus::GetIAPProductByCategory = [](IAPCategory category) -> std::optional<IAPProduct> {
            if (category != IAPCategory::DeluxeStarterPack) return std::nullopt;
            return CatalogueEntry(category, kDeluxeProduct, IAPProductType::BundlePack);
        };
        SetNow(0, 12, 0);
    }
    ~DeluxeStarterPackTest() override {
        SaveFileWriter::Shared().Drain();
        GameEventBus::GetIAPProductByCategory = {};
    }

    static std::shared_ptr<DeluxeStarterPackCollection> Schedule(int days) {
        auto collection = std::make_shared<DeluxeStarterPackCollection>();
        for (int day = 1; day <= days; ++day)
            collection->dataGroups.push_back({day, {Reward(RewardType::Gold, day * 100)}});
        return collection;
    }

    // 00:00 UTC of day 0, in Unix seconds.
    static int64_t DayStart(int day) {
        using namespace std::chrono;
        return duration_cast<seconds>(kDayZero.time_since_epoch()).count() + day * kDay;
    }
    void SetNow(int day, int hour, int minute) {
        using namespace std::chrono;
        host_.clock().Set(kDayZero + days{day} + hours{hour} + minutes{minute});
    }

    // The store's grant of the pack: its transaction recorded, then the purchase event.
    static void Purchase() {
        DataManager::PlayerData->TransactionDataList->push_back(PurchaseOf(kDeluxeProduct));
        GameEventBus::OnPurchaseSuccess.Invoke(
            CatalogueEntry(IAPCategory::DeluxeStarterPack, kDeluxeProduct, IAPProductType::BundlePack));
    }

    static PlayerData& Data() { return *DataManager::PlayerData; }

    static constexpr std::chrono::sys_days kDayZero{std::chrono::year{2026} / 3 / 10};
    ConfigHolder* holder_ = nullptr;
};

}  // namespace game::testing
