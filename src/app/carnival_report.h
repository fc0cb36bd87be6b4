#pragma once

#include <ostream>

namespace app {

// At quit: brings the carnival up to date (as its main-menu entry does when the menu shows), writes its
// pending progress into the record the quit save writes, and tells its state: "carnival: day D/7 cups C/M
// running" ("settled" once it ended), "carnival: not started" or "carnival: off" without a carnival.
void ReportCarnivalAtQuit(std::ostream& out);

}  // namespace app
