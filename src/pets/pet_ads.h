#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/economy_types.h"
#include "pets/pet_system.h"

namespace game {

// The rewarded-ad requests of the pet screens, at most one at a time. A request carries a fresh operation
// id, so a reward delivered twice runs its command once; its completion hears the command's result once the
// ad has closed and the command finished, only for the player record that asked. Class-wide; main thread.
class PetAds {
public:
    PetAds() = delete;

    using Completion = std::function<void(const PetCommandResult&)>;

    static constexpr const char* kPlacementPrefix = "ad_pet_";
    // How long an ad reward waits for another pet transaction to end, in unscaled seconds.
    static constexpr double kRewardWaitSeconds = 10;

    // Drops a pending request of another record first.
    static bool Pending();
    // False without effect while another request is pending, without a command or loaded save, for a
    // placement not starting with "ad_pet_", or when the ad cannot show.
    static bool Request(const std::string& placement, PetSystem::Command command, Completion completion);
    // Invalidates a pending request of another record.
    static void OnProfileChanged(const RecordIdentity& profile);
    // Runs the command of an ad reward: waits until no transaction is in flight (bounded), then runs it;
    // a SaveFailed is retried once with the same operation id.
    static engine::Task<PetCommandResult> RunRewardedCommandAsync(PetSystem::Command command,
                                                                  std::string operationId);

    static void Reset();

private:
    struct PendingRequest;

    static engine::Task<void> RunCommandOfAsync(std::shared_ptr<PendingRequest> request);
    static void OnRewarded(const std::shared_ptr<PendingRequest>& request);
    static void OnClosed(const std::shared_ptr<PendingRequest>& request);
    static void FinishIfDone(const std::shared_ptr<PendingRequest>& request);
    static void Drop();

    static inline std::shared_ptr<PendingRequest> pending_;
};

}  // namespace game
