/*
 * Drives a real scroll list frame by frame and checks where a snap glide starts, how it moves and
 * where it ends. The fixture builds the scene, fills it with entries and steps one frame, so each
 * test begins with a list that is already laid out. Tests then set the scroll speed or call the
 * snap component directly, step the host and compare the content's y with the computed target.
 * Entry indices count the gap entry as well as the items, so they are not item numbers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/math.h"
#include "engine/test_host.h"
#include "engine/ui/event_system.h"
#include "list_scene.h"
#include "ui/lists/qls_place_holder.h"
#include "ui/lists/scroll_snap.h"

namespace game::testing {
namespace {

using engine::Vector2;

// 90 items in rows of three (rows 110 apart, 100 tall) under an 800-tall viewport; the snap point is the
// viewport's middle (400).
struct ScrollSnapTest : ::testing::Test {
    engine::TestHost host;
    ListScene scene;
    ScrollSnap* snap = scene.list->AddComponent<ScrollSnap>();

    // TEST_F needs a default constructor, which the default count supplies; a derived fixture
    // passes its own count for a shorter list.
    explicit ScrollSnapTest(int count = 90) {
        scene.Activate();
        QLS_PlaceHolderList entries;
        for (int i = 0; i < count; ++i) {
            // The gap takes an entry slot of its own, so from here on an entry's index is its item
            // number plus one, and 90 items make 91 entries. A list of six items or fewer gets no
            // gap.
            if (i == 6) entries.push_back(std::make_unique<QLS_PlaceSpace>(0.0f));
            entries.push_back(std::make_unique<QLS_PlaceHolder>(scene.item, i));
        }
        scene.data->InitData(std::move(entries));
        host.Step();
    }

    float contentY() const { return scene.contentRect().anchoredPosition().y; }
    const QLS_PlaceHolder& Entry(int index) const {
        return *scene.data->placeHolders()[static_cast<size_t>(index)];
    }
    // Where the entry's centre lies below the viewport's top edge now.
    float CentreInViewport(const QLS_PlaceHolder& entry) const {
        // Entry positions grow negative downwards while the content's y grows as the list scrolls.
        // The fourth row at y -330 with the content at 0 gives 330 - 0 + 50 = 380.
        return -entry.AnchoredPosition.y - contentY() + entry.ItemHeight * 0.5f;
    }
    int IndexOf(const QLS_PlaceHolder* entry) const {
        const auto& entries = scene.data->placeHolders();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].get() == entry) return static_cast<int>(i);
        }
        // A null entry also ends here, so a search that found nothing fails the comparison instead
        // of crashing.
        return -1;
    }
};

TEST_F(ScrollSnapTest, NearestIsTheFirstOfEqualsAtThePredictedPositionAndNeverAGap) {
    // The gap sits exactly on the snap point; it is skipped.
    const_cast<QLS_PlaceHolder&>(Entry(6)).AnchoredPosition = {0, -400};
    struct Case {
        const char* what;
        float velocityY;
        int expected;
    };
    // Row centres lie at 50, 160, 270, 380, 490 (one gap entry before the third row shifts indices by one).
    const Case cases[] = {
        {"at rest: the fourth row, its first item", 0, 10},
        {"a fling up carries the prediction a row on", 400, 13},
        {"a fling down a row back", -400, 7},
    };
    for (const Case& c : cases) {
        scene.scroll->SetVelocity({0, c.velocityY});
        EXPECT_EQ(IndexOf(snap->FindNearestItemToSnapPosition()), c.expected) << c.what;
    }
}

TEST_F(ScrollSnapTest, WaitsForTheFlingToSlowThenGlidesTheNearestCentreOntoTheSnapPoint) {
    scene.ScrollTo(1000);
    scene.scroll->SetVelocity({0, 900});
    snap->OnEndDrag({});
    bool started = false;
    // Runs until a glide has both begun and ended; the frame limit turns a glide that never begins
    // into a failure at the assertion below.
    for (int frame = 0; frame < 1000 && !(started && !snap->snapping()); ++frame) {
        host.Step();
        if (snap->snapping() && !started) {
            started = true;
            EXPECT_LT(std::fabs(scene.scroll->velocity().y), 10.0f)
                << "a glide starts only once the scroll slowed";
        }
    }
    ASSERT_TRUE(started);
    EXPECT_FALSE(snap->snapping());
    const QLS_PlaceHolder* nearest = snap->FindNearestItemToSnapPosition();
    ASSERT_NE(nearest, nullptr);
    EXPECT_NEAR(CentreInViewport(*nearest), 400, 1e-3f);
}

TEST_F(ScrollSnapTest, SnapToIndexGlidesBySmoothstepOverThreeTenthsOfASecond) {
    const float start = contentY();
    const float target = snap->CalculateSnapTargetPosition(Entry(40)).y;
    snap->SnapToIndex(40);
    const float dt = host.frameSeconds();
    // The position is read before each Step, so frame 1 expects the content to have moved by one
    // frame's share as soon as SnapToIndex returns. A third of the way through the time,
    // smoothstep has covered 7/27 of the distance, about 0.26.
    for (int frame = 1; dt * static_cast<float>(frame) < 0.3f; ++frame) {
        const float expected =
            start + (target - start) * engine::Mathf::SmoothStep(0, 1, dt * static_cast<float>(frame) / 0.3f);
        EXPECT_NEAR(contentY(), expected, 1e-2f) << "frame " << frame;
        host.Step();
    }
    host.Step();
    EXPECT_FLOAT_EQ(contentY(), target);
    EXPECT_FALSE(snap->snapping());
    EXPECT_NEAR(CentreInViewport(Entry(40)), 400, 1e-3f);

    // Valid indices run from 0 to 90, so these are the nearest values outside on either side; they
    // must start no glide.
    for (const int outside : {-1, 91}) {
        snap->SnapToIndex(outside);
        EXPECT_FALSE(snap->snapping()) << outside;
    }
}

TEST_F(ScrollSnapTest, AFarGlideWithStrongDecelerationStillEndsOnTarget) {
    // A still scroll view that reports a fast fling: the prediction lands far away and the decaying speed
    // covers only a small part of the way.
    scene.scroll->SetEnabled(false);
    // With the scroll view disabled the reported speed does not decay by itself, and the huge
    // velocity threshold below lets the glide start in spite of it.
    scene.scroll->SetVelocity({0, 6000});
    snap->SetSnapDeceleration(0.5f);
    snap->SetSnapThreshold(1.0f);
    snap->SetVelocityThreshold(1e9f);
    const QLS_PlaceHolder* nearest = snap->FindNearestItemToSnapPosition();
    ASSERT_NE(nearest, nullptr);
    const float target = snap->CalculateSnapTargetPosition(*nearest).y;
    // Guards the setup: with a short distance the decaying speed might cover the whole way and the
    // test would prove nothing.
    ASSERT_GT(target - contentY(), 1000);
    snap->OnEndDrag({});
    ASSERT_TRUE(host.StepUntil([&] { return snap->snapping(); }, 100));
    EXPECT_TRUE(host.StepUntil([&] { return !snap->snapping(); }, 5000)) << "the glide never ended";
    EXPECT_FLOAT_EQ(contentY(), target);
}

TEST_F(ScrollSnapTest, ADragStopsAGlideWhereItIs) {
    snap->SnapToIndex(60);
    host.Step(3);
    ASSERT_TRUE(snap->snapping());
    engine::EventSystem& events = *engine::EventSystem::Current();
    events.PointerDown({500, 1000});
    // Twice the threshold makes the press count as a drag. The glide has to stop on this event,
    // with no frame stepped in between.
    events.PointerMove({500, 1000 + 2 * engine::EventSystem::kDragThreshold});
    EXPECT_FALSE(snap->snapping());
    const float stopped = contentY();
    host.Step(30);
    EXPECT_FLOAT_EQ(contentY(), stopped);
    events.PointerUp({500, 1020});
}

struct ShortListSnapTest : ScrollSnapTest {
    ShortListSnapTest() : ScrollSnapTest(3) {}
};

TEST_F(ShortListSnapTest, ContentNoLargerThanTheViewportSnapsToZero) {
    // Starts away from zero, so a target that merely repeated the current position would fail.
    scene.ScrollTo(40);
    EXPECT_EQ(snap->CalculateSnapTargetPosition(Entry(2)).y, 0.0f);
}

}  // namespace
}  // namespace game::testing
