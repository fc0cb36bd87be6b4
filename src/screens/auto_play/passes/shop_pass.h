#pragma once

#include <string>
#include <vector>

#include "screens/auto_play/passes/auto_play_pass.h"

namespace game {

// The shop pass: claims the free gold and the free gem, opens the free silver chest, watches one rewarded
// ad when the sandbox's has one ready (a gem ad, else a silver chest ad) and, only in the bot's own folder
// with the sandbox store, buys the smallest gem pack when that store is connected.
class ShopPass final : public AutoPlayPass {
public:
    ShopPass() : AutoPlayPass("shop") {}

    std::vector<std::string> PlannedActions(const AutoPlayPassOptions& options) const override;

protected:
    std::vector<AutoPlayPassStep> BuildSteps(const AutoPlayPassOptions& options,
                                             const std::vector<std::string>& actions) override;
};

}  // namespace game
