/*
 * Checks two decisions made purely on text: how a glibc tunables list is extended to ask for huge
 * pages, and whether the kernel's setting offers them.
 */
#include "engine/platform/huge_page_heap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

TEST(HugePageHeapTest, TheTunableIsAddedOnceAndAnExplicitChoiceStands) {
    struct Case {
        const char* current;
        // nullopt means the list needs no change because it already sets the tunable, even to 0.
        // An empty list gains no leading colon.
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
        // A longer name that starts like it is another tunable.
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HugePageHeap::TunablesAskingForHugePages(c.current), c.expected) << c.current;
    }
}

TEST(HugePageHeapTest, OnlyAnAlwaysOrMadviseSystemOffersHugePages) {
    EXPECT_TRUE(HugePageHeap::SystemOffersHugePages("always [madvise] never\n"));
    EXPECT_TRUE(HugePageHeap::SystemOffersHugePages("[always] madvise never\n"));
    // Only the bracketed word is in force, so the mere presence of always and madvise does not
    // count.
    EXPECT_FALSE(HugePageHeap::SystemOffersHugePages("always madvise [never]\n"));
    EXPECT_FALSE(HugePageHeap::SystemOffersHugePages(""));
}

}  // namespace
}  // namespace engine
