/*
 * Delivers named events to registered listeners and makes an emission's payload readable by name
 * while it runs. Register and UnRegister edit one list per name in a process-wide state. EmitData
 * copies that list into an EmissionScope and calls the copy in order, and the scope's destructor
 * puts the state back. Listeners take no arguments, so they fetch the payload through GetData or
 * TryGetData, which both go through RunningPayload.
 */
#include "core/event_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"

namespace game {

namespace {

using Listener = EventManager::Listener;
using ListenerList = std::vector<Listener>;

// The flag is separate because a plain Emit stores an empty std::any, which alone would look like
// no emission.
struct PayloadSlot {
    bool running = false;
    std::any value;
};

struct BusState {
    // Shared so an emission keeps working on the list it started with even if the name is cleared meanwhile.
    std::map<std::string, std::shared_ptr<ListenerList>, std::less<>> listeners;
    // A name's slot stays once made so later emissions reuse it; only a running slot counts as an entry.
    std::map<std::string, PayloadSlot, std::less<>> payloads;
    // Spare snapshot lists, one per nesting level reached; they keep their capacity.
    std::vector<ListenerList> listPool;
};

// Built on first use, so ClearAll is registered for resets once, before a listener can be stored.
BusState& State() {
    static BusState* state = [] {
        auto* made = new BusState();  // lives as long as the process
        engine::StaticResets::Register("EventManager", &EventManager::ClearAll);
        return made;
    }();
    return *state;
}

// One removal is enough because Register refuses duplicates; an absent listener changes nothing.
void RemoveFirstEqual(ListenerList& list, const Listener& listener) {
    auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end()) list.erase(found);
}

// Restores the bus after an emission, also when a failure escapes the walk.
class EmissionScope {
public:
    EmissionScope(std::string_view eventName, std::shared_ptr<ListenerList> live, std::any data)
        : name_(eventName), live_(std::move(live)) {
        BusState& state = State();
        PayloadSlot& slot = PayloadOf(state);
        // A nested emission of the same name sets the outer payload aside: if a listener running
        // with payload 1 emits 2, the nested listeners read 2 and the destructor then brings 1
        // back. The optional is engaged even when the outer payload is an empty std::any.
        if (slot.running) previous_ = std::move(slot.value);
        slot.running = true;
        slot.value = std::move(data);
        if (!state.listPool.empty()) {
            snapshot_ = std::move(state.listPool.back());
            state.listPool.pop_back();
        }
        snapshot_.assign(live_->begin(), live_->end());
    }

    EmissionScope(const EmissionScope&) = delete;
    EmissionScope& operator=(const EmissionScope&) = delete;

    ~EmissionScope() {
        BusState& state = State();
        snapshot_.clear();
        state.listPool.push_back(std::move(snapshot_));
        PayloadSlot& slot = PayloadOf(state);
        slot.running = previous_.has_value();
        slot.value = previous_ ? std::move(*previous_) : std::any();
        auto entry = state.listeners.find(name_);
        // Dropping dead listeners may have emptied the list. Comparing the pointers spares a newer
        // list registered under the name after a Clear.
        if (live_->empty() && entry != state.listeners.end() && entry->second == live_) {
            state.listeners.erase(entry);
        }
    }

    const ListenerList& Snapshot() const { return snapshot_; }
    ListenerList& Live() { return *live_; }

private:
    // Looks the slot up each time instead of keeping a reference, because ClearAll may erase it
    // during the emission.
    PayloadSlot& PayloadOf(BusState& state) {
        auto found = state.payloads.find(name_);
        if (found == state.payloads.end())
            found = state.payloads.emplace(std::string(name_), PayloadSlot{}).first;
        return found->second;
    }

    std::string_view name_;  // the caller's name, alive for the whole emission
    std::shared_ptr<ListenerList> live_;
    std::optional<std::any> previous_;
    ListenerList snapshot_;
};

}  // namespace

void EventManager::Register(std::string_view eventName, const Listener& listener) {
    if (eventName.empty() || listener.IsEmpty()) return;
    auto& listeners = State().listeners;
    auto entry = listeners.find(eventName);
    if (entry == listeners.end()) {
        entry = listeners.emplace(std::string(eventName), std::make_shared<ListenerList>()).first;
    }
    ListenerList& list = *entry->second;
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void EventManager::UnRegister(std::string_view eventName, const Listener& listener) {
    if (eventName.empty() || listener.IsEmpty()) return;
    auto& listeners = State().listeners;
    auto entry = listeners.find(eventName);
    if (entry == listeners.end()) return;
    RemoveFirstEqual(*entry->second, listener);
    // An emission already walking its snapshot still calls the removed listener if its turn has
    // not come and its target is alive.
    if (entry->second->empty()) listeners.erase(entry);
}

void EventManager::Emit(std::string_view eventName) {
    EmitData(eventName, std::any());
}

void EventManager::EmitData(std::string_view eventName, std::any data) {
    if (eventName.empty()) return;
    auto& listeners = State().listeners;
    auto entry = listeners.find(eventName);
    // Without listeners no scope is made, so the new payload is dropped and an outer emission of
    // the name keeps its own.
    if (entry == listeners.end() || entry->second->empty()) return;

    EmissionScope emission(eventName, entry->second, std::move(data));
    const ListenerList& snapshot = emission.Snapshot();
    // Listeners may register, unregister or clear during the walk; one added now waits for the
    // next emission.
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const Listener& listener = snapshot[i];
        if (listener.IsEmpty()) continue;
        if (IsDeadListener(listener)) {
            // Only the live list shrinks; the snapshot being walked keeps its size, and the
            // reference into it stays valid.
            RemoveFirstEqual(emission.Live(), listener);
            continue;
        }
        try {
            listener();
        } catch (...) {
            engine::LogCaughtFailure(fmt::format("EventManager: a listener of '{}'", eventName));
        }
    }
}

std::any EventManager::GetData(std::string_view eventName) {
    const std::any* payload = RunningPayload(eventName);
    return payload != nullptr ? *payload : std::any();
}

// The pointer leads into the slot, so use it before a nested emission or ClearAll can change the
// slot; GetData returns a copy.
const std::any* EventManager::RunningPayload(std::string_view eventName) {
    if (eventName.empty()) return nullptr;
    auto& payloads = State().payloads;
    auto found = payloads.find(eventName);
    return found != payloads.end() && found->second.running ? &found->second.value : nullptr;
}

// A listener whose target was destroyed still counts until an emission or UnRegister removes it.
bool EventManager::HasListener(std::string_view eventName) {
    if (eventName.empty()) return false;
    auto& listeners = State().listeners;
    auto entry = listeners.find(eventName);
    return entry != listeners.end() && !entry->second->empty();
}

void EventManager::Clear(std::string_view eventName) {
    if (eventName.empty()) return;
    auto& listeners = State().listeners;
    if (auto entry = listeners.find(eventName); entry != listeners.end()) listeners.erase(entry);
}

// The spare lists stay. Called during an emission, it hides the payload at once, while the rest of
// the snapshot is still walked.
void EventManager::ClearAll() {
    State().listeners.clear();
    State().payloads.clear();
}

bool EventManager::IsDeadListener(const Listener& listener) {
    return listener.IsTargetDestroyed();
}

}  // namespace game
