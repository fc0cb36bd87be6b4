/*
 * Keeps the presses of one frame and the keys held across frames, each in its own PerHost slot.
 * Record calls write through PerHost::Get, which makes the object when needed; queries use Find,
 * so asking never creates one and reads as nothing pressed. No end-of-frame step clears the
 * presses: each access goes through ForThisFrame, which drops them once the frame count has moved
 * on. Queued keys wait for the input hook, which feeds them to the same Record calls.
 */
#include "engine/input/input.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/host.h"
#include "engine/host_service.h"
#include "engine/time.h"

namespace engine {

namespace {

// The presses recorded in one frame of one host.
struct FramePresses {
    explicit FramePresses(Host&) {}

    // Forgets the presses of an earlier frame.
    FramePresses& ForThisFrame() {
        // A press recorded in frame 7 stays readable throughout 7; the first read or record in
        // frame 8 sees the new count and clears it.
        const int64_t now = Time::frameCount();
        if (frame != now) {
            frame = now;
            touches.clear();
            mouse.reset();
            back = false;
            released.reset();
            keysDown.reset();
        }
        return *this;
    }

    int64_t frame = -1;
    std::vector<Vector2> touches;
    std::optional<Vector2> mouse;
    bool back = false;
    std::optional<Vector2> released;
    std::bitset<kKeyCodeCount> keysDown;
};

// The keys held on one host, and those injected for its next input phase.
struct KeyboardState {
    explicit KeyboardState(Host& host) {
        host.AddInputHook([&host] {
            if (Host::Current() != &host) return;
            // Find, not Get: making a new KeyboardState here would add another hook to the host.
            KeyboardState* keys = PerHost<KeyboardState>::Find();
            if (keys == nullptr) return;
            std::vector<std::pair<KeyCode, bool>> due;
            // Swapping empties the queue before anything is recorded, so a key queued from here on
            // waits for the next input phase.
            due.swap(keys->queued);
            for (const auto& [key, down] : due) {
                if (down) {
                    Input::RecordKeyDown(key);
                } else {
                    Input::RecordKeyUp(key);
                }
            }
        });
    }

    std::bitset<kKeyCodeCount> held;
    std::vector<std::pair<KeyCode, bool>> queued;
};

// A negative value turns into a huge size_t and fails the same test as Count and above, which
// keeps bitset indexes in range.
bool IsKey(KeyCode key) {
    return static_cast<size_t>(key) < kKeyCodeCount;
}

}  // namespace

std::vector<Press> Input::PressesBeganThisFrame() {
    FramePresses* presses = PerHost<FramePresses>::Find();
    if (presses == nullptr) return {};
    // Must run before the fields are read below, or an earlier frame's presses would be returned.
    presses->ForThisFrame();
    std::vector<Press> began;
    for (Vector2 touch : presses->touches) began.push_back({PressSource::Touch, touch});
    if (presses->mouse) began.push_back({PressSource::Mouse, *presses->mouse});
    return began;
}

bool Input::BackPressedThisFrame() {
    FramePresses* presses = PerHost<FramePresses>::Find();
    return presses != nullptr && presses->ForThisFrame().back;
}

bool Input::PointerReleasedThisFrame() {
    return PointerReleasedAt().has_value();
}

std::optional<Vector2> Input::PointerReleasedAt() {
    FramePresses* presses = PerHost<FramePresses>::Find();
    if (presses == nullptr) return std::nullopt;
    return presses->ForThisFrame().released;
}

void Input::RecordPointerReleased(Vector2 screenPoint) {
    if (FramePresses* presses = PerHost<FramePresses>::Get()) presses->ForThisFrame().released = screenPoint;
}

void Input::RecordTouchBegan(Vector2 screenPoint) {
    if (FramePresses* presses = PerHost<FramePresses>::Get())
        presses->ForThisFrame().touches.push_back(screenPoint);
}

void Input::RecordMouseButtonDown(Vector2 screenPoint) {
    if (FramePresses* presses = PerHost<FramePresses>::Get()) presses->ForThisFrame().mouse = screenPoint;
}

void Input::RecordBackPressed() {
    if (FramePresses* presses = PerHost<FramePresses>::Get()) presses->ForThisFrame().back = true;
}

bool Input::GetKey(KeyCode key) {
    const KeyboardState* keys = PerHost<KeyboardState>::Find();
    return keys != nullptr && IsKey(key) && keys->held.test(static_cast<size_t>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    FramePresses* presses = PerHost<FramePresses>::Find();
    return presses != nullptr && IsKey(key) &&
           presses->ForThisFrame().keysDown.test(static_cast<size_t>(key));
}

void Input::RecordKeyDown(KeyCode key) {
    if (!IsKey(key)) return;
    KeyboardState* keys = PerHost<KeyboardState>::Get();
    FramePresses* presses = PerHost<FramePresses>::Get();
    if (keys == nullptr || presses == nullptr) return;
    keys->held.set(static_cast<size_t>(key));
    presses->ForThisFrame().keysDown.set(static_cast<size_t>(key));
}

// keysDown is left alone: a key pressed and released within one frame still gives GetKeyDown true
// while GetKey is already false.
void Input::RecordKeyUp(KeyCode key) {
    if (!IsKey(key)) return;
    if (KeyboardState* keys = PerHost<KeyboardState>::Get()) keys->held.reset(static_cast<size_t>(key));
}

// Presses already noted for this frame and keys still queued are kept.
void Input::ReleaseAllKeys() {
    if (KeyboardState* keys = PerHost<KeyboardState>::Find()) keys->held.reset();
}

// The key is not checked here; RecordKeyDown drops an invalid one when the hook runs.
void Input::QueueKeyDown(KeyCode key) {
    if (KeyboardState* keys = PerHost<KeyboardState>::Get()) keys->queued.emplace_back(key, true);
}

void Input::QueueKeyUp(KeyCode key) {
    if (KeyboardState* keys = PerHost<KeyboardState>::Get()) keys->queued.emplace_back(key, false);
}

}  // namespace engine
