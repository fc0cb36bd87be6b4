/*
 * Routes failed job data checks to one replaceable handler. The pointer is atomic because index
 * checks also run inside batches on worker threads, possibly while it is being replaced.
 */
#include "engine/jobs/job_data_guard.h"

#include <atomic>
#include <cstdlib>

#include "engine/platform/log.h"

namespace engine::jobs {

namespace {

void LogAndAbort(const char* problem) {
    Log::Error("Job data: {}", problem);
    std::abort();
}

std::atomic<JobDataViolationHandler> violationHandler{&LogAndAbort};

}  // namespace

void SetJobDataViolationHandler(JobDataViolationHandler handler) {
    // Null selects the default, so the stored pointer is never null when a report calls it.
    violationHandler.store(handler != nullptr ? handler : &LogAndAbort);
}

void ResetJobDataViolationHandler() {
    violationHandler.store(&LogAndAbort);
}

void ReportJobDataViolation(const char* problem) {
    violationHandler.load()(problem);
}

}  // namespace engine::jobs
