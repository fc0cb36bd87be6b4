#include "events/fortune/fortune_runtime.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

// A new boot starts without a Fortune service; the links stay as the set-up installed them.
const engine::StaticResetRegistration kResetFortuneRuntime{"FortuneRuntime",
                                                           [] { FortuneRuntime::Service.reset(); }};

}  // namespace
}  // namespace game
