#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/delegate.h"
#include "engine/platform/log.h"
#include "engine/scene/guarded_call.h"

namespace engine {

namespace signal_detail {

// One connected handler as its connections see it; `connected` turns false once, when it is taken off.
struct Link {
    std::atomic<bool> connected{true};
    virtual ~Link() = default;
};

// The signal side a connection reaches back to.
class Owner {
public:
    virtual void Detach(const Link* link) = 0;

protected:
    ~Owner() = default;
};

}  // namespace signal_detail

// A handle on one connected handler. Copyable; it does not keep the handler or the signal alive, and
// disconnecting after the signal is gone does nothing. Any thread.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<signal_detail::Link> link, std::weak_ptr<signal_detail::Owner> owner)
        : link_(std::move(link)), owner_(std::move(owner)) {}

    void Disconnect() {
        const std::shared_ptr<signal_detail::Link> link = link_.lock();
        link_.reset();
        if (!link || !link->connected.exchange(false)) return;
        if (const auto owner = owner_.lock()) owner->Detach(link.get());
    }
    bool Connected() const {
        const auto link = link_.lock();
        return link && link->connected.load() && !owner_.expired();
    }

private:
    std::weak_ptr<signal_detail::Link> link_;
    std::weak_ptr<signal_detail::Owner> owner_;
};

// A connection that disconnects when it goes out of scope: the subscriber's lifetime ends the subscription.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }
    bool Connected() const { return connection_.Connected(); }

private:
    Connection connection_;
};

// How a signal orders its handlers and treats a removal made while it is raised.
struct SignalRules {
    enum class Order {
        // Handlers run in the order they were connected.
        Connected,
        // A new handler takes the place the most recent removal freed, else goes last.
        FreedPlaceFirst,
    };
    enum class RemovalDuringRaise {
        // A handler taken off during a raise is not called by the rest of it (its target may be gone).
        TakesEffectAtOnce,
        // A raise calls every handler connected when it began.
        AfterTheRaise,
    };
    enum class Duplicates {
        // A handler equal to one connected is not connected again; Connect returns an empty connection.
        HeldOnce,
        // Each connection of an equal handler counts (and is called); a removal by handler takes off the
        // most recent one.
        EachCounted,
    };
    Order order = Order::Connected;
    RemovalDuringRaise removal = RemovalDuringRaise::TakesEffectAtOnce;
    Duplicates duplicates = Duplicates::HeldOnce;
};

// The one event type: a list of handlers raised together.
// - Duplicates (handlers of the same method, target and life token) follow SignalRules::Duplicates,
//   by default held once.
// - A failing handler is contained and logged under the signal's name; the others are still called.
// - A handler whose target engine object was destroyed is skipped and dropped.
// - Handlers connected during a raise wait for the next one.
// Connect, disconnect and raise may run on any thread and from inside a handler: a raise walks the
// list current when it began (copy on write). Handlers run on the raising thread.
template <class... Args>
class Signal {
public:
    using Handler = Delegate<Args...>;

    // `name` says in the log whose handler failed; it must outlive the signal (a literal).
    explicit Signal(const char* name = "Signal handler", SignalRules rules = {})
        : state_(std::make_shared<State>(name, rules, &liveCount_)) {}
    // A copy (a cloned widget's event) holds the same handlers, connected anew: connections to the original
    // do not reach it.
    Signal(const Signal& other)
        : state_(std::make_shared<State>(other.state_->name, other.state_->rules, &liveCount_)) {
        const auto slots = other.state_->Current();
        for (const auto& entry : *slots) {
            if (entry) (void)state_->Add(entry->handler);
        }
    }
    Signal& operator=(const Signal&) = delete;
    // A connection may still reach the state from another thread: it stops counting into this signal.
    ~Signal() {
        DisconnectAll();
        state_->ForgetCount();
    }

    [[nodiscard]] Connection Connect(const Handler& handler) {
        if (handler.IsEmpty()) {
            Log::Error("{}: an empty handler was passed; ignored", state_->name);
            return {};
        }
        return state_->Add(handler);
    }

    // Takes off the handler equal to this one (the most recent, where duplicates count), if connected.
    void Disconnect(const Handler& handler) { state_->Remove(handler.Id()); }
    void DisconnectAll() { state_->Clear(); }

    void Raise(Args... args) const {
        // Nothing connected: neither the lock nor a copy of the list.
        if (Empty()) return;
        const auto slots = state_->Current();
        bool sawDead = false;
        const bool removalAtOnce =
            state_->rules.removal == SignalRules::RemovalDuringRaise::TakesEffectAtOnce;
        for (const auto& entry : *slots) {
            if (!entry || (removalAtOnce && !entry->connected.load())) continue;
            if (entry->handler.IsTargetDestroyed()) {
                sawDead = true;
                continue;
            }
            GuardedCall(state_->name, [&] { entry->handler(args...); });
        }
        if (sawDead) state_->DropDead();
    }

    bool Contains(const Handler& handler) const {
        const auto slots = state_->Current();
        const auto id = handler.Id();
        return std::any_of(slots->begin(), slots->end(),
                           [&id](const auto& e) { return e && e->handler.Id() == id; });
    }
    size_t Size() const { return liveCount_.load(std::memory_order_acquire); }
    bool Empty() const { return Size() == 0; }

private:
    struct Entry : signal_detail::Link {
        explicit Entry(const Handler& h) : handler(h) {}
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Entry>>;

    // Raises walk the list they were handed; a change copies the list only while a raise still holds it,
    // and the identities of the connected handlers are indexed, so a connect costs amortised O(1).
    struct State final : signal_detail::Owner, std::enable_shared_from_this<State> {
        State(const char* n, SignalRules r, std::atomic<size_t>* count)
            : name(n), rules(r), liveCount(count) {}

        std::shared_ptr<const Slots> Current() const {
            std::lock_guard lock(mutex);
            return slots;
        }

        Connection Add(const Handler& handler) {
            auto entry = std::make_shared<Entry>(handler);
            {
                std::lock_guard lock(mutex);
                const auto id = handler.Id();
                size_t place = slots->size();
                if (rules.order == SignalRules::Order::FreedPlaceFirst && !freed.empty())
                    place = freed.back();
                if (rules.duplicates == SignalRules::Duplicates::HeldOnce && !held.emplace(id, place).second)
                    return {};
                Slots& list = Writable();
                if (place == list.size()) {
                    list.push_back(entry);
                } else {
                    list[place] = entry;
                    freed.pop_back();
                }
                Count(live + 1);
            }
            return Connection(entry, std::weak_ptr<signal_detail::Owner>(this->shared_from_this()));
        }

        void Detach(const signal_detail::Link* link) override {
            RemoveWhere([link](const Entry& e) { return &e == link; });
        }
        void Remove(const typename Handler::Identity& id) {
            std::lock_guard lock(mutex);
            if (rules.duplicates == SignalRules::Duplicates::HeldOnce) {
                const auto found = held.find(id);
                if (found == held.end()) return;
                // Places stay put in this order, so the index finds the entry.
                if (rules.order == SignalRules::Order::FreedPlaceFirst) {
                    TakeOff(Writable(), found->second);
                    Count(live - 1);
                    return;
                }
            }
            const Entry* latest = nullptr;
            for (const auto& e : *slots) {
                if (e && e->handler.Id() == id) latest = e.get();
            }
            RemoveLocked([latest](const Entry& e) { return &e == latest; });
        }
        void DropDead() {
            RemoveWhere([](const Entry& e) { return e.handler.IsTargetDestroyed(); });
        }
        void Clear() {
            std::lock_guard lock(mutex);
            for (const auto& e : *slots) {
                if (e) e->connected.store(false);
            }
            slots = std::make_shared<Slots>();
            freed.clear();
            held.clear();
            Count(0);
        }

        template <class Match>
        void RemoveWhere(const Match& match) {
            std::lock_guard lock(mutex);
            RemoveLocked(match);
        }
        template <class Match>
        void RemoveLocked(const Match& match) {
            const auto matches = [&match](const std::shared_ptr<Entry>& e) { return e && match(*e); };
            if (std::none_of(slots->begin(), slots->end(), matches)) return;
            Slots& list = Writable();
            size_t removed = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                if (!matches(list[i])) continue;
                TakeOff(list, i);
                ++removed;
            }
            if (rules.order == SignalRules::Order::Connected) {
                std::erase(list, nullptr);
                freed.clear();
            }
            Count(live - removed);
        }
        // Empties the place (the mutex is held, list is Writable()).
        void TakeOff(Slots& list, size_t place) {
            auto& e = list[place];
            e->connected.store(false);
            if (rules.duplicates == SignalRules::Duplicates::HeldOnce) held.erase(e->handler.Id());
            e.reset();
            freed.push_back(place);
        }

        void ForgetCount() {
            std::lock_guard lock(mutex);
            liveCount = nullptr;
        }

        // The list to change in place: a copy when a raise still walks the current one. The mutex is held,
        // so no new holder can appear; the acquire fence orders the last holder's reads before our writes.
        // ThreadSanitizer does not model a stand-alone fence, so under it the list is always copied.
        Slots& Writable() {
#if defined(__SANITIZE_THREAD__)
            slots = std::make_shared<Slots>(*slots);
#else
            if (slots.use_count() > 1) {
                slots = std::make_shared<Slots>(*slots);
            } else {
                std::atomic_thread_fence(std::memory_order_acquire);
            }
#endif
            return *slots;
        }

        // The mutex is held.
        void Count(size_t connected) {
            live = connected;
            if (liveCount != nullptr) liveCount->store(connected, std::memory_order_release);
        }

        const char* name;
        const SignalRules rules;
        mutable std::mutex mutex;
        std::shared_ptr<Slots> slots = std::make_shared<Slots>();
        // The signal's count of the connected handlers in slots; none once the signal is gone.
        std::atomic<size_t>* liveCount;
        size_t live = 0;
        std::vector<size_t> freed;  // places emptied, most recent last (FreedPlaceFirst only)
        // The identities connected and their places (HeldOnce only; the place is kept up only where places
        // stay put, FreedPlaceFirst).
        std::unordered_map<typename Handler::Identity, size_t, typename Handler::IdentityHash> held;
    };

    // The connected handlers, readable without the mutex or a read of the state.
    std::atomic<size_t> liveCount_{0};
    std::shared_ptr<State> state_;
};

}  // namespace engine
