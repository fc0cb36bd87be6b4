#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace detail {

// A timeline of tweens, each placed at a start time; the sequence's own clock moves them.
class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(int64_t createdFrame) : TweenCore(0, createdFrame) {}

    // False (and nothing placed) once the sequence has begun or for a tween that is not fresh.
    bool Place(const std::shared_ptr<TweenCore>& tween, double at);
    // Adds empty time at the end.
    bool Extend(double seconds);
    double EndSeconds() const { return end_; }
    double LastStartSeconds() const { return lastStart_; }

protected:
    void CaptureStart() override {}
    void ApplyFraction(float eased) override;
    void ApplyEnd() override;
    // Killed without completing, it kills the tweens it holds the same way.
    void OnEnded(bool completed) override;
    bool CanLoop() const override { return false; }

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween;
        double at;
    };
    void MoveTo(double seconds);

    std::vector<Entry> entries_;
    double end_ = 0;
    double lastStart_ = 0;
};

}  // namespace detail

// A timeline of tweens made by Tweener::Sequence. It starts at once (it begins in the next frame), so
// fill it in the frame it was made; once it has begun, further calls are refused with a logged error.
// The tweens it takes should come from Tweener::Build (or Timer), their delays set before they are
// placed; one already running leaves the runner and is moved by the sequence alone. The sequence's time
// scale, delay, ease, link and completion are set through AsTween; those of the tweens it holds other than
// their own delay, ease and loops are not used; an endless tween is refused. A sequence does not loop.
class Sequence {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : core_(std::move(core)) {}

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween placed (the start of the sequence when there is none).
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    // Empty time after everything placed so far.
    Sequence& AppendInterval(float seconds);

    // The sequence as a tween: time scale, delay, link, cancellation, completion, kill and await.
    Tween AsTween() const { return Tween(core_); }
    double Duration() const { return core_ ? core_->EndSeconds() : 0; }

private:
    void PlaceAt(const Tween& tween, double at);

    std::shared_ptr<detail::SequenceCore> core_;
};

}  // namespace engine
