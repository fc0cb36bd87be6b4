#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One main-menu entry check as the content file sets it: which check, its game state, priority, the
// layer whose close ends it and whether it waits for the main menu.
struct EntryCheckSetting {
    std::string Check;
    int32_t State = 1;
    int32_t Priority = 0;
    int32_t LayerHide = 0;
    bool IsPlayRequireMainMenu = false;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Check", self.Check);
        v.Member("State", self.State);
        v.Member("Priority", self.Priority);
        v.Member("LayerHide", self.LayerHide);
        v.Member("IsPlayRequireMainMenu", self.IsPlayRequireMainMenu);
    }
};

// The entry checks of "UIEventChecks.json", in configured order.
struct EntryCheckSettings {
    std::vector<EntryCheckSetting> Checks;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Checks", self.Checks);
    }
};

}  // namespace game
