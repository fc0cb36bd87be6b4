#pragma once

#include <cstdint>

#include "data/records/card_type.h"
#include "data/records/resource_data.h"
#include "events/carnival/carnival_task_type.h"

namespace game {

// Payloads read back from EventManager during their emission.

struct CardPassExpiredEvent {
    game::CardType CardType = game::CardType::None;
};

struct CarnivalQuestProgressEvent {
    CarnivalTaskType Type = CarnivalTaskType::LoginDays;
    int32_t Amount = 0;
    bool IsAbsolute = false;
    int32_t Level = 0;
};

// Shows an override amount for a resource on the in-run currency bar, or releases it.
struct CurrencyDisplayEvent {
    ResourceTypes ResourceType = ResourceTypes::Gold;
    bool HasOverride = false;
    int32_t Amount = 0;

    static CurrencyDisplayEvent Show(ResourceTypes type, int32_t amount) { return {type, true, amount}; }
    static CurrencyDisplayEvent Release(ResourceTypes type) { return {type, false, 0}; }
};

struct DeductEnergyEvent {
    int32_t Amount = 0;
    int32_t BalanceAfter = 0;
};

}  // namespace game
