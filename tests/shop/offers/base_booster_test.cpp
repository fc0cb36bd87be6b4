/*
 * Checks that a press of the wired button reaches a derived booster's click handler and that each
 * virtual method called through the base lands on its own override. A noting booster collects the
 * method names in call order, and one list comparison covers the press and the direct calls.
 */
#include "shop/offers/base_booster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// A booster that notes each slot it is called through, by name.
class NotingBooster final : public BaseBooster {
public:
    void ChangeLockStateBooster() override { calls.push_back("ChangeLockStateBooster"); }
    void OnButtonClick() override { calls.push_back("OnButtonClick"); }
    void ExecuteBooster() override { calls.push_back("ExecuteBooster"); }
    void BuyBooster() override { calls.push_back("BuyBooster"); }
    void OnBuyBoosterByGold() override { calls.push_back("OnBuyBoosterByGold"); }
    void OnBuyBoosterByAds() override { calls.push_back("OnBuyBoosterByAds"); }

    std::vector<std::string> calls;
};

TEST(BaseBoosterTest, TheClickReachesTheDerivedBoosterAndEachSlotIsItsOwn) {
    engine::TestHost host;
    engine::GameObject* object = engine::GameObject::Create("booster");
    // The object stays inactive until button is set, so the booster already has its button when
    // the object is activated.
    object->SetActive(false);
    auto* clicked = engine::GameObject::Create("button")->AddComponent<engine::Button>();
    auto* booster = object->AddComponent<NotingBooster>();
    booster->button = clicked;
    object->SetActive(true);
    clicked->Press();
    // Called through the base type so that virtual dispatch is tested; two mixed-up slots would
    // change the order of the names.
    BaseBooster& base = *booster;
    base.ChangeLockStateBooster();
    base.ExecuteBooster();
    base.BuyBooster();
    base.OnBuyBoosterByGold();
    base.OnBuyBoosterByAds();
    EXPECT_EQ(booster->calls,
              (std::vector<std::string>{"OnButtonClick", "ChangeLockStateBooster", "ExecuteBooster",
                                        "BuyBooster", "OnBuyBoosterByGold", "OnBuyBoosterByAds"}));

    auto* unwired = engine::GameObject::Create("bare")->AddComponent<NotingBooster>();
    EXPECT_TRUE(unwired->calls.empty()) << "no button, no listener";
}

}  // namespace
}  // namespace game
