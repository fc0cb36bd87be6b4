#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The remote rule deciding whether an interstitial follows a lost run: pairs "level:streak" meaning
// "from this level progress on, once this many runs were lost in a row".
class RemoteShowInterLoseGame {
public:
    // The stored remote-configuration value of the rule.
    static constexpr const char* kRuleKey = "inter_lose_game_android";

    struct LevelStreak {
        int level = 0;
        int streak = 0;
        bool operator==(const LevelStreak&) const = default;
    };

    // Whether to show an interstitial after this loss. An empty rule, and every pair whose level the
    // player has not reached, clear the stored lose streak; a player who removed forced ads never gets one.
    static bool CheckShowAds(int loseStreak);
    // The pairs of a rule text in text order; pieces that do not read as two positive integers are skipped.
    static std::vector<LevelStreak> ParseRule(std::string_view text);

    // Where the rule text comes from (the analytics service installs the campaign override); none reads
    // the stored remote value.
    static void SetRuleSource(std::function<std::string()> source);
};

}  // namespace game
