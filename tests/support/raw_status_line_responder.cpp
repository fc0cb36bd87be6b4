/*
 * Answers HTTP requests over plain sockets with a status line given by the test. The constructor
 * binds and listens before it starts the thread, so a client can connect as soon as the object
 * exists. The thread then takes one connection at a time: it reads the request, sends the answer
 * and closes. The destructor sets the atomic flag the thread checks between connections, joins it
 * and closes the listener.
 */
#include "support/raw_status_line_responder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace game::testing {
namespace {

// Reads the request's headers and the body they announce, so the client sees its request taken whole.
void ReadWholeRawRequest(int connection) {
    std::string received;
    char chunk[4096];
    size_t headersEnd = std::string::npos;
    size_t bodyLength = 0;
    for (;;) {
        pollfd ready{connection, POLLIN, 0};
        // Waits up to five seconds for each chunk; after a timeout or a closed connection the
        // caller still tries to answer.
        if (::poll(&ready, 1, 5000) <= 0) return;
        const ssize_t got = ::recv(connection, chunk, sizeof(chunk), 0);
        if (got <= 0) return;
        received.append(chunk, static_cast<size_t>(got));
        if (headersEnd == std::string::npos) {
            headersEnd = received.find("\r\n\r\n");
            if (headersEnd == std::string::npos) continue;
            const std::string_view head(received.data(), headersEnd);
            // Without either spelling the body counts as empty. head starts where received does,
            // so an offset found in one holds in the other.
            for (std::string_view name : {"Content-Length:", "content-length:"}) {
                if (const size_t at = head.find(name); at != std::string_view::npos)
                    bodyLength = std::strtoul(received.c_str() + at + name.size(), nullptr, 10);
            }
        }
        // The 4 is the blank line after the headers: with headers ending at 100 and a body of 20,
        // reading stops at 124 bytes.
        if (received.size() >= headersEnd + 4 + bodyLength) return;
    }
}

}  // namespace

RawStatusLineResponder::RawStatusLineResponder(std::string statusLine) : statusLine_(std::move(statusLine)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("no socket");
    // The port stays zero, so the system picks one; getsockname writes it back into this address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(listener_, 8) != 0) {
        ::close(listener_);
        // The destructor does not run when a constructor throws, so the socket is closed here
        // first.
        throw std::runtime_error("no loopback port could be bound");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

RawStatusLineResponder::~RawStatusLineResponder() {
    stopping_ = true;
    // Serve polls for 50 ms at a time, so it notices the flag soon unless it is busy with a
    // request. The listener is closed after the join because the thread still uses it until then.
    thread_.join();
    ::close(listener_);
}

std::string RawStatusLineResponder::Endpoint() const {
    return fmt::format("http://127.0.0.1:{}/c", port_);
}

void RawStatusLineResponder::Serve() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        Answer(connection);
        ::close(connection);
    }
}

void RawStatusLineResponder::Answer(int connection) {
    ReadWholeRawRequest(connection);
    const std::string answer = statusLine_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    size_t sent = 0;
    while (sent < answer.size()) {
        // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE that
        // would end the test process. send may take just part of the text, hence the loop.
        const ssize_t wrote = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) return;
        sent += static_cast<size_t>(wrote);
    }
}

}  // namespace game::testing
