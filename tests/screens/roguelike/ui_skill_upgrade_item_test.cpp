/*
 * Checks what a skill card displays and what pressing it does, for new skills and for upgrades of
 * a skill the hero has registered. A builder wires a complete view by hand, and the main fixture
 * adds a bar scene with a hero whose punch damage is 40, so the numbers on the cards can be worked
 * out. Data goes in through SetData, then texts, sprites and active states are read back. Pressing
 * reports a slot to a popup when the view is bound to one and acts on the hero otherwise. The star
 * tests run without a hero and follow the effect from step to step.
 */
#include "screens/roguelike/ui_skill_upgrade_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/game_event_bus.h"
#include "skills/framework/ability_bar_scene.h"
#include "skills/framework/ability_runtime_instance.h"
#include "skills/heroes/mushin_skill.h"
#include "skills/heroes/ricochet_arrow_skill.h"
#include "upgrade_card_scene.h"

namespace game {
namespace {

using testing::AbilityBarScene;
using testing::RecordingOfferPopup;
using testing::UpgradeCardScene;

// Where the star effect hangs: under the card itself, under an inactive child of the card, or
// apart from the card altogether.
enum class CardStarPlace { InCard, InHiddenPart, OutsideCard };

// A skill card with every piece, built inside a run's bar scene or without a hero.
class SkillCardViewBuilder {
public:
    // Declared before the view, whose initialiser adds the component to this scene's card; members
    // are initialised in order of declaration.
    UpgradeCardScene scene;
    UISkillUpgradeItem* view = scene.card->AddComponent<UISkillUpgradeItem>();
    // The hidden part of the card that holds the star effect, for InHiddenPart.
    engine::GameObject* hiddenPart = nullptr;

    explicit SkillCardViewBuilder(CardStarPlace place = CardStarPlace::InCard) {
        view->iconDes = scene.Image("iconDes");
        view->rarityType = scene.Text("rarity");
        view->skillName = scene.Text("name");
        view->description = scene.Text("description");
        view->selectBtn = scene.Button();
        // The default sprites differ from those the tests expect, so a view that never sets its
        // background is noticed.
        view->background = scene.Image("background", "Card/Default");
        view->rarityBackground = scene.Image("label", "Label/Default");
        view->unlockSkillBackground = "Card/NewSkill";
        view->statUpgradeDatabase = scene.database;
        view->newSkillStatsContainer = scene.Child("newSkill");
        view->baseDamageText = scene.Text("damage");
        view->baseCooldownText = scene.Text("cooldown");
        view->upgradeStatsContainer = scene.Child("upgrade");
        view->statIcon = scene.Image("statIcon");
        view->statNameText = scene.Text("statName");
        view->stat_Old = scene.Text("old");
        view->stat_New = scene.Text("new");
        engine::GameObject* starParent = scene.card;
        if (place == CardStarPlace::InHiddenPart) {
            // The inactive child becomes the star's parent, so the star can be switched on itself
            // and still not be visible.
            hiddenPart = starParent = scene.Child("slotPart");
            hiddenPart->SetActive(false);
        }
        // A null parent leaves the star outside the card's hierarchy.
        view->starVfx = scene.StarEffect(place == CardStarPlace::OutsideCard ? nullptr : starParent);
    }
};

// With the hero's damage of 40, the multiplier gives 40 x 1.5 = 60. The cooldown has two decimals
// so that rounding to one can be seen.
std::shared_ptr<RicochetArrowSkill> CardRicochetSkill() {
    auto skill = std::make_shared<RicochetArrowSkill>();
    skill->Name = "Ricochet";
    skill->damageMultiplier = 1.5f;
    skill->SkillCoolDown = 2.25f;
    return skill;
}

SkillUpgradeInfor CardDamageUpgrade() {
    SkillUpgradeInfor info;
    info.Name = "upg_name";
    info.Description = "upg_des";
    info.RarityType = RarityType::Epic;
    info.SkillStatType = SkillStatType::Damage;
    info.PercentValue = 20;
    info.StatIcon = "Icon/Damage";
    return info;
}

class UISkillUpgradeItemTest : public ::testing::Test {
protected:
    // Declared before the builder, so the hero already exists when the view is created.
    AbilityBarScene bar;
    SkillCardViewBuilder built;
    UISkillUpgradeItem* view = built.view;

    void SetUp() override {
        UpgradeCardScene::Term("en", "ui_hero_scarf_skill_1", "Ricochet Arrow");
        UpgradeCardScene::Term("en", "ui_hero_scarf_skill_1_des", "Bounces.");
        UpgradeCardScene::Term("en", "stat_dmg", "Damage");
        // The upgrade's texts are patterns: {0} takes the skill's translated name and {1} the
        // percentage.
        UpgradeCardScene::Term("en", "upg_name", "{0} +{1}%");
        UpgradeCardScene::Term("en", "upg_des", "{0} hits {1}% harder");
        bar.hero->GetCombatStats()->SetDamagePunch(40);
        // The card is switched on last, after the terms and the hero's damage are set.
        built.scene.card->SetActive(true);
    }

    // Registers the skill with the manager first, because an upgrade card refers to the running
    // instance of its skill. Each call registers the skill it is given.
    SkillUpgradeCardData UpgradeCard(const std::shared_ptr<BaseAbilities>& skill) {
        AbilityRuntimeInstance* runtime = bar.manager->RegisterAbility(skill, bar.hero->gameObject());
        return SkillUpgradeCardData(SkillUpgradeEntry(skill, CardDamageUpgrade()), *runtime);
    }
};

TEST_F(UISkillUpgradeItemTest, ANewSkillCardShowsTheHerosDamageWithTheSkillAndItsCooldown) {
    // The card is passed by address, so it stays in scope while the view shows it.
    const NewSkillCardData card(CardRicochetSkill(), 0, RarityType::Common);
    view->SetData(&card);
    EXPECT_EQ(view->skillName->text(), "Ricochet Arrow");
    EXPECT_EQ(view->description->text(), "Bounces.");
    EXPECT_EQ(view->baseDamageText->text(), "DMG: 60");
    // 2.25 seconds are shown with one decimal, rounded up to 2.3.
    EXPECT_EQ(view->baseCooldownText->text(), "CD: 2.3s");
    // A new skill shows no rarity text, and its label is the legendary one although the card was
    // created as Common.
    EXPECT_EQ(view->rarityType->text(), "");
    EXPECT_TRUE(view->newSkillStatsContainer->activeSelf());
    EXPECT_FALSE(view->upgradeStatsContainer->activeSelf());
    EXPECT_EQ(view->background->sprite(), "Card/NewSkill");
    EXPECT_EQ(view->rarityBackground->sprite(), "Label/Legendary");

    // This skill raises damage by a bonus instead of a multiplier, so a factor of 0.5 has to be
    // added to 1 before it is applied; used directly it would show 20.
    auto mushin = std::make_shared<MushinSkill>();
    mushin->Name = "Mushin";
    mushin->BaseDamageBonus = 0.5f;
    const NewSkillCardData buff(mushin, 0, RarityType::Common);
    view->SetData(&buff);
    EXPECT_EQ(view->baseDamageText->text(), "DMG: 60") << "40 x (1 + 0.5)";
    EXPECT_EQ(view->skillName->text(), "Mushin") << "no term for its class: its name, untranslated";
}

TEST(UISkillUpgradeItemNoHeroTest, WithoutAHeroANewSkillShowsItsDamageFactorRounded) {
    // Declared before the builder, so it is destroyed after the objects built on it.
    engine::TestHost host;
    SkillCardViewBuilder built;
    built.scene.card->SetActive(true);
    const NewSkillCardData card(CardRicochetSkill(), 0, RarityType::Common);
    built.view->SetData(&card);
    // With no hero there is no damage to multiply, so the factor 1.5 itself is shown, rounded to
    // 2.
    EXPECT_EQ(built.view->baseDamageText->text(), "DMG: 2");
    built.view->selectBtn->Press();  // no hero: nothing to apply
}

TEST_F(UISkillUpgradeItemTest, AnUpgradeCardShowsItsTextsValuesAndFollowsTheLanguage) {
    const SkillUpgradeCardData card = UpgradeCard(CardRicochetSkill());
    view->SetData(&card);
    EXPECT_EQ(view->skillName->text(), "Ricochet Arrow +20%");
    EXPECT_EQ(view->description->text(), "Ricochet Arrow hits 20% harder");
    EXPECT_EQ(view->rarityType->text(), "Epic");
    EXPECT_EQ(view->statNameText->text(), "Damage");
    // The old value is the hero's 40 x 1.5 = 60. Raising that result by 20% would give 72, so the
    // 68 expected next tells the two ways of adding the percentage apart.
    EXPECT_EQ(view->stat_Old->text(), "60");
    EXPECT_EQ(view->stat_New->text(), "68") << "40 x (1.5 + 20%): the arrow adds the upgrade's percentage";
    EXPECT_EQ(view->statIcon->sprite(), "Icon/Damage");
    EXPECT_FALSE(view->newSkillStatsContainer->activeSelf());
    EXPECT_TRUE(view->upgradeStatsContainer->activeSelf());
    EXPECT_EQ(view->background->sprite(), "Card/Epic");

    UpgradeCardScene::Term("fr", "ui_hero_scarf_skill_1", "Flèche");
    UpgradeCardScene::Term("fr", "upg_name", "{0} +{1} %");
    UpgradeCardScene::Term("fr", "rarity_epic", "Épique");
    UpgradeCardScene::Term("fr", "stat_dmg", "Dégâts");
    engine::Localization::Main().SetLanguage("fr");
    // Setting the language does not replace the data; the event is what the view reacts to.
    // SetData is not called again, so the French texts must come from the card already shown.
    GameEventBus::OnLanguageChanged.Invoke("fr");
    EXPECT_EQ(view->skillName->text(), "Flèche +20 %");
    EXPECT_EQ(view->rarityType->text(), "Épique");
    EXPECT_EQ(view->statNameText->text(), "Dégâts");
}

TEST_F(UISkillUpgradeItemTest, ABoundCardPicksItsSlot) {
    RecordingOfferPopup popup;
    // Binds the view to a popup and slot 1, after which a press goes to the popup as a request.
    view->ConfigureRogueLikeSelection(&popup, 1);
    const NewSkillCardData card(CardRicochetSkill(), 0, RarityType::Common);
    view->SetData(&card);
    view->selectBtn->Press();
    EXPECT_EQ(popup.requested, std::vector<int>{1});
    // The popup decides what a pick does, so the press must not attach the skill to the hero as
    // well.
    EXPECT_TRUE(bar.hero->GetCombatStats()->SkillAttached().empty());
}

TEST_F(UISkillUpgradeItemTest, AnUnboundCardAppliesItsUpgradeOrASupportedNewSkill) {
    const auto upgraded = CardRicochetSkill();
    const SkillUpgradeCardData upgrade = UpgradeCard(upgraded);
    view->SetData(&upgrade);
    view->selectBtn->Press();
    // One press on an unbound card raises the level stored under the stat's name from nothing to
    // 1.
    EXPECT_EQ(upgrade.RuntimeInstance()->GetUpgradeLevel("Damage"), 1);

    // A reference to the hero's own list, so the counts below see what the presses have changed.
    const CombatStats::SkillList& attached = bar.hero->GetCombatStats()->SkillAttached();
    const auto unsupported = AbilityBarScene::Skill("Nameless");
    unsupported->SkillType = SkillType::None;
    const auto added = CardRicochetSkill();
    // The pointers are converted to one base type, since the elements of a braced list in a loop
    // must share a type.
    for (const auto& skill :
         {std::shared_ptr<BaseAbilities>(unsupported), std::shared_ptr<BaseAbilities>(added)}) {
        const NewSkillCardData card(skill, 0, RarityType::Common);
        view->SetData(&card);
        view->selectBtn->Press();
    }
    EXPECT_EQ(std::ranges::count(attached, unsupported), 0) << "the hero's weapon cannot run it";
    EXPECT_EQ(std::ranges::count(attached, added), 1);
}

TEST(UISkillUpgradeItemStarTest, TheStarEffectPlaysOnceItsSlotShowsAndStopsOnNewData) {
    engine::TestHost host;
    SkillCardViewBuilder built(CardStarPlace::InHiddenPart);
    built.scene.card->SetActive(true);
    UISkillUpgradeItem* view = built.view;
    const UpgradeCardScene& scene = built.scene;

    const NewSkillCardData card(CardRicochetSkill(), 0, RarityType::Common);
    // SetData switches the star off, so showing a card and starting its effect are two separate
    // calls.
    view->SetData(&card);
    EXPECT_FALSE(scene.star->gameObject()->activeSelf()) << "off until the card shows";
    view->PlayStarVfxWhenVisible();
    // The star object is switched on right away, but its particles wait until its parents are
    // active as well.
    EXPECT_TRUE(scene.star->gameObject()->activeSelf());
    EXPECT_TRUE(scene.sparkles->activeSelf()) << "a new skill shows the legendary look";
    host.Step(3);
    EXPECT_FALSE(scene.glow->isPlaying()) << "its part of the slot is still hidden";
    built.hiddenPart->SetActive(true);
    // The waiting start is looked at again on each step, so one step after the part appears is
    // enough.
    host.Step();
    EXPECT_TRUE(scene.glow->isPlaying());
    EXPECT_TRUE(scene.sparkle->isPlaying());

    // New data on the same view stops an effect that is already playing, even if it is the same
    // card.
    view->SetData(&card);
    EXPECT_FALSE(scene.star->gameObject()->activeSelf());
    EXPECT_FALSE(scene.glow->isPlaying());
    view->PlayStarVfxWhenVisible();
    // The hidden part is active by now, so nothing but this reset, made before the next step,
    // keeps the effect from starting.
    view->ResetStarVfxToInitialState();
    host.Step(2);
    EXPECT_FALSE(scene.glow->isPlaying()) << "the reset cancelled the start";
}

TEST(UISkillUpgradeItemStarTest, AStarEffectOutsideTheCardIsIgnored) {
    engine::TestHost host;
    SkillCardViewBuilder built(CardStarPlace::OutsideCard);
    UISkillUpgradeItem* view = built.view;
    built.scene.card->SetActive(true);
    const NewSkillCardData card(CardRicochetSkill(), 0, RarityType::Common);
    view->SetData(&card);
    view->PlayStarVfxWhenVisible();
    host.Step(2);
    // No call at all may reach the particle system, neither a start nor a stop, and its colour
    // keeps full alpha.
    EXPECT_TRUE(built.scene.glow->Calls().empty());
    EXPECT_FLOAT_EQ(built.scene.glow->startColor.a, 1);
}

}  // namespace
}  // namespace game
