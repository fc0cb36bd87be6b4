#pragma once

#include <string>
#include <vector>

#include "core/iap_category.h"
#include "engine/content/object_link.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/layers/popup_starter_pack_layer_base.h"

namespace game {

// The starter-pack popup that the offer-pack sequence, the main menu's starter-pack item and the
// starter-pack button open. Closing it on the pack's last chance asks for confirmation first; once it has
// gone, it tells its opener (the sequence goes on from there). Main thread only.
class UIPopupStarterPack : public PopupStarterPackLayerBase {
public:
    static constexpr const char* kPlacement = "starter_pack";

    IAPCategory iapCategory = IAPCategory::StarterPack;
    engine::ObjectLink<engine::Button> purchaseButton;
    engine::ObjectLink<engine::Text> priceText;
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iapCategory", self.iapCategory);
        v.Member("purchaseButton", self.purchaseButton);
        v.Member("priceText", self.priceText);
        v.Member("closeButtons", self.closeButtons);
    }

    void InitLayer(engine::Action onClose) override;
    // Active only while the pack may be shown.
    void SetupStarterPackData();
    void OnPurchaseButtonClicked();
    void OnClosePopup();
    void HideLayerAsync() override;
    // The pack was bought and granted: closes the popup's group when it is the top one, once.
    void ActionRewardIAPComplete();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<void> NotifyClosedNextFrame();

    std::string productId_;
};

}  // namespace game
