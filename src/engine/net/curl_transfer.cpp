/*
 * Performs one blocking HTTP request through a fresh libcurl easy handle. PerformTransfer refuses
 * unfit addresses and headers, sets the options and runs the transfer; during it libcurl calls
 * OnHeader, OnBody and OnProgress on the same thread, and they share one TransferContext on its
 * stack. OnHeader fills the response's headers, OnBody collects the body or passes it to a sink,
 * and OnProgress watches the abort flag. A callback stops the transfer through its return value,
 * and the context's flags then tell PerformTransfer about a planned stop or an oversized body.
 */
#include "engine/net/curl_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine {
namespace {

// An answer larger than this is refused rather than held in memory.
constexpr size_t kMaxBodyBytes = 64u * 1024u * 1024u;

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Shared by the callbacks of one transfer. It owns neither abort, sink nor easy. bodyTooLarge and
// stoppedAtBody tell apart stops that libcurl reports alike as a write error.
struct TransferContext {
    const std::atomic<bool>* abort;
    HttpResponse response;
    bool bodyTooLarge = false;
    TransferSink* sink = nullptr;
    CURL* easy = nullptr;
    bool sinkStarted = false;
    bool headersOnly = false;
    bool stoppedAtBody = false;
};

// Begin waits for the first chunk because by then the final answer's status and headers are known.
// Returning 0 for a chunk with bytes makes libcurl end with a write error, which PerformTransfer
// turns into a failure.
size_t ForwardToSink(TransferContext& context, const char* data, size_t bytes) {
    if (!context.sinkStarted) {
        context.sinkStarted = true;
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(context.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(context.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        context.sink->Begin(status, length, context.response.headers);
    }
    return context.sink->Data(data, bytes) ? bytes : 0;
}

std::string_view Trim(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& context = *static_cast<TransferContext*>(user);
    const size_t bytes = size * count;
    // Checked before the sink, so a headers-only request never begins one.
    if (context.headersOnly) {
        context.stoppedAtBody = true;
        return 0;
    }
    if (context.sink) return ForwardToSink(context, data, bytes);
    // Tested before appending, so the body stays within the limit; a body of exactly kMaxBodyBytes
    // still passes.
    if (context.response.body.size() + bytes > kMaxBodyBytes) {
        context.bodyTooLarge = true;
        return 0;
    }
    context.response.body.append(data, bytes);
    return bytes;
}

// "HTTP/1.1 200 COUNTRY:VN" → "COUNTRY:VN"; HTTP/2 status lines have no phrase.
std::string_view ReasonPhraseOf(std::string_view statusLine) {
    const auto codeStart = statusLine.find(' ');
    if (codeStart == std::string_view::npos) return {};
    const auto phraseStart = statusLine.find(' ', codeStart + 1);
    if (phraseStart == std::string_view::npos) return {};
    return Trim(statusLine.substr(phraseStart + 1));
}

// libcurl passes one whole header line per call, status lines and the closing blank line included;
// the blank line has no colon and is skipped. After a 103 answer followed by a 200, only the 200's
// headers and phrase remain.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& response = static_cast<TransferContext*>(user)->response;
    auto& headers = response.headers;
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new answer begins (after an interim one)
        response.reasonPhrase = std::string(ReasonPhraseOf(line));
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    }
    return size * count;
}

// A non-zero return makes libcurl end with CURLE_ABORTED_BY_CALLBACK. Relaxed order is enough, as
// the flag announces no other data.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<TransferContext*>(user)->abort->load(std::memory_order_relaxed) ? 1 : 0;
}

// Rounds up so that a tiny limit does not become 0, which would switch the total time limit off:
// 0.0004 s gives 1 ms, 1.5 s gives 1500. Zero, negative, NaN and infinite values give 0; the
// negated comparison is what catches NaN.
long Milliseconds(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
    return static_cast<long>(std::ceil(seconds * 1000.0));
}

std::unique_ptr<curl_slist, HeaderListDeleter> BuildHeaderList(const std::vector<HttpHeader>& headers) {
    curl_slist* list = nullptr;
    auto append = [&list](const std::string& line) {
        if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
    };
    for (const HttpHeader& header : headers) {
        // "Name;" is how an empty value is sent; "Name:" would drop the header.
        append(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
    }
    append("Expect:");  // no interim 100-continue round trip for larger bodies
    return std::unique_ptr<curl_slist, HeaderListDeleter>(list);
}

// A GET without a body and a HEAD use libcurl's own modes; a body given with HEAD is not sent.
// Everything else is set up as a POST, with the verb replaced where it differs, so a DELETE
// without a body goes out with length 0. libcurl reads the body in place, so request must outlive
// the transfer.
void SetMethodAndBody(CURL* easy, const HttpRequest& request) {
    static const char kEmpty[] = "";
    // A null pointer would make libcurl ask a read callback for the body, so an empty body needs a
    // real pointer.
    const char* body = request.body.empty() ? kEmpty : reinterpret_cast<const char*>(request.body.data());
    const auto size = static_cast<curl_off_t>(request.body.size());
    if (request.method == "GET" && request.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, size);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
    if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
}

// Addresses without a scheme would be guessed at by the transport; only explicit ones are sent.
bool HasHttpScheme(std::string_view url) {
    auto startsWith = [url](std::string_view prefix) {
        return url.size() >= prefix.size() &&
               std::ranges::equal(url.substr(0, prefix.size()), prefix, [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               });
    };
    return startsWith("http://") || startsWith("https://");
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    return response;
}

// A line break inside a header would start a header, or a request, of the caller's data.
bool HoldsLineBreak(const std::vector<HttpHeader>& headers) {
    return std::ranges::any_of(headers, [](const HttpHeader& header) {
        return header.name.find_first_of("\r\n") != std::string::npos ||
               header.value.find_first_of("\r\n") != std::string::npos;
    });
}

}  // namespace

// Threads that arrive during the first call wait until the global set-up is finished.
void InitialiseHttpTransfers() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse PerformTransfer(const HttpRequest& request, const std::atomic<bool>& abort, TransferSink* sink) {
    if (!HasHttpScheme(request.url)) return Failure("only http and https addresses are sent");
    // The values are never named: they may hold keys.
    if (HoldsLineBreak(request.headers)) return Failure("a header holds a line break and was not sent");
    InitialiseHttpTransfers();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return Failure("the HTTP client could not be created");
    auto headers = BuildHeaderList(request.headers);
    TransferContext context{&abort, {}};
    context.sink = sink;
    context.easy = easy.get();
    context.headersOnly = request.headersOnly;
    char errorText[CURL_ERROR_SIZE] = {};

    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals, which act on the whole process and do not suit transfers
    // on several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &context);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &context);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &context);
    // Progress callbacks are off by default; without this line a set abort flag would go unseen by
    // OnProgress.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    if (request.forceHttp11) curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    SetMethodAndBody(handle, request);

    const CURLcode code = curl_easy_perform(handle);
    // For a headers-only request this write error is the planned end, so it counts as success. An
    // answer without a body ends with CURLE_OK instead.
    const bool endedAtHeaders = code == CURLE_WRITE_ERROR && context.stoppedAtBody;
    if (code != CURLE_OK && !endedAtHeaders) {
        // A transfer that failed part-way gives no answer at all, so a cut-off body never passes for a whole
        // one.
        if (code == CURLE_ABORTED_BY_CALLBACK) return Failure("the request was canceled");
        if (context.bodyTooLarge) return Failure("the answer is larger than the client accepts");
        if (code == CURLE_OPERATION_TIMEDOUT) {
            HttpResponse timedOut = Failure(errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
            timedOut.timedOut = true;
            return timedOut;
        }
        return Failure(errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    context.response.status = status;
    if (status == 0) return Failure("no answer arrived");
    // A member of a local is not moved implicitly; without std::move the body would be copied.
    return std::move(context.response);
}

}  // namespace engine
