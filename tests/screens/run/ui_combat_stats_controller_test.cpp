/*
 * Exercises the in-run combat stats panel in a live scene rather than with mocks. Each test
 * changes the hero's CombatStats, raises a GameEventBus event or calls the panel directly, then
 * steps frames and reads back texts, bar progress and the flash's alpha. Some values must appear
 * within the call itself and others must count or slide over frames, so whether an expectation
 * stands before or after a step is part of what it checks. The event bus, the player data and the
 * localization terms are reached through statics, so the fixture sets them up before the panel is
 * enabled.
 */
#include "screens/run/ui_combat_stats_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "config/config_holder.h"
#include "config/content_object.h"
#include "config/level_exp_requirement_so.h"
#include "config/presentation/game_feel_config_so.h"
#include "config/presentation/presentation_json.h"
#include "core/game_event_bus.h"
#include "data/data_manager.h"
#include "engine/fx/shader_library.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "screens/run/status_screens/status_screen_overlay.h"
#include "ui/widgets/bars/image_slider.h"

namespace game {
namespace {

// A panel with every text, bar and the flash image, over a registered hero.
class UICombatStatsControllerTest : public ::testing::Test {
protected:
    // Declared first so that it exists before the initialisers below create game objects. One
    // frame is 1/16 s, exact in binary, so summed frame times carry no rounding error: 8 frames
    // are 0.5 s and 12 are 0.75 s.
    engine::TestHost host{{.frameSeconds = 0.0625f}};
    ConfigHolder* holder = engine::GameObject::Create("config")->AddComponent<ConfigHolder>();
    PlayerControl* hero = nullptr;
    engine::GameObject* screen = engine::GameObject::Create("screen");
    UICombatStatsController* panel = nullptr;
    int started = 0;
    int finished = 0;
    // Both handlers are kept as members because removing them in TearDown needs the same handler
    // that was added.
    GameEventBus::Event::Handler onFinished = GameEventBus::Event::Handler::Closure([this] { ++finished; });
    engine::Delegate<engine::Vector4> onStarted =
        engine::Delegate<engine::Vector4>::Closure([this](engine::Vector4) { ++started; });

    void SetUp() override {
        engine::Localization::Main().SetTerm("en", "ui_ingame_stage", "Stage {0}");
        engine::Localization::Main().SetTerm("en", "ui_mm_upgrade_level", "Lv. {0}");
        DataManager::PlayerData.emplace().LevelDisplay = 4;
        engine::GameObject* heroObject = engine::GameObject::Create("hero");
        heroObject->AddComponent<PlayerGameplayStats>();
        hero = heroObject->AddComponent<PlayerControl>();
        hero->Init({.DamagePunch = 10,
                    .RangePunch = 3,
                    .CriticalChange = 12.345f,
                    .CriticalDamage = 1.5f,
                    .RatePunch = 0.8f,
                    .Health = 120});
        screen->AddComponent<engine::RectTransform>();
        engine::GameObject* object = Child("panel");
        // The object stays inactive until its fields are assigned. Activating it is what makes the
        // panel listen and refresh, so a component added to an active object would do that with no
        // texts to write to.
        object->SetActive(false);
        panel = object->AddComponent<UICombatStatsController>();
        panel->healthText = Text("health");
        panel->levelText = Text("level");
        panel->expText = Text("exp");
        panel->stageText = Text("stage");
        panel->damageText = Text("damage");
        panel->rangeText = Text("range");
        panel->rateText = Text("rate");
        panel->critChanceText = Text("critChance");
        panel->critDamageText = Text("critDamage");
        panel->healthImageSlide = Bar("healthBar");
        panel->bossHealthImageSlide = Bar("bossBar");
        panel->topInfor = Child("top");
        panel->bossHealthBar = Child("boss");
        panel->heroTakeDamageVfxImage = Child("flash")->AddComponent<engine::Image>();
        GameEventBus::OnHeroTakeDamageVfxStarted += onStarted;
        GameEventBus::OnHeroTakeDamageVfxFinished += onFinished;
        object->SetActive(true);
        host.Step();
    }
    // The bus outlives the fixture, and both closures capture it; a handler left behind would
    // count into a destroyed object during a later test.
    void TearDown() override {
        GameEventBus::OnHeroTakeDamageVfxStarted -= onStarted;
        GameEventBus::OnHeroTakeDamageVfxFinished -= onFinished;
        DataManager::PlayerData.reset();
    }

    // Parts hang under the screen, beside the panel and not beneath it. Disabling the panel's
    // object therefore leaves the texts active and readable, while destroying the screen takes
    // panel and parts together.
    engine::GameObject* Child(const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(screen, false);
        child->AddComponent<engine::RectTransform>();
        return child;
    }
    engine::Text* Text(const char* name) { return Child(name)->AddComponent<engine::Text>(); }
    ImageSlider* Bar(const char* name) {
        engine::GameObject* bar = Child(name);
        auto* slider = bar->AddComponent<ImageSlider>();
        slider->filterImg = bar->AddComponent<engine::Image>();
        return slider;
    }
    CombatStats& Stats() { return *hero->GetCombatStats(); }
    // std::stof reads the leading number and stops at the unit, so "3.4m" gives 3.4. A text with a
    // prefix, such as "x1.5", would throw instead, so this suits the range text but not the
    // critical damage.
    static float Shown(const engine::ObjectLink<engine::Text>& text) { return std::stof(text->text()); }
};

// The value is limited, rounded to the given decimals, then stripped of trailing zeros: 1.5 with
// two decimals is "1.50" and ends as "1.5". A negative that rounds to zero loses its sign, so
// -0.04 shows "0" while -0.06 shows "-0.1". NaN is written as 0 and keeps its suffix.
TEST_F(UICombatStatsControllerTest, NumbersAreWrittenRoundedWithoutTrailingZeros) {
    const struct {
        const char* prefix;
        float value;
        int decimals;
        const char* suffix;
        const char* shown;
    } cases[] = {
        {"x", 1.5f, 1, "", "x1.5"},
        {"x", 2, 1, "", "x2"},
        {"", 12.345f, 1, "%", "12.3%"},
        {"", 0.8f, 2, "s", "0.8s"},
        {"", 1.25f, 2, "s", "1.25s"},
        {"", 2, 2, "s", "2s"},
        {"", 12, 1, "", "12"},
        {"", 0.25f, 2, "", "0.25"},
        {"", 1.5f, 2, "", "1.5"},
        {"", -0.06f, 1, "", "-0.1"},
        {"", -0.04f, 1, "", "0"},
        {"", std::numeric_limits<float>::quiet_NaN(), 1, "m", "0m"},
        {"", 3e13f, 0, "", "999999995904"},  // limited to 1e12, as a float
        {"", -3.5f, 0, "", "-4"},
        {"", 0.07f, 5, "", "0.07"},
    };
    engine::Text* text = panel->damageText.Get();
    for (const auto& c : cases) {
        panel->SetCompactNumberText(text, c.prefix, c.value, c.decimals, c.suffix);
        EXPECT_EQ(text->text(), c.shown) << c.value << " with " << c.decimals << " decimals";
    }
}

TEST_F(UICombatStatsControllerTest, TheRunsFirstValuesAppearAtOnce) {
    EXPECT_EQ(panel->damageText->text(), "10");
    EXPECT_EQ(panel->rangeText->text(), "3m");
    EXPECT_EQ(panel->critChanceText->text(), "12.3%");
    EXPECT_EQ(panel->critDamageText->text(), "x1.5");
    EXPECT_EQ(panel->stageText->text(), "Stage 4");
    EXPECT_EQ(panel->levelText->text(), "Lv. 1");

    Stats().SetRangePunch(5);
    host.Step();
    EXPECT_LT(Shown(panel->rangeText), 5) << "a change in a run counts";
    // Init alone replaces the stats; the event after it tells the panel that these are a new
    // hero's. Raised in this order, the values it writes at once are already the new ones.
    hero->Init({.DamagePunch = 20, .RangePunch = 7, .CriticalDamage = 2, .RatePunch = 1.25f, .Health = 50});
    GameEventBus::OnPlayerCombatStatsInitialized.Invoke();
    EXPECT_EQ(panel->rangeText->text(), "7m") << "a new hero's values are written at once";
    EXPECT_EQ(panel->critDamageText->text(), "x2");
    EXPECT_EQ(panel->rateText->text(), "1.25s");
    // Ten frames are 0.625 s, enough for a count to finish. Were the earlier count from 3 to 5
    // still running, it would overwrite the text and end at "5m".
    host.Step(10);
    EXPECT_EQ(panel->rangeText->text(), "7m") << "the old count was cancelled";
}

TEST_F(UICombatStatsControllerTest, ACountContinuesFromTheValueOnScreen) {
    Stats().SetRangePunch(3.6f);
    host.Step(3);
    const float midway = Shown(panel->rangeText);
    EXPECT_GT(midway, 3);
    EXPECT_LT(midway, 3.6f);
    // The second change arrives while the count from 3 to 3.6 is still running. The new count has
    // to set out from the number already on screen, since starting again from 3 could make the
    // text drop.
    Stats().SetRangePunch(4);
    host.Step();
    const float next = Shown(panel->rangeText);
    EXPECT_GE(next, midway) << "no jump back to the old start";
    EXPECT_LT(next, 4);
    host.Step(8);
    EXPECT_EQ(panel->rangeText->text(), "4m");
    // 12.25 is exact in binary and so a true tie at one decimal; "12.3" shows that ties round away
    // from zero, where rounding to even would give "12.2".
    Stats().SetDamagePunch(12.25f);
    EXPECT_EQ(panel->damageText->text(), "12.3") << "damage is written at once";
}

TEST_F(UICombatStatsControllerTest, HealthAndExperienceTexts) {
    Stats().SetMaxHealth(120);
    Stats().SetHealth(37.25f);
    EXPECT_EQ(panel->healthText->text(), "37.3/120");
    // Health above the maximum of 120 lifts the maximum shown to 150 instead of being cut down to
    // 120.
    Stats().SetHealth(150);
    EXPECT_EQ(panel->healthText->text(), "150/150");

    auto table = std::make_shared<LevelExpRequirementSO>();
    table->ExpRequirements = {100, 150.2f};
    holder->LevelExpRequirement = table;
    // Experience is rounded down and the requirement up, so 99.6 of 100 never reads as complete
    // and 150.2 shows as 151. Level 1 uses the table's first entry and level 2 its second. The
    // table is assigned after the panel was enabled, so it has to be looked up when the text is
    // written.
    Stats().SetExperience(99.6f);
    EXPECT_EQ(panel->expText->text(), "99/100");
    Stats().SetLevel(2);
    EXPECT_EQ(panel->levelText->text(), "Lv. 2");
    EXPECT_EQ(panel->expText->text(), "99/151");
    holder->LevelExpRequirement.reset();
    EXPECT_FLOAT_EQ(panel->GetRequiredExp(3), 225) << "100 x 1.5^2 without a table";
}

TEST_F(UICombatStatsControllerTest, TheBossBarReplacesTheTopInformation) {
    ImageSlider* bar = panel->bossHealthImageSlide.Get();
    panel->UpdateBossHealthUI(500, 500, true);
    EXPECT_FALSE(panel->topInfor->activeSelf());
    EXPECT_TRUE(panel->bossHealthBar->activeSelf());
    EXPECT_FLOAT_EQ(bar->progress(), 1) << "full is set at once";
    panel->UpdateBossHealthUI(0, 500, true);
    EXPECT_FLOAT_EQ(bar->progress(), 1) << "a hit moves smoothly";
    host.Step(8);
    EXPECT_FLOAT_EQ(bar->progress(), 0);
    // The maximum of 0 is raised to 1 before dividing, and 900 is cut to that maximum, giving 1/1.
    // Being full, the bar jumps there without a frame in between.
    panel->UpdateBossHealthUI(900, 0, true);
    EXPECT_FLOAT_EQ(bar->progress(), 1) << "the value is kept within a maximum of at least 1";
    panel->UpdateBossHealthUI(0, 0, false);
    EXPECT_TRUE(panel->topInfor->activeSelf());
    EXPECT_FALSE(panel->bossHealthBar->activeSelf());
}

TEST_F(UICombatStatsControllerTest, TheFlashRisesHoldsAndFades) {
    const struct {
        float t;
        float alpha;
    } samples[] = {{0, 0}, {0.1f, 0.4f}, {0.2f, 0.8f}, {0.25f, 0.8f}, {0.4f, 0.4f}, {0.5f, 0}, {0.7f, 0}};
    // The fixture assigns no configuration, so these samples describe the panel's defaults: up to
    // 0.8 over 0.2 s, a hold, then down to 0 at 0.5 s. Times past the end stay at 0.
    for (const auto& sample : samples)
        EXPECT_NEAR(panel->DamageFlashAlphaAt(sample.t), sample.alpha, 1e-5f) << "at " << sample.t;

    auto config = std::make_shared<HeroTakeDamageVfxConfigSO>();
    config->maxVfxAlpha = 1;
    // With zero durations, elapsed time over duration would be 0/0 at time 0, so each phase needs
    // its own answer for an empty length.
    config->fadeInDuration = 0;
    config->fadeOutDuration = 0;
    panel->heroTakeDamageVfxConfig = config;
    EXPECT_FLOAT_EQ(panel->DamageFlashAlphaAt(0), 1) << "no fade-in starts at the full alpha";
    EXPECT_FLOAT_EQ(panel->DamageFlashAlphaAt(0.1f), 0) << "no fade-out ends at once";
}

TEST_F(UICombatStatsControllerTest, TwoHitsStartTheFlashTwiceAndFinishItOnce) {
    const engine::Image* flash = panel->heroTakeDamageVfxImage.Get();
    GameEventBus::OnPlayerTookDamage.Invoke();
    // Three frames are 0.1875 s, still inside the 0.2 s rise, so the second hit interrupts a flash
    // that is visible but unfinished.
    host.Step(3);
    EXPECT_GT(flash->color().a, 0);
    GameEventBus::OnPlayerTookDamage.Invoke();
    EXPECT_FLOAT_EQ(flash->color().a, 0) << "a new hit restarts from 0";
    EXPECT_EQ(started, 2);
    // The interrupted flash reports no finish; a listener sees two starts and, once the second
    // flash has run out, one finish.
    EXPECT_EQ(finished, 0);
    host.Step(12);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panel->IsDamageFlashActive());
    EXPECT_FLOAT_EQ(flash->color().a, 0);
    EXPECT_FLOAT_EQ(flash->color().r, 1) << "only the alpha changes";
}

TEST_F(UICombatStatsControllerTest, APanelDestroyedMidAnimationIsNeverWrittenAgain) {
    Stats().SetRangePunch(6);
    Stats().SetCriticalDamage(3);
    GameEventBus::OnPlayerTookDamage.Invoke();
    host.Step(2);
    // The hero is not under the screen and survives, so the later stat change and hit still have a
    // live sender. The flash was cut short, yet its finish must be reported, or a listener would
    // wait for it forever.
    engine::Destroy(screen);
    host.Step(12);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1) << "the running flash ends with the panel";
    Stats().SetRangePunch(7);
    GameEventBus::OnPlayerTookDamage.Invoke();
    host.Step(12);
    EXPECT_EQ(started, 1) << "a destroyed panel no longer listens";
}

TEST_F(UICombatStatsControllerTest, ADisabledPanelStopsItsCountsAndListening) {
    Stats().SetRangePunch(6);
    host.Step(2);
    const std::string shown = panel->rangeText->text();
    panel->gameObject()->SetActive(false);
    host.Step(12);
    EXPECT_EQ(panel->rangeText->text(), shown);
    Stats().SetDamagePunch(99);
    EXPECT_EQ(panel->damageText->text(), "10");
    // Enabling reads the current stats afresh: the damage set while the panel was deaf appears,
    // and the range goes straight to 6 instead of resuming its broken-off count.
    panel->gameObject()->SetActive(true);
    EXPECT_EQ(panel->damageText->text(), "99") << "enabling refreshes at once";
    EXPECT_EQ(panel->rangeText->text(), "6m");
}

// The panel owns the overlays: made beneath the flash image once the configuration is there, faded in by the
// hero's status, hidden when the panel is disabled.
TEST_F(UICombatStatsControllerTest, TheStatusOverlaysFollowTheHeroAndHideWithThePanel) {
    const std::filesystem::path content(OSTIV_CONTENT_DIR);
    engine::LoadShaderLibrary(content / "Shaders.json");
    holder->GameFeelConfig = LoadContentObject<GameFeelConfigSO>(content, "GameFeelConfigSO");
    // The panel was first enabled before any configuration existed, so no overlay was made then.
    // Switching it off and on forces another refresh, which now finds one.
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    engine::Transform* burningNode = screen->transform()->Find("VFXBurningScreen");
    ASSERT_NE(burningNode, nullptr) << "made by the first refresh that finds the configuration";
    auto* burning = burningNode->gameObject()->GetComponent<StatusScreenOverlay>();
    ASSERT_NE(burning, nullptr);
    EXPECT_EQ(burning->intensity(), 0);

    // The burn lasts far longer than the 30 frames (1.875 s), so the intensity read below is the
    // held one and not part of a fade-out.
    hero->GameplayStats()->ApplyDotDamage({.status = PlayerStatusEffectType::Burning, .duration = 100});
    host.Step(30);
    EXPECT_FLOAT_EQ(burning->intensity(), holder->GameFeelConfig->BurningIntensity);

    panel->gameObject()->SetActive(false);
    EXPECT_EQ(burning->intensity(), 0) << "a disabled panel hides its overlays";
}

}  // namespace
}  // namespace game
