/*
 * Sets up a save, an equipment database, a layer manager and item cards for tests of merging
 * equipment. The constructor fills the database and registers the two popup types; a test then
 * adds items with Own and passes the returned owner id to Card. TakeFeedback and ShownMergePopup
 * step the host first and then look at the layer manager, so they report what an earlier action
 * has opened. The save in DataManager and the events of EquipmentItemView are static state shared
 * with the code under test.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/equipment_config_so.h"
#include "data/economy/economy_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "equipment/equipment_item_view.h"
#include "equipment/stats_type.h"
#include "support/equipment_loadout.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/merge_item_success_popup_base.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game::testing {

// A save with items 10 (a helmet: damage 10, then five sub-stats) and 11 (boots), a layer manager whose
// feedback notice and merge result popup can be read back, and the owned items' cards.
class MergeTabTest : public EconomyTest {
protected:
    MergeTabTest() {
        ConfigHolder& holder = HolderWithEquipment({});
        // The two configs share their bonuses and differ in slot, name and icon, so a test can
        // pair items of different types with equal stats.
        for (int id : {10, 11}) {
            auto config = std::make_shared<EquipmentConfigSO>();
            config->Id = id;
            config->DisplayName = "item_" + std::to_string(id);
            config->EquipmentType = id == 10 ? EquipmentType::HeadArmor : EquipmentType::Boots;
            config->Icon = "icon_" + std::to_string(id);
            config->StatBonuses = {EquipmentStatBonus{StatsType::DamagePunch, 10.0f},
                                   EquipmentStatBonus{StatsType::Health, 5.0f},
                                   EquipmentStatBonus{StatsType::CriticalChange, 0.05f},
                                   EquipmentStatBonus{StatsType::RangePunch, 0.5f},
                                   EquipmentStatBonus{StatsType::RatePunch, 0.1f},
                                   EquipmentStatBonus{StatsType::KnockBack, 1.0f}};
            holder.EquipmentDatabase->equipmentConfigs.push_back(config);
        }
        ClearEquipmentLoadout(*DataManager::PlayerData);
        // Own hands out ids from here: the first item gets 1, the second 2.
        DataManager::PlayerData->NextEquipmentOwnerId = 1;

        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        // No screen lies under the popups: the last group closes too.
        layers->hasLayerRoot = false;
        auto catalogue = std::make_shared<LayerCatalogue>();
        // Each maker adds the bare component to the object it is given, so these popups come
        // without the shipped templates.
        catalogue->Add(LayerType::PopupFeedbackLayer, [](engine::GameObject& o, LayerType) -> LayerBase* {
            return o.AddComponent<UIPopupFeedbackLayer>();
        });
        catalogue->Add(LayerType::PopupMergeItemSuccess, [](engine::GameObject& o, LayerType) -> LayerBase* {
            return o.AddComponent<MergeItemSuccessPopupBase>();
        });
        layers->layerReferenceSO = catalogue;
    }
    ~MergeTabTest() override {
        // These events are static and outlive the fixture; a handler left behind would be called
        // in a later test with captures that are gone.
        EquipmentItemView::EquipmentChanged.Clear();
        EquipmentItemView::ItemInteractionRequested.Clear();
    }

    const EquipmentConfigSO* Config(int id) const {
        return ConfigHolder::Instance()->EquipmentDatabase->GetEquipment(id);
    }
    // Writes straight into the save's owned list and raises no event itself. Owning the same item
    // twice gives two entries with different owner ids, which is what a merge of equal items
    // needs.
    int64_t Own(int itemId, RarityType rarity = RarityType::Common) {
        PlayerData& player = *DataManager::PlayerData;
        const int64_t ownerId = player.NextEquipmentOwnerId++;
        player.EquipmentOwnedList->push_back(
            EquipmentItemSaveData{.OwnerId = ownerId, .ItemId = itemId, .RarityType = rarity});
        return ownerId;
    }
    // The owned item's card, made at the first call.
    EquipmentItemView& Card(int64_t ownerId) {
        // A known card is returned as it is, without a new SetData and without a look at the save,
        // so it can still be fetched after its item has left the list.
        if (auto found = cards.find(ownerId); found != cards.end()) return *found->second;
        for (const auto& item : *DataManager::PlayerData->EquipmentOwnedList) {
            // The owned list may hold empty entries, which are passed over here and in Owned.
            if (!item || item->OwnerId != ownerId) continue;
            engine::GameObject* object = engine::GameObject::Create("Card");
            object->AddComponent<engine::RectTransform>();
            auto* card = object->AddComponent<EquipmentItemView>();
            card->SetData(Config(item->ItemId), item->RarityType, ownerId);
            cards[ownerId] = card;
            return *card;
        }
        throw std::runtime_error("no such item");
    }
    // The feedback notice's text once shown, then the notice closed again; empty when none showed.
    std::string TakeFeedback() {
        // Gives a popup requested just before a few frames to open.
        host_.Step(3);
        auto* notice =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        if (notice == nullptr || !notice->IsActive() || notice->data().Content.empty()) return {};
        // Copied before the notice is emptied below, since the data belongs to the layer.
        std::string text = notice->data().Content;
        // Empties the text so that a second call does not report the same notice again. The notice
        // has to be in the group opened last, as that is the one closed next.
        notice->InitData(PopupFeedbackData{});
        layers->CloseLastLayerGroup();
        host_.Step(3);
        return text;
    }
    // Leaves the popup open, unlike TakeFeedback, so a test can go on to read or press it; null
    // when it was never made or is not active.
    MergeItemSuccessPopupBase* ShownMergePopup() {
        host_.Step(3);
        auto* popup =
            dynamic_cast<MergeItemSuccessPopupBase*>(layers->GetLayerBase(LayerType::PopupMergeItemSuccess));
        return popup != nullptr && popup->IsActive() ? popup : nullptr;
    }
    // Item and rarity must both match: with just two common items 10 owned, Owned(10,
    // RarityType::Common) is 2, and for another rarity it is 0.
    size_t Owned(int itemId, RarityType rarity) const {
        size_t count = 0;
        for (const auto& item : *DataManager::PlayerData->EquipmentOwnedList)
            if (item && item->ItemId == itemId && item->RarityType == rarity) ++count;
        return count;
    }

    // Borrowed, like the cards below: the components belong to their game objects.
    LayerManager* layers = nullptr;
    std::map<int64_t, EquipmentItemView*> cards;
};

}  // namespace game::testing
