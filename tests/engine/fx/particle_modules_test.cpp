/*
 * Drives a single falling particle through the velocity and collision modules and compares its
 * position with hand-computed heights. The fixture builds the system but does not start it, so
 * each test sets its modules first, calls Play and then steps the host. The first step emits the
 * particle where the object stands, and movement begins with the next one. The last test also
 * checks that plane references stay right when a system is cloned or loaded from content.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "engine/content/template_library.h"
#include "engine/fx/particle_system.h"
#include "engine/host.h"
#include "engine/physics/plane_collider.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// A system at height 2 that emits one particle at its start, living 10 s and falling at 1 unit/s.
class ParticleModulesTest : public ::testing::Test {
protected:
    // The second argument of LookRotation is the up hint. The forward points straight down here,
    // so the usual vertical up would be parallel to it and leave the roll undefined; world forward
    // avoids that.
    void SetUp() override {
        GameObject* object = GameObject::Create("fx");
        object->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        system = object->AddComponent<ParticleSystem>();
        system->looping = false;
        system->startLifetime = 10.0f;
        system->bursts = {{0.0f, 1}};
        // Emitted along its forward, which points down.
        object->transform()->SetRotation(VectorMath::LookRotation({0.0f, -1.0f, 0.0f}, VectorMath::Forward));
        system->startSpeed = 1.0f;
    }

    // Needs a live particle, so call it only after Play and a step that emitted one.
    Vector3 Position() const { return system->particles().at(0).position; }

    // Must exist before SetUp creates objects; as a member it is built before SetUp runs and is
    // fresh for each test.
    Host host;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticleModulesTest, VelocityOverLifetimeAddsItsVelocityOnlyWhileOn) {
    system->Play();
    host.Step(0.1f);  // emitted where the object stands
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_EQ(Position(), Vector3(0.0f, 2.0f, 0.0f));
    host.Step(0.5f);
    EXPECT_FLOAT_EQ(Position().y, 1.5f);
    // The module adds to the start velocity rather than replacing it. Over 0.5 s, x gains 2 * 0.5
    // = 1 and z gains -4 * 0.5 = -2, while y still falls from 1.5 to 1.0. Once it is off, x keeps
    // its 1.0 and only the fall goes on.
    system->velocityOverLifetime = {.enabled = true, .x = 2.0f, .y = 0.0f, .z = -4.0f};
    host.Step(0.5f);
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    EXPECT_FLOAT_EQ(Position().y, 1.0f);
    EXPECT_FLOAT_EQ(Position().z, -2.0f);
    system->velocityOverLifetime.enabled = false;
    host.Step(0.5f);
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    EXPECT_FLOAT_EQ(Position().y, 0.5f);
}

TEST_F(ParticleModulesTest, AParticleStopsOnTheFirstPlaneItMeetsFromTheFront) {
    struct Case {
        const char* what;
        float planeHeight;
        Vector3 planeTilt;  // Euler degrees
        bool enabled;
        bool destroyPlane;
        // A particle that nothing stops ends at 2 - 3 = -1, so -1 stands for "did not collide" in
        // the checks below.
        float restingHeight;  // after 3 s of falling from 2
    };
    const std::vector<Case> cases = {
        {"a floor at 0.5", 0.5f, Vector3(0.0f), true, false, 0.5f},
        {"collision off", 0.5f, Vector3(0.0f), false, false, -1.0f},
        {"a floor facing down is met from behind", 0.5f, {180.0f, 0.0f, 0.0f}, true, false, -1.0f},
        {"a floor above the start lies behind it", 2.5f, Vector3(0.0f), true, false, -1.0f},
        {"a plane whose transform is gone", 0.5f, Vector3(0.0f), true, true, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* floor = GameObject::Create("floor");
        floor->transform()->SetPosition({0.0f, c.planeHeight, 0.0f});
        floor->transform()->SetRotation(VectorMath::Euler(c.planeTilt));
        // Resetting the module drops the plane of the previous case, whose floor may still await
        // its destruction.
        system->collision = {};
        system->collision.enabled = c.enabled;
        // Setting slot 1 of an empty list grows it to two slots and leaves slot 0 null, so each
        // case also runs with an empty slot before the real plane.
        system->collision.SetPlane(1, floor->transform());
        EXPECT_EQ(system->collision.planeCount(), 2);
        EXPECT_EQ(system->collision.GetPlane(0), nullptr) << "an empty slot";
        if (c.destroyPlane) {
            Destroy(floor);
            // Destroy takes effect when the frame ends, so a step is needed before the slot reads
            // null; with zero time it does not advance the simulation.
            host.Step(0.0f);
            EXPECT_EQ(system->collision.GetPlane(1), nullptr);
        }
        // Particles live 10 s, longer than a case lasts, so without the clear the last case's
        // particle would still be there and the count would be 2.
        system->Stop(ParticleChildren::Include, ParticleStopBehavior::StopEmittingAndClear);
        system->Play();
        // This short step only emits the particle at height 2; the six steps after it give the
        // full 3 s of falling.
        host.Step(0.01f);
        for (int i = 0; i < 6; ++i) host.Step(0.5f);
        ASSERT_EQ(system->particleCount(), 1);
        EXPECT_NEAR(Position().y, c.restingHeight, 0.02f);
        EXPECT_EQ(system->particles().at(0).collided, c.restingHeight > -1.0f);
        // In the destroyPlane case the floor is already gone and its pointer must not be used
        // again.
        if (!c.destroyPlane) Destroy(floor);
    }
}

TEST_F(ParticleModulesTest, WorldCollisionStopsParticlesOnTheSceneColliders) {
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    ground->AddComponent<PlaneCollider>();
    system->collision.enabled = true;
    system->collision.type = ParticleCollisionType::World;
    system->Play();
    // One step emits and four move the particle, 2 units in all. Unhindered it would reach 0, so
    // resting at 1 shows that the collider stopped it.
    for (int i = 0; i < 5; ++i) host.Step(0.5f);
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_NEAR(Position().y, 1.0f, 1e-4f);
}

TEST_F(ParticleModulesTest, ACopyCollidesWithItsOwnPlaneAndContentNamesPlanesByPath) {
    GameObject* child = GameObject::Create("ground");
    child->transform()->SetParent(system->transform(), false);
    child->transform()->SetLocalPosition({0.0f, -1.0f, 0.0f});
    system->collision.enabled = true;
    system->collision.SetPlane(0, child->transform());
    // The plane is a child of the cloned object, so the copy's slot must lead to the copy's own
    // child rather than to the original's.
    ParticleSystem* copy = Instantiate(*system);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->collision.GetPlane(0), copy->transform()->Find("ground"));
    EXPECT_EQ(system->collision.GetPlane(0), child->transform()) << "the original keeps its own";

    ComponentTypes types;
    types.Register<ParticleSystem>("ParticleSystem");
    TemplateLibrary library{std::move(types)};
    // Plane paths start at the object that holds the system: "" is that object itself and "Ground"
    // its child. "Nowhere" leads to nothing, so "Broken" is refused with one error while "Comet"
    // still loads.
    const TemplateLibrary::LoadReport report = library.Load(nlohmann::json::parse(R"({"templates": [
      {"name": "Comet", "components": [{"type": "ParticleSystem", "fields": {
         "velocityOverLifetime": {"enabled": true, "x": 0, "y": -3, "z": 1},
         "collision": {"enabled": true, "type": 0, "planes": ["", "Ground"]}}}],
       "children": [{"name": "Ground"}]},
      {"name": "Broken", "components": [{"type": "ParticleSystem", "fields": {
         "collision": {"planes": ["Nowhere"]}}}]}]})"),
                                                            "test");
    EXPECT_EQ(report.loaded, 1);
    ASSERT_EQ(report.errors.size(), 1u) << "a plane naming nothing refuses its template";
    EXPECT_NE(report.errors[0].find("Nowhere"), std::string::npos) << report.errors[0];
    GameObject* comet = library.Instantiate("Comet", {5.0f, 0.0f, 0.0f}, IdentityRotation());
    ASSERT_NE(comet, nullptr);
    const auto* loaded = comet->GetComponent<ParticleSystem>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->velocityOverLifetime.enabled);
    EXPECT_FLOAT_EQ(loaded->velocityOverLifetime.y, -3.0f);
    EXPECT_EQ(loaded->collision.GetPlane(0), comet->transform());
    EXPECT_EQ(loaded->collision.GetPlane(1), comet->transform()->Find("Ground"));
}

}  // namespace
}  // namespace engine
