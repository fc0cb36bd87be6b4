#pragma once

#include <memory>
#include <typeinfo>

#include "engine/host.h"
#include "engine/platform/static_resets.h"

namespace engine {

// One T for the current host: made on first use with that host (T's constructor takes Host& and hooks
// itself in) and dropped when the next host boots, so each host starts with a fresh one.
template <class T>
class PerHost {
public:
    // The current host's T, made now if needed; nullptr without a host.
    static T* Get() {
        Host* host = Host::Current();
        if (host == nullptr) return nullptr;
        Slot& slot = TheSlot();
        if (!slot.instance || slot.host != host) {
            slot.instance.reset();
            slot.instance = std::make_unique<T>(*host);
            slot.host = host;
        }
        return slot.instance.get();
    }

    // The current host's T when one was made; never makes one.
    static T* Find() {
        Slot& slot = TheSlot();
        Host* host = Host::Current();
        return host != nullptr && slot.host == host ? slot.instance.get() : nullptr;
    }

private:
    struct Slot {
        Host* host = nullptr;
        std::unique_ptr<T> instance;
    };

    static Slot& TheSlot() {
        static Slot slot;
        static const bool registered = StaticResets::Register(typeid(T).name(), [] {
            TheSlot().instance.reset();
            TheSlot().host = nullptr;
        });
        (void)registered;
        return slot;
    }
};

}  // namespace engine
