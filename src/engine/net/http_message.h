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
};

// What came back. Status 0 means no answer arrived; `error` then says why. An answer with a transport
// failure after it (a cut-off body) keeps its status and carries the error too.
struct HttpResponse {
    int64_t status = 0;
    std::vector<HttpHeader> headers;
    std::string body;
    std::string error;

    bool Arrived() const { return status != 0; }
    // The first header of that name, compared without case.
    std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace engine
