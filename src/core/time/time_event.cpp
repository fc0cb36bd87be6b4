#include "core/time/time_event.h"

#include <algorithm>

namespace game {

TimeEvent::TimeEvent() : subscribers_(std::make_shared<const List>()) {}

template <class Change>
void TimeEvent::Update(Change change) const {
    std::shared_ptr<const List> current = subscribers_.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        if (!change(*next)) return;
        if (subscribers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
}

void TimeEvent::Add(const engine::Action& subscriber) {
    if (subscriber.IsEmpty()) return;
    Update([&](List& list) {
        list.push_back(subscriber);
        return true;
    });
}

void TimeEvent::Remove(const engine::Action& subscriber) {
    Update([&](List& list) {
        auto last = std::find(list.rbegin(), list.rend(), subscriber);
        if (last == list.rend()) return false;
        list.erase(std::next(last).base());
        return true;
    });
}

void TimeEvent::Clear() {
    subscribers_.store(std::make_shared<const List>());
}

int TimeEvent::Count() const {
    return static_cast<int>(subscribers_.load()->size());
}

void TimeEvent::Invoke() const {
    const std::shared_ptr<const List> snapshot = subscribers_.load();
    bool sawDestroyed = false;
    for (const engine::Action& subscriber : *snapshot) {
        if (subscriber.IsTargetDestroyed()) {
            sawDestroyed = true;
            continue;
        }
        try {
            subscriber();
        } catch (...) {
        }
    }
    if (sawDestroyed) {
        Update([](List& list) {
            return std::erase_if(list, [](const engine::Action& s) { return s.IsTargetDestroyed(); }) > 0;
        });
    }
}

}  // namespace game
