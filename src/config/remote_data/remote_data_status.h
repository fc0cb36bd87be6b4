#pragma once

#include <cstddef>
#include <string>

namespace game {

// Outcome texts of a run.
std::string UpToDateText(int serverVersion, int installedVersion);
std::string NetworkIncompleteText();
std::string IncompleteText(int downloaded, int failed, int rejected);
std::string UpdatedText(int masterVersion, int downloaded, int rejected);
// The data the game goes on with is named by the installed version; 0 or less is the built-in data.
std::string RejectedText(int downloaded, int rejected, int installedVersion);
std::string KnownRejectedText(int serverVersion, const std::string& fileName, int installedVersion);
std::string OfflineText(int installedVersion);
std::string ReloadTimedOutText(double timeoutSeconds, int installedVersion);

// What the status summary shows.
struct RemoteDataStatus {
    bool enabled = false;
    int installedVersion = 0;
    size_t fileCount = 0;
    size_t pendingCount = 0;
    int downloaded = 0;
    int failed = 0;
    int rejected = 0;
    bool running = false;
    bool isLocal = false;
    bool isOverride = false;
    std::string statusLine;
};

// "RemoteData: disabled", or the counters on one line; the outcome text on a second line when there is one.
std::string FormatStatusSummary(const RemoteDataStatus& status);

}  // namespace game
