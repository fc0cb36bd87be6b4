#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/tasks/task.h"

namespace game {

// Runs the save file's write jobs on one background thread, oldest first.
//
// Every job leaves the save files in a state of its own (a whole record written, or the files deleted),
// so only the newest job that waits behind the running one matters: a job submitted while another waits
// takes its place and shares its tickets (the newest record wins on disk). Jobs touch only absolute paths
// and never the scheduler; the main thread learns of the end by polling its ticket.
//
// A job's waiter resumes on the main thread exactly kDueAfterPhases task phases after the one that
// submitted it, whatever the disk's speed: the frames in between give the writer its time, and a writer
// still busy then holds that task phase until the job has ended. Fixed-step runs stay deterministic.
//
// Submit, Drain, Shutdown and WaitAsync are called from the main thread. The thread starts with the first
// job and is joined by Shutdown, after it ran everything submitted; a later Submit starts it again.
class SaveFileWriter {
public:
    // The end of one submitted job: `error` is set before `done`.
    struct Ticket {
        std::atomic<bool> done{false};
        std::exception_ptr error;
    };
    using Job = std::function<void()>;

    SaveFileWriter() = default;
    SaveFileWriter(const SaveFileWriter&) = delete;
    SaveFileWriter& operator=(const SaveFileWriter&) = delete;
    ~SaveFileWriter() { Shutdown(); }

    // The process's writer; its destruction at exit writes what is still queued.
    static SaveFileWriter& Shared();

    std::shared_ptr<Ticket> Submit(Job job);
    // Blocks until every job submitted so far has ended.
    void Drain();
    // Drains, then joins the thread.
    void Shutdown();

    static constexpr int64_t kDueAfterPhases = 3;

    // Completes on the main thread once the ticket's job has ended, at its due task phase; fails with the
    // job's error.
    engine::Task<void> WaitAsync(std::shared_ptr<Ticket> ticket);

private:
    struct Waiting {
        Job job;
        std::vector<std::shared_ptr<Ticket>> tickets;
    };

    void Run();
    void WaitFor(const Ticket& ticket);

    std::mutex mutex_;
    std::condition_variable wake_;
    // Signalled whenever a job has ended.
    std::condition_variable ended_;
    std::optional<Waiting> waiting_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace game
