/*
 * Maps a player's level onto the configured list, repeating its tail for levels past the end, and
 * looks up the entry by its Level number, so Renumber must have run first.
 */
#include "config/level_config.h"

namespace game {

int32_t LevelConfigSO::GetLevelToLoad(int32_t playerCurrentLevel) const {
    const int64_t count = static_cast<int64_t>(LevelConfigDataList.size());
    if (count >= playerCurrentLevel) return playerCurrentLevel;
    const int64_t loopStart = LevelStartLoopCampaign;
    const int64_t loopLength = count - loopStart + 1;
    const int64_t offset = playerCurrentLevel - loopStart;
    // With 10 levels and a loop start of 6, level 12 has offset 6 and loop length 5, giving 6 + 1
    // = 7. A loop length of 0 skips the modulo, which would divide by zero, and yields the
    // player's level unchanged.
    return static_cast<int32_t>(loopStart + (loopLength == 0 ? offset : offset % loopLength));
}

const LevelConfigData* LevelConfigSO::GetLevelConfigData(int32_t levelId) const {
    const int32_t level = GetLevelToLoad(levelId);
    for (const auto& entry : LevelConfigDataList)
        if (entry.Level == level) return &entry;
    return nullptr;
}

void LevelConfigSO::Renumber() {
    for (size_t i = 0; i < LevelConfigDataList.size(); ++i)
        LevelConfigDataList[i].Level = static_cast<int32_t>(i + 1);
}

}  // namespace game
