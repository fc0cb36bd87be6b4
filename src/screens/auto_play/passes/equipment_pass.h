#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/auto_play/passes/auto_play_pass.h"

namespace game {

struct PlayerData;

// The equipment pass: on the equipment screen, puts on the better item for one slot (a higher rarity than
// the worn one, or any item in an empty slot) through its card and info popup, then runs the merge tab's
// quick merge when three alike items wait.
class EquipmentPass final : public AutoPlayPass {
public:
    EquipmentPass() : AutoPlayPass("equipment") {}

    // The card to press: item and owner of the best unworn item that beats its slot's; none when no
    // slot gains.
    struct BetterItem {
        int32_t itemId = 0;
        int64_t ownerId = 0;
    };
    static std::optional<BetterItem> FindBetterItem(const PlayerData& record);

    std::vector<std::string> PlannedActions(const AutoPlayPassOptions& options) const override;

protected:
    std::vector<AutoPlayPassStep> BuildSteps(const AutoPlayPassOptions& options,
                                             const std::vector<std::string>& actions) override;
};

}  // namespace game
