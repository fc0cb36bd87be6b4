/*
 * Listens to the pack service's change event and writes a line for each day the first time it is
 * found claimable, holding everything back until Update has been told that the start is over.
 */
#include "app/deluxe_report.h"

#include "shop/deluxe_starter_pack/deluxe_starter_pack_service.h"

namespace app {

using Service = game::DeluxeStarterPackService;

DeluxeReport::DeluxeReport(std::ostream& out)
    : out_(out), changedHandler_(game::MulticastDelegate<>::Handler::Closure([this] { Tell(); })) {
    Service::OnChanged += changedHandler_;
}

DeluxeReport::~DeluxeReport() {
    Service::OnChanged -= changedHandler_;
}

void DeluxeReport::Update(bool startEnded) {
    if (!startEnded || startEnded_) return;
    startEnded_ = true;
    Tell();
}

void DeluxeReport::Tell() {
    if (!startEnded_) return;
    const int unlocked = Service::UnlockedDays();
    for (int day = 1; day <= unlocked; ++day) {
        // CanClaimDay is asked first, so a day that is still closed is not marked as told and can
        // be written later.
        if (!Service::CanClaimDay(day) || !told_.insert(day).second) continue;
        out_ << "deluxe: day " << day << " claimable\n";
    }
    out_.flush();
}

}  // namespace app
