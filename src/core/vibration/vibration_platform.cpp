/*
 * Makes the Android back-end, with its default API level of 26.
 */
#include "core/vibration/vibration_platform.h"

#include "core/vibration/vibration_android.h"

namespace game {

std::unique_ptr<VibrationPlatform> VibrationPlatform::Create() {
    return std::make_unique<VibrationAndroid>();
}

}  // namespace game
