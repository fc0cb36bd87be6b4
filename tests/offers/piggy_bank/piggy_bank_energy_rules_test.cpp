/*
 * Checks when the piggy bank popup opens by itself over the main menu. The fixture shows the menu
 * on a real layer manager whose layers are plain objects, and the tests then change the record,
 * the section or the ladder and call TryToShow. The once-per-section state is static, so it is
 * reset for each test.
 */
#include "offers/piggy_bank/piggy_bank_energy_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas_group.h"
#include "offers/piggy_bank/piggy_bank_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// The main menu on top of a layer manager that can also show the piggy bank's popup, without views.
class PiggyBankEnergyRulesTest : public testing::PiggyBankTest {
protected:
    // The base fixture has already unlocked the shop and set the ladder. The catalogue is assigned
    // before the first step, so the manager starts with it.
    PiggyBankEnergyRulesTest() {
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        std::vector<LayerType> plain = LayerManager::MainMenuLayerTypes();
        plain.push_back(LayerType::PopupPiggyBankEnergy);
        for (LayerType layerType : plain) {
            catalogue->Add(layerType, [](engine::GameObject& object, LayerType type) {
                return object.AddComponent<LayerBase>(type);
            });
        }
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        host_.Step();
        layers->ShowMainMenuLayer();
        host_.Step(4);
        PiggyBankEnergyRules::ResetSection();
    }

    // Steps four frames first, to give a popup just asked for time to appear.
    bool PopupShown() {
        host_.Step(4);
        return layers->GetShowingLayerTypes().contains(LayerType::PopupPiggyBankEnergy);
    }
    void ClosePopup() {
        layers->CloseLastLayerGroup();
        host_.Step(10);
        ASSERT_TRUE(layers->IsTopLayer(LayerType::MainMenuLayer));
    }

    LayerManager* layers = nullptr;
};

TEST_F(PiggyBankEnergyRulesTest, OpensFirstAfterTheUnlockEvenEmptyThenOnlyWhenFullOncePerSection) {
    ASSERT_TRUE(layers->IsTopLayer(LayerType::MainMenuLayer));
    ASSERT_TRUE(PiggyBankEnergyRules::TryToShow()) << "the first check after the unlock";
    EXPECT_TRUE(Record().PiggyBankEnergyHasShownUnlockPopup);
    EXPECT_TRUE(SavedRecord()->PiggyBankEnergyHasShownUnlockPopup) << "saved";
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(PiggyBankEnergyRules::TryToShow()) << "the menu is covered";
    ClosePopup();

    PiggyBankEnergyRules::ResetSection();
    // Full here means the tier's minimum of 100, not its maximum of 300: 99 points are refused and
    // 100 are enough.
    Fill(99);
    EXPECT_FALSE(PiggyBankEnergyRules::TryToShow()) << "not full";
    Fill(100);
    ASSERT_TRUE(PiggyBankEnergyRules::TryToShow()) << "full";
    EXPECT_TRUE(PopupShown());
    ClosePopup();
    EXPECT_FALSE(PiggyBankEnergyRules::TryToShow()) << "once in a section";

    PiggyBankEnergyRules::ResetSection();
    EXPECT_TRUE(PiggyBankEnergyRules::TryToShow()) << "a run start begins a new section";
}

TEST_F(PiggyBankEnergyRulesTest, ALockedOrUnconfiguredBankStaysClosed) {
    // The bank is empty and the unlock popup still unseen, so a check would open it if the shop
    // were open.
    LockShop();
    EXPECT_FALSE(PiggyBankEnergyRules::TryToShow()) << "the shop is locked";
    EXPECT_FALSE(Record().PiggyBankEnergyHasShownUnlockPopup) << "the unlock showing is kept for later";
    UnlockShop();
    // The unlock popup is still due at this point, so the missing ladder is what keeps the bank
    // closed.
    PiggyBankEnergyService::SetCollection(nullptr);
    EXPECT_FALSE(PiggyBankEnergyRules::TryToShow()) << "no ladder";
    EXPECT_FALSE(PopupShown());
}

}  // namespace
}  // namespace game
