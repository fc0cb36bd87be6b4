#pragma once

namespace game {

// The platform whose ad unit ids and attribution tokens the configuration objects give. The desktop
// game reads the Android fields; tests may pick another.
enum class AdPlatform { Android, IOS, Other };

class AdPlatformSetting {
public:
    static AdPlatform Running() { return running_; }
    static void SetRunning(AdPlatform platform) { running_ = platform; }
    static void ResetStatics() { running_ = AdPlatform::Android; }

private:
    static inline AdPlatform running_ = AdPlatform::Android;
};

}  // namespace game
