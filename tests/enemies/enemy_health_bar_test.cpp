/*
 * Checks the text that floats over an enemy: damage numbers, misses, blocks and heals, how they
 * are styled, how they fade and how they turn with the camera. The fixture builds the layout by
 * hand and calls the bar directly, with quarter-second frames so that fades land on round values.
 * The content tests at the end load the shipped templates instead and reach the bar through
 * TakeDamage and Heal, which shows that the enemy is wired to it.
 */
#include "enemies/enemy_health_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "config/enemy_config.h"
#include "core/combat/damage_info.h"
#include "enemies/enemy_templates.h"
#include "enemies/families/melee_family_enemies.h"
#include "engine/content/template_library.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/fx/world_text.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/time.h"
#include "run/camera/camera_control.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;

engine::Transform* Child(const char* name, engine::Transform* parent) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object->transform();
}

// An enemy's combat text as the templates lay it out: "DamageRoot" (scaled 2) holding the number "Value"
// beside the critical icon, and "Reward" holding the healing label; the parts are found by name.
// Quarter-second frames.
class EnemyHealthBarTest : public ::testing::Test {
protected:
    EnemyHealthBarTest() {
        GameObject* enemy = GameObject::Create("Enemy");
        // The enemy is off while its parts are built and comes on only after the icon is assigned,
        // so the bar starts with its whole layout in place.
        enemy->SetActive(false);
        enemy->transform()->SetPosition({4, 0, 2});
        damageRoot = Child("DamageRoot", enemy->transform());
        damageRoot->SetLocalPosition({0, 2, 0});
        // A scale other than 1 shows whether the bar works from the authored scale: a critical hit
        // must reach 3, which is 2 times 1.5, and later text must return to 2.
        damageRoot->SetLocalScale(Vector3(2.0f));
        value = Child("Value", damageRoot)->gameObject()->AddComponent<engine::WorldText>();
        value->transform()->SetLocalPosition({0.3f, 0, 0});
        value->SetPivot({0, 0.5f});
        value->SetAlignment(engine::WorldTextAlignment::Left);
        icon = Child("Icon", damageRoot)->gameObject()->AddComponent<engine::SpriteRenderer>();
        // Not fully opaque, so a fade that starts from the icon's own alpha can be told from one
        // that starts at 1.
        icon->SetColor({1, 1, 1, 0.8f});
        reward = Child("Text", Child("Reward", enemy->transform()))
                     ->gameObject()
                     ->AddComponent<engine::WorldText>();
        reward->SetColor({0.2f, 1, 0.2f, 1});
        bar = enemy->AddComponent<EnemyHealthBar>();
        bar->criticalIcon.SetTarget(icon);
        enemy->SetActive(true);
    }
    // The time scale is global and one test sets it to 0; without this reset, later tests would
    // run with time stopped.
    ~EnemyHealthBarTest() override { engine::Time::SetTimeScale(1); }

    bool DamageShowing() const { return damageRoot->gameObject()->activeSelf(); }
    bool IconShowing() const { return icon->enabled() && icon->gameObject()->activeSelf(); }

    engine::TestHost host{{.frameSeconds = 0.25f}};
    engine::Transform* damageRoot = nullptr;
    engine::WorldText* value = nullptr;
    engine::SpriteRenderer* icon = nullptr;
    engine::WorldText* reward = nullptr;
    EnemyHealthBar* bar = nullptr;
};

TEST_F(EnemyHealthBarTest, DamageNumbersShowOneDecimalAtMostAndCriticalHitsBigAndOrange) {
    EXPECT_FALSE(DamageShowing()) << "hidden from the start";
    struct Case {
        float damage;
        bool critical;
        const char* text;
    };
    // 0.04 rounds to 0, 12.25 to 12.3, a whole number gets no decimal, and a negative amount shows
    // as 0. The critical case has to stay last, because the checks after the loop read the layout
    // it leaves behind.
    for (const Case c :
         {Case{0.04f, false, "0"}, Case{12.25f, false, "12.3"}, Case{12, false, "12"}, Case{-3, true, "0"}}) {
        bar->ShowDamage(c.damage, c.critical);
        EXPECT_EQ(value->text(), c.text);
        EXPECT_EQ(value->color(), c.critical ? EnemyHealthBar::CriticalDamageColor : Vector4(1.0f));
        // A normal hit must also bring the root back to its authored scale rather than keep an
        // enlarged one.
        EXPECT_EQ(damageRoot->localScale(), Vector3(c.critical ? 3.0f : 2.0f)) << c.damage;
        EXPECT_EQ(IconShowing(), c.critical);
        EXPECT_TRUE(DamageShowing());
        EXPECT_EQ(bar->ShownText(), value);
    }
    EXPECT_EQ(EnemyHealthBar::CriticalDamageColor, Vector4(252.0f / 255, 94.0f / 255, 20.0f / 255, 1));
    // Critical with an icon: the authored place beside it.
    EXPECT_EQ(value->pivot().x, 0.0f);
    EXPECT_EQ(value->alignment(), engine::WorldTextAlignment::Left);
    EXPECT_EQ(value->transform()->localPosition(), Vector3(0.3f, 0, 0));

    // A word right after: normal scale, no icon, centred over the root.
    bar->ShowMiss();
    EXPECT_EQ(value->text(), "MISS");
    EXPECT_EQ(value->color(), Vector4(1.0f));
    EXPECT_EQ(damageRoot->localScale(), Vector3(2.0f));
    EXPECT_FALSE(IconShowing());
    EXPECT_EQ(value->pivot().x, 0.5f);
    EXPECT_EQ(value->alignment(), engine::WorldTextAlignment::Center);
    // At its authored offset of 0.3 the word would sit 0.6 to the side, as the root doubles it.
    EXPECT_FLOAT_EQ(value->transform()->position().x, damageRoot->position().x);
    bar->ShowBlock();
    EXPECT_EQ(value->text(), "BLOCK");
}

TEST_F(EnemyHealthBarTest, TextFadesOverItsDisplayTimeAndAHealReplacesItAtFullOpacity) {
    bar->ShowDamage(5, true);
    // Two frames are half a second of the one-second display time, so half the opacity is left:
    // 0.5 for the text and 0.8 * 0.5 = 0.4 for the icon.
    host.Step(2);
    EXPECT_FLOAT_EQ(value->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(icon->color().a, 0.4f) << "the icon fades from its own alpha";
    host.Step(2);
    EXPECT_FALSE(DamageShowing());
    EXPECT_FALSE(IconShowing());
    EXPECT_EQ(bar->ShownText(), nullptr);

    bar->ShowDamage(5, false);
    host.Step(2);
    // The heal arrives when the damage text is half faded. It must start at full opacity in its
    // own authored colour.
    bar->ShowHealing(3);
    EXPECT_FALSE(DamageShowing()) << "one text at a time";
    EXPECT_EQ(reward->text(), "+3");
    EXPECT_EQ(reward->color(), Vector4(0.2f, 1, 0.2f, 1));
    // One second after the damage but only half a second after the heal: if the old countdown had
    // gone on, the text would be hidden by now.
    host.Step(2);
    EXPECT_FLOAT_EQ(reward->alpha(), 0.5f) << "the fade began again with the heal";
    EXPECT_EQ(bar->ShownText(), reward);

    // A reused enemy shows nothing old.
    bar->gameObject()->SetActive(false);
    // Switching the enemy off and on stands for its return from a pool in the middle of a fade.
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(bar->ShownText(), nullptr);
    EXPECT_FALSE(reward->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(EnemyHealthBarTest, WithNoDisplayTimeTheTextHidesAtTheNextUpdateWithoutAnInvalidFade) {
    bar->damageDisplayDuration = 0;
    engine::Time::SetTimeScale(0);  // a frame without time: 0 left of 0
    bar->ShowDamage(7, true);
    host.Step();
    EXPECT_FALSE(DamageShowing());
    // Dividing 0 left by a duration of 0 would give NaN, which would end up in both alphas.
    EXPECT_FALSE(std::isnan(value->alpha()));
    EXPECT_FALSE(std::isnan(icon->color().a));
}

TEST_F(EnemyHealthBarTest, TheTextTurnsWithTheCamerasPitchAndRollOnly) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // All three angles differ from zero, so the yaw of 45 would show if it were passed on with the
    // pitch and roll.
    cameraObject->transform()->SetRotation(engine::VectorMath::Euler(30, 45, 10));
    auto* control = GameObject::Create("CameraControl")->AddComponent<CameraControl>();
    // The bar is not handed a camera; the test provides it only through the camera control.
    control->targetCamera = cameraObject->AddComponent<engine::Camera>();
    bar->ShowDamage(1, false);
    host.Step();
    const Vector3 turned = engine::VectorMath::EulerAngles(damageRoot->rotation());
    EXPECT_NEAR(turned.x, 30, 1e-3f);
    // Wrapping makes a yaw reported as 360 count as 0.
    EXPECT_NEAR(std::fmod(turned.y + 360.0f, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(turned.z, 10, 1e-3f);
}

engine::ComponentTypes EnemyComponentTypes() {
    engine::ComponentTypes types;
    EnemyTemplates::RegisterComponentTypes(types);
    return types;
}

// Loads the shipped enemy templates into library and makes one with its health bar, set up at stage
// scaling 20; null when the load fails or the template lacks either (the test then fails).
BaseEnemyControl* MakeEnemy(engine::TemplateLibrary& library, const char* name) {
    const auto report =
        EnemyTemplates::Load(library, std::filesystem::path(OSTIV_CONTENT_DIR) / "EnemyTemplates");
    if (!report.errors.empty()) {
        // Records the failure without leaving the test, so callers have to check for null before
        // they go on.
        ADD_FAILURE() << report.errors.front();
        return nullptr;
    }
    GameObject* object = library.Instantiate(name, Vector3(0.0f), engine::IdentityRotation());
    auto* enemy = object == nullptr ? nullptr : object->GetComponent<BaseEnemyControl>();
    if (enemy == nullptr || !enemy->enemyHealthBar) {
        ADD_FAILURE() << name << ": no enemy with a health bar";
        return nullptr;
    }
    // Init comes before the scaling, and no config is passed to it.
    enemy->Init(nullptr, 1);
    enemy->ApplyStatScaling(20, 1);
    return enemy;
}

// The enemy templates' combat text, wired to their damage, healing and dodges.
TEST(EnemyCombatTextContentTest, TemplateEnemiesShowTheirHitsHealsAndDodges) {
    engine::TestHost host;
    engine::TemplateLibrary library{EnemyComponentTypes()};
    BaseEnemyControl* enemy = MakeEnemy(library, "Enemy_NormalGoblin");
    ASSERT_NE(enemy, nullptr);
    EnemyHealthBar& bar = *enemy->enemyHealthBar.Get();
    // The two texts are dereferenced below, so a missing one must stop the test; the icon is only
    // checked for being there.
    ASSERT_NE(bar.damageText.Get(), nullptr);
    ASSERT_NE(bar.rewardText.Get(), nullptr);
    EXPECT_NE(bar.criticalIcon.Get(), nullptr);

    // A skill hit cannot be dodged, so it lands whatever dodge chance the template sets.
    enemy->TakeDamage({.Damage = 4.5f, .IsCritical = true, .Source = DamageSource::HeroSkill});
    EXPECT_EQ(bar.ShownText(), bar.damageText.Get());
    EXPECT_EQ(bar.damageText->text(), "4.5");
    // Less than the 4.5 just lost, so the whole amount fits and the label shows it in full.
    enemy->Heal(2);
    EXPECT_EQ(bar.ShownText(), bar.rewardText.Get());
    EXPECT_EQ(bar.rewardText->text(), "+2");

    auto* goblin = dynamic_cast<EnemyNormalGoblin*>(enemy);
    ASSERT_NE(goblin, nullptr);
    // Makes the dodge certain; the basic attack below must then cost no health and show a word in
    // place of a number.
    goblin->basicAttackDodgeChance = 100;
    const float health = enemy->Stats().Health;
    enemy->TakeDamage({.Damage = 3, .Source = DamageSource::HeroBasicAttack});
    EXPECT_EQ(enemy->Stats().Health, health);
    EXPECT_EQ(bar.damageText->text(), "MISS");
}

// A killed slime is switched off half a second into its death, while its number still fades: the number
// must leave the screen with it.
TEST(EnemyCombatTextContentTest, ASecondAfterASlimesDeathItsNumberIsHidden) {
    engine::TestHost host{{.frameSeconds = 0.25f}};
    engine::TemplateLibrary library{EnemyComponentTypes()};
    BaseEnemyControl* enemy = MakeEnemy(library, "Enemy_Slime");
    ASSERT_NE(enemy, nullptr);
    engine::WorldText* number = enemy->enemyHealthBar->damageText.Get();
    ASSERT_NE(number, nullptr);

    // Far more than the slime's health, so one hit kills it.
    enemy->TakeDamage({.Damage = 1e6f, .Source = DamageSource::HeroBasicAttack});
    ASSERT_TRUE(enemy->IsDying());
    // The number has to be on screen first, or finding it hidden at the end would prove nothing.
    ASSERT_TRUE(number->IsDrawn());
    for (int frame = 0; frame < 4; ++frame) {
        // The enemy is updated by hand with the same quarter second the host steps, so its death
        // and the fade advance together; four rounds make one second.
        enemy->OnUpdate(0.25f, Vector3(0.0f));
        host.Step();
    }
    EXPECT_FALSE(enemy->gameObject()->activeInHierarchy()) << "the death has completed";
    EXPECT_FALSE(number->IsDrawn());
    // Being undrawn is not enough: the number must also have left the list of live texts.
    EXPECT_EQ(std::count(engine::WorldText::live().begin(), engine::WorldText::live().end(), number), 0);
}

}  // namespace
}  // namespace game
