#pragma once

#include <cstdint>

#include "core/reward_type.h"

namespace game {

class LuckySpinQuestEventBridge;
class LuckySpinService;

// The work behind LuckySpinRuntime's entries: making, replacing and clearing the one LuckySpinService and
// its quest bridge (LuckySpinQuestEventBridge). The service is replaced only when the configuration object
// changes. Main thread only.
class LuckySpinRuntimeLinks {
public:
    LuckySpinRuntimeLinks() = delete;

    // Installs the entries below and the current wheel's, configuration's and balances' queries into
    // LuckySpinRuntime; the set-up calls it once.
    static void Install();

    // False without a loaded save or a configuration holder (nothing changes); a missing or disabled
    // configuration clears the runtime and answers false. Otherwise builds the service and a subscribed
    // bridge when there is none or it was built with another configuration object (the old bridge
    // unsubscribed first), then brings the session up to date and saves.
    static bool TryInitialize();
    // Unsubscribes the bridge (writing its pending save); bridge and service forgotten.
    static void Clear();
    static void FlushQuestProgress();

    // What the Lucky Spin screens show of a balance: the save's spin tokens (0 without save data), the
    // player's gems, and for the exchange tokens and any other kind the service's exchange-token balance.
    static int64_t Balance(const LuckySpinService& service, RewardType type);

    // The current bridge; null while none exists.
    static LuckySpinQuestEventBridge* QuestBridge();
};

}  // namespace game
