#include "roguelike/roguelike_offer_system.h"

#include "hero/player_control.h"

namespace game {

std::vector<RoguelikeCard> RoguelikeOfferSystem::GenerateOffer(PlayerControl& /*hero*/,
                                                               int /*picksPerOffer*/) {
    return {};
}

int RoguelikeOfferSystem::CountEmptySkillSlots(PlayerControl& /*hero*/) const {
    return 0;
}

}  // namespace game
