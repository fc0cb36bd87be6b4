#include "services/analytics_service_manager.h"

#include <algorithm>
#include <cctype>

#include "data/data_manager.h"
#include "engine/platform/static_resets.h"
#include "engine/text/date_time.h"

namespace game {
namespace {

const char* TrackedBalanceName(ResourceTypes type) {
    switch (type) {
        case ResourceTypes::Gold:
            return "gold";
        case ResourceTypes::Gem:
            return "gem";
        case ResourceTypes::Ruby:
            return "ruby";
        case ResourceTypes::Sun:
            return "sun";
        case ResourceTypes::Diamond:
            return "diamond";
        case ResourceTypes::Key:
            return "key";
        case ResourceTypes::Egg:
            return "egg";
        case ResourceTypes::Food:
            return "food";
        default:
            return nullptr;
    }
}

bool StartsWithRestore(const std::string& id) {
    static constexpr std::string_view kPrefix = "restore_";
    if (id.size() < kPrefix.size()) return false;
    return std::equal(kPrefix.begin(), kPrefix.end(), id.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

const engine::StaticResetRegistration kReset{"AnalyticsServiceManager",
                                             [] { AnalyticsServiceManager::TakePendingUserProperties(); }};

}  // namespace

void AnalyticsServiceManager::SetUserProperty(const std::string& name, const std::string& value) {
    pending_.emplace_back(name, value);
}

std::vector<AnalyticsServiceManager::UserProperty> AnalyticsServiceManager::TakePendingUserProperties() {
    return std::exchange(pending_, {});
}

void AnalyticsServiceManager::UpdateResourceBalanceUserProperty(ResourceTypes resourceType, int balance) {
    if (const char* name = TrackedBalanceName(resourceType)) SetUserProperty(name, std::to_string(balance));
}

void AnalyticsServiceManager::UpdateEnergyBalanceUserProperty(int balance) {
    SetUserProperty("energy", std::to_string(balance));
}

void AnalyticsServiceManager::UpdatePurchaseCountUserProperty() {
    int count = 0;
    if (DataManager::PlayerData && DataManager::PlayerData->TransactionDataList) {
        for (const auto& transaction : *DataManager::PlayerData->TransactionDataList) {
            if (transaction && !StartsWithRestore(transaction->TransactionId.value_or(""))) ++count;
        }
    }
    SetUserProperty("purchase_count", std::to_string(count));
}

int AnalyticsServiceManager::GetCurrentWeekId() const {
    constexpr int64_t kFirstMondayUnixDay = 4;
    int64_t unixDay = engine::DateTime::Now().Date().ToUnixSeconds() / 86'400;
    return static_cast<int>((unixDay - kFirstMondayUnixDay) / 7);
}

bool AnalyticsServiceManager::IsWeekendSaleActive() const {
    if (WeekendSaleType == 0) return false;
    engine::DayOfWeek today = engine::DateTime::Now().DayOfWeek();
    if (today != engine::DayOfWeek::Saturday && today != engine::DayOfWeek::Sunday) return false;
    if (WeekendSaleType != 2) return true;
    return !DataManager::PlayerData ||
           DataManager::PlayerData->LastWeekBoughtWeekendSale != GetCurrentWeekId();
}

}  // namespace game
