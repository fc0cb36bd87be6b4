/*
 * Hands save jobs from the main thread to one worker through a single waiting slot. Submit fills
 * the slot and wakes Run, which takes the job out, runs it without the lock, then marks its
 * tickets and signals the waiters in Drain and WaitFor. One mutex guards the slot and both flags.
 */
#include "data/save_file_writer.h"

#include <utility>

#include "engine/tasks/frame_waits.h"
#include "engine/tasks/task_scheduler.h"

namespace game {

SaveFileWriter& SaveFileWriter::Shared() {
    static SaveFileWriter writer;
    return writer;
}

std::shared_ptr<SaveFileWriter::Ticket> SaveFileWriter::Submit(Job job) {
    auto ticket = std::make_shared<Ticket>();
    {
        std::lock_guard lock(mutex_);
        if (waiting_) {
            // If A is running and B waits when C arrives, B's job is dropped, and the end of C
            // completes both tickets.
            waiting_->job = std::move(job);
            waiting_->tickets.push_back(ticket);
        } else {
            waiting_.emplace(Waiting{std::move(job), {ticket}});
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return ticket;
}

void SaveFileWriter::Drain() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return !waiting_ && !running_; });
}

void SaveFileWriter::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return;
        stopping_ = true;
    }
    wake_.notify_one();
    // Joined without the lock, because Run needs it to finish its last job and leave.
    thread_.join();
    std::lock_guard lock(mutex_);
    thread_ = std::thread();
    stopping_ = false;
}

void SaveFileWriter::Run() {
    for (;;) {
        Waiting next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return waiting_ || stopping_; });
            // Stopping counts only once the slot is empty, so a job queued before Shutdown still
            // runs.
            if (!waiting_) return;
            next = std::move(*waiting_);
            waiting_.reset();
            // Set under the same lock that empties the slot, or Drain could see both clear while a
            // job is in hand.
            running_ = true;
        }
        std::exception_ptr error;
        try {
            next.job();
        } catch (...) {
            // Handed to every waiter, which logs it where the save was asked for.
            error = std::current_exception();
        }
        {
            // Marking under the lock keeps a waiter from missing the signal between its check and
            // its sleep.
            std::lock_guard lock(mutex_);
            for (const auto& ticket : next.tickets) {
                ticket->error = error;
                ticket->done.store(true, std::memory_order_release);
            }
            running_ = false;
        }
        ended_.notify_all();
    }
}

void SaveFileWriter::WaitFor(const Ticket& ticket) {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [&] { return ticket.done.load(std::memory_order_acquire); });
}

engine::Task<void> SaveFileWriter::WaitAsync(std::shared_ptr<Ticket> ticket) {
    // A phase count of 10 here makes the ticket due at 13, even if the job ends sooner.
    const int64_t due = engine::TaskScheduler::RequireCurrent().PhaseCount() + kDueAfterPhases;
    std::function<bool()> ended = [this, ticket, due] {
        if (engine::TaskScheduler::RequireCurrent().PhaseCount() < due) return false;
        // Only a writer slower than the frames in between makes the main thread wait here.
        WaitFor(*ticket);
        return true;
    };
    co_await engine::WaitUntil(std::move(ended));
    if (ticket->error) std::rethrow_exception(ticket->error);
}

}  // namespace game
