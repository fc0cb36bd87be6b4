/*
 * Checks how SDK state is written to and read from two slot files in a scratch folder. The golden
 * test pins the exact bytes of payload, checksum and envelope; the round-trip test pins that a
 * loaded state equals the written one. The parameterized suite puts one altered slot of generation
 * 9 in slot A against a sound generation 2 in slot B, so the path that wins tells whether slot A
 * was accepted. The last tests cover the choice between two sound slots and a write that fails
 * before it can hurt the slot already there.
 */
#include "analytics_sdk/sdk_state_file_store.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analytics_sdk/analytics_property_contract.h"
#include "analytics_sdk/sdk_state_sample.h"
#include "engine/platform/log.h"
#include "engine/platform/scratch_folder.h"

namespace game {
namespace {

// Changes the first match only and returns the text as it was when there is none, so a case whose
// pattern no longer fits the sample would test an unaltered slot. Inside an envelope the payload's
// quotes are escaped, so a pattern with plain quotes such as "generation":9 can match only the
// envelope's own member.
std::string SlotTextReplaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The store's own serializer seals the payload, so the checksum fits even an altered one. A case
// built this way gets past the checksum and is decided by the payload rules alone.
std::string SlotWithPayload(int64_t generation, const std::string& payload) {
    return SdkStateFileStore::SerializeEnvelope(generation, payload);
}

// The generation stands in the envelope and not in the payload, so the same sample payload serves
// for each generation.
std::string ValidSdkSlot(int64_t generation) {
    return SlotWithPayload(generation, std::string(testing::kSampleSdkPayload));
}

// Binary mode keeps line ends as they are on disk, which a comparison byte by byte needs. A file
// that can't be opened gives an empty string.
std::string ReadSlotBack(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Each test gets its own folder and store, so slots written by one test are not there for the
// next.
class SdkStateFileStoreTest : public ::testing::Test {
protected:
    // Must stay above the two paths: members are initialized in the order of declaration, and both
    // paths are built from this folder.
    engine::testing::ScratchFolder folder_;
    std::filesystem::path pathA_ = folder_.Path() / "tallybin_sdk_state_a.json";
    std::filesystem::path pathB_ = folder_.Path() / "tallybin_sdk_state_b.json";
    SdkStateFileStore store_;
};

// Pins the stored format. The checksum takes in the format version 1 and the generation 3 besides
// the payload, and the payload sits in the envelope as an escaped JSON string, so the quotes
// around A in the name are escaped twice. A change that breaks this test also changes what is read
// from slots already on disk.
TEST_F(SdkStateFileStoreTest, WritesTheGoldenPayloadAndEnvelope) {
    EXPECT_EQ(SdkStateFileStore::SerializePayload(testing::SampleSdkState()), testing::kSampleSdkPayload);
    EXPECT_EQ(SdkStateFileStore::ComputeChecksum(1, 3, testing::kSampleSdkPayload),
              "4ab3107cbf97795c98f005b5354a2ada3515fe6009b2f62d48f7f62f295c875f");
    store_.WriteSlot(pathA_, std::make_shared<const SdkStateSnapshot>(testing::SampleSdkState()));
    EXPECT_EQ(
        ReadSlotBack(pathA_),
        R"json({"format_version":1,"generation":3,"payload_json":"{\"first_open_ts_ms\":1700000000000,\"first_open_event_id\":\"0123456789abcdef0123456789abcdef\",\"session_number\":3,\"is_first_open_sent\":true,\"common_properties\":{\"level\":3,\"name\":\"Ann \\\"A\\\"\",\"ratio\":0.5,\"tags\":[\"a\",null]},\"sdk_persistent_properties\":{\"user_pseudo_id\":\"tb-00112233-4455-6677-8899-aabbccddeeff\",\"country\":\"__\"}}","content_sha256":"4ab3107cbf97795c98f005b5354a2ada3515fe6009b2f62d48f7f62f295c875f"})json");
}

TEST_F(SdkStateFileStoreTest, AWrittenSlotLoadsBackAsTheSameState) {
    store_.WriteSlot(pathB_, std::make_shared<const SdkStateSnapshot>(testing::SampleSdkState()));
    SdkStateSnapshot whole = testing::SampleSdkState();
    // 2.0 is the telling value: written as a bare 2 it would come back as an integer, and the
    // comparison below would fail.
    whole.CommonProperties.Set("whole", 2.0);
    store_.WriteSlot(pathA_, std::make_shared<const SdkStateSnapshot>(whole));
    // A whole double stays a double, so the state is equal to itself after a restart.
    EXPECT_TRUE(AnalyticsPropertyContract::DictionariesEqual(
        SdkStateFileStore::LoadSlot(pathA_)->CommonProperties, whole.CommonProperties));
    // Both slots hold generation 3 and a tie goes to slot A, so slot A has to go before LoadLatest
    // can return slot B.
    std::filesystem::remove(pathA_);
    const std::optional<SdkStateLoadResult> loaded = store_.LoadLatest(pathA_, pathB_);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SlotPath, pathB_);
    EXPECT_EQ(SdkStateFileStore::SerializePayload(*loaded->Snapshot), testing::kSampleSdkPayload);
    EXPECT_EQ(loaded->Snapshot->Generation, 3);
}

// One altered slot A and who should win. The test expects generation 9 whenever slotAWins is true,
// so a row that wins must be built with generation 9; the name becomes part of the gtest name and
// may hold letters, digits and underscores only.
struct SdkSlotCase {
    const char* name;
    std::string slotA;  // slot B holds a valid generation 2
    bool slotAWins;
};

// Found by gtest through the namespace of its argument; without it a failing row would be shown as
// the raw bytes of the struct.
void PrintTo(const SdkSlotCase& row, std::ostream* out) {
    *out << row.name;
}

class SdkStateSlotRejectionTest : public SdkStateFileStoreTest,
                                  public ::testing::WithParamInterface<SdkSlotCase> {};

TEST_P(SdkStateSlotRejectionTest, AnInvalidSlotLeavesTheOtherToDecide) {
    // Has to exist before LoadLatest runs, since the loop at the end looks through the lines
    // logged by that call.
    engine::LogCapture log;
    testing::WriteSdkSlotFile(pathA_, GetParam().slotA);
    testing::WriteSdkSlotFile(pathB_, ValidSdkSlot(2));
    const std::optional<SdkStateLoadResult> loaded = store_.LoadLatest(pathA_, pathB_);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SlotPath, GetParam().slotAWins ? pathA_ : pathB_);
    EXPECT_EQ(loaded->Snapshot->Generation, GetParam().slotAWins ? 9 : 2);
    // Why a slot was refused is logged without the pseudo id it may hold.
    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find("tb-0011"), std::string::npos) << line.text;
}

// The searched text is 18 characters long, so the position lands on the first hex digit; the 64
// digits of a SHA-256 are then swapped and the closing quote and brace kept.
std::string SlotWithChecksum(const std::string& slot, const std::string& checksum) {
    const std::size_t at = slot.find("\"content_sha256\":\"") + 18;
    return slot.substr(0, at) + checksum + slot.substr(at + 64);
}

std::string UpperCaseText(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A first member of nested arrays: the envelope's depth is 1 + arrays.
std::string SlotWithDeepMember(const std::string& slot, std::size_t arrays) {
    // Dropping the slot's opening brace with substr(1) splices the new member in front of the old
    // ones. With 15 arrays the depth is 1 + 15 = 16, the deepest that is accepted; 16 arrays give
    // 17.
    return "{\"deep\":" + std::string(arrays, '[') + std::string(arrays, ']') + "," + slot.substr(1);
}

std::string SlotPaddedTo(std::string slot, std::size_t size) {
    // Blanks after the object are valid JSON white space, so only the file size changes. The size
    // must not be below the slot's own length, or the unsigned subtraction would wrap.
    slot.append(size - slot.size(), ' ');
    return slot;
}

// A std::string because SlotTextReplaced takes one by value, and a string_view does not convert to
// it implicitly.
const std::string kSamplePayloadText(testing::kSampleSdkPayload);

// Rows come in pairs around a limit where there is one: depth 16 and 17, files of 524288 and
// 524289 bytes. ChecksumOverOtherText carries the checksum of generation 8 in a slot of generation
// 9, which shows that the generation is covered. TornInsideThePseudoId cuts 12 characters into the
// id, leaving "tb-00112233-" at the end, the text most likely to leak into a parse error's log
// line. 253402300800000 is the first millisecond of the year 10000. A null is refused as a
// property but accepted inside a list.
INSTANTIATE_TEST_SUITE_P(
    Slots, SdkStateSlotRejectionTest,
    ::testing::Values(
        SdkSlotCase{"Valid", ValidSdkSlot(9), true},
        SdkSlotCase{"ChecksumOverOtherText",
                    SlotWithChecksum(ValidSdkSlot(9),
                                     SdkStateFileStore::ComputeChecksum(1, 8, testing::kSampleSdkPayload)),
                    false},
        SdkSlotCase{"UpperCaseChecksum",
                    SlotWithChecksum(ValidSdkSlot(9), UpperCaseText(SdkStateFileStore::ComputeChecksum(
                                                          1, 9, testing::kSampleSdkPayload))),
                    true},
        SdkSlotCase{
            "DuplicateMember",
            SlotTextReplaced(ValidSdkSlot(9), "\"generation\":9,", "\"generation\":9,\"generation\":9,"),
            false},
        SdkSlotCase{"TrailingObject", ValidSdkSlot(9) + ValidSdkSlot(9), false},
        SdkSlotCase{"TrailingWhiteSpace", ValidSdkSlot(9) + "\r\n", true},
        SdkSlotCase{"ByteOrderMark", "\xef\xbb\xbf" + ValidSdkSlot(9), true},
        SdkSlotCase{"Depth16", SlotWithDeepMember(ValidSdkSlot(9), 15), true},
        SdkSlotCase{"Depth17", SlotWithDeepMember(ValidSdkSlot(9), 16), false},
        SdkSlotCase{"FileOf524288Bytes", SlotPaddedTo(ValidSdkSlot(9), 524'288), true},
        SdkSlotCase{"FileOf524289Bytes", SlotPaddedTo(ValidSdkSlot(9), 524'289), false},
        SdkSlotCase{"Torn", ValidSdkSlot(9).substr(0, 200), false},
        SdkSlotCase{"TornInsideThePseudoId", ValidSdkSlot(9).substr(0, ValidSdkSlot(9).find("tb-0011") + 12),
                    false},
        SdkSlotCase{"Empty", "", false},
        SdkSlotCase{"FormatVersion2",
                    SlotTextReplaced(ValidSdkSlot(9), "\"format_version\":1", "\"format_version\":2"), false},
        SdkSlotCase{"GenerationAsText",
                    SlotTextReplaced(ValidSdkSlot(9), "\"generation\":9", "\"generation\":\"9\""), false},
        SdkSlotCase{
            "ReservedCommonKey",
            SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "\"level\":3", "\"country\":\"US\"")),
            false},
        SdkSlotCase{"TopLevelNullProperty",
                    SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "\"level\":3", "\"level\":null")),
                    false},
        SdkSlotCase{"NestedListProperty",
                    SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "[\"a\",null]", "[[1]]")), false},
        SdkSlotCase{"ListWithNull",
                    SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "[\"a\",null]", "[1,null]")),
                    true},
        SdkSlotCase{
            "UpperCaseEventId",
            SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "0123456789abcdef0123456789abcdef",
                                                "0123456789ABCDEF0123456789ABCDEF")),
            false},
        SdkSlotCase{
            "FirstOpenAfterYear9999",
            SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "1700000000000", "253402300800000")),
            false},
        SdkSlotCase{"SessionZero",
                    SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "\"session_number\":3",
                                                        "\"session_number\":0")),
                    false},
        SdkSlotCase{"PayloadDuplicateMember",
                    SlotWithPayload(9, SlotTextReplaced(kSamplePayloadText, "\"session_number\":3",
                                                        "\"session_number\":3,\"session_number\":3")),
                    false}),
    [](const ::testing::TestParamInfo<SdkSlotCase>& row) { return std::string(row.param.name); });

TEST_F(SdkStateFileStoreTest, TheHigherGenerationWinsAndATieGoesToSlotA) {
    struct SlotGenerationCase {
        int64_t a;
        int64_t b;
        bool aWins;
    };
    // Equal generations are the third row: 8 against 8 must give slot A, so the comparison has to
    // prefer slot A unless slot B is strictly higher.
    for (const SlotGenerationCase& c :
         {SlotGenerationCase{7, 8, false}, SlotGenerationCase{8, 7, true}, SlotGenerationCase{8, 8, true}}) {
        testing::WriteSdkSlotFile(pathA_, ValidSdkSlot(c.a));
        testing::WriteSdkSlotFile(pathB_, ValidSdkSlot(c.b));
        const std::optional<SdkStateLoadResult> loaded = store_.LoadLatest(pathA_, pathB_);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->SlotPath, c.aWins ? pathA_ : pathB_) << c.a << "/" << c.b;
    }
    // With neither file there, an empty result is expected and not an exception.
    std::filesystem::remove(pathA_);
    std::filesystem::remove(pathB_);
    EXPECT_FALSE(store_.LoadLatest(pathA_, pathB_));
}

TEST_F(SdkStateFileStoreTest, AnOversizedPayloadFailsAndThePreviousSlotStaysNewest) {
    store_.WriteSlot(pathA_, std::make_shared<const SdkStateSnapshot>(testing::SampleSdkState()));
    SdkStateSnapshot grown = testing::SampleSdkState();
    grown.Generation = 4;
    // 600 values of 500 characters make at least 300000 bytes. The properties are set on the
    // snapshot itself, not through SetCommonProperties of the state store with its limit of 64
    // keys; the assertion after it makes sure the payload really is past the limit.
    for (int i = 0; i < 600; ++i) grown.CommonProperties.Set(fmt::format("key{}", i), std::string(500, 'v'));
    ASSERT_GT(SdkStateFileStore::SerializePayload(grown).size(), SdkStateFileStore::MaxPayloadBytes);
    // A try block in place of EXPECT_THROW lets the message be compared too. An exception of
    // another type leaves the test body, which gtest reports as a failure.
    try {
        store_.WriteSlot(pathB_, std::make_shared<const SdkStateSnapshot>(grown));
        ADD_FAILURE() << "an oversized payload was written";
    } catch (const std::length_error& failure) {
        EXPECT_STREQ(failure.what(), "SDK state payload exceeds the maximum size.");
    }
    // The size has to be checked before the file is created: not even an empty slot B may be left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(pathB_));
    const std::optional<SdkStateLoadResult> loaded = store_.LoadLatest(pathA_, pathB_);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Snapshot->Generation, 3);
    EXPECT_THROW(store_.WriteSlot(pathB_, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace game
