#include "engine/anim/state_name_hash.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StateNameHashTest, IsTheStandardChecksumOfTheNameAndCaseSensitive) {
    static_assert(StateNameToId("") == 0);
    // The standard check value of CRC-32 over "123456789" is 0xCBF43926.
    EXPECT_EQ(static_cast<uint32_t>(StateNameToId("123456789")), 0xCBF43926u);
    EXPECT_NE(StateNameToId("Take Damage"), StateNameToId("take damage"));
    EXPECT_NE(StateNameToId("Take Damage"), StateNameToId("TakeDamage"));
    EXPECT_EQ(StateNameToId("Idle"), StateNameToId(std::string_view("Idle!", 4)));
}

}  // namespace
}  // namespace engine
