/*
 * Subscribes to the fund's change event for the object's lifetime and writes one flushed line per
 * event.
 */
#include "app/x2_fund_report.h"

#include "offers/x2_speed/x2_speed_service.h"

namespace app {

using Fund = game::X2SpeedService;

X2FundReport::X2FundReport(std::ostream& out)
    : out_(out), listener_(engine::Action::Closure([this] {
          out_ << FundLine() << "\n";
          out_.flush();
      })) {
    Fund::OnChanged += listener_;
}

X2FundReport::~X2FundReport() {
    // The closure captures this, so it must not stay subscribed after destruction.
    Fund::OnChanged -= listener_;
}

std::string X2FundReport::FundLine() {
    return "x2: fund " + std::to_string(Fund::BalanceSeconds()) + " s " + Fund::CurrentFundSource();
}

}  // namespace app
