#include "engine/input/input.h"

#include <cstdint>
#include <optional>

#include "engine/host_service.h"
#include "engine/time.h"

namespace engine {

namespace {

// The presses recorded in one frame of one host.
struct FramePresses {
    explicit FramePresses(Host&) {}

    // Forgets the presses of an earlier frame.
    FramePresses& ForThisFrame() {
        const int64_t now = Time::frameCount();
        if (frame != now) {
            frame = now;
            touches.clear();
            mouse.reset();
            back = false;
            released.reset();
        }
        return *this;
    }

    int64_t frame = -1;
    std::vector<Vector2> touches;
    std::optional<Vector2> mouse;
    bool back = false;
    std::optional<Vector2> released;
};

}  // namespace

std::vector<Press> Input::PressesBeganThisFrame() {
    FramePresses* presses = PerHost<FramePresses>::Find();
    if (presses == nullptr) return {};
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

}  // namespace engine
