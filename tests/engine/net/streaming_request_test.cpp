/*
 * Drives StreamingRequest against a loopback content site and checks what its handler receives and
 * how the request ends. A test builds the request with a handler it gives away, calls Send, then
 * polls until the request is done and reads the results. The handlers record into storage the test
 * can still reach after handing them over. Site faults are armed just before the request they
 * should hit.
 */
#include "engine/net/streaming_request.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_content_site.h"

namespace engine {
namespace {

// The request owns the handler, so the bytes go to a string owned by the test, which must outlive
// the request. Returning true accepts the data and lets the transfer go on.
struct CollectingHandler final : StreamingReceiveHandler {
    std::string* bytes;
    explicit CollectingHandler(std::string* target) : bytes(target) {}
    bool ReceiveData(const uint8_t* data, size_t length) override {
        bytes->append(reinterpret_cast<const char*>(data), length);
        return true;
    }
};

// Progress is made by calling Poll, with a millisecond's sleep between calls. After 30 seconds the
// loop gives up silently, so callers must assert IsDone before reading results.
void PollUntilDone(StreamingRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        request.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Only a whole answer with its body counts: a cut body reports failure with the bytes that came, an error
// answer gives the handler nothing, and an abort never reads as success.
TEST(StreamingRequestTest, ResultStatusAndBytesPerOutcome) {
    game::testing::LoopbackContentSite site;
    site.Put("f", game::testing::PatternBytes(3000));
    // The temporary vector lives until the end of this statement, long enough for the string to
    // copy its 3000 bytes.
    const std::string whole(reinterpret_cast<const char*>(game::testing::PatternBytes(3000).data()), 3000);
    // Result tells whether the transfer completed, not whether the server was pleased: the 500 row
    // is a Success with no bytes. The cut row is a Failure with status 0, yet its first 1000 bytes
    // were delivered.
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool abort;
        StreamingResult result;
        int64_t status;
        std::string bytes;
    } cases[] = {
        {"whole", [] {}, false, StreamingResult::Success, 206, whole},
        {"cut", [&] { site.CutNextAfter(1000); }, false, StreamingResult::Failure, 0, whole.substr(0, 1000)},
        {"error", [&] { site.FailNext(1); }, false, StreamingResult::Success, 500, ""},
        {"abort", [] {}, true, StreamingResult::Aborted, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Arms the fault for this row alone, so it must run right before the send.
        c.prepare();
        std::string received;
        HttpRequest http;
        http.url = site.UrlFor("f");
        // Asks for the whole file as a range, which is why a full answer reads 206 rather than
        // 200.
        http.headers.push_back({"Range", "bytes=0-"});
        StreamingRequest request(std::move(http), std::make_unique<CollectingHandler>(&received));
        request.Send();
        if (c.abort) request.Abort();
        PollUntilDone(request);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.Result(), c.result);
        EXPECT_EQ(request.StatusCode(), c.status);
        // How much arrives before an abort takes hold is not fixed, so the bytes are left
        // unchecked there.
        if (!c.abort) {
            EXPECT_EQ(received, c.bytes);
        }
    }
}

// Appends on each call instead of overwriting, so a repeated status or header report would show up
// as an extra element in the comparison. A missing Content-Range is recorded as an empty string.
struct HeaderRecordingHandler final : StreamingReceiveHandler {
    std::vector<int64_t> statuses;
    std::vector<std::string> contentRanges;
    void ReceiveStatus(int64_t status) override { statuses.push_back(status); }
    void ReceiveHeaders(const std::vector<HttpHeader>& headers) override {
        contentRanges.push_back(FindHeader(headers, "Content-Range").value_or(""));
    }
    bool ReceiveData(const uint8_t*, size_t) override { return true; }
};

// The handler sees every answer's status and headers once, before its body, also when it has no body.
TEST(StreamingRequestTest, StatusAndHeadersReachTheHandlerWithOrWithoutABody) {
    game::testing::LoopbackContentSite site;
    site.Put("f", game::testing::PatternBytes(3000));
    // The file's bytes are numbered 0 to 2999. Starting at 1000 leaves 2000 bytes, ending at 2999;
    // starting at 3000 is one past the end, so the answer is 416 and names just the total size.
    const struct {
        const char* range;
        int64_t status;
        std::string contentRange;
    } cases[] = {{"bytes=1000-", 206, "bytes 1000-2999/3000"}, {"bytes=3000-", 416, "bytes */3000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        HttpRequest http;
        http.url = site.UrlFor("f");
        http.headers.push_back({"Range", c.range});
        auto handler = std::make_unique<HeaderRecordingHandler>();
        // Taken before the pointer is moved away; it is valid only as long as the request keeps
        // the handler alive.
        HeaderRecordingHandler& seen = *handler;
        StreamingRequest request(std::move(http), std::move(handler));
        request.Send();
        PollUntilDone(request);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(seen.statuses, std::vector<int64_t>{c.status});
        EXPECT_EQ(seen.contentRanges, std::vector<std::string>{c.contentRange});
    }
}

}  // namespace
}  // namespace engine
