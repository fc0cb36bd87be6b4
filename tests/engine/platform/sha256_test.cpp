/*
 * Compares hex digests of short and million-byte inputs with the published SHA-256 values.
 */
#include "engine/platform/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Sha256Test, MatchesTheStandardVectors) {
    EXPECT_EQ(Sha256HexOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256HexOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A million bytes fill exactly 15,625 blocks of 64, so the padding needs a block of its own.
    EXPECT_EQ(Sha256HexOf(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace engine
