#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The one place where failures nobody awaited end up (fire-and-forget tasks, posted work,
// cancellation callbacks). Cancellation is never reported here.
class UnhandledTaskErrors {
public:
    using ReportHook = std::function<void(const std::string& message)>;

    static void Report(const std::string& message);
    // Reports the failure unless it is a cancellation.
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
