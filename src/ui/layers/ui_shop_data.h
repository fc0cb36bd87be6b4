#pragma once

namespace game {

// How the shop screen opens; every flag false by default.
struct UIShopData {
    // The in-run full-screen popup; without a back button it shows its close button.
    bool ShopFullScreen = false;
    // Opens on the pet food tab; the focus flags are then ignored.
    bool OpenFoodTab = false;
    // Shows the back button and hides the close button.
    bool ShowBackButton = false;
    // Scrolls to the gem pack, or to the chest pack, once shown; the gem pack wins when both are set.
    bool FocusGemPack = false;
    bool FocusChestPack = false;
};

}  // namespace game
