#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/loopback_http_server.h"

namespace game::testing {

// A content site on 127.0.0.1 serving files (bundles, catalogues and their version files) under
// "/content/<name>". It can honour or ignore "Range:
// bytes=N-" (an ignored range gets the whole file, chunked, with status 200), cut the next answer short after
// some body bytes, and fail the next requests with 500. Every file answer carries an ETag that changes with
// each Put; a ranged request whose "If-Range" names another version gets the whole file (200), unless the
// site is told to ignore "If-Range". A range past the end gets 416 with "Content-Range: bytes */<size>".
class LoopbackContentSite {
public:
    LoopbackContentSite();
    ~LoopbackContentSite();

    void Put(const std::string& name, std::vector<uint8_t> bytes);
    void PutText(const std::string& name, const std::string& text);
    std::string UrlFor(const std::string& name) const;

    void SetHonourRange(bool honour);
    // The next answer sends its whole length but closes the connection after `bytes` body bytes.
    void CutNextAfter(size_t bytes);
    void FailNext(int times);
    // The next ranged answer is a 206 starting at `start` whatever was asked, with a Content-Range that says
    // so.
    void AnswerNextFromByte(size_t start);
    void SetHonourIfRange(bool honour);
    // While held, requests wait unanswered, so a test can act while a request is surely in flight.
    void HoldAnswers(bool hold);
    // The quoted ETag of the file's current version.
    std::string ETagOf(const std::string& name) const;

    // The "Range" header of every file request in order; empty for a request without one.
    std::vector<std::string> RangeHeaders() const;
    // The file names asked for, in order.
    std::vector<std::string> RequestedNames() const;
    // The "If-Range" header of every file request in order; empty for a request without one.
    std::vector<std::string> IfRangeHeaders() const;

private:
    void Serve(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex mutex_;
    std::condition_variable answersReleased_;
    bool holdAnswers_ = false;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> versions_;
    bool honourIfRange_ = true;
    std::optional<size_t> nextAnswerStart_;
    std::vector<std::string> ifRangeHeaders_;
    bool honourRange_ = true;
    std::optional<size_t> cutAfter_;
    int failures_ = 0;
    std::vector<std::string> rangeHeaders_;
    std::vector<std::string> requestedNames_;
    LoopbackHttpServer server_;
};

// Bytes 0, 1, 2, ... wrapping at 251, so a shifted or repeated part shows.
std::vector<uint8_t> PatternBytes(size_t size);

}  // namespace game::testing
