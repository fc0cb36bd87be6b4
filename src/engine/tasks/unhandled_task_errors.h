#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A failure that was logged where it happened, as what it is. A caller that awaits it still learns of
// it; when nobody awaits it, it is not reported again as unhandled.
class LoggedFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one place where failures nobody awaited end up (fire-and-forget tasks, posted work,
// cancellation callbacks). Cancellation and logged failures are never reported here.
class UnhandledTaskErrors {
public:
    using ReportHook = std::function<void(const std::string& message)>;

    static void Report(const std::string& message);
    // Reports the failure unless it is a cancellation or a LoggedFailure.
    static void ReportFailure(const std::exception_ptr& error);

    static std::vector<std::string> Messages();
    static bool IsEmpty();
    static void Clear();

    // Called with every report; the default writes to std::cerr. An empty hook restores the default.
    static void SetReportHook(ReportHook hook);
};

// The text of a failure: what() of a standard exception, else a fixed text.
std::string DescribeFailure(const std::exception_ptr& error);

bool IsCancellation(const std::exception_ptr& error);

}  // namespace engine
