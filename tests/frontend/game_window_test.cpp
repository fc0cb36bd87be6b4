/*
 * Drives a GameWindow through SDL's event queue and checks what reaches the engine: button clicks
 * and highlights, back, focus, quitting and the screenshot key. The fixture opens the window on a
 * TestHost, and a test then builds its canvas, pushes SDL events or queues scripted input, and
 * calls host.Step before it reads any result. Pushed events count from the window's top-left in
 * window units, while scripted clicks use screen units with y upwards.
 */
#include "frontend/game_window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <filesystem>
#include <memory>
#include <string>

#include "engine/delegate.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_scene.h"

namespace frontend {
namespace {

using engine::testing::UIBuilder;

// A component rather than a local object, so AddComponent makes it beside the button and the
// listener binds to that instance.
struct ClickCounter : engine::Behaviour {
    int count = 0;
    void Hit() { ++count; }
};

// SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a negative number
// on error, so the check catches a dropped event too. A failed ASSERT leaves only this helper; the
// calling test goes on.
void PushMouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// A plain mouse has which 0 here; SDL_TOUCH_MOUSEID marks the mouse events SDL makes out of
// touches.
void PushMouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// A window on SDL's off-screen driver (no display needed) over a 1000 x 2000 screen, at half its size.
class GameWindowTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The system libraries SDL's video subsystem loads keep allocations past their unloading; they are
        // not ours to free, so the leak check looks away while a window lives.
        __lsan_disable();
#endif
        // Has to come before Open, because SDL picks its video driver when the video subsystem
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // mkdtemp writes the final name over the X's in place, so the pattern must be a writable
        // string and is copied to folder only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "ostiv-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::string error;
        window = GameWindow::Open(host.host(),
                                  {.width = 500,
                                   .height = 1000,
                                   .verticalSync = false,
                                   .contentFolder = OSTIV_CONTENT_DIR,
                                   .dataFolder = folder},
                                  error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override {
        // The window closes first, while its data folder and the driver setting still exist.
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
#if defined(__SANITIZE_ADDRESS__)
        // Undoes the disable in SetUp; the two calls must stay paired, or leak checking stays off
        // for later tests.
        __lsan_enable();
#endif
    }

    // Declared before the window, which is opened on it, so the host is destroyed after the
    // window.
    engine::TestHost host;
    UIBuilder ui;
    std::filesystem::path folder;
    std::unique_ptr<GameWindow> window;
};

TEST_F(GameWindowTest, AClickInTheWindowPressesTheButtonUnderItAndOnlyThatOne) {
    engine::GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    engine::GameObject* object = UIBuilder::MakeImage("button", canvas);
    object->GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 0.5f});  // the lower-left quarter
    auto* button = object->AddComponent<engine::Button>();
    auto* counter = object->AddComponent<ClickCounter>();
    button->onClick().AddListener(engine::Action::Bind<&ClickCounter::Hit>(counter));

    // At half size, 125 becomes 250 from the left and row 750 becomes (1000 - 750) * 2 = 500 from
    // the bottom, inside the button's 500 x 1000 quarter.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 125, 750);  // window units, rows from the top
    PushMouseButton(SDL_MOUSEBUTTONUP, 125, 750);
    host.Step(3);
    EXPECT_EQ(counter->count, 1);
    // This lands at (750, 1500) on the screen, past the button on both axes, so the count must
    // stay at 1.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 375, 250);  // the upper-right quarter
    PushMouseButton(SDL_MOUSEBUTTONUP, 375, 250);
    host.Step(3);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(GameWindowTest, TheMouseOverAButtonHighlightsItAndATouchNever) {
    engine::GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    engine::GameObject* object = UIBuilder::MakeImage("button", canvas);
    object->GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 0.5f});  // the lower-left quarter
    auto* button = object->AddComponent<engine::Button>();

    PushMouseMotion(125, 750);  // window units, rows from the top
    host.Step(2);
    EXPECT_TRUE(button->IsHighlighted());
    PushMouseMotion(375, 250);  // the upper-right quarter
    host.Step(2);
    EXPECT_FALSE(button->IsHighlighted());

    PushMouseMotion(125, 750, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of a touch
    SDL_Event finger{};
    finger.type = SDL_FINGERMOTION;
    // Finger positions are fractions of the window: 0.25 * 500 = 125 and 0.75 * 1000 = 750, the
    // same point as the mouse copy above.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    ASSERT_EQ(SDL_PushEvent(&finger), 1);
    host.Step(2);
    EXPECT_FALSE(button->IsHighlighted()) << "a touch has no hover";

    // Puts the mouse back over the button, so that the leave event has a hover to end although no
    // further motion follows.
    PushMouseMotion(125, 750);
    host.Step(2);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    ASSERT_EQ(SDL_PushEvent(&leave), 1);
    host.Step(2);
    EXPECT_FALSE(button->IsHighlighted()) << "the mouse left the window";
}

TEST_F(GameWindowTest, ScriptedClicksAndEscapeTakeTheWindowsOwnEventPath) {
    engine::GameObject* canvas = UIBuilder::MakeCanvas("canvas", 0);
    engine::GameObject* object = UIBuilder::MakeImage("button", canvas);
    object->GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 0.5f});  // the lower-left quarter
    auto* button = object->AddComponent<engine::Button>();
    auto* counter = object->AddComponent<ClickCounter>();
    button->onClick().AddListener(engine::Action::Bind<&ClickCounter::Hit>(counter));
    bool back = false;
    // Runs in each step and overwrites the flag, so back holds the answer of the latest frame
    // only.
    host.host().AddInputHook(
        [&back] { back = engine::Input::BackPressedThisFrame(); });  // after the window's

    window->QueueClick({900, 1900});  // the upper-right corner: nothing there
    // In screen units this is the point that window position (125, 750) maps to. Only this click
    // may count; the one queued before it hits nothing.
    window->QueueClick({250, 500});
    window->QueueBack();
    // One step only, since the flag would already be false again after a second frame.
    host.Step(1);
    EXPECT_TRUE(back);
    host.Step(2);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(back) << "back lasts its frame only";
}

TEST_F(GameWindowTest, FocusChangesReachTheHostAndF12WritesAPictureIntoTheDataFolder) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    host.Step(2);
    EXPECT_FALSE(host.host().focused());
    // SDL copies an event when it is pushed, so the same struct can be changed and sent again.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    ASSERT_EQ(SDL_PushEvent(&focus), 1);
    host.Step(2);
    EXPECT_TRUE(host.host().focused());

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    host.Step(2);
    // The folder is new for this test, so the file can only come from this key press.
    EXPECT_TRUE(std::filesystem::exists(folder / "screenshots" / "screenshot-1.png"));
}

TEST_F(GameWindowTest, ClosingTheWindowAsksTheHostToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    host.Step(2);
    EXPECT_TRUE(host.host().QuitRequested());
}

}  // namespace
}  // namespace frontend
