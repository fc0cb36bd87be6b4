/*
 * Checks the life of an offer in the popup: how its numbers are clamped and shown, how picks are
 * taken, released and applied, and how closing it resumes the paused run. Most of it drives the
 * popup that the fixture builds directly, calling it and stepping the host until its animations
 * are over. The group tests instead let a layer manager create the popup from a catalogue, so that
 * closing has to work through a layer group. Applied upgrades are read back as a list of names,
 * which shows both their order and any double application.
 */
#include "screens/roguelike/ui_popup_rogue_like_layer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/instantiate.h"
#include "screens/roguelike/ui_popup_rogue_like_layer_fixture.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"

namespace game {
namespace {

using testing::ScriptedOfferSystem;

class UIPopupRogueLikeLayerTest : public testing::UIPopupRogueLikeLayerFixture {};

// Picks are held between 1 and the number of cards, and the round between 1 and the total. A
// counter is hidden when it would say nothing: for a single pick, or without a positive number of
// rounds.
TEST_F(UIPopupRogueLikeLayerTest, TheOfferClampsItsPicksAndRoundsAndShowsItsCounters) {
    struct Case {
        int cards, picks, round, rounds;
        int expectedPicks, expectedRound, expectedRounds;
        bool picksShown;
        const char* picksText;
        bool roundShown;
        const char* roundText;
    };
    // For example, 5 picks from 3 cards become 3 and show 0/3, round 5 of 3 becomes 3/3, and round
    // 0 of 4 becomes 1/4. With -1 rounds both the round and the total fall to 0 and the text is
    // hidden.
    const Case cases[] = {
        {3, 5, 0, 0, 3, 0, 0, true, "0/3", false, ""}, {3, 0, 0, 0, 1, 0, 0, false, "", false, ""},
        {5, 9, 0, 0, 5, 0, 0, true, "0/5", false, ""}, {3, 2, 5, 3, 2, 3, 3, true, "0/2", true, "3/3"},
        {3, 1, 0, 4, 1, 1, 4, false, "", true, "1/4"}, {3, 1, 2, -1, 1, 0, 0, false, "", false, ""},
    };
    // The popup is shown once; each SetupOffer call below then replaces the offer before it.
    popup->ShowLayerAsync();
    for (const Case& c : cases) {
        // Offers of more than three cards are filled up with copies of the first card, so the same
        // card may occur several times.
        std::vector<RoguelikeCard> offer = ScriptedOfferSystem::ThreeStatCards(&Stats());
        while (static_cast<int>(offer.size()) < c.cards) offer.push_back(offer.front());
        popup->SetupOffer(offer, c.picks, c.round, c.rounds);
        const std::string label = (::testing::Message() << c.cards << " cards, " << c.picks
                                                        << " picks, round " << c.round << " of " << c.rounds)
                                      .GetString();
        EXPECT_EQ(popup->PicksPerOffer(), c.expectedPicks) << label;
        EXPECT_EQ(popup->RoundNumber(), c.expectedRound) << label;
        EXPECT_EQ(popup->TotalRounds(), c.expectedRounds) << label;
        EXPECT_EQ(popup->selectedCardsText->gameObject()->activeSelf(), c.picksShown) << label;
        // The text is compared just when it is visible, since what a hidden label holds does not
        // matter.
        if (c.picksShown) {
            EXPECT_EQ(popup->selectedCardsText->text(), c.picksText) << label;
        }
        EXPECT_EQ(popup->roundText->gameObject()->activeSelf(), c.roundShown) << label;
        if (c.roundShown) {
            EXPECT_EQ(popup->roundText->text(), c.roundText) << label;
        }
    }
    const int version = popup->OfferVersion();
    popup->SetupOffer({}, 1, 0, 0);
    EXPECT_EQ(popup->OfferVersion(), version) << "an empty offer changes nothing";
}

TEST_F(UIPopupRogueLikeLayerTest, CountersFormatTheirTermWithCurrentOverTotal) {
    EXPECT_EQ(UIPopupRogueLikeLayer::FormatCounter("", 2, 3), "2/3");
    // The term has no placeholders, so the numbers 2 and 3 do not appear in the result.
    EXPECT_EQ(UIPopupRogueLikeLayer::FormatCounter("no_such_term", 2, 3), "no_such_term")
        << "a term without text stands for itself";
}

TEST_F(UIPopupRogueLikeLayerTest, OnePickAppliesTheCardOnceClosesAndResumesTheRun) {
    ShowReadyOffer();
    const float damage = Stats().DamagePunch();
    // Yields null if the first card is of another kind, which the ASSERT below turns into a clean
    // stop.
    const auto* card = std::get_if<HeroStatCardData>(&popup->CurrentOfferCards()[0]);
    ASSERT_NE(card, nullptr);
    // Worked out before the pick, because the new value depends on the stats as they are now. The
    // check that it exceeds the old damage makes sure the later comparison can tell an applied
    // card from an ignored one.
    const float expected = Stats().ComputeNewValue(card->UpgradeInfo());
    ASSERT_GT(expected, damage);

    popup->RequestCardSelection(0);
    // The lock is in place as soon as the first request returns, so a repeat of the same card and
    // a request for another are both dropped without a step in between.
    EXPECT_TRUE(popup->IsSelectionLocked());
    popup->RequestCardSelection(0);
    popup->RequestCardSelection(1);
    EXPECT_EQ(popup->GetPickedIndicesSet(), (std::set<int>{0})) << "the offer takes no more input";
    // The run stays paused while the picked card is still on its way; it resumes once the offer
    // has ended.
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Pause);

    ASSERT_TRUE(host.StepUntil([&] { return !popup->HasActiveOffer(); }, 120));
    EXPECT_FLOAT_EQ(Stats().DamagePunch(), expected);
    EXPECT_EQ(UpgradedItems(), (std::vector<std::string>{"DamagePunch"}));
    // The events are kept in a local variable so that the iterator found below and events.end()
    // belong to the same container.
    const auto events = analytics->Events();
    const auto upgrade =
        std::ranges::find_if(events, [](const auto& e) { return e.name == "item_upgrades"; });
    ASSERT_NE(upgrade, events.end());
    // Without this check two empty ids would also compare equal below.
    EXPECT_FALSE(gameplay->ActivePlayId().empty());
    EXPECT_EQ(upgrade->parameters.at("play_id"), gameplay->ActivePlayId());
    EXPECT_EQ(upgrade->parameters.at("item_level"), "1");
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    EXPECT_FALSE(popup->IsActive());
    // Extra steps after the close, so that a late second application would be caught.
    host.Step(30);
    EXPECT_EQ(UpgradedItems().size(), 1u);
}

TEST_F(UIPopupRogueLikeLayerTest, WithTwoPicksAPickedCardIsReleasedByASecondPress) {
    ShowReadyOffer(2);
    popup->RequestCardSelection(1);
    EXPECT_EQ(popup->selectedCardsText->text(), "1/2");
    // Input is closed while a card scales, so each press below waits for the popup to be ready
    // again.
    EXPECT_FALSE(popup->IsReadyForSelection()) << "the pick is scaling";
    ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 30));
    EXPECT_FLOAT_EQ(CardScale(1), 1.2f);

    // The second press on the same card takes the pick back: the counter goes from 1/2 to 0/2 and
    // the scale from 1.2 to 1.
    popup->RequestCardSelection(1);
    EXPECT_EQ(popup->CurrentPicksCount(), 0);
    EXPECT_EQ(popup->selectedCardsText->text(), "0/2");
    ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 30));
    EXPECT_FLOAT_EQ(CardScale(1), 1.0f);

    // Slot 2 is pressed before slot 0, so pick order and slot order differ and the result shows
    // which one counts. The released slot 1 must leave no upgrade.
    popup->RequestCardSelection(2);
    ASSERT_TRUE(host.StepUntil([&] { return popup->IsReadyForSelection(); }, 30));
    popup->RequestCardSelection(0);
    ASSERT_TRUE(host.StepUntil([&] { return !popup->HasActiveOffer(); }, 120));
    EXPECT_EQ(UpgradedItems(), (std::vector<std::string>{"CriticalChange", "DamagePunch"}))
        << "in pick order";
}

TEST_F(UIPopupRogueLikeLayerTest, CancelOfferAppliesNothingAndResumesTheRun) {
    ShowReadyOffer();
    const int version = popup->OfferVersion();
    popup->CancelOffer();
    EXPECT_FALSE(popup->HasActiveOffer());
    // The version rises when an offer is cancelled too, not just when new cards are laid out.
    EXPECT_GT(popup->OfferVersion(), version);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop);
    // A request after the end must be ignored; the steps give it time to show an effect if it were
    // not.
    popup->RequestCardSelection(0);
    host.Step(30);
    EXPECT_TRUE(UpgradedItems().empty());
}

// Shown by a layer manager: a copy of the template, in a popup group.
class UIPopupRogueLikeLayerGroupTest : public UIPopupRogueLikeLayerTest {
protected:
    UIPopupRogueLikeLayerGroupTest() {
        engine::GameObject* layersObject = engine::GameObject::Create("layers");
        layersObject->AddComponent<engine::CanvasGroup>();
        layers = layersObject->AddComponent<LayerManager>();
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // The popup gets the full layout, while the HUD is a bare LayerBase, enough to stand as
        // the group underneath.
        catalogue->Add(LayerType::PopupRogueLikeLayer,
                       [](engine::GameObject& object, LayerType) { return AddPopupLayout(object); });
        catalogue->Add(LayerType::GamePlayLayer, [](engine::GameObject& object, LayerType type) {
            return object.AddComponent<LayerBase>(type);
        });
        layers->layerReferenceSO = catalogue;
    }

    // Shows the popup group (over the HUD's root group when asked) and lays an offer out, ready to pick.
    UIPopupRogueLikeLayer* ShowGroupOffer(bool overHud) {
        bool shown = false;
        if (overHud) {
            const auto hudGroup = LayerGroupBuilder::Build(LayerGroupType::Root, LayerType::GamePlayLayer);
            hudGroup->OnShowComplete = [&](LayerGroup*) { shown = true; };
            layers->ShowGroupLayerAsync(hudGroup);
            EXPECT_TRUE(host.StepUntil([&] { return shown; }, 30));
            // Cleared so that the next wait is for the popup's own callback and not satisfied by
            // the HUD's.
            shown = false;
        }
        layers->ShowPopupRogueLikeLayer([&](LayerGroup*) { shown = true; });
        EXPECT_TRUE(host.StepUntil([&] { return shown; }, 30));
        auto* shownPopup =
            dynamic_cast<UIPopupRogueLikeLayer*>(layers->GetLayerBase(LayerType::PopupRogueLikeLayer));
        // This helper returns a value, so it cannot use ASSERT; the caller checks for null
        // instead.
        if (shownPopup == nullptr) return nullptr;
        std::vector<RoguelikeCard> offer;
        EXPECT_TRUE(system->TryGenerateRerollOffer(offer, 1));
        // One pick and no rounds, with cards from the scripted system rather than from a reroll
        // press.
        shownPopup->SetupOffer(offer, 1, 0, 0);
        EXPECT_TRUE(host.StepUntil([&] { return shownPopup->IsReadyForSelection(); }, 120));
        return shownPopup;
    }

    LayerManager* layers = nullptr;
};

TEST_F(UIPopupRogueLikeLayerGroupTest, CancelOfferClosesThePopupsGroupAndResumesTheRun) {
    for (bool overHud : {true, false}) {
        // The first pass ends with the run in Loop, so it is paused again before the second.
        gameplay->PauseGameplay();
        UIPopupRogueLikeLayer* shownPopup = ShowGroupOffer(overHud);
        ASSERT_NE(shownPopup, nullptr);
        // The manager's popup, made later, has taken over from the fixture's own as the active
        // instance.
        EXPECT_EQ(UIPopupRogueLikeLayer::ActiveInstance(), shownPopup);
        ASSERT_EQ(shownPopup->cardSlots.size(), 3u) << "the copy found its own slots";

        shownPopup->CancelOffer();
        EXPECT_FALSE(shownPopup->HasActiveOffer()) << overHud;
        EXPECT_FALSE(shownPopup->IsActive()) << overHud;
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop) << overHud;
        // The group list is examined just for the case with a HUD group below; the popup's own
        // state is checked in both.
        if (overHud) {
            EXPECT_FALSE(layers->GetLastGroupShowingLayerTypes().contains(LayerType::PopupRogueLikeLayer))
                << "closed through its group";
        }
    }
    EXPECT_TRUE(UpgradedItems().empty());
}

TEST_F(UIPopupRogueLikeLayerTest, TheActiveInstanceIsTheNewestPopup) {
    EXPECT_EQ(UIPopupRogueLikeLayer::ActiveInstance(), popup);
    engine::GameObject* copy = engine::Instantiate(*root);
    auto* copied = copy->GetComponent<UIPopupRogueLikeLayer>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(UIPopupRogueLikeLayer::ActiveInstance(), copied);
    ASSERT_EQ(copied->cardSlots.size(), 3u);
    // The copied links must point into the copy; if they still led to the original, changes to one
    // popup would appear in the other.
    EXPECT_EQ(copied->cardSlots[0].slotRoot->transform()->parent(), copy->transform())
        << "the copy's own slots";
    EXPECT_FALSE(copied->HasActiveOffer());
}

}  // namespace
}  // namespace game
