/*
 * Answers questions about the device: a persistent identifier, network reachability, whether only
 * carrier data is up, and memory size. Answers come from overrides where set, otherwise from the
 * system or a file, and the identifier and reachability are cached. The overrides and caches share
 * one state object behind one mutex.
 */
#include "engine/platform/device_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string_view>
#include <utility>

#include "engine/platform/guid.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/platform/static_resets.h"
#include "engine/tasks/wall_clock_wait.h"

namespace engine {
namespace {

constexpr const char* kDeviceIdFile = "device_id";

// Fields are read and written with the mutex held. It is not recursive, so code running under it
// must not call back into a function that locks it.
struct DeviceState {
    std::mutex mutex;
    // The identifier is remembered per data folder, so a host booted on another folder reads its own.
    std::filesystem::path idFolder;
    std::string id;
    std::optional<bool> reachabilityOverride;
    std::function<bool()> networkProbe;
    // The system's last answer and when it was given; none after a change notice.
    std::optional<WallClock::Clock::time_point> networkAskedAt;
    bool systemReachable = false;
    std::optional<int32_t> memoryOverride;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

constexpr WallClock::Seconds kNetworkQuestionInterval{1.0};

// Drops the probe and the cached answer together, so an answer from the old probe is not reused.
// The overrides and the identifier stay.
const StaticResetRegistration kDeviceInfoReset{"DeviceInfo network", [] {
                                                   auto& state = State();
                                                   std::lock_guard lock(state.mutex);
                                                   state.networkProbe = nullptr;
                                                   state.networkAskedAt.reset();
                                               }};

// Gives nothing for a missing, unreadable or malformed file, which makes the caller create a new
// identifier.
std::optional<std::string> ReadStoredId(const std::filesystem::path& file) {
    if (!PersistentFiles::Exists(file)) return std::nullopt;
    auto text = PersistentFiles::ReadText(file);
    if (!text) return std::nullopt;
    auto begin = text->find_first_not_of(" \t\r\n");
    auto end = text->find_last_not_of(" \t\r\n");
    // Surrounding whitespace, such as a final newline, is tolerated. A blank file has no first
    // character to cut from, so it is handled as malformed before substr could throw.
    auto guid = begin == std::string::npos ? std::nullopt : Guid::Parse(text->substr(begin, end - begin + 1));
    if (!guid) {
        Log::Warning("Device id file {} is unreadable; making a new id", file.string());
        return std::nullopt;
    }
    // Returns the parsed value's own text form rather than the file's spelling.
    return guid->ToString();
}

bool SystemReportsNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        // Loopback is up even on an offline device, so it does not count. Finding one match ends
        // the loop through its condition, which still reaches the release of the list below.
        reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return reachable;
}

// Matches by prefix because interface names carry a suffix: "wwan0" counts as cellular, "wlan0"
// does not.
bool IsCellularInterfaceName(std::string_view name) {
    for (const std::string_view prefix : {"rmnet", "wwan", "ccmni"})
        if (name.starts_with(prefix)) return true;
    return false;
}

// True only when at least one running interface is cellular and no other kind is running; with
// nothing running, or on a failed query, it is false.
bool SystemReportsCarrierNetworkOnly() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool cellular = false;
    bool other = false;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        unsigned flags = entry->ifa_flags;
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        if (entry->ifa_name != nullptr && IsCellularInterfaceName(entry->ifa_name)) {
            cellular = true;
        } else {
            other = true;
        }
    }
    freeifaddrs(list);
    return cellular && !other;
}

int32_t SystemReportsMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, so the byte count does not overflow a 32-bit long. For example,
    // 2097152 pages of 4096 bytes give 8192 megabytes.
    const long long megabytes = static_cast<long long>(pages) * pageSize / (1024 * 1024);
    return static_cast<int32_t>(std::min<long long>(megabytes, std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    auto& state = State();
    // Held through the file access too, so two first callers cannot each create a different
    // identifier.
    std::lock_guard lock(state.mutex);
    std::filesystem::path folder = PersistentFiles::Root();
    if (!state.id.empty() && state.idFolder == folder) return state.id;

    std::filesystem::path file = folder / kDeviceIdFile;
    std::string id;
    if (auto stored = ReadStoredId(file)) {
        id = *stored;
    } else {
        id = Guid::NewGuid().ToString();
        // On failure the id still holds for this process; the next run makes another.
        if (!PersistentFiles::WriteTextAtomic(file, id)) Log::Error("Device id could not be stored");
    }
    // Folder and identifier are stored as a pair; when the root changes, the comparison above
    // fails and the new folder's file is read.
    state.idFolder = folder;
    state.id = id;
    return id;
}

bool DeviceInfo::IsNetworkReachable() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.reachabilityOverride) return *state.reachabilityOverride;
    const WallClock::Clock::time_point now = WallClock::Now();
    // An answer given at 10.0 s is reused at 10.6 s and asked for again from 11.0 s, which keeps
    // frequent callers from listing the interfaces each time.
    if (!state.networkAskedAt || now - *state.networkAskedAt >= kNetworkQuestionInterval) {
        // The probe runs with the mutex held, so it must not call DeviceInfo itself.
        state.systemReachable = state.networkProbe ? state.networkProbe() : SystemReportsNetwork();
        state.networkAskedAt = now;
    }
    return state.systemReachable;
}

bool DeviceInfo::IsOnCarrierDataNetworkOnly() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Either override value, true or false, means the network is simulated, so carrier-only is
        // denied without looking at the real interfaces.
        if (state.reachabilityOverride) return false;
    }
    // The scan needs no shared state and runs after the lock is released, so it does not hold up
    // other callers.
    return SystemReportsCarrierNetworkOnly();
}

void DeviceInfo::SetReachabilityOverride(std::optional<bool> reachable) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.reachabilityOverride = reachable;
    // Forgetting the last answer makes the next call after an override is removed ask afresh
    // instead of reusing one from before.
    state.networkAskedAt.reset();
}

void DeviceInfo::SetNetworkProbe(std::function<bool()> probe) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.networkProbe = std::move(probe);
    state.networkAskedAt.reset();
}

// Yields the override as given, or the system's figure, which is 0 when the system cannot tell. It
// is not cached.
int32_t DeviceInfo::SystemMemorySize() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (state.memoryOverride) return *state.memoryOverride;
    }
    return SystemReportsMemoryMegabytes();
}

void DeviceInfo::SetSystemMemoryOverride(std::optional<int32_t> megabytes) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.memoryOverride = megabytes;
}

}  // namespace engine
