#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/mono_singleton.h"

namespace game {

// The event analytics SDK. Balance properties set here travel with the events sent later.
class TallybinManager : public MonoSingleton<TallybinManager> {
public:
    // Starts the SDK; it is usable from then on.
    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }

    void SetBalanceCoin(int balance) { coinBalance_ = balance; }
    void SetBalanceBooster(const std::string& boosterName, int balance) {
        boosterBalances_[boosterName] = balance;
    }

    std::optional<int> BalanceCoin() const { return coinBalance_; }
    std::optional<int> BalanceBooster(const std::string& boosterName) const {
        auto found = boosterBalances_.find(boosterName);
        return found == boosterBalances_.end() ? std::nullopt : std::optional<int>(found->second);
    }

private:
    bool initialized_ = false;
    std::optional<int> coinBalance_;
    std::map<std::string, int> boosterBalances_;
};

}  // namespace game
