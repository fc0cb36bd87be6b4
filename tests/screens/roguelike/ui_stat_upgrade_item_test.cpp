/*
 * Drives a UIStatUpgradeItem that sits on a card object which starts hidden. SetUp wires the
 * view's pieces first, then a test activates the card, hands it an upgrade through Show or
 * SetData, and reads back the texts, sprites and particle state. A button press goes one of two
 * ways: to the popup when the card was bound to a slot, otherwise to the registered hero and the
 * gameplay manager. The star effect starts a frame late, so its tests advance the host before they
 * look at the emitters.
 */
#include "screens/roguelike/ui_stat_upgrade_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_event_bus.h"
#include "engine/test_host.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "roguelike/hero_stat_card_data.h"
#include "run/gameplay_manager.h"
#include "run/recording_run_mode.h"
#include "upgrade_card_scene.h"

namespace game {
namespace {

using testing::RecordingOfferPopup;
using testing::UpgradeCardScene;

// A stat card with every piece and its star effect inside the card.
class UIStatUpgradeItemTest : public ::testing::Test {
protected:
    // Must stay declared before scene and view: members are built in this order, and both of those
    // create engine objects, which need a host that already exists.
    engine::TestHost host;
    UpgradeCardScene scene;
    // Added while the card is inactive, because the scene's constructor hides it. The view is
    // therefore first enabled by a test's SetActive(true), after SetUp has filled in its pieces.
    UIStatUpgradeItem* view = scene.card->AddComponent<UIStatUpgradeItem>();

    void SetUp() override {
        view->iconDes = scene.Image("iconDes");
        view->rarityType = scene.Text("rarity");
        view->statsType = scene.Text("stat");
        view->description = scene.Text("description");
        // Starts with a sprite so that the card test can show the image being hidden even though
        // it had something to draw.
        view->iconStat = scene.Image("iconStat", "Icon/Old");
        view->stat_Old = scene.Text("old");
        view->stat_New = scene.Text("new");
        view->selectBtn = scene.Button();
        // This sprite and Label/Default below are what the card must return to for a rarity that
        // has no entry in the database.
        view->background = scene.Image("background", "Card/Default");
        view->rarityBackground = scene.Image("label", "Label/Default");
        view->statUpgradeDatabase = scene.database;
        // StarEffect also repoints scene.star, sparkles, sparkle and glow, so those refer to the
        // effect made last.
        view->starVfx = scene.StarEffect(scene.card);
    }

    // FormulaType keeps its default here; the test with a hero sets AddFlat itself before it
    // checks the sum.
    static StatUpgradeInfor Reach(RarityType rarity) {
        StatUpgradeInfor info;
        info.Name = "Long reach";
        info.StatsType = StatsType::RangePunch;
        info.RarityType = rarity;
        info.Description = "desc_reach";
        info.IconDes = "Icon/Reach";
        info.Value = 2.5f;
        return info;
    }
    void Show(RarityType rarity) {
        // The card is a local that ends with this call, while later steps of the tests still
        // change the language or press the button. Nothing after SetData may count on this
        // pointer.
        const HeroStatCardData card(Reach(rarity), nullptr);
        view->SetData(&card);
    }
};

TEST_F(UIStatUpgradeItemTest, ACardShowsItsStatValuesTextsAndRarityLook) {
    UpgradeCardScene::Term("en", "stat_range", "Range");
    UpgradeCardScene::Term("en", "desc_reach", "Reach further.");
    scene.card->SetActive(true);
    Show(RarityType::Epic);
    EXPECT_EQ(view->rarityType->text(), "Epic") << "no text for the rarity";
    EXPECT_TRUE(view->rarityType->gameObject()->activeSelf());
    EXPECT_EQ(view->statsType->text(), "Range");
    EXPECT_EQ(view->description->text(), "Reach further.");
    // No hero exists in this test, so the old value is 0 and the new one is the upgrade's own 2.5,
    // both with the range unit.
    EXPECT_EQ(view->stat_Old->text(), "0m");
    EXPECT_EQ(view->stat_New->text(), "2.5m");
    EXPECT_EQ(view->iconDes->sprite(), "Icon/Reach");
    EXPECT_TRUE(view->iconDes->gameObject()->activeSelf());
    EXPECT_FALSE(view->iconStat->gameObject()->activeSelf()) << "no stat icon";
    EXPECT_EQ(view->background->sprite(), "Card/Epic");
    EXPECT_EQ(view->rarityBackground->sprite(), "Label/Epic");

    // Goes through the other SetData overload, on a card that is already epic. The sprites and the
    // description of the first upgrade must not linger, which a freshly made card could not show.
    StatUpgradeInfor plain = Reach(RarityType::Rare);
    plain.Description.clear();
    view->SetData(plain);
    EXPECT_EQ(view->background->sprite(), "Card/Default") << "the database has no rare sprite";
    EXPECT_EQ(view->rarityBackground->sprite(), "Label/Default");
    EXPECT_EQ(view->description->text(), "");
    EXPECT_EQ(view->stat_New->text(), "2.5m") << "without a hero: 0 and the upgrade's value";
}

TEST_F(UIStatUpgradeItemTest, ALanguageChangeRendersTheTextsAgainWhileTheCardIsEnabled) {
    UpgradeCardScene::Term("en", "stat_range", "Range");
    UpgradeCardScene::Term("fr", "stat_range", "Portée");
    UpgradeCardScene::Term("fr", "rarity_epic", "Épique");
    UpgradeCardScene::Term("fr", "desc_reach", "Plus loin.");
    scene.card->SetActive(true);
    Show(RarityType::Epic);
    // The language is switched before the event is raised, so a listener that renders at once
    // already finds the French terms.
    engine::Localization::Main().SetLanguage("fr");
    GameEventBus::OnLanguageChanged.Invoke("fr");
    EXPECT_EQ(view->statsType->text(), "Portée");
    EXPECT_EQ(view->rarityType->text(), "Épique");
    EXPECT_EQ(view->description->text(), "Plus loin.");

    // The card misses this event while it is inactive and keeps its French text, so the enabling
    // further down has to catch up with the language by itself.
    scene.card->SetActive(false);
    engine::Localization::Main().SetLanguage("en");
    GameEventBus::OnLanguageChanged.Invoke("en");
    EXPECT_EQ(view->statsType->text(), "Portée") << "a disabled card does not listen";
    scene.card->SetActive(true);
    EXPECT_EQ(view->statsType->text(), "Range") << "enabling renders the texts";
}

TEST_F(UIStatUpgradeItemTest, TheStarEffectStartsAFrameAfterItShowsAndAResetCancelsIt) {
    scene.card->SetActive(true);
    EXPECT_FALSE(scene.star->gameObject()->activeSelf()) << "hidden when made";
    Show(RarityType::Epic);
    EXPECT_TRUE(scene.star->gameObject()->activeSelf());
    // Showing the card already tints the glow, to an alpha of about 0.78, although the emitter is
    // not playing yet. The sparkles stay off for epic and come on for legendary below.
    EXPECT_FLOAT_EQ(scene.glow->startColor.a, 200.0f / 255);
    EXPECT_FALSE(scene.sparkles->activeSelf());
    EXPECT_FALSE(scene.glow->isPlaying()) << "it waits a frame";
    host.Step();
    EXPECT_TRUE(scene.glow->isPlaying());

    view->ResetStarVfxToInitialState();
    EXPECT_FALSE(scene.star->gameObject()->activeSelf());
    EXPECT_FALSE(scene.glow->isPlaying());

    // The reset comes before any step, while the start is still waiting. Two steps then go one
    // frame past the point where it would have fired.
    Show(RarityType::Legendary);
    view->ResetStarVfxToInitialState();
    host.Step(2);
    EXPECT_FALSE(scene.glow->isPlaying()) << "the pending start was cancelled";

    // Shows the same rarity again after a cancelled start, so a reset must not block the next one.
    Show(RarityType::Legendary);
    host.Step();
    EXPECT_TRUE(scene.sparkles->activeSelf());
    EXPECT_TRUE(scene.sparkle->isPlaying());
}

TEST_F(UIStatUpgradeItemTest, AStarEffectOutsideTheCardIsIgnored) {
    // Replaces the effect wired in SetUp with one that has no parent. The scene's glow now belongs
    // to this outside effect, and the checks below read that one: its alpha is still 1 and it
    // received no calls.
    view->starVfx = scene.StarEffect(nullptr);
    scene.card->SetActive(true);
    Show(RarityType::Legendary);
    host.Step(2);
    EXPECT_FALSE(view->starVfx);
    EXPECT_FLOAT_EQ(scene.glow->startColor.a, 1);
    EXPECT_FALSE(scene.glow->isPlaying());
    EXPECT_TRUE(scene.glow->Calls().empty());
}

TEST_F(UIStatUpgradeItemTest, ABoundCardPicksItsSlotOnceItShowsAStat) {
    RecordingOfferPopup popup;
    scene.card->SetActive(true);
    view->ConfigureRogueLikeSelection(&popup, 2);
    view->selectBtn->Press();
    EXPECT_TRUE(popup.requested.empty()) << "no stat yet";
    Show(RarityType::Epic);
    view->selectBtn->Press();
    view->SetSelectionInteractable(false);
    view->selectBtn->Press();
    // Three presses leave one entry. The first comes before a stat is shown, the second asks for
    // slot 2, and the third finds the selection switched off.
    EXPECT_EQ(popup.requested, std::vector<int>{2});
}

TEST_F(UIStatUpgradeItemTest, AnUnboundCardAppliesItsUpgradeAndResumesOnlyAPausedRun) {
    std::vector<std::string> runLog;
    auto* manager = engine::GameObject::Create("gameplay")->AddComponent<GameplayManager>();
    manager->SetRunMode(std::make_unique<testing::RecordingRunMode>(&runLog));
    manager->ChangeState(GameplayState::Ready);
    manager->ChangeState(GameplayState::Loop);
    engine::GameObject* heroObject = engine::GameObject::Create("hero");
    heroObject->AddComponent<PlayerGameplayStats>();
    auto* hero = heroObject->AddComponent<PlayerControl>();
    hero->Init({.DamagePunch = 10, .RangePunch = 3, .RatePunch = 1, .Health = 100});
    scene.card->SetActive(true);
    StatUpgradeInfor info = Reach(RarityType::Epic);
    // With a flat formula the hero's range of 3 and the value 2.5 give the 5.5m expected below.
    info.FormulaType = StatFormulaType::AddFlat;
    view->SetData(info);
    EXPECT_EQ(view->stat_Old->text(), "3m") << "the registered hero's value";
    EXPECT_EQ(view->stat_New->text(), "5.5m");

    manager->PauseGameplay();
    // ConfigureRogueLikeSelection was not called, so this press applies the upgrade to the hero
    // instead of asking a popup.
    view->selectBtn->Press();
    EXPECT_EQ(hero->GetCombatStats()->GetStatUpgradeLevel(StatsType::RangePunch), 1);
    EXPECT_EQ(manager->CurrentState(), GameplayState::Loop) << "the paused run resumes";
    // Any other state is left as it is.
    for (const GameplayState state :
         {GameplayState::Reviving, GameplayState::EndGame, GameplayState::MainMenu}) {
        manager->ChangeState(state);
        // Stops the test if the state was not taken on, since the check after the press would then
        // prove nothing about it.
        ASSERT_EQ(manager->CurrentState(), state);
        view->selectBtn->Press();
        EXPECT_EQ(manager->CurrentState(), state) << GameplayStateName(state);
    }
}

}  // namespace
}  // namespace game
