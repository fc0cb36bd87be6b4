#include "events/lucky_spin/lucky_spin_runtime.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

// A new boot starts without a Lucky Spin service; the links stay as the set-up installed them.
const engine::StaticResetRegistration kResetLuckySpinRuntime{"LuckySpinRuntime",
                                                             [] { LuckySpinRuntime::SetService(nullptr); }};

}  // namespace
}  // namespace game
