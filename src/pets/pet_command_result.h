#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pets/pet_roll_result.h"

namespace game {

// Why a pet command was refused; None for a success.
enum class PetFailure : int32_t {
    None = 0,
    Locked = 1,
    InsufficientResources = 2,
    Configuration = 3,
    FullSlots = 4,
    MaximumLevel = 5,
    AdsQuota = 6,
    Busy = 7,
    SaveFailed = 8,
    InvalidRequest = 9,
};

// How a summon is paid.
enum class PetSummonPayment : int32_t { Gem = 0, Egg = 1, RewardedAd = 2, Free = 3 };

// The answer of one pet command.
struct PetCommandResult {
    PetFailure Error = PetFailure::None;
    // The change is committed in the player file.
    bool LocalSaved = false;
    // Food added by a food claim.
    int32_t FoodGranted = 0;
    // An English diagnostic of some failures.
    std::optional<std::string> Message;
    // The draws of a summon.
    std::optional<std::vector<PetRollResult>> Rolls;

    bool Success() const { return Error == PetFailure::None; }

    static PetCommandResult Fail(PetFailure error, std::optional<std::string> message = std::nullopt) {
        PetCommandResult result;
        result.Error = error;
        result.Message = std::move(message);
        return result;
    }
};

}  // namespace game
