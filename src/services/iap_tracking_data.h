#pragma once

#include <cstdint>
#include <string>

namespace game {

// One purchase or failed purchase as the purchase manager reports it.
struct IAPTrackingData {
    // The store's currency code of the localized price.
    std::string RegionPrice;
    double LocalizedPrice = 0;
    // The configured price in US dollars; 0 for a product the content lacks.
    double RealPrice = 0;
    // The net-revenue factor the success report applied.
    double NetIAPValue = 0;
    std::string ProductId;
    std::string ProductName;
    // The store's transaction id: reported to the attribution service only.
    std::string TransactionId;
    // The store receipt and the purchase token read from it: secrets, never logged.
    std::string Receipt;
    std::string PurchaseToken;
    int32_t Quantity = 1;
    std::string PaymentGateway;
    std::string PaymentMethod;
    // Where in the game the purchase was started.
    std::string Placement;
};

}  // namespace game
