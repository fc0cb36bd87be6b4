#pragma once

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class UIEndGameLayer;
class UIGamePlayLayer;
class UIPopupOpenChessEquipment;
class UIPopupRewardLayer;

// The bot's hands on the end-of-run screens: each driver presses one screen's own controls, and does
// nothing when given none. A reward is claimed once per screen and plainly (x1): the screens' own claim
// guards hold that for repeated presses, and the drivers never press a bonus claim (a rewarded video or the
// free bonus). Main thread only.
class UIGamePlayLayerAutoPlayExtensions {
public:
    // The HUD's end-of-run panel is showing: its "endGameNode" active in the scene, or, without one, a child
    // named "Endgame" that is.
    static bool GetIsEndGameShowing(const UIGamePlayLayer* screen);
    // Presses the panel's continue control when it shows (the assigned one, else the first active child
    // button named "continue", letter case ignored), then asks for the plain claim, which the HUD makes once
    // per panel and then returns to the menu.
    static void SafeTriggerEndGameContinue(UIGamePlayLayer* screen);
};

class UIPopupOpenChessEquipmentAutoPlayExtensions {
public:
    // Presses the skip control when it shows, else the tap to continue, else the first active button.
    static void SafeTriggerChessEquipmentPopup(UIPopupOpenChessEquipment* popup);
};

class UIPopupRewardLayerAutoPlayExtensions {
public:
    // The popup's own close (flights, then the group closes).
    static void SafeCloseRewardPopup(UIPopupRewardLayer* popup);
};

class UIEndGameLayerAutoPlayExtensions {
public:
    // Presses the first active button among the screen's children whose name holds "continue", "claim",
    // "free", "replay" or "menu", passing over the victory panel's bonus claims (free and video).
    static void SafeTriggerUIEndGameLayer(UIEndGameLayer* screen);
};

// Invokes the button's click event when it exists and is active in the scene; true when it did.
bool InvokeWhenShown(engine::Button* button);

}  // namespace game
