/*
 * Reads the starting hero id from the preferences; a missing, zero or negative value gives the
 * default.
 */
#include "analytics/remote_config_datas.h"

#include "engine/platform/player_prefs.h"

namespace game {

int RemoteConfigDatas::GetHeroIDStart() {
    int stored = engine::PlayerPrefs::GetInt(kHeroIdStartKey, 0);
    return stored > 0 ? stored : kDefaultHeroIdStart;
}

}  // namespace game
