#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/mono_singleton.h"
#include "services/records/ad_impression_data.h"

namespace game {

// The event analytics SDK. Balance properties set here travel with the events sent later; ad
// impressions add to the ad revenue it reports.
class TallybinManager : public MonoSingleton<TallybinManager> {
public:
    // Starts the asynchronous initialisation on the main thread; it completes in the next update.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    void OnAdImpression(const AdImpressionData& data);
    void SetBalanceCoin(int balance) { coinBalance_ = balance; }
    void SetBalanceBooster(const std::string& boosterName, int balance) {
        boosterBalances_[boosterName] = balance;
    }

    // The balances set so far; none for a balance never set.
    std::optional<int> BalanceCoin() const { return coinBalance_; }
    std::optional<int> BalanceBooster(const std::string& boosterName) const {
        auto found = boosterBalances_.find(boosterName);
        return found == boosterBalances_.end() ? std::nullopt : std::optional<int>(found->second);
    }
    // The player's displayed stage, at least 1, that later events carry.
    void SetCurrentLevel(int level) { currentLevel_ = level < 1 ? 1 : level; }
    std::optional<int> CurrentLevel() const { return currentLevel_; }
    int AdImpressionCount() const { return adImpressions_; }
    // The sum of the finite, positive impression revenues.
    double AdRevenue() const { return adRevenue_; }

    void Update() override;

private:
    bool initializing_ = false;
    bool initialized_ = false;
    std::optional<int> coinBalance_;
    std::optional<int> currentLevel_;
    std::map<std::string, int> boosterBalances_;
    int adImpressions_ = 0;
    double adRevenue_ = 0;
};

}  // namespace game
