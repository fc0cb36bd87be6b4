/*
 * Builds the texts that tell how a remote data run ended and what state the store is in. They are
 * pure functions of their arguments: no state is read, so the caller must pass current numbers.
 * The texts that say which data the game goes on with share DataInUse, and FormatStatusSummary
 * adds a ready outcome line below its counters.
 */
#include "config/remote_data/remote_data_status.h"

#include <fmt/format.h>

namespace game {
namespace {

// 12 gives "installed v12"; 0 and negative versions give "built-in data".
std::string DataInUse(int installedVersion) {
    return installedVersion > 0 ? fmt::format("installed v{}", installedVersion) : "built-in data";
}

}  // namespace

std::string UpToDateText(int serverVersion, int installedVersion) {
    return fmt::format("Up to date (server v{}, installed v{}).", serverVersion, installedVersion);
}

std::string NetworkIncompleteText() {
    return "Update incomplete (network), will retry next launch.";
}

std::string IncompleteText(int downloaded, int failed, int rejected) {
    return fmt::format("Update incomplete ({} downloaded, {} failed, {} rejected), will retry next launch.",
                       downloaded, failed, rejected);
}

std::string UpdatedText(int masterVersion, int downloaded, int rejected) {
    return fmt::format("Updated to v{}: {} downloaded, {} rejected.", masterVersion, downloaded, rejected);
}

std::string RejectedText(int downloaded, int rejected, int installedVersion) {
    return fmt::format("Update rejected ({} downloaded, {} rejected), keeping {}.", downloaded, rejected,
                       DataInUse(installedVersion));
}

std::string KnownRejectedText(int serverVersion, const std::string& fileName, int installedVersion) {
    return fmt::format("Update v{} rejected before ({}), keeping {}.", serverVersion, fileName,
                       DataInUse(installedVersion));
}

std::string OfflineText(int installedVersion) {
    return "offline, " + DataInUse(installedVersion);
}

// {:g} drops trailing zeros: 3.0 is shown as "3 s", 1.5 as "1.5 s".
std::string ReloadTimedOutText(double timeoutSeconds, int installedVersion) {
    return fmt::format("Reload timed out after {:g} s, keeping {}.", timeoutSeconds,
                       DataInUse(installedVersion));
}

// When disabled, the counters and the status line are left out, whatever they hold.
std::string FormatStatusSummary(const RemoteDataStatus& status) {
    std::string text = "RemoteData: ";
    if (!status.enabled) return text + "disabled";
    text += fmt::format("installed v{}, files {}, to download {}, downloaded {}, failed {}, rejected {}",
                        status.installedVersion, status.fileCount, status.pendingCount, status.downloaded,
                        status.failed, status.rejected);
    text += status.running ? ", running" : ", idle";
    text += status.isLocal ? ", LOCAL" : ", remote";
    // These two parts are added just when they apply, so the text may be one line or more and does
    // not end in a newline of its own.
    if (status.isOverride) text += ", TEST URL";
    if (!status.statusLine.empty()) text += "\n" + status.statusLine;
    return text;
}

}  // namespace game
