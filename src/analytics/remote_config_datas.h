#pragma once

namespace game {

// Values the remote configuration leaves in the stored preferences.
class RemoteConfigDatas {
public:
    static constexpr const char* kHeroIdStartKey = "Hero_ID_Start";
    static constexpr int kDefaultHeroIdStart = 4;

    // The stored "Hero_ID_Start" when above 0, else 4.
    static int GetHeroIDStart();
};

}  // namespace game
