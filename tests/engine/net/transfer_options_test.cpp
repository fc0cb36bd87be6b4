/*
 * Calls PerformTransfer directly, without the async client around it, and checks single request
 * options and limits against local servers. A raw responder supplies exact status lines, while the
 * ordinary loopback server covers header-only answers, silence and refused headers. Every request
 * starts from the same small POST, and the abort flag passed along stays false throughout.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/net/curl_transfer.h"
#include "support/loopback_http_server.h"
#include "support/raw_status_line_responder.h"

namespace engine {
namespace {

using game::testing::LoopbackHttpServer;
using game::testing::RawStatusLineResponder;

// Common starting point: a two-byte JSON body, a 10 second limit and HTTP/1.1, whose status line
// can carry a reason phrase, unlike that of HTTP/2. Tests change the fields they are about.
HttpRequest TransferOptionsPost(const std::string& url) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = {'{', '}'};
    request.timeoutSeconds = 10;
    request.forceHttp11 = true;
    return request;
}

TEST(TransferOptionsTest, TheStatusLinesReasonPhraseIsRead) {
    struct Case {
        const char* statusLine;
        int64_t status;
        const char* phrase;
    };
    // The phrase is everything after the code, spaces and colon included. A line that stops after
    // the code gives an empty phrase, not an error.
    const Case cases[] = {
        {"HTTP/1.1 200 COUNTRY:VN", 200, "COUNTRY:VN"},
        {"HTTP/1.1 404 Not Found", 404, "Not Found"},
        {"HTTP/1.1 204", 204, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusLine);
        RawStatusLineResponder responder(c.statusLine);
        const std::atomic<bool> neverAbort{false};
        const HttpResponse response = PerformTransfer(TransferOptionsPost(responder.Endpoint()), neverAbort);
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.reasonPhrase, c.phrase);
    }
}

TEST(TransferOptionsTest, HeadersOnlyStopsBeforeTheBodyAndTimesOutOnSilence) {
    LoopbackHttpServer server;
    // A body of a million bytes makes it plain whether the transfer stopped at the headers.
    // Stopping early must still count as an arrived answer, with status 500 and no error text.
    server.server().Post("/big", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content(std::string(1'000'000, 'b'), "text/plain");
    });
    // The server sends nothing until the handler returns, so during the hold the client sees an
    // open connection without a status line.
    server.server().Post("/silent", [&server](const httplib::Request&, httplib::Response& response) {
        server.Hold(LoopbackHttpServer::kMaxHold);
        response.status = 200;
    });
    server.Start();
    const std::atomic<bool> neverAbort{false};

    HttpRequest big = TransferOptionsPost(server.BaseUrl() + "big");
    big.headersOnly = true;
    const HttpResponse answered = PerformTransfer(big, neverAbort);
    EXPECT_EQ(answered.status, 500);
    EXPECT_TRUE(answered.body.empty());
    EXPECT_TRUE(answered.error.empty());

    HttpRequest silent = TransferOptionsPost(server.BaseUrl() + "silent");
    silent.headersOnly = true;
    // Shortens the 10 second default so that the silence ends in a time-out after about a second.
    silent.timeoutSeconds = 1;
    const HttpResponse timedOut = PerformTransfer(silent, neverAbort);
    EXPECT_FALSE(timedOut.Arrived());
    EXPECT_TRUE(timedOut.timedOut);
}

TEST(TransferOptionsTest, AHeaderWithALineBreakIsNotSent) {
    LoopbackHttpServer server;
    server.server().Post("/c",
                         [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
    server.Start();
    // Covers the CR LF pair and each of the two characters alone, as either could end a header
    // line early.
    for (const char* value : {"a\r\nX-Injected: 1", "a\nb", "a\rb"}) {
        HttpRequest request = TransferOptionsPost(server.BaseUrl() + "c");
        request.headers = {{"X-API-KEY", value}};
        const std::atomic<bool> neverAbort{false};
        const HttpResponse response = PerformTransfer(request, neverAbort);
        EXPECT_FALSE(response.Arrived());
        // The value may be a key, so the error text must not repeat it.
        EXPECT_EQ(response.error.find(value), std::string::npos);
    }
    // Counted after all three tries: the refusal happens before anything reaches the server.
    EXPECT_EQ(server.RequestCount(), 0);
}

}  // namespace
}  // namespace engine
