/*
 * Turns one ad request into at most one outcome. Two callbacks share a state: the reward callback
 * marks it and counts the view, and the close callback settles it through ClaimDoubled or GiveUp.
 */
#include "screens/run/end_game_video_claim.h"

#include <memory>
#include <utility>

#include "engine/delegate.h"
#include "progression/end_game/end_game_rewarded_ad_quota.h"
#include "services/ad_mediation_manager.h"

namespace game {

namespace {

struct EndGameVideoRequestState {
    EndGameVideoClaim::Steps steps;
    bool rewarded = false;
    bool closed = false;
};

}  // namespace

void EndGameVideoClaim::Request(Steps steps) {
    // Held by both closures, so the steps and flags outlive this call as long as either callback
    // does.
    auto state = std::make_shared<EndGameVideoRequestState>(EndGameVideoRequestState{std::move(steps)});
    const engine::Action onRewarded = engine::Action::Closure([state] {
        if (state->rewarded || state->closed || !state->steps.IsCurrent()) return;
        state->rewarded = true;
        EndGameRewardedAdQuota::RecordCompletedView();
    });
    const engine::Action onClosed = engine::Action::Closure([state] {
        if (state->closed || !state->steps.IsCurrent()) return;
        // Set before the steps run, so a callback arriving while they work finds the request
        // closed.
        state->closed = true;
        if (state->rewarded) {
            state->steps.ClaimDoubled();
        } else {
            state->steps.GiveUp();
        }
    });
    BaseAdManager* ads = AdMediationManager::Instance();
    if (ads != nullptr && ads->TryRequestShowRewardedVideo(kPlacement, onRewarded, onClosed)) return;
    onClosed();
}

}  // namespace game
