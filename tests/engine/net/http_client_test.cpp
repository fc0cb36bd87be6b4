/*
 * Sends real HTTP requests through HttpClient::SendAsync to a loopback server and checks what
 * comes back as an HttpResponse or an exception. The fixture registers its routes and starts the
 * server before each test, and AwaitOnHost drives each task to its end on the fixture's TestHost.
 * Answers with any tested status count as answers, failures to get one give status 0 with an error
 * text, and cancellation throws instead.
 */
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/frame_waits.h"
#include "engine/test_host.h"
#include "support/await_on_host.h"
#include "support/loopback_http_server.h"

namespace engine {
namespace {

using game::testing::AwaitOnHost;
using game::testing::LoopbackHttpServer;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class HttpClientTest : public ::testing::Test {
protected:
    // All routes are in place before Start, so no request can meet a half-configured server.
    void SetUp() override {
        // Answers with the status named in the path; echoes the request's method, body and "X-Probe".
        server_.server().Post(
            R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
                response.status = std::stoi(request.matches[1]);
                response.set_header("X-Reply", "reply-" + request.get_header_value("X-Probe"));
                // A 204 answer carries no body by the HTTP standard, so the echo is left out and
                // the matching row expects an empty one.
                if (response.status != 204) response.set_content("POST:" + request.body, "text/plain");
            });
        server_.server().Get("/text", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("plain answer", "text/plain");
        });
        server_.server().Post("/hold", [this](const httplib::Request&, httplib::Response& response) {
            // Asks for a hold ten times as long as the 0.3 second limit of the time-out row, so
            // the client gives up first.
            server_.Hold(std::chrono::seconds(3));
            response.set_content("late", "text/plain");
        });
        server_.Start();
    }

    // The path is appended to the base address as it is, so callers pass it without a leading
    // slash, as in "status/200". The X-Probe value "p1" comes back as "reply-p1", which proves
    // that request headers reached the server.
    HttpRequest Post(const std::string& path, const std::string& body) {
        HttpRequest request;
        request.method = "POST";
        request.url = server_.BaseUrl() + path;
        request.headers = {{"X-Probe", "p1"}, {"Content-Type", "application/octet-stream"}};
        request.body = Bytes(body);
        return request;
    }

    TestHost host_;
    LoopbackHttpServer server_;
};

TEST_F(HttpClientTest, AnswersCarryStatusHeadersAndBody) {
    struct Case {
        int status;
        std::string requestBody;
        std::string expectedBody;
    };
    // The binary row gives its lengths explicitly, since a plain literal would end at the zero
    // byte: 3 bytes go out, and "POST:" plus those 3 makes the 8 expected back. The 404 and 500
    // rows show that an error status leaves the error text empty and keeps the body.
    const Case cases[] = {
        {200, "abc", "POST:abc"},
        {201, std::string("\0\x01\xff", 3), std::string("POST:\0\x01\xff", 8)},
        {204, "x", ""},
        {404, "", "POST:"},
        {500, "boom", "POST:boom"},
    };
    for (const Case& c : cases) {
        HttpResponse response = AwaitOnHost(
            host_, HttpClient::SendAsync(Post("status/" + std::to_string(c.status), c.requestBody)));
        EXPECT_EQ(response.status, c.status);
        EXPECT_TRUE(response.error.empty()) << response.error;
        EXPECT_EQ(response.body, c.expectedBody) << c.status;
        // The server set "X-Reply"; asking in lower case checks that header lookup ignores case.
        EXPECT_EQ(response.Header("x-reply"), "reply-p1") << c.status;
    }
}

// The method is left at its default. Since "/text" is registered for GET alone, the 200 also
// proves what that default is.
TEST_F(HttpClientTest, GetReadsAnAnswer) {
    HttpRequest request;
    request.url = server_.BaseUrl() + "text";
    HttpResponse response = AwaitOnHost(host_, HttpClient::SendAsync(request));
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "plain answer");
    EXPECT_EQ(response.Header("Content-Type"), "text/plain");
}

TEST_F(HttpClientTest, NoAnswerGivesStatusZeroWithAnError) {
    struct Case {
        const char* name;
        std::string url;
        double timeoutSeconds;
    };
    const game::testing::RefusingLoopbackPort refusing;
    const std::string refused = refusing.Url("x");
    const Case cases[] = {
        {"time-out", server_.BaseUrl() + "hold", 0.3},         {"connection refused", refused, 5},
        {"scheme other than http", "file:///etc/hostname", 5}, {"malformed address", "http://", 5},
        {"address without a scheme", "127.0.0.1:1/x", 5},
    };
    for (const Case& c : cases) {
        // Supplies just the method and headers; the row's address and time limit replace the rest.
        HttpRequest request = Post("", "");
        request.url = c.url;
        request.timeoutSeconds = c.timeoutSeconds;
        HttpResponse response = AwaitOnHost(host_, HttpClient::SendAsync(request));
        EXPECT_EQ(response.status, 0) << c.name;
        EXPECT_FALSE(response.error.empty()) << c.name;
        EXPECT_TRUE(response.body.empty()) << c.name;
    }
}

// Takes the request by value, so the coroutine frame owns it across the suspensions. The send is
// created first, then two frames pass before the cancel, and awaiting the task afterwards lets its
// OperationCanceledException travel out through this coroutine to the test.
Task<HttpResponse> CancelAfterTwoFrames(HttpRequest request) {
    CancellationTokenSource source;
    Task<HttpResponse> send = HttpClient::SendAsync(std::move(request), source.Token());
    co_await DelayFrame(2);
    source.Cancel();
    co_return co_await std::move(send);
}

TEST_F(HttpClientTest, CancellationEndsTheWaitAndAbortsTheTransfer) {
    EXPECT_THROW(AwaitOnHost(host_, CancelAfterTwoFrames(Post("hold", ""))), OperationCanceledException);

    // Here the token is canceled before the send is even created. The route would answer 200 at
    // once, so the exception shows that cancellation wins over an available answer.
    CancellationTokenSource canceled;
    canceled.Cancel();
    EXPECT_THROW(AwaitOnHost(host_, HttpClient::SendAsync(Post("status/200", ""), canceled.Token())),
                 OperationCanceledException);
}

}  // namespace
}  // namespace engine
