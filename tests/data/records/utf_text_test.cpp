/*
 * Checks how malformed UTF-8 is repaired, using one table of cases for two tests. The first
 * compares the repair function with the JSON round trip, and the second looks at the bytes
 * ByteWriter produces and what ByteReader gets back. Texts are repaired on writing, while
 * dictionary keys are left as they are.
 */
#include "data/records/utf_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "data/json/player_data_json.h"
#include "data/records/byte_reader.h"
#include "data/records/byte_writer.h"

namespace game {
namespace {

struct RepairCase {
    const char* name;
    std::string text;
    std::optional<std::string> repaired;  // none: already well-formed
};

// A cut-off but valid start gives one replacement: E2 82 becomes a single U+FFFD. Bytes that
// cannot belong together are replaced one by one: C0 never starts a character and AF is then a
// stray, so C0 AF gives two. The last text is split in two literals because \xFF followed by c
// would be read as one longer escape.
const RepairCase kRepairCases[] = {
    {"ASCII", "abc", std::nullopt},
    {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", std::nullopt},
    {"highest code point", "\xF4\x8F\xBF\xBF", std::nullopt},
    {"stray continuation byte", "a\x80z", "a\uFFFDz"},
    {"byte that never starts a character", "a\xFFz", "a\uFFFDz"},
    {"cut off at the end", "ab\xE2\x82", "ab\uFFFD"},
    {"cut off before the next character", "\xE2\x82z", "\uFFFDz"},
    {"overlong two bytes", "\xC0\xAF", "\uFFFD\uFFFD"},
    {"overlong three bytes", "\xE0\x80\xAF", "\uFFFD\uFFFD\uFFFD"},
    {"surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"two faults in one text",
     "ab\xFF"
     "c\xC3",
     "ab\uFFFDc\uFFFD"},
};

TEST(UtfTextTest, MalformedSequencesBecomeOneReplacementEachAsInTheServerCopy) {
    for (const RepairCase& c : kRepairCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplaceInvalidUtf8(c.text), c.repaired);
        // The save file and the server's JSON copy carry the same text.
        PlayerData record;
        record.NickName = c.text;
        EXPECT_EQ(PlayerDataFromJson(PlayerDataToJson(record)).NickName, c.repaired.value_or(c.text));
    }
}

TEST(UtfTextTest, WrittenTextsAreWellFormedWithTheirUtf16LengthAndKeysStayAsStored) {
    for (const RepairCase& c : kRepairCases) {
        SCOPED_TRACE(c.name);
        ByteWriter out;
        out.WriteText(c.text);
        EXPECT_EQ(out.RepairedTexts(), c.repaired ? 1u : 0u);
        ByteReader in(out.Bytes());
        const std::optional<std::string> read = in.ReadText();
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, c.repaired.value_or(c.text));
        // Repairing a repaired text finds nothing more to change.
        EXPECT_FALSE(ReplaceInvalidUtf8(*read));
        int32_t utf16Length = 0;
        // The UTF-16 length is stored four bytes in. For "a\x80z" the repaired text is five bytes
        // but three units, so 3 is expected.
        std::memcpy(&utf16Length, out.Bytes().data() + 4, sizeof utf16Length);
        EXPECT_EQ(utf16Length, Utf16Length(*read));

        // Repaired, two keys of one dictionary could become the same key.
        ByteWriter keys;
        keys.WriteKey(c.text);
        ByteReader keyIn(keys.Bytes());
        EXPECT_EQ(keyIn.ReadText(), c.text);
    }
}

}  // namespace
}  // namespace game
