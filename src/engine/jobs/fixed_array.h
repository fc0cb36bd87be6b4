#pragma once

#include <cstddef>
#include <memory>

#include "engine/jobs/job_data_guard.h"

namespace engine::jobs {

// A fixed number of value-initialised (zero-filled) elements, allocated once and kept for the owner's life,
// for data that jobs read and write. A job reads it through the same operator[]; in debug builds every
// access outside the owning job's batches is checked against that job being completed (see
// JobDataGuard), and every index against the length. Neither copied nor moved: a pending job holds it by
// address.
template <class T>
class FixedArray {
public:
    explicit FixedArray(int length)
        : length_(length > 0 ? length : 0), data_(std::make_unique<T[]>(static_cast<std::size_t>(length_))) {}
    FixedArray(const FixedArray&) = delete;
    FixedArray& operator=(const FixedArray&) = delete;

    int Length() const { return length_; }

    T& operator[](int index) {
        Check(index);
        return data_[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const {
        Check(index);
        return data_[static_cast<std::size_t>(index)];
    }

    // The job the data belongs to until it is completed; set by whoever schedules that job.
    JobDataGuard& Guard() { return guard_; }

private:
    void Check(int index) const {
        if constexpr (kJobDataChecks) {
            if (index < 0 || index >= length_) ReportJobDataViolation("job data index out of range");
            guard_.CheckAccess();
        }
    }

    int length_;
    std::unique_ptr<T[]> data_;
    JobDataGuard guard_;
};

// Marks every array as the data of job until it is completed (see JobDataGuard).
template <class... Elements>
void SetJobDataOwner(const JobHandle& job, FixedArray<Elements>&... arrays) {
    (arrays.Guard().SetOwner(job), ...);
}

}  // namespace engine::jobs
