#pragma once

#include "core/bottom_bar_tab_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/animations/toggle_effector.h"

namespace game {

class UINavigationBarLayer;

// One tab of the navigation bar. Switching its toggle on asks the bar for the tab; once the bar accepts,
// OnClick opens the tab's screen. The bar confirms the tab when that screen is shown. Main thread only.
class BottomNavToggle : public engine::Behaviour {
public:
    BottomBarTabType TabType = BottomBarTabType::None;
    engine::ObjectLink<ToggleEffector> toggleEffector;
    engine::ObjectLink<UINavigationBarLayer> navigationBar;
    // The highlight takes its position and width.
    engine::ObjectLink<engine::RectTransform> checkmark;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TabType", self.TabType);
        v.Member("toggleEffector", self.toggleEffector);
        v.Member("navigationBar", self.navigationBar);
        v.Member("checkmark", self.checkmark);
    }

    engine::RectTransform* Checkmark() const { return checkmark.Get(); }

    // On a switch on: with no bar, or when the bar accepts the request, OnClick.
    void OnToggleValueChanged(bool isOn);
    // Takes isOn at once without animation or notification (interactable exactly when off, or when on
    // with a sub-page open); raises the effector's value-changed event when activeEvent.
    virtual void SetIsOnWithoutNotify(bool isOn, bool activeEvent, bool allowSelectedTabNavigation);
    // Withdraws this tab's pending request.
    void CancelNavigationRequest();
    // Opens the tab's screen.
    virtual void OnClick() = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    BottomNavToggle() = default;
    BottomNavToggle(const BottomNavToggle& other)
        : engine::Behaviour(other),
          TabType(other.TabType),
          toggleEffector(other.toggleEffector),
          navigationBar(other.navigationBar),
          checkmark(other.checkmark) {}
};

}  // namespace game
