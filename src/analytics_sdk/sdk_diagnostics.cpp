/*
 * Keeps the warning codes already seen in one mutex-guarded set and logs a message only when its
 * code is new to that set; the reset registered at the bottom empties it.
 */
#include "analytics_sdk/sdk_diagnostics.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

struct ReportedSdkWarnings {
    std::mutex lock;
    std::set<std::string, std::less<>> codes;
};

ReportedSdkWarnings& ReportedWarnings() {
    static ReportedSdkWarnings reported;
    return reported;
}

}  // namespace

void SdkDiagnostics::WarningOnce(std::string_view code, std::string_view message) {
    bool first = true;
    try {
        ReportedSdkWarnings& reported = ReportedWarnings();
        const std::lock_guard<std::mutex> guard(reported.lock);
        // emplace reports in second whether the code was inserted, so a repeated
        // "reserved_event_property" leaves first false and the function returns below without
        // logging.
        first = reported.codes.emplace(code).second;
    } catch (...) {
        // The set could not be asked: the warning is logged anyway.
    }
    if (!first) return;
    try {
        engine::Log::Warning(message);
    } catch (...) {
        // Nothing is left to report through.
    }
}

void SdkDiagnostics::Reset() {
    ReportedSdkWarnings& reported = ReportedWarnings();
    const std::lock_guard<std::mutex> guard(reported.lock);
    reported.codes.clear();
}

const engine::StaticResetRegistration kSdkDiagnosticsReset{"SdkDiagnostics", &SdkDiagnostics::Reset};

}  // namespace game
