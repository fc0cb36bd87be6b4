#pragma once

#include <functional>

#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace game {

// One of the three pet equip slots: the equipped pet as the arena camera's live picture or its icon, an
// empty slot, or a locked one with the reason. Its button hands the slot index to the pet screen.
class PetEquipSlotView final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::GameObject> canSelected;
    engine::ObjectLink<engine::GameObject> slotBackground;
    engine::ObjectLink<engine::GameObject> canChangeText;
    engine::ObjectLink<engine::GameObject> petObj;
    engine::ObjectLink<engine::Image> petIcon;
    engine::ObjectLink<engine::RawImage> petPreview;
    engine::ObjectLink<engine::GameObject> unlockState;
    engine::ObjectLink<engine::GameObject> lockState;
    bool showLockedState = true;
    engine::ObjectLink<engine::Button> button;
    // Optional.
    engine::ObjectLink<engine::Text> lockDes;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("canSelected", self.canSelected);
        v.Member("slotBackground", self.slotBackground);
        v.Member("canChangeText", self.canChangeText);
        v.Member("petObj", self.petObj);
        v.Member("petIcon", self.petIcon);
        v.Member("petPreview", self.petPreview);
        v.Member("unlockState", self.unlockState);
        v.Member("lockState", self.lockState);
        v.Member("showLockedState", self.showLockedState);
        v.Member("button", self.button);
        v.Member("lockDes", self.lockDes);
    }

    int SlotIndex() const { return slotIndex_; }

    // Shows the slot's state; in replace mode an occupied slot shows the highlight and the change label.
    void Bind(int index, std::function<void(int)> onSelected, bool replacing);
    // The button: hands the slot index to the last bound callback.
    void Select();
    // False hides the pet (a card is flying here); true shows it again.
    void SetItemAnimationVisible(bool visible);
    // The camera's live picture when it has one for the slot, else the icon when show.
    void RefreshPreviewVisual(bool show);
    // show = the pet's picture is up, has an icon and the slot is open.
    void RefreshPreviewVisual();
    void RefreshLockDescription(int index);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    bool IsOpen() const;
    bool HasIcon() const;

    std::function<void(int)> onSelected_;
    int slotIndex_ = 0;
};

}  // namespace game
