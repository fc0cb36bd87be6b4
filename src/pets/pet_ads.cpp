/*
 * Carries one rewarded-ad request from the screen that asks to the command that pays it out.
 * Request shows the ad through PetSystemLinks; the reward starts CommitAsync, and the close and
 * the end of the commit both call FinishIfReady, so whichever comes last delivers the result. Once
 * a request is invalidated, a late ad callback has no effect on it or on a newer one. The
 * callbacks and the commit task share ownership of the request, so it can outlive pending_.
 */
#include "pets/pet_ads.h"

#include <utility>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "engine/platform/guid.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "pets/pet_system_links.h"

namespace game {

struct PetAds::PendingRequest {
    std::optional<RecordIdentity> owner;
    std::string operationId;
    PetSystem::Command command;
    Completion completion;
    std::optional<PetCommandResult> result;
    bool rewardReceived = false;
    bool closed = false;
    // True from the reward until the command has answered; holds back the completion if the ad
    // closes first.
    bool committing = false;
    bool invalidated = false;
};

namespace {

const engine::StaticResetRegistration kPetAdsReset{"PetAds", &PetAds::ResetStatics};

}  // namespace

std::string PetAds::FoodPlacement(const std::string& offerId) {
    return std::string(kPlacementPrefix) + "food_" + offerId;
}

bool PetAds::Abandoned(const PendingRequest& request) {
    return request.invalidated || request.owner != DataManager::CurrentRecordIdentity();
}

bool PetAds::Pending() {
    if (pending_ && Abandoned(*pending_)) Invalidate(pending_);
    return pending_ != nullptr;
}

bool PetAds::Request(const std::string& placement, PetSystem::Command command, Completion completion) {
    if (Pending() || !command || !DataManager::PlayerData || !placement.starts_with(kPlacementPrefix))
        return false;
    auto request = std::make_shared<PendingRequest>();
    request->owner = DataManager::CurrentRecordIdentity();
    request->operationId = engine::Guid::NewGuid().ToStringN();
    request->command = std::move(command);
    request->completion = std::move(completion);
    // Becomes pending before the ad is shown, so the callbacks find it in place even if they run
    // inside the show call.
    pending_ = request;
    EventManager::Emit(EventName::PetAdsChanged);
    bool accepted = false;
    const auto& show = PetSystemLinks::Get().ShowRewardedVideo;
    engine::GuardedCall("PetAds: the rewarded ad request (dropped)", [&] {
        accepted = show && show(placement, engine::Action::Closure([request] { OnRewarded(request); }),
                                engine::Action::Closure([request] { OnClosed(request); }));
    });
    // An exception leaves accepted false, so a failed show clears the request just as a refused
    // one does.
    if (!accepted) Invalidate(request);
    return accepted;
}

void PetAds::OnProfileChanged(const RecordIdentity& profile) {
    if (pending_ && pending_->owner != profile) Invalidate(pending_);
}

engine::Task<PetCommandResult> PetAds::RunRewardedCommandAsync(PetSystem::Command command,
                                                               std::string operationId) {
    // After the wait the command runs even if a transaction is still in flight, and gives its own
    // answer.
    const double waitEnd = engine::Time::unscaledTime() + kRewardWaitSeconds;
    while (PetSystem::IsMutating && engine::Time::unscaledTime() < waitEnd) co_await engine::NextFrame();
    PetCommandResult result = co_await command(operationId);
    if (result.Error == PetFailure::SaveFailed) result = co_await command(operationId);
    co_return result;
}

void PetAds::OnRewarded(const std::shared_ptr<PendingRequest>& request) {
    if (request->invalidated || request->rewardReceived) return;
    if (request->owner != DataManager::CurrentRecordIdentity()) {
        Invalidate(request);
        return;
    }
    request->rewardReceived = true;
    request->committing = true;
    CommitAsync(request).Forget();
}

// A close without a reward ends the request with no callback, even if the reward comes later.
void PetAds::OnClosed(const std::shared_ptr<PendingRequest>& request) {
    request->closed = true;
    if (!request->rewardReceived) {
        Invalidate(request);
        return;
    }
    FinishIfReady(request);
}

engine::Task<void> PetAds::CommitAsync(std::shared_ptr<PendingRequest> request) {
    // This wait also ends when the record changes. RunRewardedCommandAsync has its own wait of the
    // same length, so a long transaction can hold the command back for about twice
    // kRewardWaitSeconds, 20 seconds.
    const double waitEnd = engine::Time::unscaledTime() + kRewardWaitSeconds;
    while (PetSystem::IsMutating && !Abandoned(*request) && engine::Time::unscaledTime() < waitEnd)
        co_await engine::NextFrame();
    if (!Abandoned(*request)) {
        try {
            // The command is passed by copy, so Invalidate can clear the request's own while this
            // one runs.
            request->result = co_await RunRewardedCommandAsync(request->command, request->operationId);
        } catch (...) {
            engine::LogCaughtFailure("PetAds: the rewarded command (answered SaveFailed)");
            request->result = PetCommandResult::Fail(PetFailure::SaveFailed, kCommitFailedMessage);
        }
    }
    request->committing = false;
    FinishIfReady(request);
}

void PetAds::FinishIfReady(const std::shared_ptr<PendingRequest>& request) {
    if (request->invalidated || !request->closed || request->committing) return;
    // Taken out first because Invalidate clears the completion and the owner. Invalidating before
    // the call leaves pending_ free, so the completion may start another request.
    Completion completion = std::move(request->completion);
    const std::optional<PetCommandResult> result = std::move(request->result);
    const std::optional<RecordIdentity> owner = request->owner;
    Invalidate(request);
    if (completion && result && owner == DataManager::CurrentRecordIdentity())
        engine::GuardedCall("PetAds: the completion callback", [&] { completion(*result); });
}

void PetAds::Invalidate(const std::shared_ptr<PendingRequest>& request) {
    request->invalidated = true;
    request->command = nullptr;
    request->completion = nullptr;
    request->owner.reset();
    if (pending_ != request) return;
    // The request can be a reference to pending_ itself, as when Pending calls this, so it is not
    // read after the reset.
    pending_.reset();
    EventManager::Emit(EventName::PetAdsChanged);
}

void PetAds::ResetStatics() {
    if (pending_) {
        // Ad callbacks may still hold the request; the flag makes them end without effect. No
        // PetAdsChanged goes out here.
        pending_->invalidated = true;
        pending_->command = nullptr;
        pending_->completion = nullptr;
    }
    pending_.reset();
}

}  // namespace game
