#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http_message.h"

namespace engine {

// One request handed to the pool. The worker writes `response` and then sets `done`; whoever reads the
// response waits for `done` first. Setting `abort` ends the transfer early. `finished`, when set, runs
// on the pool's thread right after `done` (also for a transfer the pool's shutdown ended) and must not throw.
struct PendingTransfer {
    HttpRequest request;
    std::function<void(PendingTransfer&)> finished;
    std::atomic<bool> abort{false};
    std::atomic<bool> done{false};
    HttpResponse response;
};

// A fixed set of worker threads that run transfers, oldest first. At most kWorkers run at once; more
// wait in the queue. Destruction aborts whatever is queued or running and joins the workers.
class TransferPool {
public:
    static constexpr int kWorkers = 4;

    TransferPool() = default;
    TransferPool(const TransferPool&) = delete;
    TransferPool& operator=(const TransferPool&) = delete;
    ~TransferPool();

    // The process-wide pool; its workers start with the first transfer.
    static TransferPool& Shared();

    void Submit(std::shared_ptr<PendingTransfer> transfer);

private:
    void StartWorkersLocked();
    void RunWorker();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<PendingTransfer>> queue_;
    std::vector<std::shared_ptr<PendingTransfer>> running_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace engine
