/*
 * Runs an HTTP server on a loopback port picked by the system, and offers a port that refuses
 * connections. The port is bound on construction, so routes can be added before Start begins
 * serving on a separate thread. Handlers wait through Hold, which the destructor cuts short so
 * that the thread can be joined.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace game::testing {

LoopbackHttpServer::LoopbackHttpServer() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("no loopback port could be bound");
    server_.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        // Refused requests count too, so once the limit is passed every later request gets 503.
        if (++requests_ <= kMaxRequests) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 503;
        return httplib::Server::HandlerResponse::Handled;
    });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(holdMutex_);
        // Set before the server stops, because a handler still in Hold would delay the join until
        // its time ran out.
        stopping_ = true;
    }
    holdReleased_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackHttpServer::Start() {
    // The listen call blocks until the server is stopped, so it needs its own thread.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the loop runs would be missed, so the loop must be running first.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server_.is_running()) throw std::runtime_error("the loopback server did not start");
}

std::string LoopbackHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LoopbackHttpServer::Hold(std::chrono::milliseconds hold) {
    std::unique_lock lock(holdMutex_);
    // Once stopping_ is set, a new hold returns at once.
    holdReleased_.wait_for(lock, std::min<std::chrono::milliseconds>(hold, kMaxHold),
                           [this] { return stopping_; });
}

// Bound but never listening, so connections are refused, while the open socket keeps the port from
// being given to others.
RefusingLoopbackPort::RefusingLoopbackPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (socket_ < 0) throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0 for the system to choose; getsockname then writes the chosen one
    // back.
    socklen_t length = sizeof(address);
    const bool bound = ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // The destructor doesn't run when a constructor throws, so the socket is closed here.
    if (!bound) {
        ::close(socket_);
        throw std::runtime_error("no loopback port could be bound");
    }
    port_ = ntohs(address.sin_port);
}

RefusingLoopbackPort::~RefusingLoopbackPort() {
    ::close(socket_);
}

std::string RefusingLoopbackPort::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

}  // namespace game::testing
