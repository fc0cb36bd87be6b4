/*
 * Exercises the in-memory event queue against its two bounds, event count and serialized bytes,
 * and the ways events leave it and come back. The tests compare lists of ids from snapshots, so
 * order is checked along with content. Events taken for upload stay on the books until they are
 * released or returned, which is why the upload test must finish with one of those calls before
 * room opens up again.
 */
#include "analytics_sdk/bounded_event_buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "analytics_sdk/sdk_event_samples.h"

namespace game {
namespace {

using testing::SeqSdkEvent;
using testing::SizedSdkEvent;

std::vector<std::string> BufferIdsOf(const std::vector<AnalyticsEventPtr>& events) {
    std::vector<std::string> ids;
    for (const auto& event : events) ids.push_back(event->Id());
    return ids;
}

TEST(BoundedEventBufferTest, BoundsAreInclusiveAndFullQueuesRefuse) {
    struct Case {
        const char* name;
        int32_t capacity;
        int64_t byteCapacity;
        std::vector<size_t> filled;  // event sizes queued first
        size_t next;
        bool accepted;
    };
    // At 40 bytes apiece these come to 400,000 bytes, far under the byte bound, so a refusal in
    // the first case can come from the event count alone.
    const std::vector<size_t> tenThousand(10'000, 40);
    // The byte cases pin the bound from both sides: 2 x 8,388,500 is 16,777,000, and 216 more
    // lands exactly on 16,777,216, which is still accepted.
    const Case cases[] = {
        {"the 10,001st event", BoundedEventBuffer::DefaultRamEventCapacity,
         BoundedEventBuffer::DefaultRamSerializedByteCapacity, tenThousand, 40, false},
        {"216 bytes onto 16,777,000",
         10,
         BoundedEventBuffer::DefaultRamSerializedByteCapacity,
         {8'388'500, 8'388'500},
         216,
         true},
        {"217 bytes onto 16,777,000",
         10,
         BoundedEventBuffer::DefaultRamSerializedByteCapacity,
         {8'388'500, 8'388'500},
         217,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundedEventBuffer buffer(c.capacity, c.byteCapacity);
        int64_t number = 0;
        // A refused filler would leave the queue short of the edge under test, so the test stops
        // here instead of judging the next event.
        for (size_t size : c.filled) ASSERT_TRUE(buffer.TryEnqueue(SizedSdkEvent(++number, size)));
        const int32_t before = buffer.Count();
        const int64_t bytesBefore = buffer.QueuedBytes();
        EXPECT_EQ(buffer.TryEnqueue(SizedSdkEvent(++number, c.next)), c.accepted);
        // A refusal must leave both totals as they were; counting the event before refusing it
        // would show up here.
        EXPECT_EQ(buffer.Count(), before + (c.accepted ? 1 : 0));
        EXPECT_EQ(buffer.QueuedBytes(), bytesBefore + (c.accepted ? static_cast<int64_t>(c.next) : 0));
    }
}

TEST(BoundedEventBufferTest, TakeRemovesTheOldestUpToWhatIsQueued) {
    BoundedEventBuffer buffer;
    for (int64_t seq = 1; seq <= 3; ++seq) buffer.TryEnqueue(SeqSdkEvent(seq));
    // Taken before the removal, since Take empties the queue and nothing would be left to compare
    // with.
    const auto queued = BufferIdsOf(buffer.Snapshot());
    EXPECT_EQ(BufferIdsOf(buffer.Take(5)), queued);
    EXPECT_EQ(buffer.Count(), 0);
    EXPECT_EQ(buffer.QueuedBytes(), 0);
}

// A failed upload's events go back ahead of the newer ones, and the room they held stayed theirs.
TEST(BoundedEventBufferTest, EventsUnderUploadKeepTheirRoomAndReturnToTheHead) {
    BoundedEventBuffer buffer(4, 1'000'000);
    for (int64_t seq = 1; seq <= 4; ++seq) buffer.TryEnqueue(SeqSdkEvent(seq));
    const auto first = buffer.TakeForUpload(2);
    // One event stays queued and three are out, and 1 + 3 still fills the capacity of 4.
    const auto second = buffer.TakeForUpload(1);
    EXPECT_FALSE(buffer.TryEnqueue(SeqSdkEvent(5))) << "events under upload count against the bounds";
    EXPECT_EQ(buffer.Count(), 1);

    // The later batch goes back first: 3 lands ahead of 4, then 1 and 2 ahead of 3. Swapped, the
    // queue would read 3, 1, 2, 4.
    buffer.ReturnToHead(second);
    buffer.ReturnToHead(first);
    EXPECT_EQ(BufferIdsOf(buffer.Snapshot()),
              BufferIdsOf({SeqSdkEvent(1), SeqSdkEvent(2), SeqSdkEvent(3), SeqSdkEvent(4)}));

    const auto delivered = buffer.TakeForUpload(3);
    // Releasing is what frees the room, so one queued event and none held leave space for event 5.
    buffer.ReleaseUploaded(delivered);
    EXPECT_EQ(buffer.HeldCount(), 0);
    EXPECT_TRUE(buffer.TryEnqueue(SeqSdkEvent(5)));
    EXPECT_EQ(BufferIdsOf(buffer.Snapshot()), BufferIdsOf({SeqSdkEvent(4), SeqSdkEvent(5)}));
}

}  // namespace
}  // namespace game
