#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/delegate.h"

namespace game {

// A callback list replaced as a whole by compare-and-swap, so adds and removes from several threads never
// lose one another; a raise calls the list current when it begins.
class RunCountCallbacks {
public:
    using Callback = engine::Delegate<int, int, int>;

    void Add(const Callback& callback) {
        Update([&](std::vector<Callback>& list) { list.push_back(callback); });
    }
    // Removes the most recently added equal callback.
    void Remove(const Callback& callback) {
        Update([&](std::vector<Callback>& list) {
            auto found = std::find(list.rbegin(), list.rend(), callback);
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }
    void Invoke(int total, int session, int stageId) const {
        std::shared_ptr<const std::vector<Callback>> current = list_.load();
        if (!current) return;
        for (const Callback& callback : *current) callback(total, session, stageId);
    }

private:
    template <class Change>
    void Update(Change change) {
        std::shared_ptr<const std::vector<Callback>> expected = list_.load();
        std::shared_ptr<const std::vector<Callback>> desired;
        do {
            auto next = expected ? std::make_shared<std::vector<Callback>>(*expected)
                                 : std::make_shared<std::vector<Callback>>();
            change(*next);
            desired = std::move(next);
        } while (!list_.compare_exchange_weak(expected, desired));
    }

    std::atomic<std::shared_ptr<const std::vector<Callback>>> list_;
};

}  // namespace game
