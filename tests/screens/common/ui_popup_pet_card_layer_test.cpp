#include "screens/common/ui_popup_pet_card_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/screen_templates.h"
#include "core/time/time_service.h"
#include "data/data_manager.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/canvas_group.h"
#include "offers/passes/card_pass_service.h"
#include "screens/common/pet_card_visual.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_template_catalogue.h"

namespace game {
namespace {

constexpr int kPetCardOpenFrames = 3;

// The shipped pet-card popup as the only template.
class ShippedPetCardCatalogue : public LayerTemplateCatalogue {
public:
    ShippedPetCardCatalogue() {
        holder_->SetActive(false);
        engine::GameObject* object =
            ScreenTemplates::InstantiateLayer(*library_, LayerType::PopupPetCardLayer, holder_->transform());
        if (object == nullptr) return;
        template_ = object->GetComponent<LayerBase>();
        template_->Reset();
        template_->OnValidate();
    }
    LayerBase* GetLayerBase(LayerType layerType) override {
        return layerType == LayerType::PopupPetCardLayer ? template_.Get() : nullptr;
    }

private:
    std::shared_ptr<engine::TemplateLibrary> library_ =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    engine::GameObject* holder_ = engine::GameObject::Create("templates");
    engine::Ref<LayerBase> template_;
};

class UIPopupPetCardLayerTest : public ::testing::Test {
protected:
    UIPopupPetCardLayerTest() {
        DataManager::PlayerData.emplace();
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;  // the popup's group is the only one, and closes
        layers->layerReferenceSO = std::make_shared<ShippedPetCardCatalogue>();
    }
    ~UIPopupPetCardLayerTest() override { DataManager::PlayerData.reset(); }

    static void SetPetCardEnd(int64_t endSeconds) {
        DataManager::PlayerData->CardPassEndTimes.emplace().Set(CardType::PetCard, endSeconds);
    }

    engine::TestHost host;
    LayerManager* layers = nullptr;
};

TEST(PetCardVisualTest, DaysLeftCountAStartedDayAndNothingOnceThePassEnded) {
    DataManager::PlayerData.emplace();
    constexpr int64_t kNow = 1'000'000;
    const struct {
        int64_t end;
        int days;
    } cases[] = {{kNow + 2 * PetCardVisual::kSecondsPerDay + 1, 3},
                 {kNow + PetCardVisual::kSecondsPerDay, 1},
                 {kNow + 1, 1},
                 {kNow, 0},
                 {kNow - 5, 0}};
    EXPECT_EQ(PetCardVisual::DaysLeft(kNow), 0) << "no pass";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end - kNow);
        DataManager::PlayerData->CardPassEndTimes.emplace().Set(CardType::PetCard, c.end);
        EXPECT_EQ(PetCardVisual::DaysLeft(kNow), c.days);
    }
    DataManager::PlayerData.reset();
    EXPECT_EQ(PetCardVisual::DaysLeft(kNow), 0) << "no save";
}

// The shipped popup shows the running pass with its days left, redraws when a pass changes, and its close
// button closes its group.
TEST_F(UIPopupPetCardLayerTest, TheShippedPopupShowsThePassFollowsItsChangesAndCloses) {
    SetPetCardEnd(TimeService::NowSeconds() + 2 * PetCardVisual::kSecondsPerDay + 3600);
    layers->ShowPopupPetCardLayer();
    host.Step(kPetCardOpenFrames);
    auto* popup = dynamic_cast<UIPopupPetCardLayer*>(layers->GetLayerBase(LayerType::PopupPetCardLayer));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->petCardVisual && popup->closeButton);
    const PetCardVisual& card = *popup->petCardVisual.Get();
    ASSERT_TRUE(card.activeNode && card.inactiveNode && card.daysLeftText);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(card.activeNode->activeSelf());
    EXPECT_FALSE(card.inactiveNode->activeSelf());
    EXPECT_EQ(card.daysLeftText->text(), "3");

    SetPetCardEnd(TimeService::NowSeconds() - 1);
    CardPassService::OnCardPassChanged.Invoke();
    EXPECT_FALSE(card.activeNode->activeSelf());
    EXPECT_TRUE(card.inactiveNode->activeSelf()) << "the offer look once the pass ended";

    popup->closeButton->Press();
    host.Step(kPetCardOpenFrames);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(layers->ShowingGroupCount(), 0);
}

}  // namespace
}  // namespace game
