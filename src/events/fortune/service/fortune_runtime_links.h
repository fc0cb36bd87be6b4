#pragma once

#include "core/fortune_type.h"

namespace game {

// The work behind FortuneRuntime's entries: making, replacing, starting and clearing the one
// FortuneService. The service is replaced only when the configuration object changes. Main thread only.
class FortuneRuntimeLinks {
public:
    FortuneRuntimeLinks() = delete;

    // Installs the entries below into FortuneRuntime; the set-up calls it once.
    static void Install();

    // False without a loaded save or a configuration holder (nothing changes); a missing or disabled
    // configuration clears the runtime and answers false. Otherwise builds the service when there is none
    // or it was built with another configuration object (the old one stopped), and answers false while it
    // is unavailable (it stays stored); else starts it (a running one syncs) and answers true.
    static bool TryInitialize();
    // Stops the service and forgets it.
    static void Clear();
    // False without a service.
    static bool IsActive(FortuneType type);
    // Makes the purchase of every package of the configuration's shops count for the running service in
    // the purchase's own grant; each product is bound once per boot. Nothing before the catalogue is known.
    static void BindPackagePurchases();
};

}  // namespace game
