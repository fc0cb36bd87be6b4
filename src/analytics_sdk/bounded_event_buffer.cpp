/*
 * Keeps queued events and events handed to uploads in two separate containers, with a byte total
 * for each, and counts both against the bounds. An event leaves the queue for good, or moves to
 * the held list and from there goes either back into the queue or out of the buffer. The order
 * number stamped on entry decides where a returned event goes. The helpers ending in Locked expect
 * the caller to hold the mutex, which is not recursive, so the public methods do not call one
 * another.
 */
#include "analytics_sdk/bounded_event_buffer.h"

#include <algorithm>

namespace game {

BoundedEventBuffer::BoundedEventBuffer(int32_t capacity, int64_t byteCapacity)
    : capacity_(capacity), byteCapacity_(byteCapacity) {}

bool BoundedEventBuffer::TryEnqueue(AnalyticsEventPtr event) {
    if (!event) return false;
    const int64_t bytes = event->JsonBytes();
    std::lock_guard lock(sync_);
    const auto events = static_cast<int64_t>(events_.size() + held_.size());
    // Held events count too, so returning them can never break a bound. With a capacity of 3, two
    // queued and one held refuse the next event.
    if (events >= capacity_ || queuedBytes_ + heldBytes_ + bytes > byteCapacity_) return false;
    // The size is stored with the entry, so each later move subtracts exactly what was added here.
    events_.push_back({nextOrder_++, std::move(event), bytes});
    queuedBytes_ += bytes;
    return true;
}

std::vector<AnalyticsEventPtr> BoundedEventBuffer::Snapshot() const {
    std::lock_guard lock(sync_);
    std::vector<AnalyticsEventPtr> copy;
    copy.reserve(events_.size());
    for (const Entry& entry : events_) copy.push_back(entry.event);
    return copy;
}

std::vector<BoundedEventBuffer::Entry> BoundedEventBuffer::TakeEntriesLocked(int32_t count) {
    // A negative count must become 0 before the cast, which would turn it into a huge number. With
    // 3 queued, a count of 5 takes 3.
    const auto taken = std::min<size_t>(static_cast<size_t>(std::max(count, 0)), events_.size());
    std::vector<Entry> entries(std::make_move_iterator(events_.begin()),
                               std::make_move_iterator(events_.begin() + static_cast<std::ptrdiff_t>(taken)));
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(taken));
    for (const Entry& entry : entries) queuedBytes_ -= entry.bytes;
    return entries;
}

std::vector<AnalyticsEventPtr> BoundedEventBuffer::Take(int32_t count) {
    std::lock_guard lock(sync_);
    std::vector<AnalyticsEventPtr> taken;
    for (Entry& entry : TakeEntriesLocked(count)) taken.push_back(std::move(entry.event));
    return taken;
}

std::vector<AnalyticsEventPtr> BoundedEventBuffer::TakeForUpload(int32_t count) {
    std::lock_guard lock(sync_);
    std::vector<AnalyticsEventPtr> taken;
    for (Entry& entry : TakeEntriesLocked(count)) {
        // Copied, not moved: the held entry needs the pointer for UnholdLocked to match it later.
        taken.push_back(entry.event);
        heldBytes_ += entry.bytes;
        held_.push_back(std::move(entry));
    }
    // Several uploads may be under way; held entries stay in recording order for ReturnToHead.
    std::ranges::sort(held_, {}, &Entry::order);
    return taken;
}

std::vector<BoundedEventBuffer::Entry> BoundedEventBuffer::UnholdLocked(
    std::span<const AnalyticsEventPtr> events) {
    std::vector<Entry> released;
    for (const AnalyticsEventPtr& event : events) {
        // Matches by pointer identity, not by content. An event no longer held is skipped, so
        // settling it twice leaves the totals alone.
        const auto found = std::ranges::find(held_, event, &Entry::event);
        if (found == held_.end()) continue;
        heldBytes_ -= found->bytes;
        released.push_back(std::move(*found));
        held_.erase(found);
    }
    std::ranges::sort(released, {}, &Entry::order);
    return released;
}

void BoundedEventBuffer::ReturnToHead(std::span<const AnalyticsEventPtr> events) {
    std::lock_guard lock(sync_);
    for (Entry& entry : UnholdLocked(events)) {
        // Uploads may fail in any order: if 3 to 5 return before 0 to 2, the later ones still land
        // in front.
        const auto place = std::ranges::upper_bound(events_, entry.order, {}, &Entry::order);
        queuedBytes_ += entry.bytes;
        events_.insert(place, std::move(entry));
    }
}

void BoundedEventBuffer::ReleaseUploaded(std::span<const AnalyticsEventPtr> events) {
    std::lock_guard lock(sync_);
    UnholdLocked(events);
}

std::vector<AnalyticsEventPtr> BoundedEventBuffer::HeldForUpload() const {
    std::lock_guard lock(sync_);
    std::vector<AnalyticsEventPtr> copy;
    copy.reserve(held_.size());
    for (const Entry& entry : held_) copy.push_back(entry.event);
    return copy;
}

int32_t BoundedEventBuffer::Count() const {
    std::lock_guard lock(sync_);
    return static_cast<int32_t>(events_.size());
}

int64_t BoundedEventBuffer::QueuedBytes() const {
    std::lock_guard lock(sync_);
    return queuedBytes_;
}

int32_t BoundedEventBuffer::HeldCount() const {
    std::lock_guard lock(sync_);
    return static_cast<int32_t>(held_.size());
}

EventBufferOccupancy BoundedEventBuffer::Occupancy() const {
    std::lock_guard lock(sync_);
    return {static_cast<int32_t>(events_.size() + held_.size()), queuedBytes_ + heldBytes_};
}

}  // namespace game
