/*
 * Checks a full-screen blocker that keeps its canvas enabled while at least one lock key is held,
 * and so takes presses meant for the button below. Keys are held and released either directly
 * through Lock and Unlock or by a ScopedLock, which releases its key when it goes out of scope.
 */
#include "ui/layers/ui_full_screen_blocker.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/delegate.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_test_scene.h"

namespace game {
namespace {

using engine::testing::UIBuilder;

// A button on the screen's canvas and the blocker's full-screen canvas above it.
class UIFullScreenBlockerTest : public ::testing::Test {
protected:
    UIFullScreenBlockerTest() {
        engine::GameObject* screen = UIBuilder::MakeCanvas("screen", 0);
        engine::GameObject* play = UIBuilder::MakeImage("Play", screen);
        play->AddComponent<engine::Button>()->onClick().AddListener(
            engine::Action::Closure([this] { ++clicks; }));
        // Sorting order 900 puts the catcher image above the button's canvas at 0. The object
        // stays inactive until the component has been added and Reset has run, so the blocker is
        // first enabled fully set up.
        engine::GameObject* overlay = UIBuilder::MakeCanvas("blocker", 900);
        UIBuilder::MakeImage("Catcher", overlay);
        overlay->SetActive(false);
        blocker = overlay->AddComponent<UIFullScreenBlocker>();
        blocker->Reset();
        overlay->SetActive(true);
    }

    bool Blocked() const { return blocker->canvas->enabled(); }

    engine::TestHost host;
    UIBuilder ui;
    UIFullScreenBlocker* blocker = nullptr;
    int clicks = 0;
};

TEST_F(UIFullScreenBlockerTest, TheScreenStaysBlockedUntilTheLastKeyGoes) {
    EXPECT_FALSE(Blocked());  // enabled with a canvas: nothing held
    blocker->Lock(3);
    blocker->Lock(4);
    EXPECT_TRUE(blocker->canvas->overrideSorting());
    blocker->Unlock(3);
    EXPECT_TRUE(Blocked());
    blocker->Unlock(7);  // not held
    EXPECT_TRUE(Blocked());
    blocker->Unlock(4);
    EXPECT_FALSE(Blocked());

    // Keys form a set and not a counter: two locks with 8 still need just one unlock.
    blocker->Lock(8);
    blocker->Lock(8);
    blocker->Unlock(8);  // a key is held once
    EXPECT_FALSE(Blocked());

    blocker->Lock(2);
    blocker->Lock(10);
    blocker->Unlock(UIFullScreenBlocker::kReleaseAll);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(blocker->heldLockKeys().empty());
}

TEST_F(UIFullScreenBlockerTest, APressByNameUnderAHeldLockMissesTheButton) {
    blocker->Lock(10);
    // Pressing by name doesn't bypass what lies on top, so the press reports the image that took
    // it.
    const engine::UiPress blocked = engine::UiDriver().Press("Play");
    EXPECT_FALSE(blocked);
    EXPECT_EQ(blocked.takenBy, "Catcher");
    EXPECT_EQ(clicks, 0);

    blocker->Unlock(10);
    const engine::UiPress free = engine::UiDriver().Press("Play");
    EXPECT_TRUE(free) << free;
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIFullScreenBlockerTest, AScopedLockIsReleasedWhenItsHolderFails) {
    const auto failingSpin = [] {
        // Takes only a key, no blocker. Unwinding from the throw destroys the lock, which releases
        // 10.
        UIFullScreenBlocker::ScopedLock lock(10);
        throw std::runtime_error("the wheel broke");
    };
    EXPECT_THROW(failingSpin(), std::runtime_error);
    EXPECT_FALSE(Blocked());

    UIFullScreenBlocker::ScopedLock outer(4);
    {
        UIFullScreenBlocker::ScopedLock moved = UIFullScreenBlocker::ScopedLock(8);
        // Both locks are held here; the end of the block gives back 8 and leaves 4, so the screen
        // stays blocked.
        EXPECT_EQ(blocker->heldLockKeys(), (std::set<int>{4, 8}));
    }
    EXPECT_TRUE(Blocked());
    outer.Release();
    // A second release of the same lock has no effect.
    outer.Release();
    EXPECT_FALSE(Blocked());
}

TEST(UIFullScreenBlockerAloneTest, AScopedLockWithoutABlockerDoesNothing) {
    engine::TestHost host;
    UIFullScreenBlocker::ScopedLock lock(3);
    lock.Release();
}

}  // namespace
}  // namespace game
