#pragma once

#include <map>
#include <string>

#include "core/mono_singleton.h"
#include "engine/services/service_records.h"

namespace game {

// Manager of the in-house event SDK: balance properties sent with later events and ad revenue.
class TallybinManager : public MonoSingleton<TallybinManager> {
public:
    // Starts the asynchronous initialisation on the main thread; it completes in the next update.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    void OnAdImpression(const engine::AdImpression& impression);
    void SetBalanceCoin(int balance) { coinBalance_ = balance; }
    void SetBalanceBooster(const std::string& boosterName, int balance) {
        boosterBalances_[boosterName] = balance;
    }

    int CoinBalance() const { return coinBalance_; }
    const std::map<std::string, int>& BoosterBalances() const { return boosterBalances_; }
    int AdImpressionCount() const { return adImpressions_; }
    double AdRevenue() const { return adRevenue_; }

    void Update() override;

private:
    bool initializing_ = false;
    bool initialized_ = false;
    int coinBalance_ = 0;
    std::map<std::string, int> boosterBalances_;
    int adImpressions_ = 0;
    double adRevenue_ = 0;
};

}  // namespace game
