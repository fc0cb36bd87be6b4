#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/account/account_card_view.h"
#include "ui/layers/ui_account_sync.h"

namespace game {

// The account popup: this device's save and the cloud save side by side, with a button to take each. It
// serves a conflict while linking (`Link`) and a cloud save changed by another device (`Overwritten`),
// each with its own description block. A choice closes the top group and runs its action a frame later;
// any other close runs OnDismissed once. The buttons of a popup that is not shown do nothing. Every
// reference is optional. Main thread only.
class UIAccountSync final : public AccountSyncLayerBase {
public:
    engine::ObjectLink<engine::Text> titleText;
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;
    AccountCardView localCard;
    AccountCardView serverCard;
    engine::ObjectLink<engine::GameObject> linkContent;
    engine::ObjectLink<engine::Text> linkDescText;
    engine::ObjectLink<engine::GameObject> overwrittenContent;
    engine::ObjectLink<engine::Text> overwrittenDescText;
    engine::ObjectLink<engine::Text> overwrittenWarningText;
    engine::ObjectLink<engine::Button> okButton;
    engine::ObjectLink<engine::Text> okText;
    engine::ObjectLink<engine::Button> cancelButton;
    engine::ObjectLink<engine::Text> cancelText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleText", self.titleText);
        v.Member("closeButtons", self.closeButtons);
        v.Member("localCard", self.localCard);
        v.Member("serverCard", self.serverCard);
        v.Member("linkContent", self.linkContent);
        v.Member("linkDescText", self.linkDescText);
        v.Member("overwrittenContent", self.overwrittenContent);
        v.Member("overwrittenDescText", self.overwrittenDescText);
        v.Member("overwrittenWarningText", self.overwrittenWarningText);
        v.Member("okButton", self.okButton);
        v.Member("okText", self.okText);
        v.Member("cancelButton", self.cancelButton);
        v.Member("cancelText", self.cancelText);
    }

    // Without data the popup stays as it is.
    void InitData() override;
    // Keeps the data and shows it: title, button captions, both cards and the block of its mode.
    void InitData(AccountSyncLayerData data) override;
    // Closes the top layer group.
    void HideThis();
    // Takes the cloud save: OnDismissed is dropped, the popup closes and OnUseServer runs a frame later.
    void OnOkButtonClick();
    // Keeps this device's save: likewise with OnKeepLocal.
    void OnCancelButtonClick();
    void OnCloseButtonClick();
    // The base close, then the kept OnDismissed when still set (cleared first, so it runs at most once).
    void CloseLayerAsync(bool force) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Choose(engine::Action action);
    void WireButtons(bool wire);
};

}  // namespace game
