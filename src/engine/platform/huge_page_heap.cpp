/*
 * Restarts the process with a glibc tunable that puts the malloc heap on huge pages. The
 * environment variable carries the request across the restart and also marks it as done, so the
 * second run finds the tunable and goes straight on. A failed restart puts the variable back.
 */
#include "engine/platform/huge_page_heap.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/platform/log.h"

namespace engine {

namespace {

constexpr const char* kTunablesVariable = "GLIBC_TUNABLES";
constexpr std::string_view kHugePageTunable = "glibc.malloc.hugetlb";
constexpr const char* kHugePageSettingFile = "/sys/kernel/mm/transparent_hugepage/enabled";

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizerAllocator = true;
#else
constexpr bool kSanitizerAllocator = false;
#endif

}  // namespace

// Existing tunables are kept: "a=1" becomes "a=1:glibc.malloc.hugetlb=1", and an empty text gives
// the new item alone.
std::optional<std::string> HugePageHeap::TunablesAskingForHugePages(std::string_view current) {
    // Tunables are name=value items separated by colons.
    for (size_t begin = 0; begin <= current.size();) {
        // For the last item find gives npos, which min turns into the text's size; begin then
        // passes the size and the loop ends.
        const size_t end = std::min(current.find(':', begin), current.size());
        const std::string_view item = current.substr(begin, end - begin);
        if (item.substr(0, item.find('=')) == kHugePageTunable) return std::nullopt;
        begin = end + 1;
    }
    std::string tunables(current);
    if (!tunables.empty()) tunables += ':';
    tunables.append(kHugePageTunable).append("=1");
    return tunables;
}

bool HugePageHeap::SystemOffersHugePages(std::string_view enabledSetting) {
    // The brackets matter, as the file lists every choice: "always madvise [never]" must not
    // match.
    return enabledSetting.find("[always]") != std::string_view::npos ||
           enabledSetting.find("[madvise]") != std::string_view::npos;
}

void HugePageHeap::RestartOnHugePages(char** argv) {
    if (kSanitizerAllocator || argv == nullptr || argv[0] == nullptr) return;
    const char* set = std::getenv(kTunablesVariable);
    // Copied because setenv below may invalidate the pointer from getenv. Unset is kept apart from
    // empty so that it can be restored as unset.
    const std::optional<std::string> current = set ? std::optional<std::string>(set) : std::nullopt;
    const std::optional<std::string> tunables = TunablesAskingForHugePages(current.value_or(""));
    // This return is what prevents an endless chain of restarts.
    if (!tunables) return;
    std::ifstream settingFile(kHugePageSettingFile);
    // A file that cannot be opened reads as empty text, which counts as no huge pages.
    const std::string setting{std::istreambuf_iterator<char>(settingFile), std::istreambuf_iterator<char>()};
    if (!SystemOffersHugePages(setting)) return;
    if (::setenv(kTunablesVariable, tunables->c_str(), 1) != 0) return;
    ::execv("/proc/self/exe", argv);
    // Still here: the restart failed. The tunable is taken back so that child processes start as before.
    const int error = errno;
    if (current) {
        ::setenv(kTunablesVariable, current->c_str(), 1);
    } else {
        ::unsetenv(kTunablesVariable);
    }
    Log::Warning("Could not restart on huge pages: {}", std::strerror(error));
}

}  // namespace engine
