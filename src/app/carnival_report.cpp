/*
 * Brings the carnival runtime up to date, flushes its progress and prints one line on its state,
 * so it has to run before the quit save is written.
 */
#include "app/carnival_report.h"

#include <fmt/format.h>

#include <memory>

#include "events/carnival/carnival_config_so.h"
#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_service.h"

namespace app {

void ReportCarnivalAtQuit(std::ostream& out) {
    game::CarnivalRuntime::TryInitialize();
    game::CarnivalRuntime::FlushProgress();
    const std::shared_ptr<game::CarnivalService> service = game::CarnivalRuntime::Service;
    // Null without a service or without save data; both are told as off, so the later branches can
    // rely on service and save.
    const game::CarnivalSaveData* save = service ? service->SaveData() : nullptr;
    if (save == nullptr) {
        out << "carnival: off\n";
    } else if (!save->HasStarted) {
        out << "carnival: not started\n";
    } else {
        out << fmt::format("carnival: day {}/{} cups {}/{} {}\n", service->CurrentDay(),
                           service->Config()->TaskDays, service->GetCups(), service->MaxCups(),
                           save->Settled ? "settled" : "running");
    }
    out.flush();
}

}  // namespace app
