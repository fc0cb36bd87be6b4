#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/sprite.h"
#include "core/rarity_type.h"
#include "data/records/equipment_type.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class EquipmentDatabaseSO;
struct EquipmentConfigSO;

// One cell of the merge tab: an ingredient or the result. It shows an item (its rarity frame, icon and
// type icon), the placeholder of the item still wanted, or nothing. While the icon of a chosen item flies
// into the cell, the new sprites wait until the flight that began last arrives; a begin, cancel,
// placeholder or empty makes any earlier flight's arrival count for nothing. Main thread only.
class MergeEquipmentItemView final : public engine::Behaviour {
public:
    // When unset, the catalogue of ConfigHolder.
    std::shared_ptr<const EquipmentDatabaseSO> equipmentDatabase;
    // The cell's own image when unset.
    engine::ObjectLink<engine::Image> rarityBackground;
    // Built under the background ("Equipment_Icon") when unset.
    engine::ObjectLink<engine::Image> equipmentIcon;
    engine::ObjectLink<engine::Image> equipmentIconRequired;
    engine::ObjectLink<engine::Button> removeButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("rarityBackground", self.rarityBackground);
        v.Member("equipmentIcon", self.equipmentIcon);
        v.Member("equipmentIconRequired", self.equipmentIconRequired);
        v.Member("removeButton", self.removeButton);
    }

    // The icon's margin inside the background on each side.
    static constexpr float IconMargin = 16.0f;

    // Empty without a configuration.
    void SetData(const EquipmentConfigSO* config, RarityType rarity);
    // The type's outline on the rarity's frame; ends any flight.
    void SetPlaceholder(EquipmentType equipmentType, RarityType rarity);
    // Ends any flight.
    void SetEmpty();
    // Runs on the remove button's press; takes or adds the cell's own button when it has none.
    void SetRemoveAction(std::function<void()> action);
    void SetRemoveInteractable(bool interactable);
    // A flight towards the cell begins; the version its arrival must carry.
    int BeginItemSelectionAnimation();
    // Shows what waited, only for the current version.
    void CompleteItemSelectionAnimation(int version);
    void CancelItemSelectionAnimation();

    bool isAnimatingSelection() const { return isAnimatingSelection_; }
    int animationVersion() const { return animationVersion_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    const EquipmentDatabaseSO* Catalogue() const;
    void EnsureIcon();
    void EnsureInitialized();
    void RunRemoveAction();
    void EndAnimation();
    void RefreshImagesAndButton();

    std::function<void()> removeAction_;
    bool isRemoveButtonBound_ = false;
    bool isInitialized_ = false;
    bool isAnimatingSelection_ = false;
    bool removeInteractable_ = false;
    Sprite pendingBackgroundSprite_;
    bool hasPendingBackground_ = false;
    Sprite pendingIconSprite_;
    bool hasPendingIcon_ = false;
    int animationVersion_ = 0;
};

}  // namespace game
