#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/reward_item.h"

namespace app {

// Development: one --give TYPE:ID:QTY[:RARITY] reward; the type and rarity by member name or value.
std::optional<game::RewardItem> ParseGive(std::string_view text);

// The reward type's member name ("Unknown" past the list).
std::string_view GiveRewardTypeName(game::RewardType type);

// Whether the id names something to give: a catalogue item for equipment, anything for other types.
bool GiveTargetExists(const game::RewardItem& reward);
// Whether the equipment catalogue holds the id.
bool EquipmentExists(int32_t equipmentId);

// Claims each reward as one transaction on the loaded save, printing "give: Equipment 1003 x2 claimed" or
// the refusal.
void ClaimGivenRewards(const std::vector<game::RewardItem>& rewards, std::ostream& out);
// Wears the newest owned copy of the catalogue item, opens the equipment screen in the save and saves;
// prints the slot and owner worn, or the refusal.
void WearNewestEquipment(int32_t equipmentId, std::ostream& out);

// Checks the loaded equipment configuration and the base critical chances (percent, never a fraction): prints
// each finding in the order found ("content: error: ..." or "content: warning: ..."), then "content:
// equipment ok" when none is an error; 0 when it passes, 1 otherwise.
int ValidateEquipmentContent(std::ostream& out);

}  // namespace app
