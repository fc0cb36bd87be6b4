#pragma once

#include <functional>

namespace engine {
class Text;
}

namespace game {

// Where the settings screens hand their version label. A development build installs the tool's binder at
// start-up; without it (a release build) binding does nothing. Main thread only.
class VersionTapHook {
public:
    using Binder = std::function<void(engine::Text*)>;

    VersionTapHook() = delete;

    static void Install(Binder binder);
    // Called by each settings screen when it is created; nothing for a missing label or without a binder.
    static void BindVersionTap(engine::Text* versionText);
    static bool IsInstalled();
};

}  // namespace game
