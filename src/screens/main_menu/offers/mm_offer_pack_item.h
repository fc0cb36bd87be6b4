#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"

namespace game {

// The base of the main menu's offer buttons (on the button's object). At creation it resolves its pack's
// product and the products whose purchase also hides it, and, when it may show or keeps listening while
// hidden, follows those purchases, the main menu's initialisations, the packs the offer-pack sequence
// takes and its button's clicks. A button that hides switches its own object off.
//
// The main-menu listener lives while the button is enabled (from the creation step on when it listens
// at all): it is dropped at each disable and taken up again at each enable, so a button hidden and shown
// again still checks itself at the next main-menu initialisation. Derived buttons that override Awake,
// OnEnable, OnDisable, OnDestroy or OnButtonClick call the base's. Main thread only.
class MMOfferPackItem : public engine::Behaviour {
public:
    IAPCategory iapCategory = IAPCategory::None;
    // The pressable button; the one on this object when unset.
    engine::ObjectLink<engine::Button> button;
    // Further categories whose purchase also hides the button.
    std::vector<IAPCategory> iapCategoryRequiredExtend;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iapCategory", self.iapCategory);
        v.Member("button", self.button);
        v.Member("iapCategoryRequiredExtend", self.iapCategoryRequiredExtend);
    }

    // The store ids whose purchase hides the button; filled at creation.
    std::set<std::string> ProductIDRequired;
    // The catalogue entry of iapCategory; none when there is none.
    std::optional<IAPProduct> ProductInfo;

    // True: the button listens from its creation even when it starts hidden.
    virtual bool KeepMainMenuListenerWhenHidden() const { return false; }
    // The creation step: InitDataOrigin, then the listeners unless the button is hidden and does not keep
    // listening.
    void Awake() override;
    // Base: hides the button (and answers false) when a required product was bought; else true, the object
    // left as it is.
    virtual bool CheckCanDisplay();
    // ProductInfo and ProductIDRequired from the catalogue.
    virtual void InitDataOrigin();
    // The disable step: the main-menu listener goes until the next enable.
    void OnDisable() override;
    void OnDestroy() override;
    virtual void SetupOfferPackData() {}
    virtual void OnButtonClick() {}
    virtual void ActionRewardIAPCompleteOverride() {}

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& clones) override;

    void OnMainMenuInit() { CheckCanDisplay(); }
    // A required product was bought and granted.
    void ActionRewardIAPComplete();
    // The offer-pack sequence took a pack of any category.
    void OnOfferPackOpened(IAPCategory category);

    // The creation step registered the button's listeners.
    bool IsListening() const { return listening_; }

protected:
    MMOfferPackItem() = default;
    MMOfferPackItem(const MMOfferPackItem&) = default;

    void RegisterMainMenuListener();
    void UnregisterMainMenuListener();
    // Switches the button's object on or off.
    void SetShown(bool shown);

private:
    bool listening_ = false;
    std::set<std::string> registeredProductIds_;
};

}  // namespace game
