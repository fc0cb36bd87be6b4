/*
 * Keeps one process-wide version and platform, which start as kDefaultVersion and Desktop and
 * change only through the setters.
 */
#include "config/remote_data/app_identity.h"

#include <utility>

namespace game {
namespace {

struct Identity {
    std::string version = AppIdentity::kDefaultVersion;
    AppPlatform platform = AppPlatform::Desktop;
};

Identity& Current() {
    // Built on first use, so initialisers of other static objects can already call it.
    static Identity identity;
    return identity;
}

}  // namespace

std::string AppIdentity::Version() {
    return Current().version;
}

void AppIdentity::SetVersion(std::string version) {
    Current().version = std::move(version);
}

AppPlatform AppIdentity::Platform() {
    return Current().platform;
}

void AppIdentity::SetPlatform(AppPlatform platform) {
    Current().platform = platform;
}

}  // namespace game
