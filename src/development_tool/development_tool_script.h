#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace game {

// Development: the job's --dev-tool TAB with its --press names. The tool opens on the tab once the main
// menu shows, or, for a job that plays a stage (--stage), at the run's first Loop frame; then the named
// buttons of the tool are pressed in order (the shown tab rebuilt first, so its rows are current), the first
// kFramesBetweenPresses frames after it opened and the next as far apart, each told as "press: NAME at frame
// F" followed by "dev-tool: status TEXT" (the footer's text), or "press: NAME missed at frame F: not
// interactable". A name no button of the tool shows ends the presses with "press: NAME not found at frame F".
// Main thread only.
class DevelopmentToolScript {
public:
    static constexpr int64_t kFramesBetweenPresses = 30;

    DevelopmentToolScript(std::string tab, bool atRunLoop, std::vector<std::string> presses,
                          std::ostream& out);

    // Once per stepped frame; menuShown once the start has left the player in the main menu.
    void Update(int64_t frame, bool menuShown);
    // The tool was opened (or could not be) and every name was pressed.
    bool Done() const { return opened_ && next_ >= presses_.size(); }
    // A name no button of the tool has ended the presses; the job exits 2.
    bool NotFound() const { return notFound_; }

private:
    void PressNext(int64_t frame);

    std::string tab_;
    bool atRunLoop_;
    std::vector<std::string> presses_;
    std::ostream& out_;
    bool opened_ = false;
    int64_t lastActionAt_ = 0;
    size_t next_ = 0;
    bool notFound_ = false;
};

}  // namespace game
