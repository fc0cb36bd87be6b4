#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/math.h"

namespace engine {
class Host;
}

namespace frontend {

struct WindowOptions {
    // The window's first size; it may be resized, the game's screen stays letterboxed in it.
    int width = 540;
    int height = 960;
    bool verticalSync = true;
    // Where the draw styles and sprites are read.
    std::filesystem::path contentFolder;
    // F12 writes its pictures under dataFolder/"screenshots".
    std::filesystem::path dataFolder;
};

// A desktop window that shows the game and feeds it input through the host's input phase: at the start
// of every frame it shows what the last step left, then hands the window's events on (mouse and touch as
// the UI's pointer events, the same path the UI test driver takes; Escape and a phone's back key as the
// engine's back; focus changes to the host; closing the window as a quit request; F12 writes a picture of
// the frame). Main thread only; the host must outlive it.
class GameWindow {
public:
    // Nullptr with the reason in error when no window can be opened (no display, among others).
    static std::unique_ptr<GameWindow> Open(engine::Host& host, const WindowOptions& options,
                                            std::string& error);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Draws the game as it stands now and shows it.
    void Present();
    // Draws the game as it stands now and writes the window's picture, read back from its renderer, as a
    // PNG. False (logged) when it cannot be read or written.
    bool WritePicture(const std::filesystem::path& file);

    // Scripted input: queues the window events a player's left click at the point of the game's screen
    // (pixels, y up), or a press of Escape, makes; the next input phase handles them like any others.
    void QueueClick(engine::Vector2 screenPoint);
    void QueueBack();

    struct State;

private:
    explicit GameWindow(std::shared_ptr<State> state);

    // Shared with the host's input hook, which outlives the window and does nothing once it is gone.
    std::shared_ptr<State> state_;
};

}  // namespace frontend
