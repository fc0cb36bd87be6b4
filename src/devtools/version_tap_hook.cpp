/*
 * Holds one program-wide binder and hands it each non-null version label; while the binder is
 * empty, labels are ignored.
 */
#include "devtools/version_tap_hook.h"

#include <utility>

namespace game {
namespace {

// Built on first use, so Install also works during the static initialisation of other files.
VersionTapHook::Binder& InstalledVersionTapBinder() {
    static VersionTapHook::Binder binder;
    return binder;
}

}  // namespace

void VersionTapHook::Install(Binder binder) {
    InstalledVersionTapBinder() = std::move(binder);
}

void VersionTapHook::BindVersionTap(engine::Text* versionText) {
    if (versionText == nullptr) return;
    if (const Binder& binder = InstalledVersionTapBinder()) binder(versionText);
}

bool VersionTapHook::IsInstalled() {
    return static_cast<bool>(InstalledVersionTapBinder());
}

}  // namespace game
