#pragma once

#include <string>

namespace game {

enum class AppPlatform { Desktop, Android, IPhone };

// The installed app's version string and the platform the game runs on.
class AppIdentity {
public:
    static constexpr const char* kDefaultVersion = "1.0.0";

    static std::string Version();
    static void SetVersion(std::string version);
    static AppPlatform Platform();
    static void SetPlatform(AppPlatform platform);
};

}  // namespace game
