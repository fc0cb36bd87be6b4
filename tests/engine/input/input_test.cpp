/*
 * Checks that input is queued first and can be read once a step has run the input phase. Presses,
 * releases and the back key last for that one frame, while a held key lasts until it is released.
 * Where the moment within a frame matters, a test adds an input hook and compares what the hook
 * saw with what is readable after the step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/test_host.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {

TEST(InputTest, InjectedPressesBeginInTheFrameThatDispatchesThemTouchesFirst) {
    TestHost host;
    // Queued before the touches, the mouse press still comes out last; the touches keep their own
    // order.
    UIInput::MouseDown({5, 6});
    UIInput::PointerDown({1, 2});
    UIInput::PointerDown({3, 4});
    EXPECT_TRUE(Input::PressesBeganThisFrame().empty());  // queued, not dispatched yet

    std::vector<Press> seen;
    host.host().AddInputHook([&seen] { seen = Input::PressesBeganThisFrame(); });  // after the dispatch
    host.Step();
    const std::vector<Press> expected = {
        {PressSource::Touch, {1, 2}}, {PressSource::Touch, {3, 4}}, {PressSource::Mouse, {5, 6}}};
    EXPECT_EQ(seen, expected);
    // The presses stay readable after the step has returned, until the next step clears them.
    EXPECT_EQ(Input::PressesBeganThisFrame(), expected);

    host.Step();
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(Input::PressesBeganThisFrame().empty());
}

TEST(InputTest, BackReadsAsPressedForTheRestOfItsFrameOnly) {
    TestHost host;
    bool seenByLaterHook = false;
    bool record = true;
    // Has to be added before the reading hook, which sees only what was recorded before its turn.
    host.host().AddInputHook([&record] {
        if (record) Input::RecordBackPressed();
    });
    host.host().AddInputHook([&seenByLaterHook] { seenByLaterHook = Input::BackPressedThisFrame(); });
    host.Step();
    EXPECT_TRUE(seenByLaterHook);
    EXPECT_TRUE(Input::BackPressedThisFrame());

    record = false;
    host.Step();
    EXPECT_FALSE(seenByLaterHook);
    EXPECT_FALSE(Input::BackPressedThisFrame());
}

TEST(InputTest, AReleaseReadsWithItsPointForItsFrameOnly) {
    TestHost host;
    EXPECT_EQ(Input::PointerReleasedAt(), std::nullopt);
    UIInput::PointerDown({10, 20});
    UIInput::PointerUp({40, 25});
    // Press and release fall in one frame, and the point reported is that of the release, not of
    // the press.
    host.Step();
    EXPECT_EQ(Input::PointerReleasedAt(), std::optional<Vector2>(Vector2{40, 25}));
    EXPECT_TRUE(Input::PointerReleasedThisFrame());
    host.Step();
    EXPECT_EQ(Input::PointerReleasedAt(), std::nullopt);
    EXPECT_FALSE(Input::PointerReleasedThisFrame());
}

// A queued key is held from the input phase that records it until its release; it reads as down in that
// frame only. Keys a lost focus leaves pressed count as released.
TEST(InputTest, KeysAreHeldUntilReleasedAndDownInTheirFirstFrameOnly) {
    TestHost host;
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftAlt));
    Input::QueueKeyDown(KeyCode::LeftAlt);
    Input::QueueKeyDown(KeyCode::Alpha2);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftAlt));  // queued, not recorded yet
    host.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftAlt));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftAlt));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha2));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Alpha3));

    Input::QueueKeyUp(KeyCode::Alpha2);
    host.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftAlt));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftAlt));
    EXPECT_FALSE(Input::GetKey(KeyCode::Alpha2));

    // Takes effect at once, without a step, unlike the queued key events.
    Input::ReleaseAllKeys();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftAlt));
    // Asking for a value outside the keys is allowed and reads as not held.
    EXPECT_FALSE(Input::GetKey(KeyCode::Count)) << "not a key";
}

}  // namespace
}  // namespace engine
