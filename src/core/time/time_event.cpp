/*
 * Forwards to a single signal, whose rules set the calling order, the counting of duplicates and
 * removal during a raise; the one check added here keeps empty subscribers out.
 */
#include "core/time/time_event.h"

namespace game {

void TimeEvent::Add(const engine::Action& subscriber) {
    if (!subscriber.IsEmpty()) (void)subscribers_.Connect(subscriber);
}

void TimeEvent::Remove(const engine::Action& subscriber) {
    subscribers_.Disconnect(subscriber);
}

void TimeEvent::Clear() {
    subscribers_.DisconnectAll();
}

int TimeEvent::Count() const {
    return static_cast<int>(subscribers_.Size());
}

void TimeEvent::Invoke() const {
    subscribers_.Raise();
}

}  // namespace game
