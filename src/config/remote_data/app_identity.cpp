#include "config/remote_data/app_identity.h"

#include <utility>

namespace game {
namespace {

struct Identity {
    std::string version = AppIdentity::kDefaultVersion;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

Identity& Current() {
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

RuntimePlatform AppIdentity::Platform() {
    return Current().platform;
}

void AppIdentity::SetPlatform(RuntimePlatform platform) {
    Current().platform = platform;
}

}  // namespace game
