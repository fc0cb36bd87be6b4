/*
 * Checks how a look is found for a set and an equipment type, and how the visuals are read from
 * JSON. The lookup test builds the tree of sets and type entries in memory, with nulls mixed in.
 * The loading test writes its text to a file in a temporary folder and hands Load a function that
 * resolves mesh names, so the config refers to meshes owned elsewhere instead of making its own.
 */
#include "config/equipment_visual_config_so.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace game {
namespace {

// The renderer parts stay empty because the lookup test compares entries by address.
std::shared_ptr<EquipmentTypeVisual> TypeVisual(EquipmentType type) {
    auto visual = std::make_shared<EquipmentTypeVisual>();
    visual->EquipmentType = type;
    return visual;
}

std::shared_ptr<EquipmentSetVisual> SetVisual(EquipmentSetType set,
                                              std::vector<std::shared_ptr<EquipmentTypeVisual>> equipment) {
    auto visual = std::make_shared<EquipmentSetVisual>();
    visual->SetType = set;
    visual->Equipment = std::move(equipment);
    return visual;
}

TEST(EquipmentVisualConfigSOTest, TheFirstLookOfTheTypeAmongTheSetsEntriesInOrderWins) {
    const auto laterHelmet = TypeVisual(EquipmentType::HeadArmor);
    const auto firstBoots = TypeVisual(EquipmentType::Boots);
    EquipmentVisualConfigSO config;
    // Boots are found in the first Undying entry, past a null set and a null look. That entry has
    // no helmet, so the search goes on, passes over the one under Fortune and ends at the last
    // entry.
    config.sets = {
        nullptr,
        SetVisual(EquipmentSetType::Undying, {nullptr, firstBoots, TypeVisual(EquipmentType::Boots)}),
        SetVisual(EquipmentSetType::Fortune, {TypeVisual(EquipmentType::HeadArmor)}),
        SetVisual(EquipmentSetType::Undying, {laterHelmet})};
    const EquipmentTypeVisual* found = nullptr;
    EXPECT_TRUE(config.TryGet(EquipmentSetType::Undying, EquipmentType::Boots, found));
    EXPECT_EQ(found, firstBoots.get()) << "the first of the first entry";
    EXPECT_TRUE(config.TryGet(EquipmentSetType::Undying, EquipmentType::HeadArmor, found));
    EXPECT_EQ(found, laterHelmet.get()) << "a set entry without the type lets a later one answer";
    EXPECT_FALSE(config.TryGet(EquipmentSetType::None, EquipmentType::HeadArmor, found))
        << "items of no set need an entry of their own";
    // The pointer still held laterHelmet before the failed call, so null shows that a miss clears
    // it.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(config.TryGet(EquipmentSetType::Undying, EquipmentType::Ring, found));
    EXPECT_FALSE(EquipmentVisualConfigSO().TryGet(EquipmentSetType::Undying, EquipmentType::Boots, found));
}

// Gives each test a folder of its own, removed afterwards, and a loader that knows a single mesh.
class EquipmentVisualConfigLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // folder name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-visuals-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing out of TearDown.
        std::filesystem::remove_all(folder_, ignored);
    }
    std::shared_ptr<EquipmentVisualConfigSO> Load(const std::string& text) const {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it. A second call overwrites the first text.
        std::ofstream(folder_ / "Visuals.json") << text;
        return EquipmentVisualConfigSO::Load(folder_, "Visuals", [this](std::string_view name) {
            return name == "Helmet" ? helmet : nullptr;
        });
    }

    std::filesystem::path folder_;
    std::shared_ptr<const engine::Mesh> helmet =
        std::make_shared<const engine::Mesh>("Helmet", std::vector<std::string>{"Head"}, engine::Bounds());
};

TEST_F(EquipmentVisualConfigLoadTest, MeshesAreTheLookupsAndAnUnknownOneLeavesThePartEmpty) {
    const auto config = Load(R"({"sets": [{"SetType": 1, "Equipment": [{"EquipmentType": 0, "RendererParts": [
        {"Mesh": "Helmet", "Material": {"name": "Gold", "colors": {"_Color": [1, 0.8, 0.2, 1]}}},
        {"Mesh": "Visor", "Material": {"name": "Glass"}},
        null]}]}]})");
    ASSERT_NE(config, nullptr);
    const EquipmentTypeVisual* visual = nullptr;
    ASSERT_TRUE(config->TryGet(EquipmentSetType::Undying, EquipmentType::HeadArmor, visual));
    ASSERT_EQ(visual->RendererParts.size(), 3u);
    EXPECT_EQ(visual->RendererParts[0]->Mesh, helmet) << "the arena's own mesh";
    EXPECT_EQ(visual->RendererParts[0]->Material->GetColor("_Color"), (engine::Vector4{1, 0.8f, 0.2f, 1}));
    // An unresolved mesh costs the part neither its place nor its material, so the parts after it
    // keep their indices.
    EXPECT_EQ(visual->RendererParts[1]->Mesh, nullptr);
    EXPECT_EQ(visual->RendererParts[1]->Material->name(), "Glass");
    EXPECT_EQ(visual->RendererParts[2], nullptr);

    EXPECT_EQ(Load(R"({"sets": [{"SetType": "Undying"}]})"), nullptr) << "a file that does not fit";
    // One misfit deep inside a material makes the whole load return null instead of a partly
    // filled config.
    EXPECT_EQ(Load(R"({"sets": [{"Equipment": [{"RendererParts": [{"Material": {"tint": 1}}]}]}]})"),
              nullptr);
}

}  // namespace
}  // namespace game
