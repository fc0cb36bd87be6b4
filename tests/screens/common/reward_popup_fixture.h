/*
 * Sets up everything a reward popup test needs and opens the popup for it. The catalogue loads the
 * popup's template from the content directory and keeps it under an inactive holder, and the layer
 * manager asks the catalogue for it by layer type. The fixture's constructor fills the
 * configuration, then wires the manager and its opener links, and lets one frame pass. A test
 * builds its rewards with Reward, passes them to Open and checks the popup it gets back.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_templates.h"
#include "config/config_holder.h"
#include "config/equipment_database.h"
#include "config/pet_database_so.h"
#include "config/rewards/reward_item_so.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "pets/pet_navigation.h"
#include "screens/common/ui_popup_reward_layer.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/ui_full_screen_blocker.h"

namespace game::testing {

// The shipped reward popup, beside the templates a test adds.
class ShippedRewardPopupCatalogue : public LayerCatalogue {
public:
    ShippedRewardPopupCatalogue() {
        // The holder is switched off before the template is created under it, so the template is
        // never active in the hierarchy and only serves as a source.
        holder_->SetActive(false);
        engine::GameObject* object =
            ScreenTemplates::InstantiateLayer(*library_, LayerType::PopupRewardLayer, holder_->transform());
        // If the popup cannot be instantiated, template_ stays empty and GetLayerBase returns null
        // for the popup's type.
        if (object == nullptr) return;
        template_ = object->GetComponent<LayerBase>();
        // Reset and OnValidate are called by hand, in this order, before the template is handed
        // out.
        template_->Reset();
        template_->OnValidate();
    }

    LayerBase* GetLayerBase(LayerType layerType) override {
        // Types other than the reward popup fall through to the templates a test has added to the
        // base catalogue.
        return layerType == LayerType::PopupRewardLayer ? template_.Get()
                                                        : LayerCatalogue::GetLayerBase(layerType);
    }

private:
    // The constructor body uses the library and the holder, which is possible because member
    // initialisers run before it.
    std::shared_ptr<engine::TemplateLibrary> library_ =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    engine::GameObject* holder_ = engine::GameObject::Create("templates");
    engine::Ref<LayerBase> template_;
};

// A layer manager with the shipped reward popup, its group and counters from the pets' navigation as the
// app links them, an input blocker and a configuration holding equipment 1 and 2, pets 3 and 5 and gold
// icons of every tier, on a clock of eight frames a second.
class RewardPopupTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so summed frame times carry no rounding error; the
    // three opening frames make 0.375 s.
    static constexpr float kFrameSeconds = 0.125f;
    static constexpr int kOpenFrames = 3;

    RewardPopupTest() {
        auto* config = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
        config->EquipmentDatabase = std::make_shared<EquipmentDatabaseSO>();
        for (int id : {1, 2}) {
            auto equipment = std::make_shared<EquipmentConfigSO>();
            equipment->Id = id;
            equipment->Icon = IconName("equipment/", id);
            config->EquipmentDatabase->equipmentConfigs.push_back(equipment);
        }
        config->PetDatabase = std::make_shared<PetDatabaseSO>();
        for (const auto& [id, rarity] : {std::pair{3, RarityType::Rare}, std::pair{5, RarityType::Epic}}) {
            // Pet 3 gets the unlock icon "pets/3" and the shard icon "pets/3/shard", so a test can
            // tell from the sprite name which of the two was drawn.
            const std::string pet = "pets/" + std::to_string(id);
            config->PetDatabase->Pets.push_back(std::make_shared<PetDefinitionSO>(
                PetDefinitionSO{.Id = id, .Rarity = rarity, .UnlockIcon = pet, .ShardIcon = pet + "/shard"}));
        }
        for (const char* rarity : {"common", "uncommon", "rare", "epic"}) {
            // The list's size before the push is the new entry's rarity, so each entry's index
            // equals its rarity value: "common" is pushed at size 0 and gets 0, "epic" at size 3
            // and gets 3. Reordering the names would pair them with other values.
            const auto value = static_cast<RarityType>(config->PetDatabase->RarityVisuals.size());
            // Only the rarities of pets 3 and 5 get a pet background; the shard background is set
            // for all four.
            const std::string pet = value == RarityType::Rare   ? "pets/3/background"
                                    : value == RarityType::Epic ? "pets/5/background"
                                                                : "";
            config->PetDatabase->RarityVisuals.push_back(std::make_shared<PetRarityVisual>(PetRarityVisual{
                .Rarity = value, .PetBackground = pet, .ShardBackground = std::string("shard/") + rarity}));
        }
        config->RewardItemSO = std::make_shared<RewardItemSO>();
        // Seven entries share the type Gold and differ by ItemId, 0 to 6; tier 2 has the icon
        // "gold/2".
        for (int tier = 0; tier <= 6; ++tier) {
            config->RewardItemSO->rewardItems.push_back(
                {.ItemId = tier, .RewardType = RewardType::Gold, .Icon = IconName("gold/", tier)});
        }
        // Ruby and shard have one entry each and leave ItemId at its default.
        config->RewardItemSO->rewardItems.push_back({.RewardType = RewardType::Ruby, .Icon = "ruby"});
        config->RewardItemSO->rewardItems.push_back({.RewardType = RewardType::Shard, .Icon = "shard"});
        blocker = engine::GameObject::Create("blocker")->AddComponent<UIFullScreenBlocker>();
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;  // the popup's group is the only one
        layers->layerReferenceSO = catalogue;
        // The links live in the object that Get returns, not in the fixture, so each test's
        // constructor assigns them again.
        LayerOpenerLinks::Get().CreateRewardGroup = &PetNavigation::CreateRewardGroup;
        LayerOpenerLinks::Get().InitResourceLayers = &PetNavigation::InitResourceLayers;
        host.Step();
    }

    // Steps the clock through the opening frames before it looks the popup up, so the caller gets
    // it after 0.375 s of frames. The reference is to the manager's own layer and must not outlive
    // the fixture.
    UIPopupRewardLayer& Open(PopupRewardLayerData data) {
        layers->ShowPopupRewardLayer(std::move(data));
        host.Step(kOpenFrames);
        auto* popup = dynamic_cast<UIPopupRewardLayer*>(layers->GetLayerBase(LayerType::PopupRewardLayer));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // Built in steps: GCC 12 misreads a literal + std::to_string at -O3 as an overflow.
    static std::string IconName(const char* folder, int id) {
        std::string name = folder;
        name += std::to_string(id);
        return name;
    }

    // The quantity comes before the item id here but after it in RewardItem:
    // Reward(RewardType::Gold, 50, 2) builds {Gold, 2, 50, Common}.
    static RewardItemPtr Reward(RewardType type, int quantity, int itemId = 0,
                                RarityType rarity = RarityType::Common) {
        return std::make_shared<RewardItem>(RewardItem{type, itemId, quantity, rarity});
    }

    // Declared first, the host exists before the catalogue and the constructor create any game
    // objects, and it is destroyed last.
    engine::TestHost host{{.frameSeconds = kFrameSeconds}};
    std::shared_ptr<ShippedRewardPopupCatalogue> catalogue = std::make_shared<ShippedRewardPopupCatalogue>();
    UIFullScreenBlocker* blocker = nullptr;
    LayerManager* layers = nullptr;
};

}  // namespace game::testing
