/*
 * Runs submitted transfers on a fixed set of worker threads. Submit queues a transfer and wakes a
 * worker, which moves it to running_, performs it and publishes the response through Finish.
 * mutex_ guards the queue, the running list and the stop flag. The destructor aborts what runs,
 * joins the workers and finishes what was still queued with an error.
 */
#include "engine/net/transfer_pool.h"

#include <algorithm>

#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

// The response is written before the release store, so a thread that reads done as true with
// acquire sees it whole. The callback comes last, on the finishing thread.
void Finish(PendingTransfer& transfer, HttpResponse response) {
    transfer.response = std::move(response);
    transfer.done.store(true, std::memory_order_release);
    if (transfer.finished) transfer.finished(transfer);
}

void FinishUnstarted(PendingTransfer& transfer) {
    HttpResponse response;
    response.error = "the HTTP client shut down";
    Finish(transfer, std::move(response));
}

}  // namespace

TransferPool& TransferPool::Shared() {
    // Set up before the pool, so the library is cleaned up at exit only after the pool joined its workers.
    [[maybe_unused]] static const bool httpReady = (InitialiseHttpTransfers(), true);
    static TransferPool pool;
    return pool;
}

TransferPool::~TransferPool() {
    std::deque<std::shared_ptr<PendingTransfer>> unstarted;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        unstarted.swap(queue_);
        for (const auto& transfer : running_) transfer->abort = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    // Done without the lock, since a finished callback that called Submit would otherwise block on
    // mutex_.
    for (const auto& transfer : unstarted) FinishUnstarted(*transfer);
}

void TransferPool::Submit(std::shared_ptr<PendingTransfer> transfer) {
    bool accepted = false;
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            StartWorkersLocked();
            queue_.push_back(transfer);
            accepted = true;
        }
    }
    if (accepted) {
        wake_.notify_one();
        return;
    }
    FinishUnstarted(*transfer);
}

// Called with mutex_ held, so two first submits cannot both start workers.
void TransferPool::StartWorkersLocked() {
    if (!workers_.empty()) return;
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { RunWorker(); });
}

void TransferPool::RunWorker() {
    for (;;) {
        std::shared_ptr<PendingTransfer> transfer;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            transfer = std::move(queue_.front());
            queue_.pop_front();
            running_.push_back(transfer);
        }
        // Runs without the lock, so other workers can take and perform transfers meanwhile.
        HttpResponse response = PerformTransfer(transfer->request, transfer->abort);
        {
            std::lock_guard lock(mutex_);
            running_.erase(std::ranges::find(running_, transfer));
        }
        Finish(*transfer, std::move(response));
    }
}

}  // namespace engine
