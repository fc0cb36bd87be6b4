/*
 * Carries a claim's labels, equipment count, postponed actions and refusal between the grant
 * modules.
 */
#include "data/reward_grant_context.h"

#include <utility>

namespace game {

// Members initialize in declaration order, so source_ is already filled when placement_ falls back
// to it.
RewardGrantContext::RewardGrantContext(std::string source, std::string placement, std::string productId,
                                       int equipmentBalance)
    : source_(std::move(source)),
      placement_(placement.empty() ? source_ : std::move(placement)),
      productId_(std::move(productId)),
      equipmentBalance_(equipmentBalance) {}

void RewardGrantContext::DeferUntilSaved(engine::Action action) {
    if (action.IsEmpty()) return;
    if (deferred_.IsEmpty()) {
        deferred_ = std::move(action);
        return;
    }
    // Wraps the earlier chain: a, b, c runs as (a, b), then c.
    deferred_ = engine::Action::Closure([first = deferred_, next = std::move(action)] {
        first();
        next();
    });
}

void RewardGrantContext::RefuseTransaction(std::string reason) {
    if (refused_) return;
    refused_ = true;
    refusal_ = std::move(reason);
}

}  // namespace game
