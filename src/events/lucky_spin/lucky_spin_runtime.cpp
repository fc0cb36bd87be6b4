#include "events/lucky_spin/lucky_spin_runtime.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kResetLuckySpinRuntime{
    "LuckySpinRuntime", [] {
        LuckySpinRuntime::Clear();
        LuckySpinRuntime::OnTokenAmountChanged.Clear();
    }};

}  // namespace
}  // namespace game
