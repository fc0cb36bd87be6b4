/*
 * Drops the static current wheel and clears the token-change event when static resets run, so
 * neither carries over into a new boot.
 */
#include "events/lucky_spin/lucky_spin_service.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kResetWheel{"LuckySpinService", [] {
                                                      LuckySpinService::CurrentWheel.reset();
                                                      LuckySpinService::OnTokenAmountChanged.Clear();
                                                  }};

}  // namespace
}  // namespace game
