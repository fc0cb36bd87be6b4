#pragma once

#include <utility>

#include "data/records/player_data.h"

namespace game {

// The save record's mastery entry of that hero (the proof he is owned): the first one of his id; none when
// he is not owned.
inline const HeroMasteryData* FindOwnedHero(const PlayerData& record, int heroId) {
    if (!record.HeroMasteryDataList) return nullptr;
    for (const auto& entry : *record.HeroMasteryDataList)
        if (entry && entry->HeroID == heroId) return &*entry;
    return nullptr;
}

inline HeroMasteryData* FindOwnedHero(PlayerData& record, int heroId) {
    return const_cast<HeroMasteryData*>(FindOwnedHero(std::as_const(record), heroId));
}

}  // namespace game
