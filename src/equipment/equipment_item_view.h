#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "core/multicast_delegate.h"
#include "core/rarity_type.h"
#include "engine/content/object_link.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class EquipmentDatabaseSO;
struct EquipmentConfigSO;

// One equipment card: the item's rarity frames, icon and type icon, with marks for worn, new and chosen
// as merge material. A press goes to the first custom handler that takes it, else opens the item's info
// popup. Every reference is optional. Class-wide state is main thread only.
class EquipmentItemView;

// Handlers asked in subscription order until one answers true; keyed by their subscriber.
class CardInteractionEvent {
public:
    using Handler = std::function<bool(EquipmentItemView&)>;

    void Subscribe(const void* subscriber, Handler handler) {
        handlers_.emplace_back(subscriber, std::move(handler));
    }
    void Unsubscribe(const void* subscriber) {
        std::erase_if(handlers_, [subscriber](const auto& entry) { return entry.first == subscriber; });
    }
    void Clear() { handlers_.clear(); }
    // Whether a handler took the card; handlers added or removed meanwhile count from the next call.
    bool Raise(EquipmentItemView& card) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) {
            if (entry.second && entry.second(card)) return true;
        }
        return false;
    }

private:
    std::vector<std::pair<const void*, Handler>> handlers_;
};

class EquipmentItemView : public engine::Behaviour {
public:
    // Any committed change of the owned equipment.
    static inline MulticastDelegate<> EquipmentChanged;
    // A screen may take over a card press; handlers run in subscription order, the first true wins.
    static inline CardInteractionEvent ItemInteractionRequested;
    // Told the owner id of a card pressed before its info popup opens (the equipment tutorial, linked by
    // the app); unset: nobody is told.
    static inline std::function<void(int64_t)> TutorialItemPressed;

    static void NotifyEquipmentChanged();
    // Every live card is merge-selected exactly when its owner id is listed.
    static void SetMergeSelectionVisuals(std::span<const int64_t> ownerIds);
    static void SetMergeTabVisualState(bool active);
    static bool MergeTabActive() { return mergeTabActive_; }

    // When unset, the catalogue of ConfigHolder.
    std::shared_ptr<const EquipmentDatabaseSO> equipmentDatabase;
    engine::ObjectLink<engine::Image> equipmentTypeBackground;
    engine::ObjectLink<engine::Image> frameEquip;
    engine::ObjectLink<engine::Image> equipmentIcon;
    engine::ObjectLink<engine::Image> equipmentTypeIcon;
    engine::ObjectLink<engine::Button> equipButton;
    engine::ObjectLink<engine::GameObject> selectedNode;
    engine::ObjectLink<engine::GameObject> equippedNode;
    // Built by EnsureNewNode when missing.
    engine::ObjectLink<engine::GameObject> newNode;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("equipmentTypeBackground", self.equipmentTypeBackground);
        v.Member("frameEquip", self.frameEquip);
        v.Member("equipmentIcon", self.equipmentIcon);
        v.Member("equipmentTypeIcon", self.equipmentTypeIcon);
        v.Member("equipButton", self.equipButton);
        v.Member("selectedNode", self.selectedNode);
        v.Member("equippedNode", self.equippedNode);
        v.Member("newNode", self.newNode);
    }

    // A card bound to another owner id loses its merge selection.
    void SetData(const EquipmentConfigSO* config, RarityType rarity, int64_t ownerId, bool showNew);
    void SetData(const EquipmentConfigSO* config, RarityType rarity, int64_t ownerId) {
        SetData(config, rarity, ownerId, false);
    }
    void SetMergeSelected(bool selected);
    // Worn now: a configuration, an owner id of 1 or more, and a slot of its type wearing that id.
    bool IsCurrentlyEquipped() const;

    int64_t EquipmentOwnerId() const { return ownerId_; }
    // Looked up by id in the catalogue at each call, so a replaced catalogue never leaves the card
    // pointing at a freed entry; none without a configuration or when the catalogue lost it.
    const EquipmentConfigSO* EquipmentConfig() const;
    // The shown configuration's id; 0 without one.
    int configId() const { return configId_; }
    bool mergeSelected() const { return mergeSelected_; }
    bool showNew() const { return showNew_; }

    // The press: custom handlers first, then the info popup.
    void HandlePress();
    // The direct child "New", else a built red tag with "NEW" on it.
    void EnsureNewNode();
    void RefreshStateNodes();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    const EquipmentDatabaseSO* Catalogue() const;

    int configId_ = 0;
    RarityType rarity_ = RarityType::Common;
    int64_t ownerId_ = 0;
    bool mergeSelected_ = false;
    bool showNew_ = false;

    static std::set<EquipmentItemView*>& LiveViews();
    static inline bool mergeTabActive_ = false;
    // Defined wherever the views' events are used, so every boot starts with no listener.
    static inline const engine::StaticResetRegistration resetAtBoot_{"EquipmentItemView.Events", [] {
                                                                         EquipmentChanged.Clear();
                                                                         ItemInteractionRequested.Clear();
                                                                         mergeTabActive_ = false;
                                                                     }};
};

}  // namespace game
