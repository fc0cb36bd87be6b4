/*
 * Passes one permit from holder to holder: Release hands it to the next claimable waiter, and the
 * lock becomes free only when none is left.
 */
#include "engine/tasks/async_lock.h"

namespace engine {

AsyncLock::Releaser& AsyncLock::Releaser::operator=(Releaser&& other) noexcept {
    if (this != &other) {
        Release();
        lock_ = std::exchange(other.lock_, nullptr);
    }
    return *this;
}

void AsyncLock::Releaser::Release() {
    // Clearing lock_ first makes a repeated Release, or the destructor after it, do nothing.
    if (AsyncLock* lock = std::exchange(lock_, nullptr)) lock->Release();
}

AsyncLock::~AsyncLock() {
    while (Acquire* waiter = waiters_.PopFront()) waiter->Handle().destroy();
}

Task<AsyncLock::Releaser> AsyncLock::WaitAsync(CancellationToken token) {
    co_await Acquire(*this, std::move(token));
    co_return Releaser(*this);
}

void AsyncLock::Release() {
    while (Acquire* next = waiters_.PopFront()) {
        // A waiter claimed by a cancellation on another thread is resumed through the inbox.
        if (next->TryClaim()) {
            // taken_ stays true, so a newcomer cannot take the permit ahead of this waiter.
            next->Handle().resume();
            return;
        }
    }
    taken_ = false;
}

}  // namespace engine
