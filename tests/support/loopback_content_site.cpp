/*
 * Serves named in-memory files over loopback HTTP and lets a test bend the answers. The test-side
 * methods and Serve, which runs on the server's threads, share their state under mutex_. Serve
 * waits while answers are held, records the request, then takes the first case that applies: a
 * scripted failure, an unknown name, a stale If-Range, a forced start, a range past the end, a
 * cut, an ignored range, or the plain answer. A one-shot setting is spent only by a request that
 * reaches its case.
 */
#include "support/loopback_content_site.h"

#include <charconv>

namespace game::testing {
namespace {

// The start of "bytes=N-"; nothing for any other form.
std::optional<size_t> RangeStart(const std::string& header) {
    constexpr std::string_view kPrefix = "bytes=";
    // "bytes=5-" passes and gives 5, while "bytes=5-9" has an end position and counts as no range.
    if (!header.starts_with(kPrefix) || !header.ends_with('-')) return std::nullopt;
    size_t start = 0;
    const char* first = header.data() + kPrefix.size();
    const char* last = header.data() + header.size() - 1;
    const auto [end, error] = std::from_chars(first, last, start);
    // The number must fill everything between prefix and dash: "bytes=1-2-" stops at the inner
    // dash, "bytes=-" has no digits, and a value too big for size_t reports an error.
    if (error != std::errc() || end != last) return std::nullopt;
    return start;
}

// The quotes are part of the value. Serve and ETagOf both build tags here, so they compare equal
// for the same version.
std::string ETag(const std::string& name, int version) {
    return "\"" + name + "-v" + std::to_string(version) + "\"";
}

// Sent chunked, which the server leaves whole whatever range was asked.
void SendChunked(httplib::Response& response, std::string body) {
    // The provider runs after Serve has returned, so the lambda owns its own copy of the body.
    response.set_chunked_content_provider("application/octet-stream",
                                          [body = std::move(body)](size_t offset, httplib::DataSink& sink) {
                                              if (offset < body.size()) sink.write(body.data(), body.size());
                                              sink.done();
                                              return true;
                                          });
}

}  // namespace

LoopbackContentSite::LoopbackContentSite() {
    server_.server().Get(
        R"(/content/([^/]+))",
        [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); });
    // Started last, so the route exists before the first request can come in.
    server_.Start();
}

LoopbackContentSite::~LoopbackContentSite() {
    // A handler still waiting in Serve would keep the server from stopping, since that wait has no
    // time limit.
    HoldAnswers(false);
}

void LoopbackContentSite::HoldAnswers(bool hold) {
    {
        // The flag changes under the mutex, so a handler between checking it and going to sleep
        // can't miss the wake-up.
        std::lock_guard lock(mutex_);
        holdAnswers_ = hold;
    }
    answersReleased_.notify_all();
}

void LoopbackContentSite::Put(const std::string& name, std::vector<uint8_t> bytes) {
    PutText(name, std::string(bytes.begin(), bytes.end()));
}

void LoopbackContentSite::PutText(const std::string& name, const std::string& text) {
    std::lock_guard lock(mutex_);
    files_[name] = text;
    // A new name starts from 0, so the first Put makes version 1; putting the same bytes again
    // still changes the ETag.
    ++versions_[name];
}

std::string LoopbackContentSite::ETagOf(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto version = versions_.find(name);
    return ETag(name, version == versions_.end() ? 0 : version->second);
}

// Stays pending until a request with a readable range gets past the failure, unknown name and
// If-Range cases.
void LoopbackContentSite::AnswerNextFromByte(size_t start) {
    std::lock_guard lock(mutex_);
    nextAnswerStart_ = start;
}

void LoopbackContentSite::SetHonourIfRange(bool honour) {
    std::lock_guard lock(mutex_);
    honourIfRange_ = honour;
}

std::vector<std::string> LoopbackContentSite::IfRangeHeaders() const {
    std::lock_guard lock(mutex_);
    return ifRangeHeaders_;
}

std::string LoopbackContentSite::UrlFor(const std::string& name) const {
    return server_.BaseUrl() + "content/" + name;
}

void LoopbackContentSite::SetHonourRange(bool honour) {
    std::lock_guard lock(mutex_);
    honourRange_ = honour;
}

void LoopbackContentSite::CutNextAfter(size_t bytes) {
    std::lock_guard lock(mutex_);
    cutAfter_ = bytes;
}

// Sets the count and doesn't add to what is left of an earlier one.
void LoopbackContentSite::FailNext(int times) {
    std::lock_guard lock(mutex_);
    failures_ = times;
}

std::vector<std::string> LoopbackContentSite::RangeHeaders() const {
    std::lock_guard lock(mutex_);
    return rangeHeaders_;
}

std::vector<std::string> LoopbackContentSite::RequestedNames() const {
    std::lock_guard lock(mutex_);
    return requestedNames_;
}

void LoopbackContentSite::Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    // Waiting gives up the mutex, so a test can still change settings. A held request is recorded
    // only after the release, under the settings of that moment.
    answersReleased_.wait(lock, [this] { return !holdAnswers_; });
    const std::string range = request.get_header_value("Range");
    const std::string ifRange = request.get_header_value("If-Range");
    rangeHeaders_.push_back(range);
    ifRangeHeaders_.push_back(ifRange);
    requestedNames_.push_back(request.matches[1]);
    if (failures_ > 0) {
        --failures_;
        response.status = 500;
        response.set_content("failure", "text/plain");
        return;
    }
    const auto file = files_.find(request.matches[1]);
    if (file == files_.end()) {
        response.status = 404;
        return;
    }
    const std::string body = file->second;
    const std::string etag = ETag(file->first, versions_[file->first]);
    response.set_header("ETag", etag);
    const auto start = RangeStart(range);
    if (start && !ifRange.empty() && ifRange != etag && honourIfRange_) {
        // Another version than the one named: the whole file, as if no range was asked.
        response.status = 200;
        SendChunked(response, body);
        return;
    }
    if (start && nextAnswerStart_) {
        // Clamped to the size, because substr throws for a start beyond the end.
        const size_t from = std::min(*nextAnswerStart_, body.size());
        nextAnswerStart_.reset();
        response.status = 206;
        response.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                 std::to_string(body.size() - 1) + "/" +
                                                 std::to_string(body.size()));
        SendChunked(response, body.substr(from));
        return;
    }
    if (honourRange_ && start && *start >= body.size()) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(body.size()));
        return;
    }
    // The server itself cuts an answer to the asked range (and names it in "Content-Range").
    response.status = honourRange_ && start ? 206 : 200;
    if (cutAfter_) {
        const size_t cut = *cutAfter_;
        cutAfter_.reset();
        // The full size is announced first; returning false after the one write then breaks off
        // the answer.
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                                          sink.write(body.data() + offset, std::min(cut, length));
                                          return false;
                                      });
        return;
    }
    if (!honourRange_ && !range.empty()) {
        SendChunked(response, body);
        return;
    }
    response.set_content(body, "application/octet-stream");
}

std::vector<uint8_t> PatternBytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    // 251 is prime, so the pattern doesn't line up with power-of-two blocks: byte 256 is 5, not 0.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i % 251);
    return bytes;
}

}  // namespace game::testing
