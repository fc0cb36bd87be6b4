#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The process heap on transparent huge pages. A frame walks many small objects spread over the heap
// (every enemy's components); on 4 KiB pages most of those reads also miss the address-translation cache.
// glibc's malloc puts its heap on huge pages when its "glibc.malloc.hugetlb" tunable is 1, a setting it
// reads only at start: the process restarts itself once with it.
class HugePageHeap {
public:
    // The GLIBC_TUNABLES value that also asks for huge pages; none when `current` already says either way
    // (an explicit "glibc.malloc.hugetlb=0" is the way to opt out).
    static std::optional<std::string> TunablesAskingForHugePages(std::string_view current);
    // Whether the system's transparent huge pages can back an asking heap ("always" or "madvise"), from
    // the text of /sys/kernel/mm/transparent_hugepage/enabled, whose choice is in brackets.
    static bool SystemOffersHugePages(std::string_view enabledSetting);
    // Restarts this program with the same arguments and the tunable set, once; returns when nothing needs
    // doing, when the system offers no huge pages or the restart fails (the program then goes on as it
    // is). Call first thing in main, before any thread starts. Nothing happens in sanitizer builds, whose
    // allocator is not glibc's.
    static void RestartOnHugePages(char** argv);
};

}  // namespace engine
