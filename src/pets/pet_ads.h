#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/economy_types.h"
#include "pets/pet_system.h"

namespace game {

// The rewarded-ad requests of the pet screens, at most one at a time. A request carries a fresh operation
// id, so the pet system applies its command once; the command runs once after the reward and once no pet
// command is mutating; the completion hears its result after the ad has closed and the command finished,
// only for the player record that asked. Every change of the current request emits "PetAdsChanged".
// Class-wide; main thread.
class PetAds {
public:
    PetAds() = delete;

    using Completion = std::function<void(const PetCommandResult&)>;

    static constexpr const char* kPlacementPrefix = "ad_pet_";
    static constexpr const char* kSummonPlacement = "ad_pet_summon";
    static constexpr const char* kCommitFailedMessage = "Pet Ads reward could not be committed.";
    // How long an ad reward waits for another pet transaction to end, in unscaled seconds.
    static constexpr double kRewardWaitSeconds = 10;

    // "ad_pet_food_{offerId}".
    static std::string FoodPlacement(const std::string& offerId);

    // Drops a pending request of another record first.
    static bool Pending();
    // False without effect while another request is pending, without a command or loaded save, for a
    // placement not starting with "ad_pet_", or when the ad cannot show (or the ad manager fails).
    static bool Request(const std::string& placement, PetSystem::Command command, Completion completion);
    // Drops a pending request of another record.
    static void OnProfileChanged(const RecordIdentity& profile);
    // Runs the command of an ad reward: waits until no transaction is in flight (bounded), then runs it;
    // a SaveFailed is retried once with the same operation id.
    static engine::Task<PetCommandResult> RunRewardedCommandAsync(PetSystem::Command command,
                                                                  std::string operationId);
    // Drops the current request without a callback (every boot).
    static void ResetStatics();

private:
    struct PendingRequest;

    static void OnRewarded(const std::shared_ptr<PendingRequest>& request);
    static void OnClosed(const std::shared_ptr<PendingRequest>& request);
    static engine::Task<void> CommitAsync(std::shared_ptr<PendingRequest> request);
    static void FinishIfReady(const std::shared_ptr<PendingRequest>& request);
    static void Invalidate(const std::shared_ptr<PendingRequest>& request);
    // Over, or the loaded record is no longer the one that asked.
    static bool Abandoned(const PendingRequest& request);

    static inline std::shared_ptr<PendingRequest> pending_;
};

}  // namespace game
