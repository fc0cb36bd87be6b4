#pragma once

#include <cstdint>
#include <ostream>

namespace app {

// Development (--spin lucky:N): once the start has ended (the main menu, or a new player's first run), sets
// the Lucky Spin runtime up, tells its session
// ("lucky spin: session ID ends yyyy-MM-dd HH:mm:ss", UTC), spins one batch of N through it and tells the
// outcome ("lucky spin: N spins SLOT,..., pity P, tokens T", or "lucky spin: refused ERROR"). Main thread.
class LuckySpinScript {
public:
    LuckySpinScript(int32_t count, std::ostream& out) : count_(count), out_(out) {}

    // Once per stepped frame; started once the start has left the player in the main menu or a run.
    void Update(bool started);
    bool Done() const { return done_; }

private:
    int32_t count_;
    std::ostream& out_;
    bool done_ = false;
};

}  // namespace app
