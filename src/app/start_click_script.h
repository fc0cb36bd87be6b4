#pragma once

#include <ostream>

namespace frontend {
class GameWindow;
}

namespace app {

// Development (--click-start): starts a run the way a player does in the window. Once the main menu
// shows, it presses Escape until no popup covers the menu, then clicks at the start button's screen
// position, and tells whether a run started. Every input goes through the window's event queue. Main
// thread only; the window must outlive it.
class StartClickScript {
public:
    // Frames between two scripted inputs: room for a popup's closing to settle.
    static constexpr int kFramesBetweenInputs = 10;
    // Presses of Escape before the script gives up on clearing the menu.
    static constexpr int kMostBacks = 6;
    // Frames after the click within which the run must have started.
    static constexpr int kFramesToStart = 60;

    StartClickScript(frontend::GameWindow& window, std::ostream& out) : window_(window), out_(out) {}

    // Once per stepped frame; menuShown once the start has left the player in the main menu.
    void Update(bool menuShown);
    bool Finished() const { return state_ == State::Started || state_ == State::Failed; }
    bool Started() const { return state_ == State::Started; }
    bool Failed() const { return state_ == State::Failed; }

private:
    enum class State { WaitingForMenu, ClearingMenu, Clicked, Started, Failed };

    void Fail(const char* why);

    frontend::GameWindow& window_;
    std::ostream& out_;
    State state_ = State::WaitingForMenu;
    int framesSinceInput_ = 0;
    int backs_ = 0;
};

}  // namespace app
