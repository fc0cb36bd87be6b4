/*
 * Puts remote data records through the codec that stores them as gzip files, and checks the text
 * helpers next to it: hashing, hash comparison and app version comparison. The round trip calls
 * RemoteDataCodec directly, while damaged input goes through RemoteDataFiles::SafeDecode, which
 * answers with an empty optional and an error text. The damaged files are cut from a good one or
 * made by compressing a few hand-written bytes, so they fail at different steps: reading,
 * unpacking or decoding. The tests share no state.
 */
#include "config/remote_data/remote_data_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/remote_data/remote_data_files.h"
#include "config/remote_data/remote_data_records.h"
#include "remote_data_samples.h"

namespace game {
namespace {

using namespace RemoteData;

std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(RemoteDataCodecTest, EncodeThenDecodeGivesTheRecordBack) {
    const StageConfigDto stage = testing::SampleStage(4, 2);
    const std::vector<uint8_t> file = RemoteDataCodec::Encode(stage);
    // ASSERT, not EXPECT: a shorter file must end the test here, or the two index reads below
    // would run past its end.
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[0], 0x1F);  // a gzip stream
    EXPECT_EQ(file[1], 0x8B);
    EXPECT_EQ(RemoteDataCodec::Decode<StageConfigDto>(file), stage);
}

TEST(RemoteDataCodecTest, SafeDecodeReportsEveryFailureWithItsReason) {
    // Source of the two truncated cases. Dropping the last 6 bytes leaves only part of the 8-byte
    // gzip trailer, and keeping the first 10 leaves a bare header with no compressed data after
    // it.
    const std::vector<uint8_t> good = RemoteDataCodec::Encode(StageDatabaseDto{});
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string error;  // exact text, or a prefix when `prefixOnly`
        bool prefixOnly;
    };
    const Case cases[] = {
        {"no bytes", {}, "cannot decode: empty remote data file", false},
        {"null record", GzipCompress(std::vector<uint8_t>{0xFF}),
         "cannot decode: remote data file decoded to null", false},
        {"not gzip", Bytes("plain text, not compressed"), "cannot decode: gzip", true},
        {"truncated gzip", std::vector<uint8_t>(good.begin(), good.end() - 6), "cannot decode: gzip", true},
        {"gzip header only", std::vector<uint8_t>(good.begin(), good.begin() + 10), "cannot decode: gzip",
         true},
        {"record cut short", GzipCompress(std::vector<uint8_t>{0x07, 0x04, 0x04}), "cannot decode: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with old text, so a failing call has to replace it and the successful call after
        // the loop has to clear it.
        std::optional<std::string> error = "stale";
        EXPECT_FALSE(RemoteDataFiles::SafeDecode<StageDatabaseDto>(c.bytes, error).has_value());
        ASSERT_TRUE(error.has_value());
        if (c.prefixOnly) {
            EXPECT_TRUE(error->starts_with(c.error)) << *error;
            // The prefix alone is not enough: some reason must follow "cannot decode: ".
            EXPECT_GT(error->size(), c.error.size());
        } else {
            EXPECT_EQ(*error, c.error);
        }
    }
    std::optional<std::string> error = "stale";
    EXPECT_EQ(RemoteDataFiles::SafeDecode<StageDatabaseDto>(good, error), StageDatabaseDto{});
    EXPECT_FALSE(error.has_value());
}

TEST(RemoteDataCodecTest, ConcatenatedGzipMembersAreJoined) {
    // This Encode yields the plain record bytes with no gzip around them, unlike
    // RemoteDataCodec::Encode, so the test can compress the two halves itself.
    const std::vector<uint8_t> record = Encode(StageDatabaseDto{});
    const size_t half = record.size() / 2;
    std::vector<uint8_t> file = GzipCompress(std::span(record).first(half));
    const std::vector<uint8_t> rest = GzipCompress(std::span(record).subspan(half));
    file.insert(file.end(), rest.begin(), rest.end());
    // A reader that stopped at the end of the first gzip member would have only the first half of
    // the record to decode.
    EXPECT_EQ(RemoteDataCodec::Decode<StageDatabaseDto>(file), StageDatabaseDto{});
}

TEST(RemoteDataCodecTest, Sha256HexGivesThePublishedVectorsInLowerCase) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& [message, digest] : vectors) {
        SCOPED_TRACE(message);
        const std::string hex = RemoteDataCodec::Sha256Hex(Bytes(message));
        EXPECT_EQ(hex, digest);
        std::string upper = digest;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Sha256Hex writes lower case, but a hash given in upper case must still match it.
        EXPECT_TRUE(RemoteDataCodec::HashMatches(upper, hex));
    }
    EXPECT_FALSE(RemoteDataCodec::HashMatches(vectors[0].second, vectors[1].second));
    // The same digest without its first character, 63 instead of 64, must not match on its common
    // tail.
    EXPECT_FALSE(RemoteDataCodec::HashMatches(vectors[0].second, vectors[0].second.substr(1)));
}

TEST(RemoteDataCodecTest, IsAppVersionAtLeastComparesNumericComponents) {
    struct Case {
        const char* app;
        const char* minimum;
        bool atLeast;
    };
    // Components compare as numbers, so 1.4.10 is above 1.4.9 and 2.0 is below 10.0. A missing
    // component ranks below a zero: "1.4" does not reach "1.4.0", though "1.4.0" reaches "1.4".
    // Text that cannot be read as a version, on either side, gives true, as "1.4.2-beta" against
    // "9.0" and "1.4" against the single number "2" show; so does a component too large for an
    // int.
    const Case cases[] = {
        {"1.4.10", "1.4.9", true},      {"1.4", "1.4.0", false},    {"1.4.0", "1.4", true},
        {"1.4.2", "1.4.2", true},       {"1.4.2", "1.5", false},    {"2.0", "10.0", false},
        {"1.2.3.4", "1.2.3.5", false},  {" 1.5 ", "\t1.4\n", true}, {"1.4", "2", true},
        {"1.4.2-beta", "9.0", true},    {"1.4", "", true},          {"", "1.0", true},
        {"1.4", "1.2.3.4.5", true},     {"1.4", "1.-2", true},      {"1.4", "1..2", true},
        {"1.4", "99999999999.0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs " + c.minimum);
        EXPECT_EQ(RemoteDataCodec::IsAppVersionAtLeast(c.app, c.minimum), c.atLeast);
    }
}

}  // namespace
}  // namespace game
