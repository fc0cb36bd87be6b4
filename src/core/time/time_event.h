#pragma once

#include "engine/delegate.h"
#include "engine/signal.h"

namespace game {

// The subscribers of one parameterless clock event. Adding and removing are safe from any thread; a raise
// walks the list as it stood when the raise began.
class TimeEvent {
public:
    // A subscriber added twice is called twice; an empty one is ignored.
    void Add(const engine::Action& subscriber);
    // Removes the last subscriber equal to this one.
    void Remove(const engine::Action& subscriber);
    void Clear();
    int Count() const;

    // Calls every subscriber in turn. A failing subscriber is logged and the rest still run; one whose
    // target object was destroyed is not called and is dropped. Main thread only.
    void Invoke() const;

private:
    engine::Signal<> subscribers_{
        "Clock event subscriber",
        {engine::SignalRules::Order::Connected, engine::SignalRules::RemovalDuringRaise::AfterTheRaise,
         engine::SignalRules::Duplicates::EachCounted}};
};

}  // namespace game
