#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Listeners of one event. Adding or removing swaps the whole list with a compare-and-swap, so it may be
// done from any thread while the event is raised.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // An id for Remove.
    int Add(Listener listener) {
        const int id = nextId_.fetch_add(1);
        Update([&](Entries& entries) { entries.push_back({id, listener}); });
        return id;
    }
    void Remove(int id) {
        Update(
            [id](Entries& entries) { std::erase_if(entries, [id](const Entry& e) { return e.id == id; }); });
    }
    void Raise(Args... args) const {
        const auto entries = std::atomic_load(&entries_);
        for (const Entry& entry : *entries) entry.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    using Entries = std::vector<Entry>;

    template <class Change>
    void Update(const Change& change) {
        auto current = std::atomic_load(&entries_);
        for (;;) {
            auto next = std::make_shared<Entries>(*current);
            change(*next);
            std::shared_ptr<const Entries> replacement = std::move(next);
            if (std::atomic_compare_exchange_weak(&entries_, &current, replacement)) return;
        }
    }

    std::shared_ptr<const Entries> entries_ = std::make_shared<const Entries>();
    std::atomic<int> nextId_{1};
};

}  // namespace game
