#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/multicast_delegate.h"
#include "engine/text/time_span.h"

namespace app {

// Tells the energy balance while energy is unlocked: "energy: B/C NEXT", the balance, the recovery cap and
// the time to the next regenerated point (whole seconds rounded up, the countdown's compact form), or "full"
// at the cap. After each validation of the loaded record (the energy system has brought it up to date), at
// the end of each frame in which the balance or the cap changed, and once more at quit. Main thread.
class EnergyReport {
public:
    explicit EnergyReport(std::ostream& out);
    ~EnergyReport();
    EnergyReport(const EnergyReport&) = delete;
    EnergyReport& operator=(const EnergyReport&) = delete;

    // Once per stepped frame, after it.
    void Update();
    void TellAtQuit();

    // untilNext: none at the cap.
    static std::string Line(int balance, int cap, std::optional<engine::TimeSpan> untilNext);

private:
    // Tells the balance when energy is unlocked and (always, or) it differs from the last told.
    void Tell(bool always);

    std::ostream& out_;
    game::MulticastDelegate<>::Handler changedHandler_;
    game::MulticastDelegate<>::Handler validatedHandler_;
    bool changed_ = false;
    std::optional<std::pair<int, int>> told_;
};

}  // namespace app
