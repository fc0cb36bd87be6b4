/*
 * Grants rewards whose item id is a key type: keys go straight into the player's resources, chests
 * are opened through a linked hook. An undefined key is only logged and leaves the claim standing,
 * while a failed chest opening refuses the whole transaction.
 */
#include "data/key_grant_logic.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "data/data_manager.h"
#include "data/data_manager_links.h"
#include "engine/platform/log.h"

namespace game {
namespace {

// The tracking name of a key type; none for an undefined one.
const char* KeyGrantTrackingName(int32_t keyType) {
    switch (static_cast<KeyType>(keyType)) {
        case KeyType::Silver:
            return "silver_key";
        case KeyType::Gold:
            return "gold_key";
    }
    return nullptr;
}

}  // namespace

void KeyGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    const char* name = KeyGrantTrackingName(item.ItemId);
    // Checked before the balance changes, so an undefined id never reaches the resource store.
    if (name == nullptr) {
        engine::Log::Error("A key reward names the undefined key type {}: nothing granted", item.ItemId);
        return;
    }
    DataManager::ChangeResource(ResourceTypes::Key, item.Quantity, ActiveEvent::No, IsSave::No, item.ItemId);
    // The total is read after the change, so reporting earlier would send the old balance.
    if (const auto& report = DataManagerLinks::Get().ResourceEarned)
        report("item", name, item.Quantity, DataManager::GetResourceAmount(ResourceTypes::Key, item.ItemId),
               context.Source(), context.Placement(), context.ProductId());
}

void ChestGrantLogic::Grant(const RewardItem& item, RewardGrantContext& context) {
    const auto& open = DataManagerLinks::Get().OpenRewardChests;
    bool heldEquipment = false;
    // An unset hook takes the same refusal path as a failed opening.
    if (!open || !open(static_cast<KeyType>(item.ItemId), item.Quantity, heldEquipment)) {
        std::string reason =
            fmt::format("{} reward chests of key type {} could not be opened.", item.Quantity, item.ItemId);
        // Logged first, because the next call moves the text away.
        engine::Log::Error("{}", reason);
        context.RefuseTransaction(std::move(reason));
        return;
    }
    if (heldEquipment) context.MarkEquipmentGranted();
}

}  // namespace game
