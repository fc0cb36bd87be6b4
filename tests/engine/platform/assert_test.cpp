#include "engine/platform/assert.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Where checks are on, a broken one aborts with its message; where they are off, the condition is not even
// evaluated.
TEST(AssertTest, ABrokenCheckAbortsWithItsMessageOnlyWhereChecksAreOn) {
    int evaluated = 0;
    OSTIV_ASSERT(++evaluated == 1, "a holding check goes on");
    EXPECT_EQ(evaluated, OSTIV_ASSERTIONS_ON);
    if (OSTIV_ASSERTIONS_ON == 0) return;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(OSTIV_ASSERT(evaluated == 2, "one evaluation only"), "one evaluation only");
}

}  // namespace
}  // namespace engine
