/*
 * Registers a static reset that empties the claim hook, so no callback survives from an earlier
 * boot.
 */
#include "screens/fortune/fortune_claim_report.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kResetFortuneClaimReport{"FortuneClaimReport",
                                                               [] { FortuneClaimReport::Claimed = {}; }};

}  // namespace
}  // namespace game
