#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace game::testing {

// An HTTP server on 127.0.0.1 with a port the system picks, running on its own thread. Routes are added
// on server() before Start(). It answers at most kMaxRequests requests (then 503) and stops, releasing
// every held answer, when it goes.
class LoopbackHttpServer {
public:
    static constexpr int kMaxRequests = 500;
    static constexpr std::chrono::seconds kMaxHold{5};

    LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    httplib::Server& server() { return server_; }
    void Start();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    int RequestCount() const { return requests_.load(); }

    // Called inside a handler: waits until the server stops or `hold` (at most kMaxHold) has passed.
    void Hold(std::chrono::milliseconds hold);

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::atomic<int> requests_{0};
    std::mutex holdMutex_;
    std::condition_variable holdReleased_;
    bool stopping_ = false;
};

// A port on 127.0.0.1 that refuses connections while this lives: it stays bound without listening, so
// no other server can take it and no outgoing connection can pick it as its own port.
class RefusingLoopbackPort {
public:
    RefusingLoopbackPort();
    RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
    RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;
    ~RefusingLoopbackPort();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/<path>"
    std::string Url(const std::string& path) const;

private:
    int socket_ = -1;
    int port_ = -1;
};

}  // namespace game::testing
