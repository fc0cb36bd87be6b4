/*
 * Serves frame times from the current host through one lookup, and keeps the fixed step itself in
 * a file-level variable. Reads without a host fall back to a default FrameTime, and setting the
 * time scale then does nothing.
 */
#include "engine/time.h"

#include <cmath>

#include "engine/host.h"
#include "engine/platform/static_resets.h"

namespace engine {

namespace {
constexpr float kDefaultFixedStep = 0.02f;
float fixedStep = kDefaultFixedStep;
const StaticResetRegistration kResetFixedStep{"Time::fixedDeltaTime", [] { fixedStep = kDefaultFixedStep; }};

const FrameTime& Current() {
    // Static, so the returned reference stays valid after the call.
    static const FrameTime kNone;
    Host* host = Host::Current();
    return host ? host->frameTime() : kNone;
}
}  // namespace

float Time::deltaTime() {
    return Current().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}
double Time::time() {
    return Current().time;
}
double Time::unscaledTime() {
    return Current().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return Current().realtimeSinceStartup;
}
int64_t Time::frameCount() {
    return Current().frameCount;
}
float Time::timeScale() {
    return Current().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (Host* host = Host::Current()) host->SetTimeScale(scale);
}

float Time::fixedDeltaTime() {
    return fixedStep;
}
void Time::SetFixedDeltaTime(float step) {
    // A refused value leaves the previous step in place; NaN and infinity fail the finite test.
    if (std::isfinite(step) && step > 0) fixedStep = step;
}

}  // namespace engine
