/*
 * Named factories over a private constructor build the three outcomes, so a result never claims
 * both an answer and a time-out.
 */
#pragma once

#include <optional>
#include <string>

namespace game {

// The outcome of one upload: an answer (status and reason phrase), a time-out, or no answer at all.
class HttpPostResult {
public:
    static HttpPostResult Response(int statusCode, std::optional<std::string> reasonPhrase) {
        return HttpPostResult(true, statusCode, false, std::move(reasonPhrase));
    }
    static HttpPostResult Timeout() { return HttpPostResult(false, 0, true, std::nullopt); }
    static HttpPostResult NoResponse() { return HttpPostResult(false, 0, false, std::nullopt); }

    // Ask this before StatusCode: a time-out and a missing answer both carry status 0, and
    // TimedOut tells those two apart.
    bool HasResponse() const { return hasResponse_; }
    int StatusCode() const { return statusCode_; }
    bool TimedOut() const { return timedOut_; }
    const std::optional<std::string>& ReasonPhrase() const { return reasonPhrase_; }

private:
    HttpPostResult(bool hasResponse, int statusCode, bool timedOut, std::optional<std::string> reasonPhrase)
        : hasResponse_(hasResponse),
          statusCode_(statusCode),
          timedOut_(timedOut),
          reasonPhrase_(std::move(reasonPhrase)) {}

    bool hasResponse_;
    int statusCode_;
    bool timedOut_;
    // Empty for a time-out or a missing answer, and possibly for an answer too, so readers check
    // it first.
    std::optional<std::string> reasonPhrase_;
};

}  // namespace game
