/*
 * Registers a reset that empties the three grant hooks, so callbacks set before a reset are not
 * called after it.
 */
#include "screens/lucky_spin/lucky_spin_grant_report.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kResetLuckySpinGrantReport{
    "LuckySpinGrantReport", [] {
        LuckySpinGrantReport::Spun = {};
        LuckySpinGrantReport::Claimed = {};
        LuckySpinGrantReport::SessionRewards = {};
    }};

}  // namespace
}  // namespace game
