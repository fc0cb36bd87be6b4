#pragma once

#include <memory>

#include "events/carnival/carnival_runtime.h"
#include "events/carnival/service/carnival_runtime_links.h"
#include "events/carnival/service/carnival_service.h"

namespace game::testing {

// While it lives, CarnivalRuntime answers with the status set here and TryInitialize succeeds, without a
// service; the runtime's own links come back after.
class CarnivalStatusStandIn {
public:
    explicit CarnivalStatusStandIn(CarnivalStatus status = {})
        : status_(std::make_shared<CarnivalStatus>(status)) {
        CarnivalRuntime::Link({.Initialize = [] { return true; }, .Clear = {}, .FlushProgress = {}});
        CarnivalRuntime::StatusSource = [status = status_] { return *status; };
    }
    ~CarnivalStatusStandIn() {
        CarnivalService::LinkRuntimeStatus();
        CarnivalRuntimeLinks::Install();
    }
    CarnivalStatusStandIn(const CarnivalStatusStandIn&) = delete;
    CarnivalStatusStandIn& operator=(const CarnivalStatusStandIn&) = delete;

    void Set(CarnivalStatus status) { *status_ = status; }

private:
    std::shared_ptr<CarnivalStatus> status_;
};

}  // namespace game::testing
