// The Fortune screens' group: the screen is initialised before the currency header, which learns its wheel
// whatever class its template carries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "events/fortune/fortune_runtime.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_spin_fortune_layer.h"

namespace game {
namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Takes the place of both Fortune screens and writes one entry each time it is initialised, into
// the journal that the header shares.
class JournalScreen : public LayerBase {
public:
    using LayerBase::LayerBase;
    void InitData() override { journal->push_back("screen"); }
    Journal journal;
};

// A header of a class of its own, as the screens floor may give it.
class JournalHeader : public SpinFortuneLayerBase {
public:
    // Reads the wheel inside InitData, so the entry shows that the manager had set it by then:
    // Equipment gives "header 1" and Pet gives "header 2".
    void InitData() override {
        journal->push_back("header " + std::to_string(static_cast<int>(fortuneType())));
    }
    Journal journal;
};

class LayerFortuneGroupTest : public ::testing::Test {
protected:
    LayerFortuneGroupTest() {
        FortuneRuntime::Link(
            {.Initialize = [] { return true; }, .Clear = {}, .IsActive = [](FortuneType) { return true; }});
        for (LayerType type : {LayerType::FortuneEquipmentLayer, LayerType::FortunePetQuestLayer}) {
            catalogue->Add(type, [this](engine::GameObject& object, LayerType layerType) -> LayerBase* {
                auto* screen = object.AddComponent<JournalScreen>(layerType);
                screen->journal = journal;
                return screen;
            });
        }
        // The factory adds a JournalHeader, so the manager has to hand over the wheel through its
        // SpinFortuneLayerBase part.
        catalogue->Add(LayerType::SpinFortuneLayer,
                       [this](engine::GameObject& object, LayerType) -> LayerBase* {
                           auto* header = object.AddComponent<JournalHeader>();
                           header->journal = journal;
                           return header;
                       });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->hasLayerRoot = false;
        layers->layerReferenceSO = catalogue;
    }
    ~LayerFortuneGroupTest() override { FortuneRuntime::Link(savedLinks_); }

    // Member initialisers run before the constructor body, so this holds the links as they were
    // before the body replaced them.
    FortuneRuntime::Links savedLinks_ = FortuneRuntime::CurrentLinks();
    engine::TestHost host;
    Journal journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<testing::LayerCatalogue> catalogue = std::make_shared<testing::LayerCatalogue>();
    LayerManager* layers = nullptr;
};

TEST_F(LayerFortuneGroupTest, TheScreenIsInitialisedFirstThenTheHeaderWithItsWheel) {
    layers->ShowFortuneLayer(FortuneType::Equipment, false);
    // A group completes three frames after its request, so four steps leave one to spare.
    host.Step(4);
    EXPECT_EQ(*journal, (std::vector<std::string>{"screen", "header 1"}));
    layers->ShowFortuneQuestLayer(FortuneType::Pet, false);
    host.Step(4);
    // The journal is not cleared between the two shows, so the second pair follows the first. Both
    // wheels use the same header layer type, which must now report 2 instead of keeping 1.
    EXPECT_EQ(*journal, (std::vector<std::string>{"screen", "header 1", "screen", "header 2"}));
}

}  // namespace
}  // namespace game
