#pragma once

#include <string>

#include "config/sprite.h"
#include "core/state/game_state.h"
#include "engine/content/object_link.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/main_menu/offers/mm_offer_pack_item.h"

namespace game {

// The main menu's energy piggy bank button: shown while the bank is unlocked and configured, with its
// points, fill and picture (ready once full); checked again on each enable, each return to the main menu
// and each change of the bank; opens the piggy bank's popup. Every widget is optional. Main thread only.
class MMPiggyBankEnergy : public MMOfferPackItem {
public:
    engine::ObjectLink<engine::Text> _textNamePiggy;
    // Points, maximum.
    std::string pointFormat = "{0}/{1}";
    engine::ObjectLink<engine::Image> piggyIconImage;
    Sprite piggyLockedSprite;
    Sprite piggyReadySprite;
    engine::ObjectLink<engine::Image> progressFillImage;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        MMOfferPackItem::Describe(v, self);
        v.Member("_textNamePiggy", self._textNamePiggy);
        v.Member("pointFormat", self.pointFormat);
        v.Member("piggyIconImage", self.piggyIconImage);
        v.Member("piggyLockedSprite", self.piggyLockedSprite);
        v.Member("piggyReadySprite", self.piggyReadySprite);
        v.Member("progressFillImage", self.progressFillImage);
    }

    bool KeepMainMenuListenerWhenHidden() const override { return true; }
    void Awake() override;
    // The object follows the bank's unlock and configuration; the widgets are redrawn while shown.
    bool CheckCanDisplay() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnButtonClick() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void RefreshDisplay();
    void RefreshPointText();
    void RefreshPiggyIcon();
    void RefreshFill();
    void OnGameStateChanged(GameState state);
};

}  // namespace game
