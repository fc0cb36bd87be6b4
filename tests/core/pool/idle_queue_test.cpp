#include "core/pool/idle_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

std::vector<int> Drain(IdleQueue<int>& queue) {
    std::vector<int> order;
    while (!queue.empty()) {
        order.push_back(queue.front());
        queue.pop_front();
    }
    return order;
}

// Reclaiming the taken slots must neither lose nor reorder the queued items.
TEST(IdleQueueTest, StaysFirstInFirstOutAcrossReclaims) {
    IdleQueue<int> queue;
    int next = 0;
    std::vector<int> taken;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 3; ++i) queue.push_back(next++);
        for (int i = 0; i < 2; ++i) {
            taken.push_back(queue.front());
            queue.pop_front();
        }
    }
    EXPECT_EQ(queue.size(), 20u);
    for (int remaining : Drain(queue)) taken.push_back(remaining);
    std::vector<int> expected(static_cast<size_t>(next));
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
    EXPECT_EQ(taken, expected);
}

TEST(IdleQueueTest, EraseIfKeepsTheOrderOfTheRest) {
    IdleQueue<int> queue;
    for (int i = 0; i < 6; ++i) queue.push_back(i);
    queue.pop_front();
    queue.EraseIf([](int item) { return item % 2 == 0; });
    EXPECT_EQ(Drain(queue), (std::vector<int>{1, 3, 5}));
    queue.push_back(7);
    EXPECT_EQ(Drain(queue), (std::vector<int>{7}));
}

// A queue cycling within its reserved room reclaims the taken slots instead of growing.
TEST(IdleQueueTest, NeverGrowsPastItsReservedRoom) {
    IdleQueue<int> queue;
    queue.Reserve(4);
    const size_t room = queue.capacity();
    int next = 0;
    for (int i = 0; i < 4; ++i) queue.push_back(next++);
    for (int round = 0; round < 10; ++round) {
        queue.pop_front();
        queue.push_back(next++);
        EXPECT_EQ(queue.capacity(), room);
    }
    EXPECT_EQ(Drain(queue), (std::vector<int>{10, 11, 12, 13}));
}

// A pool raises its room by one for every object it makes: the queue reallocates only a few times.
TEST(IdleQueueTest, RoomRaisedOneByOneGrowsGeometrically) {
    IdleQueue<int> queue;
    size_t growths = 0;
    for (size_t count = 1; count <= 1000; ++count) {
        const size_t before = queue.capacity();
        queue.Reserve(count);
        EXPECT_GE(queue.capacity(), count);
        if (queue.capacity() != before) ++growths;
    }
    EXPECT_LE(growths, 11u);
}

}  // namespace
}  // namespace game
