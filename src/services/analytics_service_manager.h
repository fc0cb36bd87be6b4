#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/mono_singleton.h"
#include "data/records/resource_data.h"

namespace game {

// Analytics, remote configuration and messaging. User properties set before the analytics service is
// available wait in a queue that the service takes when it starts.
class AnalyticsServiceManager : public MonoSingleton<AnalyticsServiceManager> {
public:
    using UserProperty = std::pair<std::string, std::string>;

    static void SetUserProperty(const std::string& name, const std::string& value);
    // Hands the queued properties, oldest first, to the service that starts and empties the queue.
    static std::vector<UserProperty> TakePendingUserProperties();

    // The balance property named after the lower-case resource name, for the tracked resource types.
    static void UpdateResourceBalanceUserProperty(ResourceTypes resourceType, int balance);
    static void UpdateEnergyBalanceUserProperty(int balance);
    // "purchase_count": stored transactions whose id does not start with "restore_" (any case).
    static void UpdatePurchaseCountUserProperty();

    // The weekend-sale type from remote configuration (0 = off).
    int WeekendSaleType = 0;

    int GetWeekendSaleTypeValue() const { return WeekendSaleType; }
    // Days since 1970-01-05 (a Monday) divided by 7, on the device's date.
    int GetCurrentWeekId() const;
    // The type is on, today (device date) is Saturday or Sunday, and for type 2 no weekend-sale product
    // was bought this week.
    bool IsWeekendSaleActive() const;

private:
    static inline std::vector<UserProperty> pending_;
};

}  // namespace game
