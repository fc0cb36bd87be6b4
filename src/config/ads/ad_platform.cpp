/*
 * Registers AdPlatformSetting's reset with the engine's static resets; it puts the running
 * platform back to Android.
 */
#include "config/ads/ad_platform.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

const engine::StaticResetRegistration kAdPlatformSettingReset{"AdPlatformSetting",
                                                              &AdPlatformSetting::ResetStatics};

}  // namespace
}  // namespace game
