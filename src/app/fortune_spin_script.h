#pragma once

#include <cstdint>
#include <ostream>

namespace app {

// Development (--spin fortune:N): once the main menu shows, sets the Fortune runtime up, tells the running
// wheel's session ("fortune: TYPE session SEQ ends yyyy-MM-dd HH:mm:ss", UTC), spins one batch of N on it
// and tells the outcome ("fortune: N spins SLOT,..., pity P", or "fortune: refused ERROR"). Main thread.
class FortuneSpinScript {
public:
    FortuneSpinScript(int32_t count, std::ostream& out) : count_(count), out_(out) {}

    // Once per stepped frame; runs once the start has left the player in the main menu.
    void Update(bool menuShown);
    bool Done() const { return done_; }

private:
    int32_t count_;
    std::ostream& out_;
    bool done_ = false;
};

}  // namespace app
