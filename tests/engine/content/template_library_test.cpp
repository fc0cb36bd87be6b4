/*
 * Loads JSON documents into a TemplateLibrary and checks the templates, meshes and errors that
 * come out. Loading builds a template as a sleeping object outside the scenes, with its links
 * already pointing at its own parts. Instantiate clones it into the active scene, where OnCloned
 * moves the links over to the copy's parts. The later tests cover how bad templates are refused
 * and what the copies share with the library.
 */
#include "engine/content/template_library.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/state_name_hash.h"
#include "engine/fx/material.h"
#include "engine/fx/renderer.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/host.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

struct Walker : Behaviour {
    float speed = 1.f;
    int hops = 0;
    std::string socket;
    Vector3 size{1.f};
    ObjectLink<Transform> dropPoint;
    ObjectLink<anim::Animator> animator;
    // Not named in Describe, so a document cannot set it. It tells a woken copy (1) from its
    // sleeping template (0).
    int awakes = 0;
    // These names are the keys a document may use under "fields". A key not listed is refused as
    // "no such field" and a Required one left out as "missing", while a Member may be left out, as
    // hops is in kDocument.
    template <class V>
    static void Describe(V& v, Walker& w) {
        v.Member("speed", w.speed);
        v.Member("hops", w.hops);
        v.Required("socket", w.socket);
        v.Member("size", w.size);
        v.Member("dropPoint", w.dropPoint);
        v.Member("animator", w.animator);
    }
    void Awake() override { ++awakes; }
    // The copied links still point into the template, so each is remapped here. A new link field
    // needs its own line, or the copy would go on using the template's parts.
    void OnCloned(const CloneMap& clones) override {
        dropPoint.Remap(clones);
        animator.Remap(clones);
    }
};

struct Marker : Behaviour {};

// Animator, MeshRenderer and SkinnedMeshRenderer are not registered here, yet documents may use
// them: the library has readers of its own for them.
ComponentTypes WalkerAndMarkerTypes() {
    ComponentTypes types;
    types.Register<Walker>("Walker");
    types.Register<Marker>("Marker");
    return types;
}

// Goblin holds Model, which holds DropPoint. Link fields are written as paths below the template's
// root, and the animator link names the object that carries the Animator.
const char* kDocument = R"({
  "controllers": [{"name": "WalkerController", "states": [{"name": "Movement", "length": 1, "loop": true}]}],
  "templates": [{
    "name": "Goblin",
    "components": [{"type": "Walker", "fields": {"speed": 2.5, "socket": "Model/DropPoint", "size": [1, 2, 0.5],
                                                 "dropPoint": "Model/DropPoint", "animator": "Model"}}],
    "children": [{
      "name": "Model", "position": [0, 0.5, 0],
      "components": [{"type": "Animator", "fields": {"controller": "WalkerController", "speed": 1.5}},
                     {"type": "Marker"}],
      "children": [{"name": "DropPoint", "position": [0, 1, 0]}]
    }]
  }]
})";

class TemplateLibraryTest : public ::testing::Test {
protected:
    // Declared before the library, so the host exists when the library is built and outlives it.
    Host host;
    TemplateLibrary library{WalkerAndMarkerTypes()};
};

TEST_F(TemplateLibraryTest, TemplatesSleepOutsideEverySceneAndCloneAwake) {
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(kDocument), "test");
    EXPECT_TRUE(report.errors.empty());
    // The controller and the template; child objects are not counted.
    EXPECT_EQ(report.loaded, 2);
    GameObject* original = library.Find("Goblin");
    ASSERT_NE(original, nullptr);
    auto* walker = original->GetComponent<Walker>();
    ASSERT_NE(walker, nullptr);
    EXPECT_FLOAT_EQ(walker->speed, 2.5f);
    EXPECT_EQ(walker->size, Vector3(1.f, 2.f, 0.5f));
    EXPECT_EQ(walker->dropPoint.Get(), original->transform()->Find("Model/DropPoint"));
    EXPECT_EQ(walker->animator.Get(),
              original->transform()->Find("Model")->gameObject()->GetComponent<anim::Animator>());
    EXPECT_EQ(walker->awakes, 0) << "a template never wakes";
    EXPECT_EQ(GameObject::Find("Goblin"), nullptr) << "templates are in no scene";

    GameObject* copy = library.Instantiate("Goblin", {3.f, 0.f, 4.f}, IdentityRotation());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Goblin(Clone)");
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(copy->GetComponent<Walker>()->awakes, 1);
    EXPECT_EQ(copy->GetComponent<Walker>()->socket, "Model/DropPoint");
    Transform* drop = copy->transform()->Find(copy->GetComponent<Walker>()->socket);
    ASSERT_NE(drop, nullptr);
    // The heights add up along the chain: 0 for the root, 0.5 for Model and 1 for DropPoint make
    // 1.5, while x and z come from the spawn point.
    EXPECT_EQ(drop->position(), Vector3(3.f, 1.5f, 4.f));
    auto* animator = copy->transform()->Find("Model")->gameObject()->GetComponent<anim::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(copy->GetComponent<Walker>()->dropPoint.Get(), drop) << "links point into the copy";
    EXPECT_EQ(copy->GetComponent<Walker>()->animator.Get(), animator);
    EXPECT_FLOAT_EQ(animator->speed(), 1.5f);
    EXPECT_TRUE(animator->HasState(0, StateNameToId("Movement")));

    // Only the copy animates: the template sleeps.
    host.Step(0.5f);
    // 0.5 s at speed 1.5 is 0.75 of a state whose length is 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    auto* templateAnimator =
        original->transform()->Find("Model")->gameObject()->GetComponent<anim::Animator>();
    EXPECT_FLOAT_EQ(templateAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);

    // A scene load ends the copy, never the template.
    const Ref<GameObject> copyRef(copy);
    SceneManager::RegisterSceneBuilder("Other", [](Scene&) {});
    SceneManager::LoadScene("Other");
    // The step lets the scene load take place; zero seconds keep time from moving.
    host.Step(0.f);
    EXPECT_FALSE(copyRef);
    EXPECT_NE(library.Find("Goblin"), nullptr);
}

// A registered type's name tells which objects hold it; a name not registered, or a type with a reader of
// its own, holds nothing.
TEST_F(TemplateLibraryTest, ATypeNameTellsTheObjectsThatCarryIt) {
    ASSERT_TRUE(library.Load(nlohmann::json::parse(kDocument), "test").errors.empty());
    GameObject* copy = library.Instantiate("Goblin", {0.f, 0.f, 0.f}, IdentityRotation());
    ASSERT_NE(copy, nullptr);
    const GameObject& model = *copy->transform()->Find("Model")->gameObject();
    const ComponentTypes& types = library.componentTypes();
    // The question is about the object itself: a Walker on the root does not count for its child
    // Model.
    EXPECT_TRUE(types.IsCarriedBy("Walker", *copy));
    EXPECT_FALSE(types.IsCarriedBy("Walker", model));
    EXPECT_TRUE(types.IsCarriedBy("Marker", model));
    EXPECT_FALSE(types.IsCarriedBy("Goblin", *copy)) << "a template's name is no type";
    EXPECT_FALSE(types.IsCarriedBy("Animator", model)) << "read by a reader of its own";
}

TEST_F(TemplateLibraryTest, ABadTemplateIsRefusedWholeWithItsNameAndField) {
    // Each row is a component list with one fault, and the path to that fault: template name,
    // component index, then field, as deep as materials[0].colors._Color. Walker rows that test
    // another field still give socket, since leaving it out is an error too.
    const struct {
        const char* components;
        const char* error;
    } cases[] = {
        {R"([{"type": "Flyer"}])", "Bad.components[0].type: no component type named 'Flyer'"},
        {R"([{"type": "Walker", "fields": {"speed": "fast", "socket": ""}}])",
         "Bad.components[0].fields.speed: expected a number"},
        {R"([{"type": "Walker", "fields": {"hops": 1.5, "socket": ""}}])",
         "Bad.components[0].fields.hops: expected an integer"},
        {R"([{"type": "Walker", "fields": {"sped": 1, "socket": ""}}])",
         "Bad.components[0].fields.sped: no such field"},
        {R"([{"type": "Walker", "fields": {}}])", "Bad.components[0].fields.socket: missing"},
        {R"([{"type": "Walker", "fields": {"socket": "", "dropPoint": "Nope"}}])",
         "Bad.components[0].fields.dropPoint: no object at 'Nope'"},
        {R"([{"type": "Walker", "fields": {"socket": "", "animator": ""}}])",
         "Bad.components[0].fields.animator: no component of the linked type at ''"},
        {R"([{"type": "Walker", "fields": {"socket": "", "size": [1, "x", 3]}}])",
         "Bad.components[0].fields.size[1]: expected a number"},
        {R"([{"type": "Animator", "fields": {"controller": "Nope"}}])",
         "Bad.components[0].fields.controller: no controller named 'Nope'"},
        {R"([{"type": "MeshRenderer", "fields": {"materials": [{"renderQueue": 1}]}}])",
         "Bad.components[0].fields.materials[0].name: missing"},
        {R"([{"type": "MeshRenderer", "fields": {"materials": [{"name": "M", "colors": {"_Color": [1]}}]}}])",
         "Bad.components[0].fields.materials[0].colors._Color: expected four numbers"},
        {R"([{"type": "MeshRenderer", "fields": {"materials": [{"name": "M", "tint": 1}]}}])",
         "Bad.components[0].fields.materials[0].tint: no such field"},
        {R"([{"type": "MeshRenderer", "fields": {"shadowCastingMode": 7}}])",
         "Bad.components[0].fields.shadowCastingMode: expected 0 to 3"},
        {R"([{"type": "SkinnedMeshRenderer", "fields": {"mesh": "Nope"}}])",
         "Bad.components[0].fields.mesh: no mesh named 'Nope'"},
        {R"([{"type": "SkinnedMeshRenderer", "fields": {"rootBone": "Hips"}}])",
         "Bad.components[0].fields.rootBone: no object at 'Hips'"},
    };
    for (const auto& c : cases) {
        // A good template stands ahead of the bad one in the same document, to show that refusal
        // covers one template and not the whole load.
        const std::string document =
            std::string(R"({"templates": [{"name": "Good"}, {"name": "Bad", "children": [],
            "components": )") +
            c.components + "}]}";
        // The library stays the same from row to row, so Good is loaded again each time, and that
        // adds no error.
        const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(document), "test");
        ASSERT_EQ(report.errors.size(), 1u) << c.components;
        EXPECT_NE(report.errors[0].find(c.error), std::string::npos) << report.errors[0];
        EXPECT_EQ(library.Find("Bad"), nullptr);
        EXPECT_NE(library.Find("Good"), nullptr) << "the file's other templates stay";
    }
    // The fault lies in a child's position, two numbers where three belong, yet the whole template
    // is refused and cannot be instantiated.
    const std::string badPose =
        R"({"templates": [{"name": "Bad", "children": [{"name": "S", "position": [1, 2]}]}]})";
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(badPose), "test");
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("Bad.children[0].position: expected three numbers"), std::string::npos)
        << report.errors[0];
    EXPECT_EQ(library.Instantiate("Bad", {}, IdentityRotation()), nullptr);
}

TEST_F(TemplateLibraryTest, MeshRenderersReadTheirMaterialsWhichEveryCopyShares) {
    const char* document = R"({"templates": [{"name": "Clone", "components": [{"type": "MeshRenderer",
      "fields": {"shadowCastingMode": 0, "materials": [
        {"name": "Body", "renderQueue": 2000, "colors": {"_Color": [1, 0.5, 0.25, 1]},
         "floats": {"_Preset": 0, "_ZWrite": 1}},
        {"name": "Cloth"}]}}]}]})";
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(document), "test");
    // The message after << is evaluated only when the check fails, so errors[0] is not touched
    // while the list is empty.
    ASSERT_TRUE(report.errors.empty()) << report.errors[0];
    GameObject* first = library.Instantiate("Clone", {}, IdentityRotation());
    GameObject* second = library.Instantiate("Clone", {}, IdentityRotation());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto* renderer = first->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->materialCount(), 2);
    const Material& body = *renderer->sharedMaterials()[0];
    EXPECT_EQ(body.name(), "Body");
    EXPECT_EQ(body.renderQueue(), 2000);
    EXPECT_EQ(body.GetColor("_Color"), (Vector4{1, 0.5f, 0.25f, 1}));
    // A property given as 0 still counts as present, whereas Cloth, which lists no colours, has no
    // _Color.
    EXPECT_TRUE(body.HasProperty("_Preset"));
    EXPECT_FLOAT_EQ(body.GetFloat("_ZWrite"), 1.0f);
    EXPECT_FALSE(renderer->sharedMaterials()[1]->HasProperty("_Color"));
    EXPECT_EQ(renderer->shadowCastingMode(), ShadowCastingMode::Off);
    // This compares pointers: the copies hold the same material object, not two equal ones.
    EXPECT_EQ(second->GetComponent<MeshRenderer>()->sharedMaterial(), renderer->sharedMaterial())
        << "the template's materials, shared";
}

TEST_F(TemplateLibraryTest, SkinnedRenderersShareTheLibrarysMeshAndFindItsBonesByName) {
    // Broken gives text where a list belongs and Typo has an unknown key. Their errors come in
    // document order and do not keep Helmet or Knight from loading.
    const char* document = R"({
      "meshes": [{"name": "Helmet", "bones": ["Head", "Neck"], "bounds": {"center": [0, 0.2, 0], "size": [2, 2, 2]}},
                 {"name": "Broken", "bones": "Head"},
                 {"name": "Typo", "bound": {}}],
      "templates": [{"name": "Knight",
        "components": [{"type": "SkinnedMeshRenderer", "fields": {"rootBone": "Neck", "mesh": "Helmet",
                                                                  "materials": [{"name": "Steel"}]}}],
        "children": [{"name": "Neck", "position": [0, 2, 0], "children": [{"name": "Head"}]}]}]})";
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(document), "test");
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_NE(report.errors[0].find("mesh Broken.bones: expected a list"), std::string::npos)
        << report.errors[0];
    EXPECT_NE(report.errors[1].find("mesh Typo.bound: no such field"), std::string::npos) << report.errors[1];
    EXPECT_EQ(library.FindMesh("Broken"), nullptr);
    const std::shared_ptr<const Mesh> helmet = library.FindMesh("Helmet");
    ASSERT_NE(helmet, nullptr);

    GameObject* knight = library.Instantiate("Knight", {}, IdentityRotation());
    ASSERT_NE(knight, nullptr);
    const auto* skin = knight->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->sharedMesh(), helmet) << "one mesh for the library and every copy";
    EXPECT_EQ(skin->sharedMaterial()->name(), "Steel");
    ASSERT_EQ(skin->bones().size(), 2u) << "the mesh's bones, in its order";
    // The order is the mesh's, Head then Neck, although Neck is the parent in the object tree.
    // Code that pairs bones with the mesh by index depends on this.
    EXPECT_EQ(skin->bones()[0].Get(), knight->transform()->Find("Neck/Head"));
    EXPECT_EQ(skin->bones()[1].Get(), knight->transform()->Find("Neck")) << "the root counts as a bone";
    // The box's centre at 0.2 is added to Neck's height of 2, the knight itself standing at height
    // 0, which makes 2.2.
    EXPECT_EQ(skin->bounds().center, (Vector3{0, 2.2f, 0})) << "the mesh's box around the root bone";
}

}  // namespace
}  // namespace engine
