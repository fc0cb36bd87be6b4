#pragma once

#include <memory>
#include <vector>

#include "roguelike/roguelike_card.h"
#include "roguelike/roguelike_config_so.h"

namespace game {

class PlayerControl;
class StatUpgradeDatabaseSO;

// Draws the cards of a level-up offer for the hero: a group roll (hero stat or skill), then a rarity roll
// and a pick within the tables, never two cards upgrading the same thing. Main thread only.
class RoguelikeOfferSystem {
public:
    virtual ~RoguelikeOfferSystem() = default;

    std::shared_ptr<StatUpgradeDatabaseSO> statDatabase;
    std::shared_ptr<RoguelikeConfigSO> roguelikeConfig;

    // Up to three cards for the hero; fewer when the tables run out. Virtual so that a test can script
    // the offers a run sees.
    virtual std::vector<RoguelikeCard> GenerateOffer(PlayerControl& hero, int picksPerOffer);
    // The skill slots the hero may still fill.
    virtual int CountEmptySkillSlots(PlayerControl& hero) const;

    // The configuration's; 0 without one.
    int RerollAdsLimitPerPlay() const {
        return roguelikeConfig ? roguelikeConfig->RerollAdsLimitPerPlay() : 0;
    }
    int ClaimAllAdsLimitPerPlay() const {
        return roguelikeConfig ? roguelikeConfig->ClaimAllAdsLimitPerPlay() : 0;
    }
    int RerollGemCost() const { return roguelikeConfig ? roguelikeConfig->RerollGemCost() : 0; }
    int ClaimAllGemCost() const { return roguelikeConfig ? roguelikeConfig->ClaimAllGemCost() : 0; }
};

}  // namespace game
