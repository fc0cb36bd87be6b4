#pragma once

#include <cstdint>

#include "core/action_sealed.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "screens/pets/pet_food_shop_view.h"
#include "ui/layers/layer_base.h"

namespace game {

// The shop screen: one vertical list of offers (so far the silver and gold chests) and, on its pet tab,
// the pet food panel. Each show tells the equipment tutorial that the shop opened. Main thread only.
class UIShopLayer : public LayerBase {
public:
    enum class ShopTab { Offers = 0, Pet = 1 };

    UIShopLayer() : LayerBase(LayerType::ShopLayer) {}

    // Raised when a shown shop closes.
    static inline ActionSealed<> OnCloseLayerAsync;

    engine::ObjectLink<engine::ScrollRect> scrollRect;
    // The tabs' buttons and what each shows.
    engine::ObjectLink<engine::Button> offersTabButton;
    engine::ObjectLink<engine::Button> petTabButton;
    engine::ObjectLink<engine::GameObject> offersPanel;
    engine::ObjectLink<PetFoodShopView> foodPanel;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("scrollRect", self.scrollRect);
        v.Member("offersTabButton", self.offersTabButton);
        v.Member("petTabButton", self.petTabButton);
        v.Member("offersPanel", self.offersPanel);
        v.Member("foodPanel", self.foodPanel);
    }

    // Kept while the shop stays open. The pet tab falls back to the offers while pets are locked or
    // there is no food panel.
    void SelectTab(ShopTab tab);
    ShopTab selectedTab() const { return selectedTab_; }
    void SelectOffersTab() { SelectTab(ShopTab::Offers); }
    void SelectPetTab() { SelectTab(ShopTab::Pet); }

    // Scrolls the list to its bottom over `duration` unscaled seconds (below 0 counts as 0, a jump),
    // starting a frame later; a newer scroll ends an earlier one. Nothing without the scroll area.
    void ScrollOffersToBottom(float duration);
    bool IsScrolling() const { return scrollVersion_ == runningScrollVersion_; }

    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    void CloseLayerAsync(bool force) override;
    // A closed shop opens again on its offers tab.
    void OnStackClear() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void StepScroll();
    // The panels follow the tab; the food panel is visible only on the pet tab of a shown shop.
    void ApplyTab();
    void BindTabButtons(bool bind);

    ShopTab selectedTab_ = ShopTab::Offers;
    bool shown_ = false;

    int scrollVersion_ = 0;
    int runningScrollVersion_ = -1;
    int64_t scrollStartFrame_ = -1;
    bool scrollStarted_ = false;
    float scrollFrom_ = 1.0f;
    float scrollDuration_ = 0;
    float scrollElapsed_ = 0;
};

}  // namespace game
