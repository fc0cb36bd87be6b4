#pragma once

#include <functional>
#include <optional>

namespace game {

// What the main menu's entry checks ask of the save record, the configuration, the remote values and the
// offer packs above them; the app fills these at set-up and a host's boot empties them. An unset answer
// reads as missing (none, false, or the remote default).
struct EntryCheckLinks {
    // The save record's displayed level; none without a record.
    std::function<std::optional<int>()> LevelDisplay;
    // The level from which the daily gift opens; none without its configuration.
    std::function<std::optional<int>()> DailyGiftLevelOpen;
    // The difficulty (LevelType value) of the level the player is on; none without its configuration.
    std::function<std::optional<int>()> CurrentLevelType;
    // The player already rated the game.
    std::function<bool()> HasRated;
    std::function<int()> RateUsStartLevelValue;
    std::function<int()> RateUsRoutineValue;
    std::function<bool()> HasValidOfferPacks;
    // Starts the offer-pack sequence from where it stands.
    std::function<void()> ShowOfferPack;

    static EntryCheckLinks& Get();
};

}  // namespace game
