/*
 * Both loaders return the same one-frame wait, tied to the element's own destroy token, and leave
 * the data they are given unread.
 */
#include "ui/lists/test_element.h"

#include "engine/tasks/frame_waits.h"

namespace game {

namespace {

engine::Task<void> WaitOneFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
}

}  // namespace

engine::Task<void> TestElement::SetupData(std::any /*data*/) {
    return WaitOneFrame(GetCancellationTokenOnDestroy());
}

engine::Task<void> TestElement2::SetupData(std::any /*data*/) {
    return WaitOneFrame(GetCancellationTokenOnDestroy());
}

}  // namespace game
