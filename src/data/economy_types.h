#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/iap_product.h"
#include "core/reward_item.h"
#include "equipment/equipment_operation_failure.h"
#include "events/carnival/challenge_type.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {

class EquipmentService;

// How a reward claim ended. A refused claim granted nothing; the reason says why.
struct RewardClaimOutcome {
    bool Granted = false;
    std::string Reason;

    static RewardClaimOutcome Grant() { return {true, {}}; }
    static RewardClaimOutcome Refuse(std::string reason) { return {false, std::move(reason)}; }
};

using RewardClaimDone = std::function<void(const RewardClaimOutcome&)>;

// The platform store's product as the purchase service reports it; only its definition's id is read.
struct StoreProduct {
    struct Definition {
        std::string id;
    };
    std::optional<Definition> definition;
};

// Which player record a held claim belongs to: present or not, and the account's creation time.
struct RecordIdentity {
    bool present = false;
    std::string createTime;

    bool operator==(const RecordIdentity&) const = default;
};

}  // namespace game
