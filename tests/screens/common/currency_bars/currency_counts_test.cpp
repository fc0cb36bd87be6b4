/*
 * Changes balances, steps frames of 0.1 s and reads back the text that the gold, in-run gold and
 * diamond bars write. Make turns an inactive scene bar into a live one and Record turns its text
 * over time into a list of figures. Two ways of changing a balance matter throughout: SetBalance
 * is silent, while ChangeBalance announces the change and so sets a count going. Where a test
 * loops over cases, it sets the balance before the bar is built and removes the bar before the
 * next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "core/event_names.h"
#include "currency_bar_scene.h"
#include "data/event_payloads.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "screens/common/currency_bars/ui_currency_in_game_layer.h"
#include "screens/common/currency_bars/ui_currency_layer.h"
#include "screens/common/currency_bars/ui_diamond_layer.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

// A counting bar of either kind, behind one face.
struct CountingBar {
    // Neither pointer is owned. The text sits on a child of the bar's object, so both dangle once
    // that object is destroyed.
    engine::Behaviour* bar = nullptr;
    engine::Text* text = nullptr;
    // The balance this bar displays, so that a test can change it without knowing the kind.
    ResourceTypes resource = ResourceTypes::Gold;
};

enum class BarKind { Gold, Diamond };

class CurrencyCountsTest : public ::testing::Test {
protected:
    // The order matters: the text is linked while the object is still inactive, then the bar is
    // activated, and InitData writes the current balance at once. Set the starting balance before
    // calling this.
    CountingBar Make(BarKind kind) {
        if (kind == BarKind::Gold) {
            auto* bar = scene.MakeBar<UICurrencyLayer>("gold");
            bar->goldText = testing::CurrencyBarScene::TextUnder(bar);
            bar->gameObject()->SetActive(true);
            bar->InitData();
            return {bar, bar->goldText.Get(), ResourceTypes::Gold};
        }
        auto* bar = scene.MakeBar<UIDiamondLayer>("diamonds");
        bar->diamondText = testing::CurrencyBarScene::TextUnder(bar);
        bar->gameObject()->SetActive(true);
        bar->InitData();
        return {bar, bar->diamondText.Get(), ResourceTypes::Diamond};
    }

    // The figures written over the frames, one entry per change of the text.
    std::vector<int> Record(const CountingBar& bar, int frames) {
        // stoi stops at the first character that is not a digit, so "1.5k" would read as 1.
        // Balances recorded here have to stay below the range that is abbreviated.
        std::vector<int> figures{std::stoi(bar.text->text())};
        for (int i = 0; i < frames; ++i) {
            scene.host.Step();
            const int figure = std::stoi(bar.text->text());
            // Compares with the last entry only: texts of 100, 100, 120, 120 give {100, 120}, and
            // a figure that falls back is recorded too, which is how a restarted count shows up.
            if (figure != figures.back()) figures.push_back(figure);
        }
        return figures;
    }

    // gtest builds a new fixture for each test, and with it a new scene and save. Rounds of a loop
    // within one test share them.
    testing::CurrencyBarScene scene;
};

// Gold and diamonds both count once to the final balance when two changes come inside the delay: a
// second count would start again from the first figure and run the text back down.
TEST_F(CurrencyCountsTest, TwoChangesWithinTheDelayGiveOneCountToTheFinalBalance) {
    for (BarKind kind : {BarKind::Gold, BarKind::Diamond}) {
        SCOPED_TRACE(kind == BarKind::Gold ? "gold" : "diamonds");
        testing::CurrencyBarScene::SetBalance(
            kind == BarKind::Gold ? ResourceTypes::Gold : ResourceTypes::Diamond, 100);
        const CountingBar bar = Make(kind);
        ASSERT_EQ(bar.text->text(), "100");
        // 100 plus 50, one frame of 0.1 s, then another 50: the one count must end on 200.
        testing::CurrencyBarScene::ChangeBalance(bar.resource, 50);
        scene.host.Step();
        testing::CurrencyBarScene::ChangeBalance(bar.resource, 50);
        const std::vector<int> figures = Record(bar, 20);
        // Start, at least one figure in between, and the end. A text that jumped straight from 100
        // to 200 would give only two.
        ASSERT_GE(figures.size(), 3u) << "counted through figures in between";
        // Each figure must be larger than the one before, so a run such as 100, 150, 120 fails at
        // step 2.
        for (size_t i = 1; i < figures.size(); ++i) EXPECT_GT(figures[i], figures[i - 1]) << "step " << i;
        EXPECT_EQ(figures.back(), 200);
        engine::DestroyImmediate(bar.bar->gameObject());
    }
}

// A bar that goes mid-count is not written again (the count lives in the bar; ASan sees a destroyed one).
TEST_F(CurrencyCountsTest, ABarDisabledOrDestroyedMidCountIsNeverWrittenAgain) {
    struct Case {
        BarKind kind;
        bool destroy;
    };
    for (const Case& c : {Case{BarKind::Gold, false}, Case{BarKind::Gold, true},
                          Case{BarKind::Diamond, false}, Case{BarKind::Diamond, true}}) {
        SCOPED_TRACE(std::string(c.kind == BarKind::Gold ? "gold" : "diamonds") +
                     (c.destroy ? " destroyed" : " disabled"));
        testing::CurrencyBarScene::SetBalance(
            c.kind == BarKind::Gold ? ResourceTypes::Gold : ResourceTypes::Diamond, 100);
        const CountingBar bar = Make(c.kind);
        // An announced change from 100 to 500, large enough to leave the count under way after
        // five frames.
        testing::CurrencyBarScene::ChangeBalance(bar.resource, 400);
        scene.host.Step(5);  // the delay is over and the count runs
        if (c.destroy) {
            // The frames after this would let a surviving count touch the bar. Nothing can be
            // compared afterwards because the text is gone with its object, hence the continue.
            engine::Destroy(bar.bar->gameObject());
            scene.host.Step(10);
            continue;
        }
        bar.bar->gameObject()->SetActive(false);
        // Whatever figure the count had reached; the test does not depend on which one.
        const std::string left = bar.text->text();
        testing::CurrencyBarScene::SetBalance(bar.resource,
                                              900);  // unannounced: only a live count would read it
        scene.host.Step(10);
        EXPECT_EQ(bar.text->text(), left);
        engine::DestroyImmediate(bar.bar->gameObject());
    }
}

// Both gold bars write millions and thousands shortened, two decimals at most.
TEST_F(CurrencyCountsTest, GoldIsWrittenAbbreviated) {
    struct Case {
        int gold;
        const char* shown;
    };
    // 1,234,567 is 1.234567 million and is cut to two decimals. 1,500 shows as 1.5k with no
    // trailing zero, and 999 is below the first step and stays as it is.
    for (const Case& c : {Case{1'234'567, "1.23M"}, Case{1'500, "1.5k"}, Case{999, "999"}}) {
        testing::CurrencyBarScene::SetBalance(ResourceTypes::Gold, c.gold);
        const CountingBar menu = Make(BarKind::Gold);
        EXPECT_EQ(menu.text->text(), c.shown) << c.gold;
        engine::DestroyImmediate(menu.bar->gameObject());
        // Make knows only the menu's gold bar and the diamond bar, so this one is built by hand in
        // the same order: link, activate, InitData.
        auto* run = scene.MakeBar<UICurrencyInGameLayer>("run gold");
        run->currencyText = testing::CurrencyBarScene::TextUnder(run);
        run->gameObject()->SetActive(true);
        run->InitData();
        EXPECT_EQ(run->currencyText->text(), c.shown) << c.gold << " in the run";
        engine::DestroyImmediate(run->gameObject());
    }
}

// The end-of-run override of gold holds through gold changes until released; other resources' are ignored.
TEST_F(CurrencyCountsTest, TheRunsGoldOverrideHoldsUntilReleased) {
    testing::CurrencyBarScene::SetBalance(ResourceTypes::Gold, 500);
    auto* bar = scene.MakeBar<UICurrencyInGameLayer>("run gold");
    bar->currencyText = testing::CurrencyBarScene::TextUnder(bar);
    bar->gameObject()->SetActive(true);
    bar->InitData();
    // The checks follow each emit with no frame in between, so the bar has to react inside the
    // emit.
    const auto display = [](CurrencyDisplayEvent event) {
        EventManager::EmitData(EventName::CurrencyDisplayOverride, event);
    };
    display(CurrencyDisplayEvent::Show(ResourceTypes::Gold, 42));
    EXPECT_EQ(bar->currencyText->text(), "42");
    // The balance is now 510 while the text still shows 42.
    testing::CurrencyBarScene::ChangeBalance(ResourceTypes::Gold, 10);
    EXPECT_EQ(bar->currencyText->text(), "42") << "a gold change keeps the override";
    display(CurrencyDisplayEvent::Show(ResourceTypes::Diamond, 7));
    // Releasing diamonds must not lift the gold override either.
    display(CurrencyDisplayEvent::Release(ResourceTypes::Diamond));
    EXPECT_EQ(bar->currencyText->text(), "42") << "overrides of other resources are ignored";
    display(CurrencyDisplayEvent::Release(ResourceTypes::Gold));
    // 500 plus the 10 that arrived under the override: the release reads the current balance, not
    // the one from before.
    EXPECT_EQ(bar->currencyText->text(), "510");
    EXPECT_FALSE(bar->goldOverride());
    engine::DestroyImmediate(bar->gameObject());
}

// The run's collected diamonds count only while a run screen shows; the sum rounds halves to even.
TEST_F(CurrencyCountsTest, DiamondsAddWhatTheRunCollectedWhileARunScreenShows) {
    engine::GameObject* managerObject = engine::GameObject::Create("layers");
    managerObject->AddComponent<engine::CanvasGroup>();
    auto* layers = managerObject->AddComponent<LayerManager>();
    auto catalogue = std::make_shared<testing::LayerCatalogue>();
    // Only the screens that the cases below show are given a layer, each a plain LayerBase.
    for (LayerType screen :
         {LayerType::GamePlayLayer, LayerType::EnergyChallengeLayer, LayerType::HeroLayer}) {
        catalogue->Add(screen, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
    }
    layers->layerReferenceSO = catalogue;
    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<PlayerGameplayStats>();
    auto* hero = heroObject->AddComponent<PlayerControl>();
    hero->Init(PlayerStats{.Health = 100});
    // The registration is not tied to the fixture, so it is undone by hand at the end.
    GP_Utitlities::RegisterPlayer(engine::Ref<PlayerControl>(hero));
    // The loop below adds to the combat stats through this pointer.
    ASSERT_NE(hero->GetCombatStats(), nullptr);
    testing::CurrencyBarScene::SetBalance(ResourceTypes::Diamond, 120);
    const CountingBar bar = Make(BarKind::Diamond);

    struct Case {
        LayerType screen;
        float collected;
        const char* shown;
    };
    // 120 + 2.5 is 122.5 and goes to the even 122, where rounding halves up would give 123; 120 +
    // 3.5 is 123.5 and goes to 124. The last row keeps the 3.5 collected but leaves the run's
    // screens, so the text returns to 120.
    const Case cases[] = {
        {LayerType::HeroLayer, 0, "120"},        {LayerType::GamePlayLayer, 2.5f, "122"},
        {LayerType::GamePlayLayer, 3.5f, "124"}, {LayerType::EnergyChallengeLayer, 3.5f, "124"},
        {LayerType::HeroLayer, 3.5f, "120"},
    };
    // The cases hold running totals while the stats take increments: going from 2.5 to 3.5 adds 1.
    float collectedSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, c.screen));
        // Gives the asynchronous show a few frames to finish before the figure is written and
        // read.
        scene.host.Step(4);
        // Exact comparison works here because 0, 2.5 and 3.5 have exact float values.
        if (c.collected != collectedSoFar) {
            // The change of the run's collected rewards rewrites the figure by itself.
            hero->GetCombatStats()->AddCollectedResource(ResourceTypes::Diamond, c.collected - collectedSoFar,
                                                         0);
            collectedSoFar = c.collected;
        } else {
            // With nothing newly collected there is no change to trigger a rewrite, so the bar is
            // asked to write its figure again for the new screen.
            bar.bar->gameObject()->GetComponent<UIDiamondLayer>()->InitData();
        }
        EXPECT_EQ(bar.text->text(), c.shown);
    }
    // Unregistered while the hero still exists, since the call builds a reference from the
    // pointer.
    GP_Utitlities::UnregisterPlayer(engine::Ref<PlayerControl>(hero));
    engine::DestroyImmediate(heroObject);
    engine::DestroyImmediate(bar.bar->gameObject());
}

}  // namespace
}  // namespace game
