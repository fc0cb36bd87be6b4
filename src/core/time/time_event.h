#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/delegate.h"

namespace game {

// The subscribers of one parameterless clock event. Adding and removing are safe from any thread: each change
// swaps in a new list, so a raise walks the list as it stood when the raise began.
class TimeEvent {
public:
    TimeEvent();

    // A subscriber added twice is called twice; an empty one is ignored.
    void Add(const engine::Action& subscriber);
    // Removes the last subscriber equal to this one.
    void Remove(const engine::Action& subscriber);
    void Clear();
    int Count() const;

    // Calls every subscriber in turn. A failing subscriber is passed over without a message; one whose
    // target object was destroyed is not called and is dropped. Main thread only.
    void Invoke() const;

private:
    using List = std::vector<engine::Action>;

    template <class Change>
    void Update(Change change) const;

    mutable std::atomic<std::shared_ptr<const List>> subscribers_;
};

}  // namespace game
