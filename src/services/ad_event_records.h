/*
 * Holds the placement names of the ads as compile-time strings, grouped by ad kind, with no state
 * or logic. A placement is plain text to the code that takes it, and the ad manager compares
 * placements by their text to tell whether an event belongs to the last trigger.
 */
#pragma once

namespace game {

// Placement names of rewarded ads.
struct AdsRewardedType {
    static constexpr const char* ADS_FREE_GOLD = "ad_free_gold";
    static constexpr const char* ADS_FREE_GEM = "ad_free_gem";
    static constexpr const char* ADS_CHEST_SILVER = "ad_chest_silver";
    static constexpr const char* ADS_CHEST_GOLD = "ad_chest_gold";
    static constexpr const char* ADS_SETTING_REPLAY_FREE_HEART = "ad_setting_replay_free_heart";
    static constexpr const char* ADS_END_GAME_REPLAY_FREE_HEART = "ad_end_game_replay_free_heart";
    static constexpr const char* ADS_FREE_ENERGY = "ad_free_energy";
    static constexpr const char* ADS_MENU_PLAY_FREE_HEART = "ad_menu_play_free_heart";
    static constexpr const char* ADS_INGAME_FREE_HEART = "ad_in_game_free_heart";
    // The one rewarded name without the "ad_" prefix, so a filter on that prefix would miss it.
    static constexpr const char* DAILYGIFTX2 = "day_gift_x2";
    static constexpr const char* ADS_FREE_BOOSTER = "ad_free_booster";
    static constexpr const char* ADS_ROGUELIKE_REROLL = "ad_roguelike_reroll";
    static constexpr const char* ADS_ROGUELIKE_CLAIM_ALL = "ad_roguelike_claim_all";
    // The spelling "challange" is part of the value; changing it makes a different placement.
    static constexpr const char* ADS_TICKET_CHALLANGE1 = "ad_ticket_challange1";
    static constexpr const char* ADS_TICKET_CHALLANGE2 = "ad_ticket_challange2";
    static constexpr const char* ADS_TICKET_CHALLANGE3 = "ad_ticket_challange3";
    static constexpr const char* ADS_REWARD_ENDGAME = "ad_reward_endgame";
    static constexpr const char* ADS_X2_SPEED = "ad_x2_speed";
};

// Placement names of interstitials.
struct InterstitialType {
    static constexpr const char* ADS_INTERSTITIAL = "ad_inter";
};

}  // namespace game
