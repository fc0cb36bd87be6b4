/*
 * Drives a group of tweens from one timeline. The Sequence handle picks a start time and
 * SequenceCore::Place checks the tween, stores it and lengthens the sequence; afterwards the eased
 * fraction is turned into seconds and handed to the entries by MoveTo. Filling works only before
 * the sequence has begun.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/log.h"

namespace engine {

namespace detail {

bool SequenceCore::Place(const std::shared_ptr<TweenCore>& tween, double at) {
    if (HasBegun() || !IsRunning() || !tween || tween.get() == this || tween->nested || tween->HasBegun() ||
        !tween->IsRunning() || !std::isfinite(tween->TotalSeconds())) {
        return false;
    }
    // Marks the tween as taken, so a second placement, here or in another sequence, is refused.
    tween->nested = true;
    entries_.push_back({tween, at});
    lastStart_ = at;
    // The end never moves back: a 1 s tween inserted at 0 into a 3 s sequence leaves it at 3.
    end_ = std::max(end_, at + tween->TotalSeconds());
    SetDuration(static_cast<float>(end_));
    return true;
}

bool SequenceCore::Extend(double seconds) {
    if (HasBegun() || !IsRunning()) return false;
    end_ += seconds;
    SetDuration(static_cast<float>(end_));
    return true;
}

void SequenceCore::ApplyFraction(float eased) {
    MoveTo(static_cast<double>(eased) * end_);
}

void SequenceCore::ApplyEnd() {
    // Infinity is past any entry's end, so rounding of the float duration cannot leave a tween
    // short.
    MoveTo(std::numeric_limits<double>::infinity());
}

void SequenceCore::OnEnded(bool completed) {
    if (completed) return;
    for (const Entry& entry : entries_) entry.tween->Kill(false);
}

void SequenceCore::MoveTo(double seconds) {
    // Runs in placing order, so the entry placed last is also advanced last. At 2 s an entry
    // placed at 1.5 gets 0.5; one that starts later is left alone.
    for (const Entry& entry : entries_) {
        if (seconds >= entry.at) entry.tween->AdvanceTo(seconds - entry.at);
    }
}

}  // namespace detail

namespace {
double NonNegative(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<double>(seconds) : 0;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) PlaceAt(tween, core_->EndSeconds());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // An interval does not change the last start, so a join after one still lines up with the last
    // tween, not with the gap's end.
    if (core_) PlaceAt(tween, core_->LastStartSeconds());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    PlaceAt(tween, NonNegative(seconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_ && !core_->Extend(NonNegative(seconds)))
        Log::Error("A sequence takes no interval once it has begun");
    return *this;
}

void Sequence::PlaceAt(const Tween& tween, double at) {
    if (!core_) return;
    if (!core_->Place(tween.Core(), at)) {
        Log::Error("A sequence takes only fresh tweens that end, and none once it has begun");
    }
}

}  // namespace engine
