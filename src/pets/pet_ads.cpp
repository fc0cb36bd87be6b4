#include "pets/pet_ads.h"

#include <optional>
#include <utility>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "data/data_manager.h"
#include "engine/platform/guid.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/frame_waits.h"
#include "engine/time.h"
#include "pets/pet_system_links.h"

namespace game {

struct PetAds::PendingRequest {
    RecordIdentity owner;
    std::string operationId;
    PetSystem::Command command;
    Completion completion;
    bool rewarded = false;
    bool closed = false;
    std::optional<PetCommandResult> result;
};

namespace {

const engine::StaticResetRegistration kPetAdsReset{"PetAds", &PetAds::Reset};

}  // namespace

bool PetAds::Pending() {
    if (pending_ && pending_->owner != DataManager::CurrentRecordIdentity()) Drop();
    return pending_ != nullptr;
}

bool PetAds::Request(const std::string& placement, PetSystem::Command command, Completion completion) {
    if (Pending() || !command || !DataManager::PlayerData || !placement.starts_with(kPlacementPrefix))
        return false;
    const auto& show = PetSystemLinks::Get().ShowRewardedVideo;
    auto request = std::make_shared<PendingRequest>();
    request->owner = DataManager::CurrentRecordIdentity();
    request->operationId = engine::Guid::NewGuid().ToStringN();
    request->command = std::move(command);
    request->completion = std::move(completion);
    pending_ = request;
    EventManager::Emit(EventName::PetAdsChanged);
    const bool shown = show && show(placement, engine::Action::Closure([request] { OnRewarded(request); }),
                                    engine::Action::Closure([request] { OnClosed(request); }));
    if (!shown && pending_ == request) Drop();
    return shown;
}

void PetAds::OnProfileChanged(const RecordIdentity& profile) {
    if (pending_ && pending_->owner != profile) Drop();
}

engine::Task<PetCommandResult> PetAds::RunRewardedCommandAsync(PetSystem::Command command,
                                                               std::string operationId) {
    const double waitEnd = engine::Time::unscaledTime() + kRewardWaitSeconds;
    while (PetSystem::IsMutating && engine::Time::unscaledTime() < waitEnd) co_await engine::NextFrame();
    PetCommandResult result = co_await command(operationId);
    if (result.Error == PetFailure::SaveFailed) result = co_await command(operationId);
    co_return result;
}

void PetAds::OnRewarded(const std::shared_ptr<PendingRequest>& request) {
    if (request != pending_ || request->rewarded || request->owner != DataManager::CurrentRecordIdentity())
        return;
    request->rewarded = true;
    RunCommandOfAsync(request).Forget();
}

void PetAds::OnClosed(const std::shared_ptr<PendingRequest>& request) {
    if (request != pending_) return;
    request->closed = true;
    if (!request->rewarded) {
        Drop();
        return;
    }
    FinishIfDone(request);
}

void PetAds::FinishIfDone(const std::shared_ptr<PendingRequest>& request) {
    if (request != pending_ || !request->closed || !request->result) return;
    Completion completion = std::move(request->completion);
    const PetCommandResult result = *request->result;
    Drop();
    if (completion && request->owner == DataManager::CurrentRecordIdentity()) completion(result);
}

void PetAds::Drop() {
    if (!pending_) return;
    pending_->command = nullptr;
    pending_->completion = nullptr;
    pending_.reset();
    EventManager::Emit(EventName::PetAdsChanged);
}

void PetAds::Reset() {
    pending_.reset();
}

engine::Task<void> PetAds::RunCommandOfAsync(std::shared_ptr<PendingRequest> request) {
    PetSystem::Command command = request->command;
    PetCommandResult result = co_await RunRewardedCommandAsync(std::move(command), request->operationId);
    request->result = std::move(result);
    FinishIfDone(request);
}

}  // namespace game
