/*
 * Builds the real hero screen from the content folder's templates over a small hand-made hero
 * database and save, then checks what its public widgets show. The fixture's constructor fills the
 * config and the save before it creates the layer manager and the screen. A test then edits the
 * global player data and calls InitData, Refresh or ShowHeroDetail, because the widgets are read
 * only after such a redraw. Refusals are read from the feedback popup, which needs frames of the
 * test host to appear. The last three tests use no screen and check the roster height and the hero
 * texts as plain functions.
 */
#include "screens/hero/ui_hero_layer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_templates.h"
#include "config/hero_database.h"
#include "config/hero_mastery_config_so.h"
#include "data/economy/economy_fixture.h"
#include "engine/content/template_library.h"
#include "engine/text/localization.h"
#include "screens/hero/hero_roster_grid.h"
#include "screens/hero/hero_screen_texts.h"
#include "screens/notify/hero_notify_logic.h"
#include "screens/screen_component_types.h"
#include "support/carnival_status_stand_in.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/screen_layer_factory.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

// Frames that FeedbackShown runs before it looks for the popup, since a popup requested in a call
// is expected only some frames later.
constexpr int kHeroScreenShowFrames = 3;

// The shipped hero screen over a database of three heroes: 1 a gem hero with two mastery steps (Health +5
// for 10 diamonds, then RatePunch -0.1), 2 a carnival hero, 3 a gem hero without an object template; the
// player owns hero 1 at level 1 and has the hero screen unlocked. A layer manager shows the feedback popup.
class UIHeroLayerTest : public testing::EconomyTest {
protected:
    UIHeroLayerTest() {
        ConfigHolder& holder = HolderWithEquipment({});
        holder.HeroDatabase = std::make_shared<HeroDatabaseSO>();
        // The step at index i leads to mastery level i + 2, because an owned hero starts at level
        // 1. Level 3 is therefore full mastery for this hero. The first step leaves UpgradeType at
        // its default.
        AddHero({.HeroID = 1, .HeroName = "Samurai", .UnlockGemCost = 30}, "Hero_1",
                {HeroMasteryLevelConfig{.MasterLevel = 2, .DiamondCost = 10, .Value = 5},
                 HeroMasteryLevelConfig{.MasterLevel = 3,
                                        .Description = "mastery_rate",
                                        .DiamondCost = 20,
                                        .UpgradeType = HeroMasteryUpgradeType::RatePunch,
                                        .Value = -0.1f}});
        // The gem cost of 70 is the price the buttons test expects on the buy button. With no
        // steps, this hero gets no mastery config.
        AddHero(
            {.HeroID = 2, .HeroName = "Jester", .UnlockType = HeroUnlockType::Carnival, .UnlockGemCost = 70},
            "Hero_2", {});
        // The empty prefab name is what makes the select button of this hero unpressable once he
        // is owned.
        AddHero({.HeroID = 3, .HeroName = "Ghost", .UnlockGemCost = 5}, "", {});
        // Handed over once all three heroes are in the lists. A test that changes heroes_
        // afterwards has to call SetHeroes again.
        holder.HeroDatabase->SetHeroes(heroes_);
        holder.HeroDatabase->SetHeroAssets(assets_);

        PlayerData& player = *DataManager::PlayerData;
        // These save fields are optional, and the tests reach through them without a check, so
        // they must hold a value from here on.
        player.GameResources.emplace();
        player.HeroMasteryDataList.emplace();
        // This record has to stay first in the list: the mastery tests read and change the level
        // through front().
        player.HeroMasteryDataList->push_back(HeroMasteryData{.HeroID = 1, .LevelMastery = 1});
        player.SelectedHeroId = 1;
        // InitData shows the roster only while this list names the hero screen.
        player.UnlockedProgressionLayers = std::vector<LayerType>{LayerType::HeroLayer};

        engine::GameObject* layersObject = engine::GameObject::Create("layers");
        layersObject->AddComponent<engine::CanvasGroup>();
        layers = layersObject->AddComponent<LayerManager>();
        auto catalogue = std::make_shared<testing::LayerCatalogue>();
        // The popup is the one layer this manager can create. The hero screen does not come
        // through the manager but is instantiated directly below.
        catalogue->Add(LayerType::PopupFeedbackLayer, &AddLayerOfType);
        layers->layerReferenceSO = catalogue;

        // Registration has to be finished before the library is built, because the registry is
        // moved into it.
        engine::ComponentTypes types;
        RegisterScreenComponentTypes(types);
        library = std::make_shared<engine::TemplateLibrary>(std::move(types));
        library->SetTheme(
            ScreenTemplates::LoadTheme(std::filesystem::path(OSTIV_CONTENT_DIR) / "Theme.json"));
        const auto report = library->LoadFolder(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
        // The streamed message is evaluated only on failure, so errors[0] is not read from an
        // empty list. An ASSERT cannot be used here, since it returns from the function and a
        // constructor does not allow that.
        EXPECT_TRUE(report.errors.empty()) << report.errors[0];
        engine::GameObject* object =
            ScreenTemplates::InstantiateLayer(*library, LayerType::HeroLayer, nullptr);
        // Stays null when the template gives no object or the object has no UIHeroLayer. That is
        // why each screen test starts with an ASSERT on it.
        screen = object != nullptr ? object->GetComponent<UIHeroLayer>() : nullptr;
    }

    // Adds a hero and his assets at the same index of the two lists, without touching the config
    // holder. The asset entry is built first because data is moved away at the end; the icon name
    // follows from the id, for example "hero_2".
    void AddHero(HeroData data, const char* prefab, std::vector<HeroMasteryLevelConfig> steps) {
        auto assets = std::make_shared<HeroAssetConfig>(
            HeroAssetConfig{.HeroID = data.HeroID,
                            .UnlockedHeroIcon = fmt::format("hero_{}", data.HeroID),
                            .HeroPrefab = prefab});
        // A hero without steps keeps MasteryConfig unset instead of getting an empty config.
        if (!steps.empty()) {
            assets->MasteryConfig = std::make_shared<HeroMasteryConfigSO>();
            for (HeroMasteryLevelConfig& step : steps)
                assets->MasteryConfig->MasteryLevels.push_back(
                    std::make_shared<HeroMasteryLevelConfig>(std::move(step)));
        }
        heroes_.push_back(std::make_shared<HeroData>(std::move(data)));
        assets_.push_back(std::move(assets));
    }

    // The hero ids of the active cards under a roster container, in sibling order.
    static std::vector<int> CardsIn(const engine::RectTransform& container) {
        std::vector<int> ids;
        const engine::Transform* transform = container.transform();
        for (int i = 0; i < transform->childCount(); ++i) {
            const engine::GameObject* child = transform->GetChild(i)->gameObject();
            const auto* card = child->GetComponent<UISelectHeroItem>();
            // Skips hidden children, children that are not cards and cards with no hero assigned,
            // so other content of the container does not disturb the expected lists. The null
            // check must come before HeroId().
            if (child->activeSelf() && card != nullptr && card->HeroId()) ids.push_back(*card->HeroId());
        }
        return ids;
    }

    // Advances the host, then returns the popup's text. A popup that was never created, or that is
    // no longer active, gives an empty string, so an empty result means no message is showing.
    std::string FeedbackShown() {
        host_.Step(kHeroScreenShowFrames);
        auto* feedback =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        return feedback != nullptr && feedback->IsActive() ? feedback->data().Content : std::string();
    }

    // Looks at the button's own active flag, not at the menu around it, so the buttons test checks
    // the two menus separately. An unset link counts as hidden.
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button && button->gameObject()->activeSelf();
    }

    // Kept as members so that a test can edit the list and pass it to the database again.
    std::vector<std::shared_ptr<HeroData>> heroes_;
    std::vector<std::shared_ptr<HeroAssetConfig>> assets_;
    // The pointers to the manager and the screen do not own them; both are components of game
    // objects.
    LayerManager* layers = nullptr;
    std::shared_ptr<engine::TemplateLibrary> library;
    UIHeroLayer* screen = nullptr;
};

// With records 99, 1 and 1 the label reads 1/3: one distinct configured hero out of the three in
// the database. The locked grid then holds heroes 2 and 3.
TEST_F(UIHeroLayerTest, TheRosterListsOwnedHeroesBySaveOrderThenTheOthersByDatabaseOrder) {
    ASSERT_NE(screen, nullptr);
    // A record of a hero no longer configured, and a repeated record, get no card and are not counted.
    DataManager::PlayerData->HeroMasteryDataList->insert(
        DataManager::PlayerData->HeroMasteryDataList->begin(),
        HeroMasteryData{.HeroID = 99, .LevelMastery = 4});
    DataManager::PlayerData->HeroMasteryDataList->push_back(HeroMasteryData{.HeroID = 1, .LevelMastery = 2});
    screen->InitData();
    EXPECT_EQ(screen->ownedHeroCountText->text(), "1/3");
    EXPECT_EQ(CardsIn(*screen->ownedHeroesContent.Get()), std::vector<int>{1});
    EXPECT_EQ(CardsIn(*screen->lockedHeroesContent.Get()), (std::vector<int>{2, 3}));
    EXPECT_FALSE(screen->heroCards().contains(99));
    // Selected because SelectedHeroId in the fixture's save is 1.
    EXPECT_TRUE(screen->heroCards().at(1)->selected());

    // Owning hero 3 moves his card (the same one) to the owned grid, after hero 1.
    UISelectHeroItem* card = screen->heroCards().at(3).Get();
    DataManager::PlayerData->HeroMasteryDataList->push_back(HeroMasteryData{.HeroID = 3, .LevelMastery = 1});
    screen->Refresh();
    EXPECT_EQ(screen->ownedHeroCountText->text(), "2/3");
    EXPECT_EQ(CardsIn(*screen->ownedHeroesContent.Get()), (std::vector<int>{1, 3}));
    EXPECT_EQ(CardsIn(*screen->lockedHeroesContent.Get()), std::vector<int>{2});
    EXPECT_EQ(screen->heroCards().at(3).Get(), card);
    // The target is the first card in the owned grid. Record 99 comes earlier in the save but has
    // no card, so hero 1 is the answer.
    EXPECT_EQ(screen->FirstOwnedHeroCardTarget(),
              screen->heroCards().at(1)->gameObject()->GetComponent<engine::RectTransform>());
}

// The list is emptied, not reset, so it is still present but no longer names the hero screen.
// Neither menu may then stay open, and no hero counts as viewed.
TEST_F(UIHeroLayerTest, ALockedScreenHidesBothStates) {
    ASSERT_NE(screen, nullptr);
    DataManager::PlayerData->UnlockedProgressionLayers->clear();
    screen->InitData();
    EXPECT_FALSE(screen->selectHeroMenu->activeSelf());
    EXPECT_FALSE(screen->upgradeHeroMenu->activeSelf());
    EXPECT_FALSE(screen->ViewedHeroId());
}

// One row of the buttons test: the hero to open and the carnival state, followed by what the
// detail has to show for them.
struct HeroActionButtonCase {
    const char* name;
    int heroId;
    bool carnivalRunning;
    // selectInteractable is compared only when select is true; in the other rows its value has no
    // effect.
    bool buy, carnival, lock, select, selectInteractable;
};

// Adds GetParam() to the existing fixture, so every row runs on a newly built screen, database and
// save.
class UIHeroLayerButtonsTest : public UIHeroLayerTest,
                               public ::testing::WithParamInterface<HeroActionButtonCase> {};

// Which of the detail's action buttons a hero's state shows.
TEST_P(UIHeroLayerButtonsTest, TheDetailShowsTheActionOfTheHerosState) {
    ASSERT_NE(screen, nullptr);
    const HeroActionButtonCase& row = GetParam();
    // Has to be set before InitData and ShowHeroDetail read the carnival state, and stays in place
    // until the test ends.
    testing::CarnivalStatusStandIn carnival;
    if (row.carnivalRunning) carnival.Set({.Running = true, .Ongoing = true});
    // Hero 3 owned but without a template: his select button cannot be pressed.
    DataManager::PlayerData->HeroMasteryDataList->push_back(HeroMasteryData{.HeroID = 3, .LevelMastery = 1});
    screen->InitData();
    screen->ShowHeroDetail(row.heroId);
    // An ASSERT, because the button checks below would say nothing about this row if another hero
    // were open.
    ASSERT_EQ(screen->ViewedHeroId(), row.heroId);
    EXPECT_TRUE(screen->upgradeHeroMenu->activeSelf());
    EXPECT_FALSE(screen->selectHeroMenu->activeSelf());
    EXPECT_EQ(Shown(screen->buyButton), row.buy);
    EXPECT_EQ(Shown(screen->carnivalButton), row.carnival);
    EXPECT_EQ(Shown(screen->lockButton), row.lock);
    // Not part of the table: the pack button has to stay hidden in every row.
    EXPECT_FALSE(Shown(screen->packButton));
    EXPECT_EQ(Shown(screen->selectButton), row.select);
    if (row.select) {
        EXPECT_EQ(screen->selectButton->interactable(), row.selectInteractable);
    }
    // The price can be fixed at 70 because the only row with a buy button is for hero 2. A new row
    // with another hero for sale would need its own price.
    if (row.buy) {
        EXPECT_EQ(screen->buyButtonCostText->text(), "70");
    }
}

// The first two rows differ only in the carnival: while it runs hero 2 offers the carnival button,
// otherwise the buy button. The third row shows an owned hero whose select button is visible but
// cannot be pressed. The flags are positional, in the order buy, carnival, lock, select,
// selectInteractable.
INSTANTIATE_TEST_SUITE_P(HeroStates, UIHeroLayerButtonsTest,
                         ::testing::Values(HeroActionButtonCase{"CarnivalHeroDuringTheCarnival", 2, true,
                                                                false, true, false, false, false},
                                           HeroActionButtonCase{"CarnivalHeroAfterTheCarnival", 2, false,
                                                                true, false, false, false, false},
                                           HeroActionButtonCase{"OwnedHeroWithoutTemplate", 3, false, false,
                                                                false, false, true, false}),
                         [](const ::testing::TestParamInfo<HeroActionButtonCase>& param) {
                             // Becomes part of the test's name, so it must be unique in the suite
                             // and made of letters and digits.
                             return std::string(param.param.name);
                         });

TEST_F(UIHeroLayerTest, FullMasteryReadsCompleteFocusesTheLastRowAndRefusesTheUpgrade) {
    ASSERT_NE(screen, nullptr);
    // Set before the detail is drawn, so that the title finds the term.
    engine::Localization::Main().SetTerm("en", "mastery_complete", "Mastery complete");
    // Level 3 is the MasterLevel of hero 1's last step, so there is no further step to price.
    DataManager::PlayerData->HeroMasteryDataList->front()->LevelMastery = 3;
    screen->InitData();
    screen->ShowHeroDetail(1);
    EXPECT_EQ(screen->upgradeMasteryTitleText->text(), "Mastery complete");
    EXPECT_FALSE(screen->upgradeEconomy->activeSelf());
    EXPECT_EQ(screen->upgradeMasteryButtonText->text(), "");
    // Stops the test before index 1 is read if the rows for the two steps are not there.
    ASSERT_EQ(screen->masteryItems().size(), 2u);
    EXPECT_TRUE(screen->masteryItems()[1]->upgraded());
    // Calls the upgrade directly, so the refusal has to come from the method itself and not from a
    // disabled button. The level must stay at 3.
    screen->UpgradeViewedHero();
    EXPECT_EQ(FeedbackShown(), UIHeroLayer::kMasteryCompleteRefusal);
    EXPECT_EQ(DataManager::PlayerData->HeroMasteryDataList->front()->LevelMastery, 3);
}

// Covers both outcomes in one run: first a refusal that leaves level 1 untouched, then a paid
// upgrade to level 2 that moves the price from 10 to 20.
TEST_F(UIHeroLayerTest, AnUpgradeWithoutTheDiamondsShowsTheServicesShortageText) {
    ASSERT_NE(screen, nullptr);
    screen->InitData();
    screen->ShowHeroDetail(1);
    EXPECT_TRUE(screen->upgradeMasteryButton->interactable()) << "pressable without the diamonds";
    EXPECT_EQ(screen->upgradeMasteryButtonText->text(), "10");
    screen->UpgradeViewedHero();
    EXPECT_FALSE(FeedbackShown().empty());
    EXPECT_EQ(DataManager::PlayerData->HeroMasteryDataList->front()->LevelMastery, 1);

    // Exactly the price of the first step, so an equal amount has to be enough.
    DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Diamond, 10);
    screen->SetSortOrder(100, true);
    screen->UpgradeViewedHero();
    // The price label is redrawn only after the bar's animation, so these frames must run before
    // it is read.
    host_.Step(60);
    EXPECT_EQ(DataManager::PlayerData->HeroMasteryDataList->front()->LevelMastery, 2);
    EXPECT_EQ(screen->upgradeMasteryButtonText->text(), "20") << "redrawn after the bar's animation";
    EXPECT_TRUE(screen->masteryItems()[0]->upgraded());
}

// What the badge reports depends on its owner: a hero card answers for its own hero, the upgrade
// button's badge for the hero open in the detail.
TEST_F(UIHeroLayerTest, TheUpgradeBadgeAnswersForTheViewedHeroOrItsCardsHero) {
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->masteryUpgradeNotify) << "the upgrade button's badge";
    // Makes hero 1 ready, whose next step costs 10. He is the only hero who is both owned and
    // upgradable.
    DataManager::PlayerData->GameResources->ChangeResource(ResourceTypes::Diamond, 10);
    screen->InitData();
    HeroUpgradeNotifyLogic badge;
    badge.SetOwner(screen->masteryUpgradeNotify.Get());
    EXPECT_FALSE(badge.Evaluate()) << "no hero viewed, though one is ready";
    EXPECT_TRUE(HeroNotifyLogicBase::HasAnyReadyHero());
    screen->ShowHeroDetail(2);
    EXPECT_FALSE(badge.Evaluate()) << "a hero not owned";
    screen->ShowHeroDetail(1);
    EXPECT_TRUE(badge.Evaluate());

    // With no hero viewed, a positive answer below can only come from the card's own hero.
    screen->BackToHeroSelect();
    for (const engine::RectTransform* container :
         {screen->ownedHeroesContent.Get(), screen->lockedHeroesContent.Get()}) {
        const engine::Transform* cards = container->transform();
        for (int i = 0; i < cards->childCount(); ++i) {
            auto* card = cards->GetChild(i)->gameObject()->GetComponent<UISelectHeroItem>();
            if (card == nullptr || !card->HeroId()) continue;
            badge.SetOwner(card);
            // True for hero 1 and false for heroes 2 and 3, who are not owned.
            EXPECT_EQ(badge.Evaluate(), *card->HeroId() == 1) << *card->HeroId();
        }
    }
}

TEST_F(UIHeroLayerTest, BackReturnsToTheRosterAndAHeroLeavingTheDatabaseDoesToo) {
    ASSERT_NE(screen, nullptr);
    screen->InitData();
    screen->ShowHeroDetail(2);
    screen->BackToHeroSelect();
    EXPECT_FALSE(screen->ViewedHeroId());
    EXPECT_TRUE(screen->selectHeroMenu->activeSelf());
    screen->ShowHeroDetail(2);
    // Index 1 is hero 2, the one being viewed. Refresh has to notice that he is gone, close the
    // detail and count 1 owned of 2.
    heroes_.erase(heroes_.begin() + 1);
    ConfigHolder::Instance()->HeroDatabase->SetHeroes(heroes_);
    screen->Refresh();
    EXPECT_FALSE(screen->ViewedHeroId());
    EXPECT_EQ(screen->ownedHeroCountText->text(), "1/2");
}

// The height is rows * cellHeight + paddingVertical + (rows - 1) * spacingY, and plain 0 without
// cards, where not even the padding counts.
TEST(HeroRosterGridTest, TheContainerHeightFollowsRowsPaddingAndSpacing) {
    struct Case {
        const char* name;
        HeroRosterGrid grid;
        int cards;
        float height;
    };
    // Each padding is the total of both sides. The column count adds one spacing back, since no
    // gap follows the last column.
    const HeroRosterGrid flexible{.cellWidth = 100,
                                  .cellHeight = 120,
                                  .spacingX = 10,
                                  .spacingY = 20,
                                  .paddingHorizontal = 20,
                                  .paddingVertical = 30,
                                  .fixedColumns = std::nullopt,
                                  .containerWidth = 350};
    HeroRosterGrid fixed = flexible;
    // Three cards in two columns take two rows, 290 high. The width alone would allow three
    // columns and give one row of 150, so this case tells the two rules apart.
    fixed.fixedColumns = 2;
    HeroRosterGrid narrow = flexible;
    // (50 - 20 + 10) / 110 rounds down to 0 columns, which must be raised to 1 before cards are
    // divided into rows.
    narrow.containerWidth = 50;
    const Case cases[] = {
        {"no cards", flexible, 0, 0},
        // (350 - 20 + 10) / 110 = 3 columns: 7 cards take 3 rows.
        {"width gives three columns", flexible, 7, 3 * 120 + 30 + 2 * 20},
        {"fixed columns win", fixed, 3, 2 * 120 + 30 + 20},
        {"too narrow counts as one column", narrow, 2, 2 * 120 + 30 + 20},
    };
    for (const Case& row : cases) EXPECT_FLOAT_EQ(row.grid.HeightFor(row.cards), row.height) << row.name;
}

TEST(HeroScreenTextsTest, EffectTextsDropTheStopAndSignOnlyNonNegativeValues) {
    // This test has no fixture, so it starts its own host before it uses the localization.
    engine::TestHost host;
    // Ends in a stop and a space; both have to go before the value is appended.
    engine::Localization::Main().SetTerm("en", "mastery_rate_test", "Attack interval. ");
    engine::Localization::Main().SetTerm("en", "mastery_health_test", "Health");
    // A minus sign comes from the number itself, while 5 and 0 get a plus. A key without a term is
    // shown as it is, and a skill unlock gives an empty text with no value at all.
    const struct {
        HeroMasteryLevelConfig step;
        const char* text;
    } cases[] = {
        {{.Description = "mastery_rate_test",
          .UpgradeType = HeroMasteryUpgradeType::RatePunch,
          .Value = -0.1f},
         "Attack interval <color=#41D800>-0.1</color>"},
        {{.Description = "mastery_health_test", .Value = 5}, "Health <color=#41D800>+5</color>"},
        {{.Description = "untranslated_key", .Value = 0}, "untranslated_key <color=#41D800>+0</color>"},
        {{.UpgradeType = HeroMasteryUpgradeType::UnlockSkill}, ""},
    };
    for (const auto& row : cases) EXPECT_EQ(hero_screen_texts::MasteryEffectText(row.step), row.text);
}

// A chance may be stored as a fraction or already as a percentage: 0.25 is shown as 25, while 30
// stays 30.
TEST(HeroScreenTextsTest, CriticalChanceShowsAsPercentAndCriticalDamageAsFactor) {
    const struct {
        float chance;
        float shownChance;
    } cases[] = {{0.25f, 25}, {30, 30}, {0, 0}};
    for (const auto& row : cases) {
        const auto rows =
            hero_screen_texts::StatRows(PlayerStats{.CriticalChange = row.chance, .CriticalDamage = 1.5f});
        // Guards the fixed positions read below: index 4 is the critical chance, index 5 the
        // critical damage.
        ASSERT_EQ(rows.size(), 6u);
        // Only the product is compared, so the row may keep the raw value and scale it through the
        // multiplier.
        EXPECT_FLOAT_EQ(rows[4].value * rows[4].displayMultiplier, row.shownChance);
        EXPECT_EQ(UIHeroStatItem::FormatValue(rows[5].value, rows[5].suffix, rows[5].displayMultiplier),
                  "1.5x");
    }
    // The multiplier is applied before the number is printed: 0.25 * 100 gives 25, then the suffix
    // follows.
    EXPECT_EQ(UIHeroStatItem::FormatValue(0.25f, "%", 100), "25%");
}

}  // namespace
}  // namespace game
