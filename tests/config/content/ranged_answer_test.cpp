/*
 * Tests the decision taken on a server's answer to a request for the rest of a file, as plain
 * function calls with no transfer. One test covers parsing Content-Range. The others pass an ask
 * (bytes already held, known size, validator), a status and headers to CheckRangedAnswer and
 * compare its verdict. Between them they fix when held bytes may be extended, when they must be
 * dropped, and when the answer cannot be used.
 */
#include "config/content/ranged_answer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Headers = std::vector<engine::HttpHeader>;

TEST(ContentRangeTest, ParsesRangesAndRefusesMalformedOnes) {
    const struct {
        const char* text;
        bool parsed;
        int64_t first, last, total;
    } cases[] = {
        {"bytes 1000-4999/5000", true, 1000, 4999, 5000},
        {"bytes 0-0/*", true, 0, 0, -1},
        {"bytes */5000", true, -1, -1, 5000},
        {"bytes */*", false, 0, 0, 0},
        {"bytes 5-4/10", false, 0, 0, 0},
        {"bytes -1-4/10", false, 0, 0, 0},
        {"bytes 1-4", false, 0, 0, 0},
        {"items 1-4/10", false, 0, 0, 0},
        {"bytes 1-4/1x", false, 0, 0, 0},
        {"bytes 1000-9223372036854775806/9223372036854775807", true, 1000, 9223372036854775806,
         9223372036854775807},
        {"bytes 1000-9223372036854775807/9223372036854775807", false, 0, 0, 0},
        {"bytes 1000-9223372036854775808/*", false, 0, 0, 0},
        {"bytes 1000-4999/9223372036854775808", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto range = ParseContentRange(c.text);
        ASSERT_EQ(range.has_value(), c.parsed);
        // A refused text has no fields to compare; the assertion above has already checked that
        // refusal was expected.
        if (!range) continue;
        EXPECT_EQ(range->first, c.first);
        EXPECT_EQ(range->last, c.last);
        EXPECT_EQ(range->total, c.total);
    }
}

// Every answer to "bytes=1000-" of a file known to be 5,000 bytes with ETag "v1", and what it means.
TEST(RangedAnswerTest, VerdictPerAnswer) {
    const RangedAsk ask{1000, 5000, "\"v1\""};
    // Append needs a range that starts at byte 1000, ends within its total and shows no sign of
    // another version. A missing validator is no such sign, but a differing one is. In the
    // Last-Modified case "Tue" does not match the held ETag, so the verdict is Restart although
    // the size is still 5,000.
    const struct {
        const char* name;
        int64_t status;
        Headers headers;
        AnswerVerdict verdict;
        // The total is the size the answer announces, even when it is refused: "bytes
        // 1000-5999/5000" parses and gives 5,000, then fails because 5999 lies past the end. It is
        // 0 when no size can be read, and for an error, whose Content-Length of 7 measures the
        // error body.
        int64_t total;
    } cases[] = {
        {"asked range",
         206,
         {{"Content-Range", "bytes 1000-4999/5000"}, {"ETag", "\"v1\""}},
         AnswerVerdict::Append,
         5000},
        {"asked range, no validator",
         206,
         {{"Content-Range", "bytes 1000-4999/5000"}},
         AnswerVerdict::Append,
         5000},
        {"from byte 0", 206, {{"Content-Range", "bytes 0-4999/5000"}}, AnswerVerdict::Refuse, 5000},
        {"past the asked byte",
         206,
         {{"Content-Range", "bytes 2000-4999/5000"}},
         AnswerVerdict::Refuse,
         5000},
        {"no Content-Range", 206, {}, AnswerVerdict::Refuse, 0},
        {"end past total", 206, {{"Content-Range", "bytes 1000-5999/5000"}}, AnswerVerdict::Refuse, 5000},
        {"end past the largest count",
         206,
         {{"Content-Range", "bytes 1000-9223372036854775807/9223372036854775807"}},
         AnswerVerdict::Refuse,
         0},
        {"end beyond any count",
         206,
         {{"Content-Range", "bytes 1000-99999999999999999999/*"}},
         AnswerVerdict::Refuse,
         0},
        {"total beyond any count",
         206,
         {{"Content-Range", "bytes 1000-4999/99999999999999999999"}},
         AnswerVerdict::Refuse,
         0},
        {"new ETag",
         206,
         {{"Content-Range", "bytes 1000-5999/6000"}, {"ETag", "\"v2\""}},
         AnswerVerdict::Restart,
         6000},
        {"new size", 206, {{"Content-Range", "bytes 1000-5999/6000"}}, AnswerVerdict::Restart, 6000},
        {"new Last-Modified",
         206,
         {{"Content-Range", "bytes 1000-4999/5000"}, {"Last-Modified", "Tue"}},
         AnswerVerdict::Restart,
         5000},
        {"whole file", 200, {{"Content-Length", "6000"}, {"ETag", "\"v2\""}}, AnswerVerdict::Rewrite, 6000},
        {"nothing left, smaller file", 416, {{"Content-Range", "bytes */800"}}, AnswerVerdict::Restart, 800},
        {"server error", 500, {{"Content-Length", "7"}}, AnswerVerdict::NotContent, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnswerCheck check = CheckRangedAnswer(ask, c.status, c.headers);
        EXPECT_EQ(check.verdict, c.verdict);
        EXPECT_EQ(check.total, c.total);
        // A reason must be present for exactly these two verdicts and empty for the rest.
        const bool explained =
            check.verdict == AnswerVerdict::Refuse || check.verdict == AnswerVerdict::Restart;
        EXPECT_EQ(!check.reason.empty(), explained);
    }
}

// A 416 completes only when the bytes on disk are exactly the announced (or known) size; a restart never
// comes from byte 0, so it cannot repeat.
TEST(RangedAnswerTest, ValidatorIsTheStrongETagElseLastModified) {
    // HTTP lets a weak ETag cover versions that differ in their bytes, so it cannot vouch for
    // joining two parts of a file, and Last-Modified is taken instead.
    const struct {
        const char* name;
        Headers headers;
        std::string validator;
    } cases[] = {
        {"strong ETag", {{"ETag", "\"v1\""}, {"Last-Modified", "Tue"}}, "\"v1\""},
        {"weak ETag", {{"ETag", "W/\"v1\""}, {"Last-Modified", "Tue"}}, "Tue"},
        {"only Last-Modified", {{"Last-Modified", "Tue"}}, "Tue"},
        {"none", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckRangedAnswer({}, 200, c.headers).validator, c.validator);
    }
}

TEST(RangedAnswerTest, NothingLeftToSendCompletesOnlyAWholeFile) {
    // The headers come before the ask: the other order makes GCC 12 at -O3 warn falsely that the ask's
    // validator may be used uninitialised.
    const struct {
        const char* name;
        Headers headers;
        RangedAsk ask;
        AnswerVerdict verdict;
    } cases[] = {
        {"announced size reached",
         {{"Content-Range", "bytes */5000"}},
         {5000, 0, ""},
         AnswerVerdict::AlreadyWhole},
        {"known size reached", {}, {5000, 5000, ""}, AnswerVerdict::AlreadyWhole},
        {"size unknown", {}, {5000, 0, ""}, AnswerVerdict::Restart},
        {"more on disk", {{"Content-Range", "bytes */5000"}}, {6000, 0, ""}, AnswerVerdict::Restart},
        {"same size, new version", {{"ETag", "\"v2\""}}, {5000, 5000, "\"v1\""}, AnswerVerdict::Restart},
        {"empty file", {{"Content-Range", "bytes */0"}}, {0, 0, ""}, AnswerVerdict::AlreadyWhole},
        {"from byte 0, size unknown", {}, {0, 0, ""}, AnswerVerdict::Refuse},
    };
    // The status is 416 throughout, so the verdicts differ by ask and headers alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CheckRangedAnswer(c.ask, 416, c.headers).verdict, c.verdict);
    }
}

}  // namespace
}  // namespace game
