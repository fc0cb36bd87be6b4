#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace game::testing {

// A listener on 127.0.0.1 that answers every HTTP request with a fixed status line (such as
// "HTTP/1.1 200 COUNTRY:VN", which an HTTP library's server cannot send) and an empty body.
class RawStatusLineResponder {
public:
    explicit RawStatusLineResponder(std::string statusLine);
    ~RawStatusLineResponder();
    RawStatusLineResponder(const RawStatusLineResponder&) = delete;
    RawStatusLineResponder& operator=(const RawStatusLineResponder&) = delete;

    // "http://127.0.0.1:<port>/c"
    std::string Endpoint() const;

private:
    void Serve();
    void Answer(int connection);

    std::string statusLine_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace game::testing
