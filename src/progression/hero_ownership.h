#pragma once

#include "data/records/player_data.h"

namespace game {

// The save record's mastery entry of that hero (the proof he is owned); none when he is not owned.
inline const HeroMasteryData* FindOwnedHero(const PlayerData& record, int heroId) {
    if (!record.HeroMasteryDataList) return nullptr;
    for (const auto& entry : *record.HeroMasteryDataList)
        if (entry && entry->HeroID == heroId) return &*entry;
    return nullptr;
}

}  // namespace game
