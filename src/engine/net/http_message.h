#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
    std::string name;
    std::string value;
};

// The first header of that name in a list, compared without case.
std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name);

// One HTTP request. Headers are sent in the order given.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::vector<uint8_t> body;
    // Whole transfer, and connection set-up alone; 0 or less means no limit.
    double timeoutSeconds = 30;
    double connectTimeoutSeconds = 10;
    // Ends the transfer once the answer's headers are in: the body is never read, so timeoutSeconds bounds
    // the time until the headers.
    bool headersOnly = false;
    // Speaks HTTP/1.1 even where the server offers HTTP/2, whose answers carry no reason phrase.
    bool forceHttp11 = false;
};

// What came back. Status 0 means no answer arrived; `error` then says why. An answer with a transport
// failure after it (a cut-off body) keeps its status and carries the error too.
struct HttpResponse {
    int64_t status = 0;
    std::vector<HttpHeader> headers;
    std::string body;
    std::string error;
    // The status line's text after the code ("OK"); empty when the line has none.
    std::string reasonPhrase;
    // No answer because a time limit ran out.
    bool timedOut = false;

    bool Arrived() const { return status != 0; }
    // The first header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
