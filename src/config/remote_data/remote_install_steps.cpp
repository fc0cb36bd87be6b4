/*
 * Keeps one process-wide hook, built on first call and replaced through the reference.
 */
#include "config/remote_data/remote_install_steps.h"

namespace game {

std::function<void(InstallStep)>& InstallStepHook() {
    static std::function<void(InstallStep)> hook = [](InstallStep) {};
    return hook;
}

}  // namespace game
