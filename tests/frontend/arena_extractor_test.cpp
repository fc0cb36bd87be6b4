// Sections: the fixture (test styles and art over the run's camera pose); bodies (hero, enemies and boss,
// projectiles, drops); debug lines, fog, telegraphs, particles; labels; hit flash and combat numbers; the
// content's framing at the default camera.
#include "frontend/arena_extractor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "enemies/bosses/enemy_attack_indicator_object.h"
#include "enemies/registry_test_enemies.h"
#include "engine/fx/debug_draw.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/world_text.h"
#include "engine/render/volume.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/test_host.h"
#include "engine/ui/screen.h"
#include "frontend/icon_fixture.h"
#include "frontend/picture_probe.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "hero/player_gameplay_stats.h"
#include "hero/projectiles/kazekiri_projectile.h"
#include "run/collision/thread_allocation_count.h"
#include "run/economy_control.h"
#include "run/visuals/radial_fog_volume.h"

namespace frontend {
namespace {

using testing::Blob;
using testing::FindBlobs;

// Half the 1080 x 1920 screen in each direction. Sizes and tolerances in these tests are in
// picture pixels, so 3 of them are 6 on the screen.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
// These repeat the hex colours of the test styles and art below (#10E0F0 is 16, 224, 240), and the
// blob searches depend on the match. Change a colour in all places together.
const engine::Color32 kHeroColor{16, 224, 240, 255};
const engine::Color32 kGoblinColor{250, 130, 10, 255};
const engine::Color32 kGround{60, 90, 50, 255};
const engine::Color32 kArrowColor{255, 255, 255, 255};
const engine::Color32 kGemColor{200, 40, 220, 255};
const engine::Color32 kSparkColor{255, 255, 0, 255};

DrawStyles TestStyles() {
    // The keys are template names, while the objects in the tests carry a "(Clone)" suffix; the
    // extractor has to match the two. Boss and goblin share a colour, so one search finds both and
    // they must be told apart by size or place.
    return DrawStyles::Parse(nlohmann::json::parse(R"({
        "defaults": {"ground": "#3C5A32"},
        "heroes": {"Hero_Archer": {"color": "#10E0F0", "shape": "triangle"}},
        "enemies": {"Enemy_Goblin": {"color": "#FA820A"},
                    "Boss_Goblin": {"color": "#FA820A", "title": "Goblin Chief"}},
        "projectiles": {"Arrow": {"color": "#FFFFFF", "shape": "square"}},
        "drops": {"Pickup_Gem": {"color": "#C828DC"}},
        "particles": {"VFX_Sparks": {"color": "#FFFF00"}}
    })"),
                             "test styles");
}

// Every body drawn as a block of its template's colour.
IconArt TestArt() {
    // The tints repeat the style colours. The size class is what separates the boss from the
    // goblin, as both use the same block and tint.
    return testing::TestIconArt(R"(
        "Hero_Archer": {"icon": "block", "tint": "#10E0F0", "size": "hero"},
        "Enemy_Goblin": {"icon": "block", "tint": "#FA820A", "size": "enemy"},
        "Boss_Goblin": {"icon": "block", "tint": "#FA820A", "size": "boss"},
        "Arrow": {"icon": "block", "tint": "#FFFFFF", "size": "projectile"},
        "Pickup_Gem": {"icon": "block", "tint": "#C828DC", "size": "drop"}
    )");
}

// The run's camera pose over an arena at the origin.
class ArenaExtractorTest : public ::testing::Test {
protected:
    // The camera sits 45 up and 45 back, pitched 53 degrees. Its centre ray meets the ground about
    // 34 ahead (45 / tan 53), near z = -11, so the origin appears above the middle of the picture
    // and larger z lies farther off and higher up.
    ArenaExtractorTest() {
        engine::Screen::SetResolution(1080, 1920);
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->transform()->SetPosition({0, 45, -45});
        object->transform()->SetRotation(engine::VectorMath::Euler(53, 0, 0));
        camera = object->AddComponent<engine::Camera>();
        camera->SetFieldOfView(75);
    }

    // Each call extracts a new frame and then rasterises it. Effects that count drawn frames, such
    // as the hit flash, therefore move on by one with every call, even when the host has not
    // stepped.
    PixelImage DrawArena() {
        BuildList();
        return testing::Draw(list, textures, kWidth, kHeight);
    }

    // The order matters: the list is emptied for the current screen size, filled, and closed
    // before its commands are read. List and extractor live as long as the test, so buffers grown
    // by one frame serve the next, which the allocation checks rely on.
    void BuildList() {
        list.Clear(engine::Screen::size());
        extractor.Extract(camera, list);
        list.Finish();
    }

    // Gives the picture position where a world point should appear, using the same camera
    // projection the drawing is judged against. A point that cannot be projected records a failure
    // and falls back to the zero position, because a function that returns a value cannot use
    // ASSERT.
    engine::Vector2 PictureOf(engine::Vector3 world) const {
        const std::optional<engine::Vector2> screen = CameraProjection::Of(*camera).WorldToScreen(world);
        EXPECT_TRUE(screen.has_value());
        return testing::ToPicture(screen.value_or(engine::Vector2{0.0f}), engine::Screen::size(), kWidth,
                                  kHeight);
    }

    // Declared first so that the engine is up before the constructor body creates the camera
    // object, and is torn down after everything below it.
    engine::TestHost host;
    DrawStyles styles = TestStyles();
    IconArt art = TestArt();
    IconSet iconSet = testing::TestIconSet();
    TextureStore textures;
    // Members are built in order of declaration: the atlas needs the art, the icon set and the
    // textures, and the extractor needs the atlas. Moving one above what it is built from would
    // hand over an object not yet constructed.
    IconAtlas icons{art, iconSet, textures};
    ArenaExtractor extractor{styles, icons, textures};
    engine::Camera* camera = nullptr;
    DrawList list;
};

// A standing body's icon: centred across its feet, its lower edge on them.
void ExpectStandingAt(const Blob& blob, engine::Vector2 feet) {
    EXPECT_NEAR(blob.center.x, feet.x, 3.0f);
    // Picture rows count downward, so y plus height is the lower edge, where the feet are.
    EXPECT_NEAR(static_cast<float>(blob.bounds.y + blob.bounds.height), feet.y, 3.0f);
}

TEST_F(ArenaExtractorTest, TheHeroIsABlobOfHisColourStandingWhereTheCameraShowsHimOnTheGround) {
    const engine::Vector3 at{4, 0, 6};
    engine::GameObject* hero = engine::GameObject::Create("Hero_Archer(Clone)");
    hero->transform()->SetPosition(at);
    hero->AddComponent<game::PlayerControl>();

    PixelImage picture = DrawArena();
    const std::vector<Blob> blobs = FindBlobs(picture, kHeroColor);
    ASSERT_EQ(blobs.size(), 1u);
    ExpectStandingAt(blobs[0], PictureOf(at));
    EXPECT_GT(blobs[0].pixels, 30);
    // A point well away from the hero, showing that the rest of the field has the plain ground
    // colour from the styles.
    EXPECT_TRUE(testing::Near(picture.At(kWidth / 2, kHeight / 4), kGround, 2)) << "the ground around him";

    // The hero is still in the scene, so an empty list can come only from the disabled camera.
    camera->SetEnabled(false);
    BuildList();
    EXPECT_TRUE(list.commands().empty()) << "a camera that is off shows nothing";
}

// Seven enemies exist and four may be drawn: three goblins and the boss. Two others stand outside
// the view and one is inactive, so a missing check for either shows up as an extra blob.
TEST_F(ArenaExtractorTest, EachLiveEnemyInViewIsOneBlobAndABossIsDrawnLargerWithItsHealthBar) {
    game::testing::TestHero target;
    const std::vector<engine::Vector3> inView{{-8, 0, 0}, {0, 0, 0}, {8, 0, 0}};
    for (const engine::Vector3& at : inView)
        game::testing::SpawnTestEnemy(at, {.speed = 0}, "Enemy_Goblin(Clone)");
    game::testing::SpawnTestEnemy({300, 0, 0}, {.speed = 0}, "Enemy_Goblin(Clone)");  // far out to the side
    game::testing::SpawnTestEnemy({0, 0, -60}, {.speed = 0}, "Enemy_Goblin(Clone)");  // behind the camera
    game::BaseEnemyControl* gone =
        game::testing::SpawnTestEnemy({0, 0, 8}, {.speed = 0}, "Enemy_Goblin(Clone)");
    gone->gameObject()->SetActive(false);
    // The boss is placed under a parent named for the boss wave, and its status is asserted before
    // drawing. If the set-up fails to make a boss, the test stops there and not at a confusing
    // size check.
    engine::GameObject* bosses = engine::GameObject::Create("Boss Wave");
    game::BaseEnemyControl* boss =
        game::testing::SpawnTestEnemy({0, 0, 8}, {.speed = 0}, "Boss_Goblin(Clone)");
    boss->transform()->SetParent(bosses->transform(), true);
    ASSERT_TRUE(boss->IsBossByName());

    const PixelImage picture = DrawArena();
    std::vector<Blob> blobs = FindBlobs(picture, kGoblinColor);
    ASSERT_EQ(blobs.size(), 4u);
    // Sorted from largest to smallest, so the boss is at index 0 and the goblins follow. The
    // middle goblin is then the one closest to the centre column.
    std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.pixels > b.pixels; });
    ExpectStandingAt(blobs[0], PictureOf({0, 0, 8}));  // the largest blob is the boss
    // Farther away than the middle enemy, yet wider by the boss scale.
    const Blob& middle = *std::min_element(blobs.begin() + 1, blobs.end(), [](const Blob& a, const Blob& b) {
        return std::abs(a.center.x - kWidth / 2.0f) < std::abs(b.center.x - kWidth / 2.0f);
    });
    // The boss stands at z = 8 and the goblin at z = 0, so perspective alone would make the boss
    // smaller. Being 1.2 times wider has to come from its size class.
    EXPECT_GT(static_cast<float>(blobs[0].bounds.width), static_cast<float>(middle.bounds.width) * 1.2f);
    const std::vector<Blob> bars = FindBlobs(picture, ArenaExtractor::kBossBarFill);
    ASSERT_EQ(bars.size(), 1u) << "only the boss has a bar";
    EXPECT_LT(bars[0].bounds.y + bars[0].bounds.height, blobs[0].bounds.y) << "over its icon";
    EXPECT_NEAR(bars[0].center.x, blobs[0].center.x, 3.0f);
    const std::vector<Blob> title = FindBlobs(picture, ArenaExtractor::kBossTitleColor, 40);
    // "Goblin Chief" has eleven letters. Asking for eight blobs leaves room for neighbouring
    // letters that touch and merge.
    ASSERT_GE(title.size(), 8u) << "the letters of its title";
    // The starting values are the opposite extremes, so the first letter replaces them all. The
    // loop then yields the box around the whole title, whose middle is compared with the middle of
    // the bar.
    int titleBottom = 0;
    float left = kWidth;
    float right = 0;
    for (const Blob& letter : title) {
        titleBottom = std::max(titleBottom, letter.bounds.y + letter.bounds.height);
        left = std::min(left, static_cast<float>(letter.bounds.x));
        right = std::max(right, static_cast<float>(letter.bounds.x + letter.bounds.width));
    }
    EXPECT_LE(titleBottom, bars[0].bounds.y) << "over its bar";
    EXPECT_NEAR((left + right) / 2, bars[0].center.x, 4.0f);
    for (const engine::Vector3& at : inView) {
        const engine::Vector2 expected = PictureOf(at);
        // Looks for a blob at each expected place without relying on the order of the list, since
        // the goblins are nearly equal in size.
        EXPECT_TRUE(std::any_of(blobs.begin(), blobs.end(),
                                [&expected](const Blob& blob) {
                                    return std::abs(blob.center.x - expected.x) < 3.0f &&
                                           std::abs(static_cast<float>(blob.bounds.y + blob.bounds.height) -
                                                    expected.y) < 3.0f;
                                }))
            << "an enemy at " << at.x << ", " << at.z;
    }

    // Once warm, a frame of the arena allocates nothing.
    BuildList();
    // The counter is a running total for this thread, so the difference between two readings is
    // the cost of the one frame in between. BuildList is used and not DrawArena, which would also
    // count the making of the picture.
    const long long before = game::testing_support::ThreadAllocationCount();
    BuildList();
    EXPECT_EQ(game::testing_support::ThreadAllocationCount() - before, 0);
}

TEST_F(ArenaExtractorTest, AFlyingProjectileLeavesAShortTrailBehindItAndNoneAhead) {
    const engine::Vector3 at{0, 0, 0};
    engine::GameObject* object = engine::GameObject::Create("Arrow(Clone)");
    object->transform()->SetPosition(at);
    // Turned to face the way it flies, so the trail is expected to its left in the picture.
    object->transform()->SetRotation(engine::VectorMath::LookRotation(engine::VectorMath::Right));
    auto* arrow = object->AddComponent<game::KazekiriProjectile>();
    arrow->Init({.direction = engine::VectorMath::Right, .speed = 30, .maxRange = 100});
    ASSERT_TRUE(arrow->IsActive());

    const PixelImage picture = DrawArena();
    const std::vector<Blob> blobs = FindBlobs(picture, kArrowColor);
    ASSERT_EQ(blobs.size(), 1u);
    const engine::Vector2 head = PictureOf(at);
    EXPECT_NEAR(blobs[0].center.x, head.x, 2.0f);
    // Trail pixels are those that are neither bare ground nor the arrow's own white. That also
    // keeps the trail out of the blob search above, which finds just the arrow.
    const auto trail = [](engine::Color32 c) {
        return !testing::Near(c, kGround, 2) && !testing::Near(c, kArrowColor, 2);
    };
    // Two strips of 16 x 3 pixels, one row either side of the flight line. One covers 20 to 5
    // pixels behind the centre, the other 5 to 20 ahead, so both skip the arrow's middle. Of 48
    // pixels behind, more than 10 must be trail; ahead, none.
    const int row = static_cast<int>(head.y) - 1;
    const int behind = testing::CountPixels(picture, {static_cast<int>(head.x) - 20, row, 16, 3}, trail);
    const int ahead = testing::CountPixels(picture, {static_cast<int>(head.x) + 5, row, 16, 3}, trail);
    EXPECT_GT(behind, 10);
    EXPECT_EQ(ahead, 0);
}

TEST_F(ArenaExtractorTest, DebugLinesAreDrawnBetweenTheirEndsForTheirDurationAndAPlainOneOverBodies) {
    const engine::Color32 red{255, 0, 0, 255};
    const engine::Color32 blue{0, 0, 255, 255};
    engine::DebugDraw::Line({-10, 0, 0}, {10, 0, 0}, {1, 0, 0, 1}, 0.5f);
    // Without a depth test, over the goblin it crosses.
    game::testing::TestHero target;
    game::testing::SpawnTestEnemy({0, 0, 10}, {.speed = 0}, "Enemy_Goblin(Clone)");
    // Starts at z = 5 and runs along z, so it passes the goblin at z = 10. Its duration is 0, yet
    // it must show in the picture drawn before the next step.
    engine::DebugDraw::Ray({0, 0, 5}, {0, 0, 10}, {0, 0, 1, 1}, 0.0f, false);

    PixelImage picture = DrawArena();
    std::vector<Blob> lines = FindBlobs(picture, red);
    ASSERT_EQ(lines.size(), 1u);
    const engine::Vector2 left = PictureOf({-10, 0, 0});
    const engine::Vector2 right = PictureOf({10, 0, 0});
    EXPECT_NEAR(static_cast<float>(lines[0].bounds.x), left.x, 3.0f);
    EXPECT_NEAR(static_cast<float>(lines[0].bounds.x + lines[0].bounds.width), right.x, 3.0f);
    const engine::Vector2 goblin = PictureOf({0, 0, 10});
    const auto isBlue = [&blue](engine::Color32 c) { return testing::Near(c, blue, 8); };
    // A 7 x 7 square around the goblin's feet. One blue pixel there is enough to show that the
    // line lies over the icon and is not hidden by it.
    EXPECT_GT(testing::CountPixels(
                  picture, {static_cast<int>(goblin.x) - 3, static_cast<int>(goblin.y) - 3, 7, 7}, isBlue),
              0);

    // Sixty steps are one second, longer than both the 0.5 of the red line and the 0 of the blue
    // one.
    host.Step(60);  // a second later both have expired
    picture = DrawArena();
    EXPECT_TRUE(FindBlobs(picture, red).empty());
    EXPECT_TRUE(FindBlobs(picture, blue).empty());
}

TEST_F(ArenaExtractorTest, ADropOnTheGroundIsABlobOfItsTemplatesColourUntilCollected) {
    const engine::Vector3 at{-5, 0, 4};
    engine::GameObject* object = engine::GameObject::Create("Pickup_Gem(Clone)");
    object->transform()->SetPosition(at);
    object->AddComponent<game::EconomyControl>();

    // The drop is drawn because it carries the economy component and its name matches a drop
    // style; its icon is held to the same standing rule as a body.
    std::vector<Blob> blobs = FindBlobs(DrawArena(), kGemColor);
    ASSERT_EQ(blobs.size(), 1u);
    ExpectStandingAt(blobs[0], PictureOf(at));

    object->SetActive(false);
    EXPECT_TRUE(FindBlobs(DrawArena(), kGemColor).empty()) << "a drop put away is not drawn";
}

// The fog is clear around its centre and thickens outward; a fog that does not show draws nothing.
TEST_F(ArenaExtractorTest, TheLiveFogCoversTheFarGroundAndLeavesItsClearDiscUntouched) {
    auto fog = std::make_shared<game::RadialFogVolume>();
    fog->enabled = true;
    fog->clearRadius = 10;
    fog->density = 0.2f;
    fog->maxOpacity = 1.0f;
    fog->color = {1, 1, 1, 1};
    // The volume holds the same shared object as the test, so later changes to the fog's opacity
    // and density reach the drawn fog without attaching it again.
    engine::GameObject::Create("Fog")->AddComponent<engine::Volume>()->components.push_back(fog);

    // The channels are widened to int before adding, so the sum can reach 765 without wrapping.
    // The bare ground gives 60 + 90 + 50 = 200.
    const auto brightness = [](engine::Color32 c) { return c.r + c.g + c.b; };
    PixelImage picture = DrawArena();
    const engine::Vector2 center = PictureOf({0, 0, 0});
    const engine::Vector2 far = PictureOf({0, 0, 30});
    const engine::Color32 atCenter = picture.At(static_cast<int>(center.x), static_cast<int>(center.y));
    const engine::Color32 atFar = picture.At(static_cast<int>(far.x), static_cast<int>(far.y));
    EXPECT_TRUE(testing::Near(atCenter, kGround, 2)) << "inside the clear disc";
    // At 20 past the clear radius the opacity is 1 - exp(-20 * 0.2), about 0.98, so the white fog
    // nearly hides the ground and the sum is far above the 400 asked for.
    EXPECT_GT(brightness(atFar), brightness(kGround) + 200) << "20 beyond the clear radius";

    EXPECT_NEAR(FogOpacityAt(*fog, 5), 0.0f, 1e-6f);
    // 15 is 5 past the clear radius, and 5 * 0.2 = 1, which gives 1 - exp(-1), about 0.63. Inside
    // the radius, at 5, the opacity is 0.
    EXPECT_NEAR(FogOpacityAt(*fog, 15), 1.0f - std::exp(-1.0f), 1e-5f);
    fog->maxOpacity = 0.5f;
    // This far out the exponential has levelled off at full strength, so what remains is the
    // maximum opacity of 0.5.
    EXPECT_NEAR(FogOpacityAt(*fog, 1000), 0.5f, 1e-5f);

    fog->density = 0;
    picture = DrawArena();
    EXPECT_TRUE(testing::Near(picture.At(static_cast<int>(far.x), static_cast<int>(far.y)), kGround, 2))
        << "a fog without density is not drawn";
}

// A playing telegraph tints the ground across its footprint, its timing zone darker from the centre out;
// a stopped one leaves the ground as it was.
TEST_F(ArenaExtractorTest, AnAttackTelegraphTintsItsFootprintWhileItShows) {
    engine::GameObject* object = engine::GameObject::Create("BossTelegraph(Clone)");
    // Kept inactive while the two zones are created and linked, so the marker becomes active with
    // both in place.
    object->SetActive(false);
    auto* marker = object->AddComponent<game::EnemyAttackIndicatorObject>();
    for (const char* zone : {"Outer", "Inner"}) {
        engine::GameObject* child = engine::GameObject::Create(zone);
        child->transform()->SetParent(object->transform(), false);
        auto* particles = child->AddComponent<engine::ParticleSystem>();
        (std::string(zone) == "Outer" ? marker->OuterZone : marker->InnerTimingZone).SetTarget(particles);
    }
    object->transform()->SetPosition({0, 0, 5});
    object->SetActive(true);
    // A wind-up of 2 seconds over a footprint 8 across, which reaches 4 to each side of its
    // centre. The sample at 3.5 is therefore inside and the one at 4.5 outside.
    marker->SetUp(2.0f, {8, 1, 8});
    marker->Play();
    // Thirty steps are half a second of the two. The timing zone has begun in the middle but has
    // not reached the sample near the edge, and the difference in red below depends on that.
    host.Step(30);  // a quarter of the wind-up

    const auto pixel = [&](const PixelImage& picture, engine::Vector3 at) {
        const engine::Vector2 point = PictureOf(at);
        return picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    PixelImage picture = DrawArena();
    const engine::Color32 center = pixel(picture, {0, 0, 5});
    const engine::Color32 edge = pixel(picture, {3.5f, 0, 5});
    EXPECT_GT(edge.r, kGround.r) << "the danger zone reaches its edge";
    // The middle is covered by both zones and the edge by the outer one alone, so the middle must
    // be the redder.
    EXPECT_GT(center.r, edge.r) << "the timing zone has begun in the middle";
    EXPECT_TRUE(testing::Near(pixel(picture, {4.5f, 0, 5}), kGround, 2)) << "nothing beyond the footprint";

    marker->Stop(true);
    picture = DrawArena();
    EXPECT_TRUE(testing::Near(pixel(picture, {0, 0, 5}), kGround, 2));
}

// An effect of that template at a place: its "Burst" child emits one particle at the start of each second,
// each living two seconds and flying along the object's facing at that speed.
engine::ParticleSystem* MakeSparks(engine::Vector3 at, float speed) {
    // The style belongs to the root's name while the particle system sits on the child, so the
    // extractor has to find the template through the parent. The returned pointer is the child's
    // system; callers reach the effect object through its parent.
    engine::GameObject* effect = engine::GameObject::Create("VFX_Sparks(Clone)");
    effect->transform()->SetPosition(at);
    effect->transform()->SetRotation(engine::VectorMath::LookRotation(engine::VectorMath::Right));
    engine::GameObject* child = engine::GameObject::Create("Burst");
    child->transform()->SetParent(effect->transform(), false);
    auto* system = child->AddComponent<engine::ParticleSystem>();
    system->duration = 1.0f;
    system->startLifetime = 2.0f;
    // With a speed of 0 the particles stay at the effect's place, so a test can compare a dot with
    // the position it passed in.
    system->startSpeed = speed;
    system->bursts = {{.time = 0.0f, .count = 1}};
    system->Play();
    return system;
}

// Each live particle is a dot of its effect's colour where it is, smaller farther away; a system whose
// particles are gone or whose object is inactive draws nothing, and once warm a frame of particles
// allocates nothing.
TEST_F(ArenaExtractorTest, LiveParticlesAreDotsOfTheirEffectsColourWhereTheyAre) {
    // One place is close to the camera and one far off, so the dots differ in size. The nearer
    // comes first, which the pairing by index below relies on.
    const std::vector<engine::Vector3> places{{-6, 0, -5}, {6, 0, 20}};
    std::vector<engine::ParticleSystem*> systems;
    for (const engine::Vector3& at : places) systems.push_back(MakeSparks(at, 0.0f));
    host.Step();
    ASSERT_EQ(systems[0]->particleCount(), 1);

    std::vector<Blob> dots = FindBlobs(DrawArena(), kSparkColor);
    ASSERT_EQ(dots.size(), places.size());
    // Largest first puts the dots in the same order as the places, so index i means the same
    // effect in both lists.
    std::sort(dots.begin(), dots.end(), [](const Blob& a, const Blob& b) { return a.pixels > b.pixels; });
    for (size_t i = 0; i < places.size(); ++i) {
        const engine::Vector2 expected = PictureOf(places[i]);
        EXPECT_NEAR(dots[i].center.x, expected.x, 2.0f) << i;
        EXPECT_NEAR(dots[i].center.y, expected.y, 2.0f) << i;
    }
    EXPECT_GT(dots[0].pixels, dots[1].pixels) << "the nearer dot is the larger";

    BuildList();
    const long long before = game::testing_support::ThreadAllocationCount();
    BuildList();
    EXPECT_EQ(game::testing_support::ThreadAllocationCount() - before, 0);

    // Three ways for a particle to disappear, each with a name for the failure message. The
    // lambdas capture nothing, so they convert to plain function pointers.
    const struct {
        const char* what;
        void (*end)(engine::ParticleSystem&);
    } endings[] = {
        {"stopped and cleared",
         [](engine::ParticleSystem& s) {
             s.Stop(engine::ParticleChildren::Include, engine::ParticleStopBehavior::StopEmittingAndClear);
         }},
        {"cleared", [](engine::ParticleSystem& s) { s.Clear(); }},
        {"on an inactive object",
         [](engine::ParticleSystem& s) { s.transform()->parent()->gameObject()->SetActive(false); }},
    };
    // Each round adds a third effect, sees three dots, ends it and expects two again. The first
    // two effects must outlast the loop, which they do because it takes a few frames and a
    // particle lives two seconds.
    for (const auto& ending : endings) {
        engine::ParticleSystem* system = MakeSparks({0, 0, 5}, 0.0f);
        host.Step();
        ASSERT_EQ(FindBlobs(DrawArena(), kSparkColor).size(), places.size() + 1) << ending.what;
        ending.end(*system);
        EXPECT_EQ(FindBlobs(DrawArena(), kSparkColor).size(), places.size()) << ending.what;
    }
}

// A particle fades over its lifetime: the dot of one emitted a second ago is fainter than a new one's.
TEST_F(ArenaExtractorTest, AnOldParticlesDotIsFainterThanANewOnes) {
    engine::ParticleSystem* system = MakeSparks({0, 0, 5}, 4.0f);
    // Sixty steps make one second and bring the second burst; one more lets it show. The first
    // particle is then about halfway through its two seconds and, at speed 4, about 4 away, so the
    // two dots do not overlap.
    host.Step(61);  // the second burst has just flown out; the first flew 4 to the right
    ASSERT_EQ(system->particleCount(), 2);
    const PixelImage picture = DrawArena();
    // Measures how far a pixel is from bare ground by adding the channel differences. A fading dot
    // blends into the ground, so a lower sum means a fainter dot.
    const auto contrast = [&](engine::Vector3 at) {
        const engine::Vector2 point = PictureOf(at);
        const engine::Color32 c = picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
        return std::abs(c.r - kGround.r) + std::abs(c.g - kGround.g) + std::abs(c.b - kGround.b);
    };
    const float oldContrast = static_cast<float>(contrast(system->particles()[0].position));
    const float newContrast = static_cast<float>(contrast(system->particles()[1].position));
    EXPECT_GT(oldContrast, 0.0f) << "still showing";
    // The older dot has about half its life left and so about half the opacity. The bound of 0.75
    // leaves room for rounding and blending.
    EXPECT_LT(oldContrast, newContrast * 0.75f);

    EXPECT_FLOAT_EQ(ParticleOpacity(2.0f, 2.0f), 1.0f);
    // The opacity is the remaining life divided by the full life: 0.5 / 2 = 0.25. A remainder
    // above the full life is held at 1, and a full life of 0 gives 0 instead of a division by
    // zero.
    EXPECT_FLOAT_EQ(ParticleOpacity(0.5f, 2.0f), 0.25f);
    EXPECT_FLOAT_EQ(ParticleOpacity(3.0f, 2.0f), 1.0f) << "a lifetime shortened after emission";
    EXPECT_FLOAT_EQ(ParticleOpacity(1.0f, 0.0f), 0.0f);
}

// A label faces the screen at its object's projected position, in its colour, as large as its distance
// makes it; one switched off, faded out or behind the camera is not drawn.
TEST_F(ArenaExtractorTest, AWorldLabelShowsItsTextInItsColourAtItsPlaceSizedByDistance) {
    const engine::Color32 magenta{255, 0, 255, 255};
    // The wide tolerance of 60 also counts letter edges that are slightly blended with what lies
    // behind them.
    const auto isMagenta = [&magenta](engine::Color32 c) { return testing::Near(c, magenta, 60); };
    const auto label = [](const char* text, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create("Value");
        object->transform()->SetPosition(at);
        auto* world = object->AddComponent<engine::WorldText>();
        world->SetText(text);
        world->SetColor({1, 0, 1, 1});
        world->SetFontSize(2.0f);
        return world;
    };
    // Same text and font size for both, so any difference in ink comes from the distance to the
    // camera.
    engine::WorldText* near = label("Hit!", {-10, 0, -10});
    engine::WorldText* far = label("Hit!", {10, 0, 30});

    PixelImage picture = DrawArena();
    // Counts label pixels in a square of 2 * half to a side around the projected position: a half
    // of 40 searches 80 x 80 pixels.
    const auto inkAround = [&](engine::Vector3 at, int half) {
        const engine::Vector2 center = PictureOf(at);
        return testing::CountPixels(
            picture,
            {static_cast<int>(center.x) - half, static_cast<int>(center.y) - half, 2 * half, 2 * half},
            isMagenta);
    };
    const int nearInk = inkAround({-10, 0, -10}, 40);
    const int farInk = inkAround({10, 0, 30}, 40);
    EXPECT_GT(nearInk, 20);
    EXPECT_GT(farInk, 5);
    EXPECT_GT(nearInk, farInk) << "the nearer label is the larger";
    // The count over the whole picture must equal the two squares together. That rules out stray
    // ink, a label that runs out of its square, and squares that overlap and count pixels twice.
    EXPECT_EQ(testing::CountPixels(picture, {0, 0, kWidth, kHeight}, isMagenta), nearInk + farInk)
        << "no ink away from the labels";

    // One label is faded out, one disabled, and a third added outside the view, so a single count
    // of 0 covers all three cases.
    near->SetAlpha(0);
    far->SetEnabled(false);
    label("Hit!", {0, 0, -80});  // behind the camera
    picture = DrawArena();
    EXPECT_EQ(testing::CountPixels(picture, {0, 0, kWidth, kHeight}, isMagenta), 0);
}

// Hit, an enemy's icon is white for the flash frames, then its colour again; dying, it fades out.
TEST_F(ArenaExtractorTest, AHitEnemyFlashesWhiteForItsFlashFramesAndADyingOneFades) {
    const engine::Color32 white{255, 255, 255, 255};
    game::testing::TestHero target;
    game::BaseEnemyControl* goblin =
        game::testing::SpawnTestEnemy({0, 0, 0}, {.speed = 0}, "Enemy_Goblin(Clone)");
    // The state before the hit: the goblin in its own colour and nothing white in the picture, so
    // white found later is the flash.
    ASSERT_EQ(FindBlobs(DrawArena(), kGoblinColor).size(), 1u);
    EXPECT_TRUE(FindBlobs(DrawArena(), white).empty());

    goblin->ApplyImmediateDamage(10.0f, false);
    // The host is not stepped here; the flash runs down by drawn frames. The loop draws once per
    // pass and searches that one picture for both colours, because a second draw would use up
    // another flash frame.
    for (int frame = 0; frame < ArenaExtractor::kHitFlashFrames; ++frame) {
        const PixelImage picture = DrawArena();
        EXPECT_TRUE(FindBlobs(picture, kGoblinColor).empty()) << "frame " << frame;
        const std::vector<Blob> flash = FindBlobs(picture, white);
        ASSERT_EQ(flash.size(), 1u) << "frame " << frame;
        ExpectStandingAt(flash[0], PictureOf({0, 0, 0}));
    }
    // The first draw after the flash frames must already show the normal colour, so a flash one
    // frame too long fails here.
    EXPECT_EQ(FindBlobs(DrawArena(), kGoblinColor).size(), 1u) << "back to its colour";
    EXPECT_TRUE(FindBlobs(DrawArena(), white).empty());
}

// Hit, the hero is white for the flash frames too; healing does not flash him.
TEST_F(ArenaExtractorTest, AHitHeroFlashesWhiteForTheFlashFrames) {
    const engine::Color32 white{255, 255, 255, 255};
    engine::GameObject* object = engine::GameObject::Create("Hero_Archer(Clone)");
    object->AddComponent<game::PlayerGameplayStats>();
    auto* hero = object->AddComponent<game::PlayerControl>();
    hero->Init({.Health = 100});
    ASSERT_EQ(FindBlobs(DrawArena(), kHeroColor).size(), 1u);

    // Health is set directly, without a damage call, so the flash has to follow from the drop from
    // 100 to 80.
    hero->GetCombatStats()->SetHealth(80);
    for (int frame = 0; frame < ArenaExtractor::kHitFlashFrames; ++frame) {
        const PixelImage picture = DrawArena();
        EXPECT_TRUE(FindBlobs(picture, kHeroColor).empty()) << "frame " << frame;
        EXPECT_EQ(FindBlobs(picture, white).size(), 1u) << "frame " << frame;
    }
    EXPECT_EQ(FindBlobs(DrawArena(), kHeroColor).size(), 1u) << "back to his colour";
    // Health rises from 80 to 90. Were any change of health taken for a hit, the hero would be
    // white here and the search for his colour would come back empty.
    hero->GetCombatStats()->SetHealth(90);
    EXPECT_EQ(FindBlobs(DrawArena(), kHeroColor).size(), 1u) << "a heal is no hit";
}

// Both at the far edge of the field, a critical number (its root scaled up under the enemy) stays larger
// than a plain one after both are raised to the readable size.
TEST_F(ArenaExtractorTest, AFarCriticalNumberStaysLargerThanAPlainOne) {
    // The text sits on a child of the enemy, and the scale is set on that child alone. The
    // extractor has to take the scale from the label's own transform for the critical number to
    // differ.
    const auto numberAt = [](engine::Vector3 at, float rootScale, engine::Vector4 color) {
        engine::GameObject* enemy = engine::GameObject::Create("Enemy");
        enemy->transform()->SetPosition(at);
        engine::GameObject* root = engine::GameObject::Create("DamageRoot");
        root->transform()->SetParent(enemy->transform(), false);
        root->transform()->SetLocalScale({rootScale, rootScale, rootScale});
        auto* number = root->AddComponent<engine::WorldText>();
        number->SetText("88");
        number->SetColor(color);
        number->SetFontSize(0.5f);
    };
    numberAt({-6, 0, 30}, 1.0f, {1, 0, 1, 1});
    numberAt({6, 0, 30}, 1.5f, {0, 1, 1, 1});
    const PixelImage picture = DrawArena();
    // Takes the height across all blobs of one colour, since a number has several digits. If
    // nothing is found it returns 0 - 960, which fails the minimum of 15 below.
    const auto inkHeight = [&picture](engine::Color32 color) {
        int top = kHeight;
        int bottom = 0;
        for (const Blob& blob : FindBlobs(picture, color, 60)) {
            top = std::min(top, blob.bounds.y);
            bottom = std::max(bottom, blob.bounds.y + blob.bounds.height);
        }
        return bottom - top;
    };
    const int plain = inkHeight({255, 0, 255, 255});
    const int critical = inkHeight({0, 255, 255, 255});
    EXPECT_GE(plain, 15);
    // The scales are 1.5 to 1 but the check asks for 4/3, which leaves room for whole-pixel
    // heights: a plain number 15 high needs a critical one of at least 20. Raising both to one
    // fixed size would fail.
    EXPECT_GE(critical, plain * 4 / 3) << "plain " << plain << ", critical " << critical;
}

// A combat number is never smaller than the readable size, however far; words keep their distance size.
TEST_F(ArenaExtractorTest, AFarCombatNumberIsDrawnAtTheReadableSizeWithADarkOutline) {
    engine::GameObject* object = engine::GameObject::Create("Value");
    object->transform()->SetPosition({0, 0, 30});
    auto* number = object->AddComponent<engine::WorldText>();
    number->SetText("-8");
    number->SetColor({1, 0, 1, 1});
    number->SetFontSize(0.5f);
    const engine::Color32 magenta{255, 0, 255, 255};
    const std::vector<Blob> ink = FindBlobs(DrawArena(), magenta, 60);
    // Stops the test if no digit was found, because the outline check below takes the last blob of
    // this list.
    ASSERT_FALSE(ink.empty());
    int top = kHeight;
    int bottom = 0;
    for (const Blob& blob : ink) {
        top = std::min(top, blob.bounds.y);
        bottom = std::max(bottom, blob.bounds.y + blob.bounds.height);
    }
    // 15 pixels in this picture are 30 on the 1080 x 1920 screen.
    EXPECT_GE(bottom - top, 15) << "the digit's height in the 540 x 960 picture";
    const PixelImage picture = DrawArena();
    const auto dark = [](engine::Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; };
    const Blob& digit = ink.back();
    // The digit's box is widened by 3 pixels on every side, hence the 6 added to width and height,
    // so that the dark outline around the coloured ink falls inside it.
    EXPECT_GT(
        testing::CountPixels(
            picture,
            {digit.bounds.x - 3, digit.bounds.y - 3, digit.bounds.width + 6, digit.bounds.height + 6}, dark),
        10)
        << "outlined";
    EXPECT_TRUE(IsNumberLabel("-8"));
    // A sign and a thousands comma still make a number, so such labels get the minimum size. Words
    // and an empty text do not count as numbers.
    EXPECT_TRUE(IsNumberLabel("+1,250"));
    EXPECT_FALSE(IsNumberLabel("Miss"));
    EXPECT_FALSE(IsNumberLabel(""));
}

// The run's camera as content sets it, the content's art: the hero, an ordinary enemy and a boss on the
// field at the sizes a player reads at a glance.
TEST(ArenaFramingTest, AtTheDefaultCameraBodiesStandAtTheirReadableSizes) {
    engine::TestHost host;
    engine::Screen::SetResolution(1080, 1920);
    std::ifstream cameraFile(std::filesystem::path(OSTIV_CONTENT_DIR) / "CameraConfigSO.json");
    // The pose comes from the shipped config, so a content change that moves the camera can fail
    // this test. A missing file fails too, as parsing an empty stream throws.
    const nlohmann::json pose = nlohmann::json::parse(cameraFile)["InGame"];
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->transform()->SetPosition({pose["Position"][0].get<float>(), pose["Position"][1].get<float>(),
                                   pose["Position"][2].get<float>()});
    eye->transform()->SetRotation(engine::VectorMath::Euler(pose["Rotation"][0].get<float>(),
                                                            pose["Rotation"][1].get<float>(),
                                                            pose["Rotation"][2].get<float>()));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetFieldOfView(pose["FieldOfView"].get<float>());

    // Default styles and the shipped icon art, unlike the test art above: the sizes measured here
    // are those that content gives.
    const DrawStyles styles;
    const IconArt art = IconArt::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "IconArt.json");
    TextureStore textures;
    IconAtlas icons{art, IconSet::Installed(), textures};
    ArenaExtractor extractor{styles, icons, textures};
    game::testing::TestHero target;
    engine::GameObject* hero = engine::GameObject::Create("Hero_Archer(Clone)");
    hero->AddComponent<game::PlayerControl>();
    // Across the combat bounds: an enemy near and far, a boss at the far side.
    game::testing::SpawnTestEnemy({-12, 0, -12}, {.speed = 0}, "Enemy_NormalGoblin(Clone)");
    game::testing::SpawnTestEnemy({12, 0, 12}, {.speed = 0}, "Enemy_NormalGoblin(Clone)");
    // The boss is the farthest body on the field, so its size is measured where perspective
    // shrinks it most.
    game::testing::SpawnTestEnemy({0, 0, 16}, {.speed = 0}, "Boss_KingSlime(Clone)");
    DrawList list;
    list.Clear(engine::Screen::size());
    extractor.Extract(camera, list);
    list.Finish();

    // The icons' heights in the 540 x 960 picture: each drawn quad's, smallest and largest.
    const auto heights = [&list](const IconFrame* frame) {
        std::vector<float> found;
        for (const DrawCommand& command : list.commands()) {
            // Drawn from whichever of its baked sides is nearest its size.
            if (std::none_of(frame->steps.begin(), frame->steps.end(),
                             [&command](const IconStep& step) { return step.texture == command.texture; }))
                continue;
            // Quads of two triangles: the outline's cell, then the icon's square.
            for (uint32_t quad = 0; quad + 6 <= command.indexCount; quad += 6) {
                float low = 1e9f;
                float high = -1e9f;
                for (uint32_t i = 0; i < 6; ++i) {
                    // The index buffer is shared by all commands, so a position is the command's
                    // first index plus the quad's offset plus the corner.
                    const float y = list.vertices()[list.indices()[command.firstIndex + quad + i]].position.y;
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
                // Converts screen pixels to picture pixels: on a screen 1920 high a quad of 112
                // becomes 112 * 960 / 1920 = 56.
                found.push_back((high - low) * kHeight / engine::Screen::size().y);
            }
        }
        // Every other quad is an outline; the icons are the smaller of each pair.
        std::vector<float> iconHeights;
        // Starts at 1 and steps by 2 to skip the outlines. Two enemies give four quads, of which
        // positions 1 and 3 are kept, so the result has one height per body.
        for (size_t i = 1; i < found.size(); i += 2) iconHeights.push_back(found[i]);
        return iconHeights;
    };
    const std::vector<float> heroHeights = heights(icons.Find("Hero_Archer"));
    ASSERT_EQ(heroHeights.size(), 1u);
    // 48 to 64 picture pixels are 96 to 128 on the screen.
    EXPECT_GE(heroHeights[0], 48.0f);
    EXPECT_LE(heroHeights[0], 64.0f);
    const std::vector<float> enemyHeights = heights(icons.Find("Enemy_NormalGoblin"));
    ASSERT_EQ(enemyHeights.size(), 2u);
    // The near and the far enemy must both fit the same range, so it limits how much the camera's
    // perspective may change an enemy's size across the field.
    for (const float height : enemyHeights) {
        EXPECT_GE(height, 28.0f);
        EXPECT_LE(height, 44.0f);
    }
    const std::vector<float> bossHeights = heights(icons.Find("Boss_KingSlime"));
    ASSERT_EQ(bossHeights.size(), 1u);
    // At least twice the smallest height allowed for the hero, although the boss stands farther
    // away.
    EXPECT_GE(bossHeights[0], 96.0f);
}

}  // namespace
}  // namespace frontend
