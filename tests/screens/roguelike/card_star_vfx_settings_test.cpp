/*
 * Checks how a star effect is set up for a card's rarity: the glow's alpha, whether the sparkles
 * show, and that their emitter is stopped. Apply finds its targets under the root it is given and
 * changes them in place, so each call builds on what the last one left in the shared object tree.
 */
#include "screens/roguelike/card_star_vfx_settings.h"

#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"

namespace game {
namespace {

// A star effect: a root with the sparkles (a hidden emitter under them) and the glow's emitter.
class CardStarVfxSettingsTest : public ::testing::Test {
protected:
    engine::TestHost host;
    // The initialisers run in declaration order, so each parent must stay above its children.
    engine::GameObject* root = engine::GameObject::Create("star");
    engine::GameObject* sparkles = Child("Fx_Star", root);
    engine::ParticleSystem* sparkle = Child("Sparkle", sparkles)->AddComponent<engine::ParticleSystem>();
    engine::GameObject* glowObject = Child("Fx_Circle_Blur", root);
    engine::ParticleSystem* glow = glowObject->AddComponent<engine::ParticleSystem>();

    void SetUp() override {
        sparkle->gameObject()->SetActive(false);
        // The red of 0.2 is compared after each Apply to show that the tint survives the alpha
        // change.
        glow->startColor = {0.2f, 0.4f, 0.6f, 1.0f};
    }

    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }
};

TEST_F(CardStarVfxSettingsTest, EachRarityHasItsGlowAndOnlyLegendaryShowsTheSparkles) {
    const CardStarVfxSettings settings;
    // Alphas are on a scale of 0 to 255, so 50 becomes about 0.196. Mythic and the cast value 9
    // get the same result as Common.
    const struct {
        RarityType rarity;
        float alpha;
        bool sparkles;
    } cases[] = {
        {RarityType::Common, 50, false},         {RarityType::UnCommon, 100, false},
        {RarityType::Rare, 150, false},          {RarityType::Epic, 200, false},
        {RarityType::Legendary, 255, true},      {RarityType::Mythic, 50, false},
        {static_cast<RarityType>(9), 50, false},
    };
    for (const auto& c : cases) {
        // Played again in each round, so the isPlaying check can't pass merely because the round
        // before stopped it.
        sparkle->Play();
        settings.Apply(root->transform(), c.rarity);
        EXPECT_FLOAT_EQ(glow->startColor.a, c.alpha / 255) << RarityTypeName(c.rarity);
        EXPECT_FLOAT_EQ(glow->startColor.r, 0.2f) << "the colour stays";
        EXPECT_EQ(sparkles->activeSelf(), c.sparkles) << RarityTypeName(c.rarity);
        EXPECT_FALSE(sparkle->isPlaying()) << "the sparkles start afresh, hidden ones too";
    }
}

TEST_F(CardStarVfxSettingsTest, AlphaIsClampedAndAMissingEntryOrRootChangesNothing) {
    CardStarVfxSettings settings;
    // 400 / 255 is about 1.57 and is cut to 1; -20 is raised to 0.
    settings.epic->circleBlurAlpha = 400;
    settings.rare->circleBlurAlpha = -20;
    settings.Apply(root->transform(), RarityType::Epic);
    EXPECT_FLOAT_EQ(glow->startColor.a, 1);
    settings.Apply(root->transform(), RarityType::Rare);
    EXPECT_FLOAT_EQ(glow->startColor.a, 0);

    // With no legendary entry, the alpha of 0 left by Rare and the sparkles switched on by hand
    // must both remain.
    settings.legendary.reset();
    sparkles->SetActive(true);
    settings.Apply(root->transform(), RarityType::Legendary);
    EXPECT_FLOAT_EQ(glow->startColor.a, 0);
    EXPECT_TRUE(sparkles->activeSelf());
    settings.Apply(nullptr, RarityType::Epic);

    // The root itself may be the glow.
    settings.Apply(glowObject->transform(), RarityType::Epic);
    // The epic entry still holds 400, so the alpha goes from 0 to 1, which proves that the root
    // itself was found.
    EXPECT_FLOAT_EQ(glow->startColor.a, 1);
}

}  // namespace
}  // namespace game
