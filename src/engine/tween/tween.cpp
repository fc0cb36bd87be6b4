/*
 * Implements the tween handle: setters write into the shared core and return the handle for
 * chaining, and Start passes the core to the current runner. Copies act on the same core, and an
 * empty handle does nothing.
 */
#include "engine/tween/tween.h"

#include "engine/platform/log.h"
#include "engine/time.h"
#include "engine/tween/tween_runner.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (core_) core_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative and NaN delays become 0, since both fail the comparison.
    if (core_) core_->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLink(const Object* owner) {
    if (!core_) return *this;
    // Set even for a null owner, so a link to nothing stays distinct from having no link.
    core_->linked = true;
    core_->link = owner ? owner->Life() : nullptr;
    return *this;
}

Tween& Tween::SetCancellation(const CancellationToken& token) {
    if (!core_ || !token.CanBeCanceled() || !core_->IsRunning()) return *this;
    // The core stores the registration, so a strong pointer in the callback could keep the tween
    // alive through its own registration. Repeated calls add tokens rather than replace them.
    std::weak_ptr<detail::TweenCore> weak = core_;
    core_->cancellations.push_back(token.Register([weak] {
        if (auto core = weak.lock()) core->Kill(false);
    }));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (core_) core_->onKill = std::move(callback);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_ && !core_->SetLoops(count, type))
        Log::Error("Loops are set before a tween begins, and not on a sequence");
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core_) core_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::Start() {
    TweenRunner* runner = TweenRunner::Current();
    // Without a runner it returns before marking the tween scheduled, so a later Start can still
    // succeed.
    if (!core_ || core_->scheduled || !core_->IsRunning() || runner == nullptr) return *this;
    core_->scheduled = true;
    core_->Start(Time::frameCount());
    runner->Add(core_);
    return *this;
}

void Tween::Kill(bool complete) {
    if (core_) core_->Kill(complete);
}

TweenCompletion Tween::AwaitCompletion(const CancellationToken& token) const {
    // The temporary handle shares the core, so this const method still ties the tween to the
    // token. The token also goes to the awaiter, which reports the cancellation.
    Tween(core_).SetCancellation(token);
    return TweenCompletion(core_, token);
}

}  // namespace engine
