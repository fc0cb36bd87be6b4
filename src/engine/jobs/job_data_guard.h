#pragma once

#include "engine/jobs/job_handle.h"

namespace engine::jobs {

// Whether job data checks its accesses: on in debug builds, off where NDEBUG is set.
#ifdef NDEBUG
inline constexpr bool kJobDataChecks = false;
#else
inline constexpr bool kJobDataChecks = true;
#endif

// What a failed job data check calls; the default logs the problem and aborts. Tests replace it.
using JobDataViolationHandler = void (*)(const char* problem);
void SetJobDataViolationHandler(JobDataViolationHandler handler);
void ResetJobDataViolationHandler();
void ReportJobDataViolation(const char* problem);

// True on a thread while it runs batches of a job (a worker, or the thread that completes a job inline).
bool IsInsideJob();

// The pending job that owns a piece of job data. Outside the job's batches, the data may be touched only
// once that job is completed; CheckAccess reports any other access. Main thread only, like scheduling.
class JobDataGuard {
public:
    void SetOwner(const JobHandle& job) { owner_ = job; }

    void CheckAccess() const {
        if constexpr (kJobDataChecks) {
            if (!IsInsideJob() && !owner_.IsCompleted())
                ReportJobDataViolation("job data touched outside its job before the job was completed");
        }
    }

private:
    JobHandle owner_;
};

}  // namespace engine::jobs
