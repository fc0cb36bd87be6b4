/*
 * Collects failures that no awaiter received, as text in a process-wide registry guarded by a
 * mutex. ReportFailure filters and describes an exception, then Report stores the message and
 * passes it to the hook, or to stderr when none is set.
 */
#include "engine/tasks/unhandled_task_errors.h"

#include <iostream>
#include <mutex>

#include "engine/tasks/cancellation.h"

namespace engine {
namespace {

// The type inside an exception_ptr can be tested by rethrowing it and seeing which handler
// matches; derived types match too.
template <class Failure>
bool Holds(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Failure&) {
        return true;
    } catch (...) {
        return false;
    }
}

struct Registry {
    std::mutex mutex;
    std::vector<std::string> messages;
    UnhandledTaskErrors::ReportHook hook;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void UnhandledTaskErrors::Report(const std::string& message) {
    Registry& registry = GetRegistry();
    // The hook is copied under the lock and called after it is released, so it may call Messages
    // or Clear without deadlocking.
    ReportHook hook;
    {
        std::lock_guard lock(registry.mutex);
        registry.messages.push_back(message);
        hook = registry.hook;
    }
    if (hook) {
        hook(message);
    } else {
        std::cerr << "Unhandled task error: " << message << '\n';
    }
}

void UnhandledTaskErrors::ReportFailure(const std::exception_ptr& error) {
    // The null test comes first because the later steps rethrow the error, which needs a non-null
    // pointer.
    if (error && !IsCancellation(error) && !Holds<LoggedFailure>(error)) Report(DescribeFailure(error));
}

std::vector<std::string> UnhandledTaskErrors::Messages() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.messages;
}

bool UnhandledTaskErrors::IsEmpty() {
    return Messages().empty();
}

void UnhandledTaskErrors::Clear() {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.messages.clear();
}

void UnhandledTaskErrors::SetReportHook(ReportHook hook) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.hook = std::move(hook);
}

std::string DescribeFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    return Holds<OperationCanceledException>(error);
}

}  // namespace engine
