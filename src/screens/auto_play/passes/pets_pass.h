#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/auto_play/passes/auto_play_pass.h"

namespace game {

struct PetFoodOffer;

// The pets pass: claims the shop's free pet food (opened from the pet screen's food bar), summons once
// with eggs on the summon screen, and puts an owned pet into an empty slot through its info screen.
class PetsPass final : public AutoPlayPass {
public:
    PetsPass() : AutoPlayPass("pets") {}

    // The free food offers with a claim left in their period now.
    static std::vector<const PetFoodOffer*> WaitingFreeFood();
    // The owned, unworn pet of the highest level (the lower id on a tie) when an open slot is empty; 0
    // when none.
    static int32_t PetToEquip();

    std::vector<std::string> PlannedActions(const AutoPlayPassOptions& options) const override;

protected:
    std::vector<AutoPlayPassStep> BuildSteps(const AutoPlayPassOptions& options,
                                             const std::vector<std::string>& actions) override;
};

}  // namespace game
