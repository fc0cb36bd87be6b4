#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "analytics_sdk/analytics_event.h"

namespace game {

using AnalyticsEventPtr = std::shared_ptr<const AnalyticsEvent>;

// What counts against a queue's bounds at one moment: the queued events and those held for uploads.
struct EventBufferOccupancy {
    int32_t Events = 0;
    int64_t Bytes = 0;
};

// The memory queue every recorded event enters: first in, first out, bounded by a number of events and a
// number of JSON bytes (both inclusive), never evicting. Events taken for an upload stay counted against
// the bounds until the upload is settled, so a failed upload always finds its place again: at the head,
// in recording order. Every operation takes the queue's lock for its whole duration.
class BoundedEventBuffer {
public:
    static constexpr int32_t DefaultRamEventCapacity = 10'000;
    static constexpr int64_t DefaultRamSerializedByteCapacity = 16'777'216;

    BoundedEventBuffer(int32_t capacity = DefaultRamEventCapacity,
                       int64_t byteCapacity = DefaultRamSerializedByteCapacity);

    // Appends when one more event and its bytes stay within both bounds; false (nothing changed) otherwise.
    bool TryEnqueue(AnalyticsEventPtr event);
    // The queued events, oldest first; the queue is unchanged.
    std::vector<AnalyticsEventPtr> Snapshot() const;
    // Removes and returns the oldest min(count, Count()) events.
    std::vector<AnalyticsEventPtr> Take(int32_t count);

    // Like Take, but the events stay counted against the bounds until ReturnToHead or ReleaseUploaded.
    std::vector<AnalyticsEventPtr> TakeForUpload(int32_t count);
    // Puts events taken for an upload back among the queued ones, in recording order (ahead of all newer).
    void ReturnToHead(std::span<const AnalyticsEventPtr> events);
    // Forgets events taken for an upload that needs them no more.
    void ReleaseUploaded(std::span<const AnalyticsEventPtr> events);
    // The events taken for uploads and not yet settled, oldest first.
    std::vector<AnalyticsEventPtr> HeldForUpload() const;

    // Queued events and their bytes, without those held for uploads.
    int32_t Count() const;
    int64_t QueuedBytes() const;
    int32_t HeldCount() const;
    // Queued and held together, read at once.
    EventBufferOccupancy Occupancy() const;
    int32_t Capacity() const { return capacity_; }
    int64_t ByteCapacity() const { return byteCapacity_; }

private:
    struct Entry {
        uint64_t order;
        AnalyticsEventPtr event;
        int64_t bytes;
    };

    std::vector<Entry> TakeEntriesLocked(int32_t count);
    // Removes the held entries of these events, returning them in recording order.
    std::vector<Entry> UnholdLocked(std::span<const AnalyticsEventPtr> events);

    mutable std::mutex sync_;
    std::deque<Entry> events_;
    std::vector<Entry> held_;  // in recording order
    int64_t queuedBytes_ = 0;
    int64_t heldBytes_ = 0;
    uint64_t nextOrder_ = 0;
    const int32_t capacity_;
    const int64_t byteCapacity_;
};

}  // namespace game
