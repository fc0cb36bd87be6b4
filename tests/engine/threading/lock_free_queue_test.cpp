/*
 * Has four threads push into one queue while the test thread pops, and checks a counting semaphore
 * that has a ceiling.
 */
#include "engine/threading/lock_free_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/threading/counting_semaphore.h"

namespace engine {
namespace {

// Every value pushed by several threads arrives once, each producer's values in its order.
TEST(LockFreeQueueTest, ManyProducersOneConsumerLoseAndReorderNothing) {
    constexpr size_t kProducers = 4;
    constexpr int kPerProducer = 20'000;
    // Each value names its producer and its place in that producer's run; between producers no
    // order is expected.
    LockFreeQueue<std::pair<size_t, int>> queue;
    // Declared after the queue, so the threads are joined before it is destroyed, even when an
    // ASSERT returns early.
    std::vector<std::jthread> producers;
    for (size_t producer = 0; producer < kProducers; ++producer) {
        producers.emplace_back([&queue, producer] {
            for (int i = 0; i < kPerProducer; ++i) queue.Push({producer, i});
        });
    }
    std::vector<int> next(kProducers, 0);
    int received = 0;
    while (received < static_cast<int>(kProducers) * kPerProducer) {
        const auto value = queue.TryPop();
        if (!value) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(value->second, next[value->first]) << "producer " << value->first;
        ++next[value->first];
        ++received;
    }
    EXPECT_FALSE(queue.TryPop().has_value());
}

TEST(CountingSemaphoreTest, AReleaseAtTheCeilingIsIgnored) {
    // Count 0, ceiling 1: two releases leave a single permit, so only the first acquire after them
    // succeeds.
    CountingSemaphore semaphore(0, 1);
    EXPECT_FALSE(semaphore.TryAcquire());
    semaphore.Release();
    semaphore.Release();
    EXPECT_TRUE(semaphore.TryAcquire());
    EXPECT_FALSE(semaphore.TryAcquire());

    std::jthread releaser([&semaphore] { semaphore.Release(); });
    // The release may come before or during the wait; either way the permit must be obtained.
    EXPECT_TRUE(semaphore.TryAcquireUntil(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
}

}  // namespace
}  // namespace engine
