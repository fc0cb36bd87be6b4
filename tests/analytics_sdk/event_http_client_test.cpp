/*
 * Posts a small batch through the real HTTP client to loopback servers and checks both ends: what
 * the server received and what the result object reports. PostAndWait turns the asynchronous call
 * into a blocking one, so a test reads as request, then result, then the collector's record.
 * Failures such as silence, a refused connection, a rejected key or a disposed client must still
 * complete the callback, with a result that has no response.
 */
#include "analytics_sdk/event_http_client.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

#include "analytics_sdk/country_response_parser.h"
#include "analytics_sdk/sdk_event_samples.h"
#include "engine/platform/log.h"
#include "support/loopback_event_collector.h"
#include "support/raw_status_line_responder.h"

namespace game {
namespace {

using testing::CollectorAnswer;
using testing::LoopbackEventCollector;
using testing::RawStatusLineResponder;

// Far above any loopback answer; only a real hang reaches it.
constexpr auto kPostBound = std::chrono::seconds(10);
constexpr const char* kSampleApiKey = "key-7f3a91c2";

// Builds a fresh batch from the same two seqs on each call, so a test can call it again to learn
// the size of the body that was sent.
EventPayloadBatchPtr TwoEventBatch() {
    const std::vector<AnalyticsEventPtr> events{testing::SeqSdkEvent(1), testing::SeqSdkEvent(2)};
    return EventPayloadBuilder::BuildPayload(events, EventPayloadBuilder::MaxPayloadBytes);
}

// An empty optional means the callback did not run within kPostBound, which differs from a result
// without a response. Callers assert has_value() first to keep the two apart.
std::optional<HttpPostResult> PostAndWait(IEventHttpClient& client, const std::string& endpoint,
                                          const std::string& apiKey, bool resolveCountry) {
    // Shared with the callback, because the wait below may give up first; a late answer then still
    // finds a live promise. The callback may run once only, as a second set_value would throw.
    auto done = std::make_shared<std::promise<HttpPostResult>>();
    std::future<HttpPostResult> result = done->get_future();
    client.PostAsync(endpoint, apiKey, TwoEventBatch(), resolveCountry,
                     [done](const HttpPostResult& posted) { done->set_value(posted); });
    if (result.wait_for(kPostBound) != std::future_status::ready) return std::nullopt;
    return result.get();
}

TEST(EventHttpClientTest, TheCountryFlagIsAddedToTheEndpointsQuery) {
    struct Case {
        const char* endpoint;
        bool resolve;
        const char* uri;
    };
    // The flag joins with '?' when the endpoint has no query and with '&' when it has one. A
    // fragment has to stay last, so the flag goes in before "#top"; after it, the flag would not
    // be part of the query.
    const Case cases[] = {
        {"https://collect.example/c", false, "https://collect.example/c?resolve_country=false"},
        {"https://collect.example/c", true, "https://collect.example/c?resolve_country=true"},
        {"https://collect.example/c?app=7", true, "https://collect.example/c?app=7&resolve_country=true"},
        {"https://collect.example/c?app=7#top", false,
         "https://collect.example/c?app=7&resolve_country=false#top"},
    };
    for (const Case& c : cases) EXPECT_EQ(EventHttpClient::BuildRequestUri(c.endpoint, c.resolve), c.uri);
}

TEST(EventHttpClientTest, PostsTheBodyWithTheKeyAndTheJsonContentType) {
    LoopbackEventCollector collector;
    EventHttpClient client;
    const auto result = PostAndWait(client, collector.Endpoint(), kSampleApiKey, true);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->HasResponse());
    EXPECT_EQ(result->StatusCode(), 200);

    const auto requests = collector.Requests();
    // Stops here on a wrong count, since the lines below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/c?resolve_country=true");
    EXPECT_EQ(requests[0].apiKey, kSampleApiKey);
    EXPECT_EQ(requests[0].contentType, "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].bodyBytes, TwoEventBatch()->Body.size());
    ASSERT_EQ(requests[0].events.size(), 2u);
    EXPECT_EQ(requests[0].events[1].seq, 2);
}

TEST(EventHttpClientTest, TheReasonPhraseCarriesTheCountryOnlyWithASuccess) {
    struct Case {
        const char* statusLine;
        int status;
        std::optional<std::string> country;
    };
    // The same phrase is sent with 200 and 503, so the status alone decides between the first two
    // cases. The third has no phrase at all and must still be read as a 200.
    const Case cases[] = {
        {"HTTP/1.1 200 COUNTRY:VN", 200, "VN"},
        {"HTTP/1.1 503 COUNTRY:VN", 503, std::nullopt},
        {"HTTP/1.1 200", 200, std::nullopt},
    };
    EventHttpClient client;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusLine);
        // Writes the status line as given, which allows a custom reason phrase or none.
        RawStatusLineResponder responder(c.statusLine);
        const auto result = PostAndWait(client, responder.Endpoint(), kSampleApiKey, true);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->StatusCode(), c.status);
        EXPECT_EQ(CountryResponseParser::TryParse(*result), c.country);
    }
}

TEST(EventHttpClientTest, SilenceTimesOutAndAClosedPortGivesNoResponse) {
    LoopbackEventCollector collector;
    collector.Script({CollectorAnswer{.withholdHeaders = true}});
    // One second is well below the ten of kPostBound, so the client's own time-out ends the silent
    // post. Were it longer than the bound, PostAndWait would return nothing and the check below
    // would fail.
    EventHttpClient client(std::chrono::milliseconds(1'000));

    const auto silent = PostAndWait(client, collector.Endpoint(), kSampleApiKey, false);
    ASSERT_TRUE(silent.has_value());
    EXPECT_TRUE(silent->TimedOut());
    EXPECT_FALSE(silent->HasResponse());

    const testing::RefusingLoopbackPort closed;
    const auto refused = PostAndWait(client, closed.Url("c"), kSampleApiKey, false);
    ASSERT_TRUE(refused.has_value());
    // A refused connection fails at once and must not be reported as a time-out, though neither
    // case has a response.
    EXPECT_FALSE(refused->TimedOut());
    EXPECT_FALSE(refused->HasResponse());
}

// A key with a line break would smuggle a header into the request; it is not sent, and never logged.
TEST(EventHttpClientTest, AKeyWithALineBreakIsRefusedWithoutBeingLogged) {
    LoopbackEventCollector collector;
    EventHttpClient client;
    // Set up before the post, so that lines logged while the key is being refused are captured.
    engine::LogCapture log;
    // Contains the whole sample key, so searching the log for that key finds a line that quotes
    // this value.
    const std::string smuggling = std::string(kSampleApiKey) + "\r\nX-Other: 1";
    const auto result = PostAndWait(client, collector.Endpoint(), smuggling, false);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->HasResponse());
    // The refusal has to happen before anything goes out: the collector sees no request, not even
    // one with a shortened key.
    EXPECT_TRUE(collector.Requests().empty());
    for (const engine::LogLine& line : log.Lines())
        EXPECT_EQ(line.text.find(kSampleApiKey), std::string::npos);
}

TEST(EventHttpClientTest, PostsAfterDisposeCompleteWithoutAnAnswer) {
    LoopbackEventCollector collector;
    EventHttpClient client;
    client.Dispose();
    const auto result = PostAndWait(client, collector.Endpoint(), kSampleApiKey, false);
    // Disposal must not swallow the callback, or a caller waiting for its batch to come back would
    // wait for good.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->HasResponse());
    EXPECT_TRUE(collector.Requests().empty());
}

}  // namespace
}  // namespace game
