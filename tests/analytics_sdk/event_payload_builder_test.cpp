/*
 * Checks how queued events become one upload body, and how a country is read back from the
 * server's answer. The builder joins the events' JSON with line feeds up to a byte limit, taking
 * them from a vector or from a function that yields one event per call. The sizes are chosen
 * around that limit, and the parser cases vary status and phrase one step at a time.
 */
#include "analytics_sdk/event_payload_builder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "analytics_sdk/country_response_parser.h"
#include "analytics_sdk/sdk_event_samples.h"

namespace game {
namespace {

using testing::SizedSdkEvent;

constexpr int64_t kBuilderLimit = EventPayloadBuilder::MaxPayloadBytes;

TEST(EventPayloadBuilderTest, BatchesStayWithinTheLimitExceptALoneLargeEvent) {
    struct Case {
        const char* name;
        std::vector<size_t> sizes;
        size_t batchedEvents;  // 0: no batch
        size_t bodyBytes;
    };
    // The line feed counts towards the limit: 1,048,575 + 1 + 1,048,576 is exactly 2,097,152 and
    // fits. In the first case 2,000,001 bytes are used, and a further 1 + 200,000 would pass the
    // limit, so the third event is left out. An event over the limit is accepted in first place
    // only; otherwise it could not be sent at all.
    const Case cases[] = {
        {"two of three fit, joined by one line feed", {1'000'000, 1'000'000, 200'000}, 2, 2'000'001},
        {"a 3 MB event alone", {3'000'000}, 1, 3'000'000},
        {"a 3 MB event waits behind a small one", {100, 3'000'000}, 1, 100},
        {"a 3 MB event first travels alone", {3'000'000, 100}, 1, 3'000'000},
        {"exactly the limit", {1'048'575, 1'048'576}, 2, 2'097'152},
        {"no events", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AnalyticsEventPtr> events;
        for (size_t i = 0; i < c.sizes.size(); ++i)
            events.push_back(SizedSdkEvent(static_cast<int64_t>(i), c.sizes[i]));
        const EventPayloadBatchPtr batch = EventPayloadBuilder::BuildPayload(events, kBuilderLimit);
        // No events gives a null batch, not an empty one, so callers test the pointer.
        if (c.batchedEvents == 0) {
            EXPECT_EQ(batch, nullptr);
            continue;
        }
        ASSERT_NE(batch, nullptr);
        ASSERT_EQ(batch->Events.size(), c.batchedEvents);
        EXPECT_EQ(batch->Body.size(), c.bodyBytes);
        // Rebuilt from the source events to check order and separators, which matching sizes alone
        // would not prove.
        std::string joined = events[0]->Json();
        for (size_t i = 1; i < c.batchedEvents; ++i) joined += "\n" + events[i]->Json();
        EXPECT_EQ(batch->Body, joined) << "line feeds between events, none after the last";
    }
}

TEST(EventPayloadBuilderTest, ReadsOnlyAsFarAsTheBatchNeedsAndYieldsNothingOnAFailedRead) {
    int read = 0;
    const auto batch = EventPayloadBuilder::BuildPayload(
        [&read]() -> AnalyticsEventPtr { return SizedSdkEvent(++read, 800'000); }, kBuilderLimit);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->Events.size(), 2u);
    EXPECT_EQ(read, 3) << "the third event is read and left for the next batch";

    // The exception must not leave BuildPayload; a failed read shows as a null batch, the same
    // result as having no events.
    const auto failed = EventPayloadBuilder::BuildPayload(
        []() -> AnalyticsEventPtr { throw std::runtime_error("read failed"); }, kBuilderLimit);
    EXPECT_EQ(failed, nullptr);
}

TEST(EventPayloadBuilderTest, AnUnresolvedCountryAsksTheServerToResolveIt) {
    const auto resolved = AnalyticsEvent::FromStored("a", R"({"country":"VN"})", 0);
    const auto unresolved = AnalyticsEvent::FromStored("b", R"({"country":"__"})", 0);
    // The extra space after the colon matters: this text does not count as unresolved, so the
    // check goes by the exact form without a space.
    const auto spaced = AnalyticsEvent::FromStored("c", R"({"country": "__"})", 0);
    const std::vector<AnalyticsEventPtr> mixed{resolved, unresolved};
    // One unresolved event is enough to set the flag for the whole batch.
    EXPECT_TRUE(EventPayloadBuilder::BuildPayload(mixed, kBuilderLimit)->RequiresCountryResolution);
    const std::vector<AnalyticsEventPtr> known{resolved, spaced};
    EXPECT_FALSE(EventPayloadBuilder::BuildPayload(known, kBuilderLimit)->RequiresCountryResolution);
}

TEST(CountryResponseParserTest, OnlyASuccessfulAnswerWithTheExactPhraseGivesACountry) {
    struct Case {
        HttpPostResult result;
        std::optional<std::string> country;
    };
    // Any 2xx status will do, as 201 and 299 show, while 302 and 500 give nothing. The phrase must
    // match in case and length: two capital letters after the prefix, so "gb" and "GBR" both fail.
    // A missing phrase or a time-out yields no country either.
    const Case cases[] = {
        {HttpPostResult::Response(201, "COUNTRY:GB"), "GB"},
        {HttpPostResult::Response(299, "COUNTRY:VN"), "VN"},
        {HttpPostResult::Response(200, "COUNTRY:gb"), std::nullopt},
        {HttpPostResult::Response(200, "COUNTRY:GBR"), std::nullopt},
        {HttpPostResult::Response(200, "country:GB"), std::nullopt},
        {HttpPostResult::Response(500, "COUNTRY:GB"), std::nullopt},
        {HttpPostResult::Response(302, "COUNTRY:GB"), std::nullopt},
        {HttpPostResult::Response(200, std::nullopt), std::nullopt},
        {HttpPostResult::Timeout(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.result.StatusCode() << " " << c.result.ReasonPhrase().value_or("-"));
        EXPECT_EQ(CountryResponseParser::TryParse(c.result), c.country);
    }
}

}  // namespace
}  // namespace game
