#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "config/sprite.h"
#include "core/action_sealed.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/pets/pet_food_shop_view.h"
#include "ui/layers/shop_layer_base.h"

namespace game {

// The shop screen: one vertical list whose sections belong to the offers or the premium tab, and the pet
// food panel on the pet tab. A show after a close raises OnShowLayerAsync, opens on the asked tab at the
// top of the list, scrolls to an asked pack and records "iap_show"; a close of a shown shop raises
// OnCloseLayerAsync and records "iap_close". Every show tells the equipment tutorial that the shop opened.
// Main thread only.
class UIShopLayer : public ShopLayerBase {
public:
    enum class ShopTab { Offers = 0, Premium = 1, Pet = 2 };

    // Raised when the shop is shown after having been closed, and when a shown shop is closed.
    static inline ActionSealed<> OnShowLayerAsync;
    static inline ActionSealed<> OnCloseLayerAsync;

    engine::ObjectLink<engine::ScrollRect> scrollRect;
    // Shown only in the full-screen popup without a back button; closes the top group, as the back button.
    engine::ObjectLink<engine::Button> closeButton;
    engine::ObjectLink<engine::Button> buttonBack;
    // The targets of FocusGemPack and FocusChestPack, and the duration of every scroll to a pack.
    engine::ObjectLink<engine::RectTransform> gemPackRect;
    engine::ObjectLink<engine::RectTransform> chestPackRect;
    float gemPackScrollDuration = 0.5f;
    // The pack section title CancelIgnoreLastPackShop brings back into view.
    engine::ObjectLink<engine::RectTransform> packShopTitle;
    engine::ObjectLink<engine::Button> offersButton;
    engine::ObjectLink<engine::Button> premiumButton;
    engine::ObjectLink<engine::Button> petButton;
    // The pet tab's content; may be absent.
    engine::ObjectLink<PetFoodShopView> petShopView;
    // The sections of the two list tabs; the display groups and layout entries are parallel by index.
    std::vector<engine::ObjectLink<engine::GameObject>> offersObjects;
    std::vector<engine::ObjectLink<engine::GameObject>> premiumObjects;
    std::vector<engine::ObjectLink<engine::CanvasGroup>> offersCanvasGroups;
    std::vector<engine::ObjectLink<engine::CanvasGroup>> premiumCanvasGroups;
    std::vector<engine::ObjectLink<engine::LayoutElement>> offersLayoutElements;
    std::vector<engine::ObjectLink<engine::LayoutElement>> premiumLayoutElements;
    // The tab buttons' faces; an empty sprite leaves the face as it is.
    Sprite offersActiveSprite;
    Sprite offersInactiveSprite;
    Sprite premiumActiveSprite;
    Sprite premiumInactiveSprite;
    Sprite petActiveSprite;
    Sprite petInactiveSprite;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("scrollRect", self.scrollRect);
        v.Member("closeButton", self.closeButton);
        v.Member("buttonBack", self.buttonBack);
        v.Member("gemPackRect", self.gemPackRect);
        v.Member("chestPackRect", self.chestPackRect);
        v.Member("gemPackScrollDuration", self.gemPackScrollDuration);
        v.Member("packShopTitle", self.packShopTitle);
        v.Member("offersButton", self.offersButton);
        v.Member("premiumButton", self.premiumButton);
        v.Member("petButton", self.petButton);
        v.Member("petShopView", self.petShopView);
        v.Member("offersObjects", self.offersObjects);
        v.Member("premiumObjects", self.premiumObjects);
        v.Member("offersCanvasGroups", self.offersCanvasGroups);
        v.Member("premiumCanvasGroups", self.premiumCanvasGroups);
        v.Member("offersLayoutElements", self.offersLayoutElements);
        v.Member("premiumLayoutElements", self.premiumLayoutElements);
        v.Member("offersActiveSprite", self.offersActiveSprite);
        v.Member("offersInactiveSprite", self.offersInactiveSprite);
        v.Member("premiumActiveSprite", self.premiumActiveSprite);
        v.Member("premiumInactiveSprite", self.premiumInactiveSprite);
        v.Member("petActiveSprite", self.petActiveSprite);
        v.Member("petInactiveSprite", self.petInactiveSprite);
    }

    // Keeps the asked tab and focus for the next show; shows the back button exactly when asked and, with
    // data, the close button in the full-screen popup without a back button.
    void InitData(const UIShopData* data, bool showBottomBar) override;

    // The tab buttons' clicks.
    void ShowOffersTab() { SetTab(ShopTab::Offers); }
    void ShowPremiumTab() { SetTab(ShopTab::Premium); }
    void ShowPetTab() { SetTab(ShopTab::Pet); }
    // The pet tab falls back to the offers while pets are locked or there is no pet food panel.
    void SetTab(ShopTab tab);
    ShopTab currentTab() const { return currentTab_; }
    // The pet tab's button shows while pets are unlocked and the panel is present; off it, the offers.
    void RefreshPetTab();
    // Sections with both a display group and a layout entry stay active, only invisible, inert and out of
    // the layout while off; the others are deactivated.
    static void SetObjectsActive(std::span<const engine::ObjectLink<engine::GameObject>> objects,
                                 std::span<const engine::ObjectLink<engine::CanvasGroup>> groups,
                                 std::span<const engine::ObjectLink<engine::LayoutElement>> layouts,
                                 bool active);
    static void SetTabSprite(engine::Button* button, const Sprite& sprite);
    void OnBackButtonClicked();

    void FocusGemPack() { FocusPack(ResolveGemPack()); }
    void FocusChestPack() { FocusPack(chestPackRect.Get()); }
    engine::RectTransform* ResolveGemPack() const { return gemPackRect.Get(); }
    // Shows the tab holding the target, then centres it in the list over gemPackScrollDuration, starting a
    // frame later. Nothing without a target or the list.
    void FocusPack(engine::RectTransform* target);
    // Some object of the list is the target's or one of its ancestors.
    static bool IsInside(const engine::RectTransform* target,
                         std::span<const engine::ObjectLink<engine::GameObject>> objects);
    // Scrolls the list to its bottom over `duration` unscaled seconds (below 0 counts as 0, a jump),
    // starting a frame later. Nothing without the list.
    void ScrollOffersToBottom(float duration);
    // A newer scroll request, and every first show, ends a running scroll at its next frame.
    int scrollVersion() const { return scrollVersion_; }
    bool IsScrolling() const { return scroll_.has_value(); }
    // The player declined to leave the shop: the content glides back to the pack section's title.
    void CancelIgnoreLastPackShop();

    // True from a show after a close until the next close.
    bool IsShowing() const { return isShowing_; }

    void ShowLayerAsync() override;
    void HideLayerAsync() override;
    void CloseLayerAsync(bool force) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // A scroll towards a pack's centre, or the bottom without a target.
    struct Scroll {
        int version = 0;
        int64_t requestFrame = 0;
        bool toBottom = false;
        engine::Ref<engine::RectTransform> target;
        float duration = 0;
        bool started = false;
        float from = 0;
        float to = 0;
        float elapsed = 0;
    };

    void StartScroll(engine::RectTransform* target, bool toBottom, float duration);
    void StepScroll();
    // The list's position that centres the target, clamped to the list; none when the content is not
    // taller than the viewport.
    std::optional<float> CentredPosition(const engine::RectTransform& target) const;
    void Subscribe(bool subscribe);

    ShopTab currentTab_ = ShopTab::Offers;
    int scrollVersion_ = 0;
    std::optional<Scroll> scroll_;
    bool pendingOpenFoodTab_ = false;
    bool pendingFocusGemPack_ = false;
    bool pendingFocusChestPack_ = false;
    bool isShowing_ = false;
    bool subscribed_ = false;
};

}  // namespace game
