/*
 * Checks how DrawStyles turns JSON into colours, shapes and titles, and that the shipped style
 * file covers the shipped content. A small inline document exercises the fallbacks, from an entry
 * to its kind's default and on to the built-in value. Later tests load the real file and walk the
 * template folders, so a new hero or boss without its style entry makes them fail. The last test
 * needs no styles: it covers how object names are cut back to template names.
 */
#include "frontend/draw_styles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace frontend {
namespace {

const std::filesystem::path kContent = OSTIV_CONTENT_DIR;

TEST(DrawStylesTest, WellFormedEntriesAreReadAndMalformedOnesFallBackToTheirKindsDefault) {
    const DrawStyles styles = DrawStyles::Parse(nlohmann::json::parse(R"({
        "defaults": {"enemy": {"color": "#102030", "shape": "square"}, "ground": "not a colour"},
        "enemies": {
            "Enemy_A": {"color": "#FF000080", "shape": "triangle"},
            "Enemy_B": {"color": "#00FF00"},
            "Enemy_C": {"color": "#GG0000"},
            "Enemy_D": {"color": "#0000FF", "shape": "hexagon"},
            "Enemy_E": "red"
        },
        "maps": {"Map_A": {"ground": "#010203"}, "Map_B": {}},
        "particles": {"VFX_A": {"color": "#0A0B0C"}, "VFX_B": {"color": "blue"}}
    })"),
                                                "test");
    // The pairs of #102030 are hex for 16, 32 and 48, and with no fourth pair alpha is 255; the 80
    // that ends Enemy_A's colour gives alpha 128.
    const DrawStyle fallback{{16, 32, 48, 255}, DrawShape::Square, {}};
    struct Case {
        const char* name;
        engine::Color32 color;
        DrawShape shape;
    };
    // One bad field discards the whole entry: Enemy_D's colour is valid, but its unknown shape
    // costs it that colour too. A field that is merely absent, as in Enemy_B, is filled from the
    // default on its own.
    const Case cases[] = {{"Enemy_A", {255, 0, 0, 128}, DrawShape::Triangle},
                          {"Enemy_B", {0, 255, 0, 255}, DrawShape::Square},  // the default's shape
                          {"Enemy_C", fallback.color, fallback.shape},
                          {"Enemy_D", fallback.color, fallback.shape},
                          {"Enemy_E", fallback.color, fallback.shape},
                          {"Enemy_Unknown", fallback.color, fallback.shape}};
    for (const Case& c : cases) {
        EXPECT_EQ(styles.Enemy(c.name).color, c.color) << c.name;
        EXPECT_EQ(styles.Enemy(c.name).shape, c.shape) << c.name;
    }
    // A particle without a usable style gives null rather than a default, so the pointer has to be
    // checked before it is read.
    ASSERT_NE(styles.FindParticle("VFX_A"), nullptr);
    EXPECT_EQ(styles.FindParticle("VFX_A")->color, (engine::Color32{10, 11, 12, 255}));
    EXPECT_EQ(styles.FindParticle("VFX_B"), nullptr) << "a malformed particle style is left out";
    EXPECT_EQ(styles.FindParticle("VFX_Unknown"), nullptr);
    EXPECT_EQ(styles.Particle().color, DrawStyles{}.Particle().color);
    EXPECT_EQ(styles.Ground("Map_A"), (engine::Color32{1, 2, 3, 255}));
    // Map_B names no ground and the document's default ground is malformed, so both steps fall
    // through.
    EXPECT_EQ(styles.Ground("Map_B"), DrawStyles{}.Ground("")) << "the built-in ground stands";
    EXPECT_EQ(DrawStyles::Load(kContent / "no such file.json").Hero("Hero_Archer").color,
              DrawStyles{}.Hero("").color);
}

TEST(DrawStylesTest, EveryShippedHeroEnemyAndMapHasAStyleOfItsOwn) {
    const DrawStyles shipped = DrawStyles::Load(kContent / "DrawStyles.json");
    // Built-in styles, with no file read: a shipped enemy or hero still in its built-in colour
    // counts as having no style.
    const DrawStyles defaults;
    const auto templates = [](const char* folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(kContent / folder))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
        return names;
    };
    for (const std::string& name : templates("EnemyTemplates"))
        EXPECT_NE(shipped.Enemy(name).color, defaults.Enemy(name).color) << name;
    for (const std::string& name : templates("HeroTemplates"))
        EXPECT_NE(shipped.Hero(name).color, defaults.Hero(name).color) << name;
    // Maps are listed by hand, so a new one is checked only once its name is added here.
    for (const char* map : {"Map_Meadow", "Map_Cave", "Map_Graveyard", "Map_Castle"})
        EXPECT_NE(shipped.Ground(map), shipped.Ground("")) << map;
    std::ifstream drops(kContent / "DropTemplates" / "Drops.json");
    const nlohmann::json dropTemplates = nlohmann::json::parse(drops);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(dropTemplates["templates"].empty());
    for (const nlohmann::json& drop : dropTemplates["templates"]) {
        const std::string name = drop["name"];
        EXPECT_NE(shipped.Drop(name).color, shipped.Drop("").color) << name;
    }
}

// A boss shows its name over its health bar: every boss template content ships has a title.
TEST(DrawStylesTest, EveryShippedBossHasATitle) {
    const DrawStyles shipped = DrawStyles::Load(kContent / "DrawStyles.json");
    int bosses = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kContent / "EnemyTemplates")) {
        std::ifstream file(entry.path());
        const nlohmann::json document = nlohmann::json::parse(file);
        // One file can hold several templates, so the names come from the nodes and not from the
        // file name.
        for (const nlohmann::json& node : document["templates"]) {
            const std::string name = node["name"];
            if (!name.starts_with("Boss_")) continue;
            ++bosses;
            EXPECT_FALSE(shipped.Enemy(name).title.empty()) << name;
        }
    }
    EXPECT_GT(bosses, 20);
    EXPECT_TRUE(shipped.Enemy("Enemy_Goblin").title.empty());
}

// Endings come off the back until none is left, so a copied pool object loses (Clone) and then its
// pool ending, dash included. With x1 in place of a number the ending is not recognised and the
// name stays whole.
TEST(DrawStylesTest, ATemplatesNameIsTheObjectsWithoutItsCopyEndings) {
    EXPECT_EQ(TemplateNameOf("Enemy_Goblin(Clone)(Clone)"), "Enemy_Goblin");
    EXPECT_EQ(TemplateNameOf("Arrow"), "Arrow");
    EXPECT_EQ(TemplateNameOf("(Clone)"), "");
    EXPECT_EQ(TemplateNameOf("Pickup_Gold-(PoolElement_No.3678)"), "Pickup_Gold");
    EXPECT_EQ(TemplateNameOf("Pickup_Gold-(PoolElement_No.12)(Clone)"), "Pickup_Gold");
    EXPECT_EQ(TemplateNameOf("Odd-(PoolElement_No.x1)"), "Odd-(PoolElement_No.x1)") << "not a pool's number";
}

}  // namespace
}  // namespace frontend
