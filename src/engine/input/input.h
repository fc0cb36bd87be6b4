#pragma once

#include <optional>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/platform/math.h"

namespace engine {

// Where a press came from.
enum class PressSource { Touch, Mouse };

// A press that began, at its screen point (pixels, y from the bottom).
struct Press {
    PressSource source = PressSource::Touch;
    Vector2 position{0.0f};

    friend bool operator==(const Press&, const Press&) = default;
};

// The presses of the current host's frame. The feeds record a press in the frame that dispatches it
// (the event system's input phase for injected touches); it reads as begun for the rest of that frame
// only. Main thread only.
class Input {
public:
    Input() = delete;

    // The presses that began this frame: the touches in the order they began, then the primary mouse
    // button's press when it went down this frame. Empty without a host.
    static std::vector<Press> PressesBeganThisFrame();

    // Whether back (a phone's back key, Escape on a desktop) was pressed this frame. False without a host.
    static bool BackPressedThisFrame();
    // Whether a press (a touch or the primary mouse button) was released this frame. False without a host.
    static bool PointerReleasedThisFrame();
    // Where the last press released this frame ended; none when none was, or without a host.
    static std::optional<Vector2> PointerReleasedAt();

    // Feeds. Without a host the press is dropped; a second mouse press in one frame replaces the first.
    static void RecordTouchBegan(Vector2 screenPoint);
    static void RecordMouseButtonDown(Vector2 screenPoint);
    static void RecordBackPressed();
    static void RecordPointerReleased(Vector2 screenPoint);

    // Keys. A key is held from the frame its press is recorded until its release is; it reads as down for
    // the rest of the frame its press was recorded in. False without a host.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // Feeds for the input phase (the window's events): they count in the frame that records them.
    static void RecordKeyDown(KeyCode key);
    static void RecordKeyUp(KeyCode key);
    // Every key counts as released (the window lost the focus, so their releases go elsewhere).
    static void ReleaseAllKeys();
    // Injected keys (tests, scripts): recorded in the current host's next input phase, in order.
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
};

}  // namespace engine
