/*
 * Asks the source again at each call of Current, so changed numbers take effect at the next read.
 */
#include "ui/notify/notify_anim_tuning.h"

#include "engine/platform/static_resets.h"

namespace game {
namespace {

NotifyAnimTuning::Source& CurrentSource() {
    // Local to the function, so it is constructed on first use, whatever the order of static
    // initialisation.
    static NotifyAnimTuning::Source source;
    return source;
}

const engine::StaticResetRegistration kResetSource{"NotifyAnimTuning", [] { CurrentSource() = nullptr; }};

}  // namespace

void NotifyAnimTuning::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

NotifyAnimTuning NotifyAnimTuning::Current() {
    if (!CurrentSource()) return {};
    return CurrentSource()().value_or(NotifyAnimTuning{});
}

}  // namespace game
