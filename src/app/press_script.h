#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace app {

// Development: presses named controls through the UI driver, in the given order, the first one
// kFramesBetweenPresses frames after the main menu shows (the entry checks' popups over it closed, unless the
// popup on top holds the first control), the next ones kFramesBetweenPresses frames apart, and tells each
// ("press: NAME at frame F", or why it missed). A name no object has may name a screen component's type: its
// first active carrier is pressed. Main thread only; lives while the job steps frames.
class PressScript {
public:
    static constexpr int64_t kFramesBetweenPresses = 30;

    PressScript(std::vector<std::string> names, std::ostream& out);

    // Once per stepped frame; menuShown once the start has left the player in the main menu.
    void Update(int64_t frame, bool menuShown);
    bool Done() const { return next_ >= names_.size(); }
    // A name no loaded object has (inactive ones included) ended the presses; the job exits 2.
    bool NotFound() const { return notFound_; }

    // The first active object, depth first over the loaded scenes, holding a screen component registered
    // under the name ("ShopToggle" finds the navigation bar's shop tab); nullptr when none.
    static const engine::GameObject* FindCarrierOfType(std::string_view typeName);

private:
    std::vector<std::string> names_;
    std::ostream& out_;
    size_t next_ = 0;
    std::optional<int64_t> menuShownAt_;
    std::optional<int64_t> lastPressAt_;
    bool notFound_ = false;
};

}  // namespace app
