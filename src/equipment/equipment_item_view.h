#pragma once

#include <cstdint>
#include <vector>

#include "config/sprite.h"
#include "core/multicast_delegate.h"
#include "core/rarity_type.h"
#include "engine/content/object_link.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace game {

struct EquipmentConfigSO;

// One equipment card: the item's icon on the frame of its rarity, with the "new" mark. Every reference is
// optional. The views listen to OnEquipmentChanged for changes of the owned equipment. Main thread only.
class EquipmentItemView : public engine::Behaviour {
public:
    static inline MulticastDelegate<> OnEquipmentChanged;

    static void NotifyEquipmentChanged() { OnEquipmentChanged.Invoke(); }

    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::Image> rarityFrameImage;
    engine::ObjectLink<engine::GameObject> newMark;
    // The frame sprite of each rarity, indexed by its RarityType value.
    std::vector<Sprite> rarityFrames;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iconImage", self.iconImage);
        v.Member("rarityFrameImage", self.rarityFrameImage);
        v.Member("newMark", self.newMark);
        v.Member("rarityFrames", self.rarityFrames);
    }

    // Shows the card of the configuration in that rarity, without the "new" mark. The icon is the item's
    // own, else the equipment database's icon of its type and rarity.
    void SetData(const EquipmentConfigSO& config, RarityType rarity, int64_t ownerId);

    // What the card shows now; 0 before SetData.
    int configId() const { return configId_; }
    RarityType rarity() const { return rarity_; }
    int64_t ownerId() const { return ownerId_; }

    void OnCloned(const engine::CloneMap& clones) override;

private:
    int configId_ = 0;
    RarityType rarity_ = RarityType::Common;
    int64_t ownerId_ = 0;

    // Defined wherever the views' event is used, so every boot starts with no listener.
    static inline const engine::StaticResetRegistration resetAtBoot_{"EquipmentItemView.OnEquipmentChanged",
                                                                     [] { OnEquipmentChanged.Clear(); }};
};

}  // namespace game
