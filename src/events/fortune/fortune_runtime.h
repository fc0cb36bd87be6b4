#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/fortune_type.h"

namespace game {

class FortuneService;

// The static access point through which screens, the main-menu rules and the development tool reach the
// game's one Fortune service. The service lives on a higher floor: its runtime links
// (events/fortune/service/fortune_runtime_links.h) install the entries below at set-up; without them
// TryInitialize answers true, IsActive false and Clear only forgets the service. Main thread only.
class FortuneRuntime {
public:
    struct Links {
        std::function<bool()> Initialize;
        std::function<void()> Clear;
        std::function<bool(FortuneType)> IsActive;
    };

    FortuneRuntime() = delete;

    // The current service; null before a TryInitialize that found a save and an enabled configuration,
    // and after Clear. Written only by the runtime links.
    static inline std::shared_ptr<FortuneService> Service;

    static void Link(Links links) { links_ = std::move(links); }
    static const Links& CurrentLinks() { return links_; }

    // Builds the service when missing (or made for another configuration) and starts it; false without a
    // save or configuration, when the event is switched off or its rotation is unusable.
    static bool TryInitialize() { return !links_.Initialize || links_.Initialize(); }
    // Stops the service and forgets it.
    static void Clear() {
        if (links_.Clear) {
            links_.Clear();
        } else {
            Service.reset();
        }
    }
    // The wheel of the type is the current, running one (its schedule brought up to now first).
    static bool IsActive(FortuneType type) { return links_.IsActive && links_.IsActive(type); }

private:
    static inline Links links_;
};

}  // namespace game
