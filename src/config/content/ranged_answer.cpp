#include "config/content/ranged_answer.h"

#include <charconv>
#include <limits>

namespace game {
namespace {

constexpr int64_t kStatusOk = 200;
constexpr int64_t kStatusPartialContent = 206;
constexpr int64_t kStatusRangeNotSatisfiable = 416;

// A whole non-negative decimal number, or nothing.
std::optional<int64_t> ParseCount(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

// A weak ETag may not be named in "If-Range" (a server would then never send a range), so it does not count.
std::string AnswerValidator(const std::vector<engine::HttpHeader>& headers) {
    if (auto etag = engine::FindHeader(headers, "ETag"); etag && !etag->empty() && !etag->starts_with("W/"))
        return *etag;
    return engine::FindHeader(headers, "Last-Modified").value_or("");
}

// Both sides name a version of the file and they differ.
bool ValidatorChanged(const RangedAsk& ask, const AnswerCheck& check) {
    return !ask.validator.empty() && !check.validator.empty() && ask.validator != check.validator;
}

AnswerCheck Verdict(AnswerCheck check, AnswerVerdict verdict, std::string reason = {}) {
    check.verdict = verdict;
    check.reason = std::move(reason);
    return check;
}

AnswerCheck CheckPartialContent(const RangedAsk& ask, AnswerCheck check,
                                const std::optional<ContentRange>& range) {
    if (!range || range->first < 0)
        return Verdict(std::move(check), AnswerVerdict::Refuse,
                       "the ranged answer names no valid Content-Range");
    if (range->total >= 0) check.total = range->total;
    if (range->first != ask.offset)
        return Verdict(std::move(check), AnswerVerdict::Refuse,
                       "the answer starts at byte " + std::to_string(range->first) + ", not at the asked " +
                           std::to_string(ask.offset));
    if (range->total >= 0 && range->last + 1 > range->total)
        return Verdict(std::move(check), AnswerVerdict::Refuse,
                       "the answer's Content-Range ends past its total");
    if (ask.offset > 0 && ValidatorChanged(ask, check))
        return Verdict(std::move(check), AnswerVerdict::Restart, "the file changed on the server");
    if (ask.offset > 0 && ask.knownTotal > 0 && check.total > 0 && check.total != ask.knownTotal)
        return Verdict(std::move(check), AnswerVerdict::Restart, "the file's size changed on the server");
    return Verdict(std::move(check), AnswerVerdict::Append);
}

AnswerCheck CheckNothingLeft(const RangedAsk& ask, AnswerCheck check,
                             const std::optional<ContentRange>& range) {
    if (range && range->total >= 0) {
        check.total = range->total;
    } else if (ask.knownTotal > 0) {
        check.total = ask.knownTotal;
    }
    const bool sizeKnown = (range && range->total >= 0) || ask.knownTotal > 0;
    if (sizeKnown && check.total == ask.offset && !ValidatorChanged(ask, check))
        return Verdict(std::move(check), AnswerVerdict::AlreadyWhole);
    // Nothing can be asked for from byte 0 that would answer 416 again, so a restart cannot repeat.
    if (ask.offset > 0)
        return Verdict(std::move(check), AnswerVerdict::Restart,
                       "the " + std::to_string(ask.offset) + " bytes on disk are not the file on the server");
    return Verdict(std::move(check), AnswerVerdict::Refuse, "the server has no bytes of the file to send");
}

}  // namespace

std::optional<ContentRange> ParseContentRange(std::string_view value) {
    constexpr std::string_view kUnit = "bytes ";
    if (!value.starts_with(kUnit)) return std::nullopt;
    value.remove_prefix(kUnit.size());
    const auto slash = value.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view span = value.substr(0, slash);
    const std::string_view total = value.substr(slash + 1);
    ContentRange range;
    if (total != "*") {
        const auto count = ParseCount(total);
        if (!count) return std::nullopt;
        range.total = *count;
    }
    if (span == "*") return range.total >= 0 ? std::optional(range) : std::nullopt;
    const auto dash = span.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto first = ParseCount(span.substr(0, dash));
    const auto last = ParseCount(span.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    // The end just past the range must be a count of bytes too.
    if (*last == std::numeric_limits<int64_t>::max()) return std::nullopt;
    range.first = *first;
    range.last = *last;
    return range;
}

AnswerCheck CheckRangedAnswer(const RangedAsk& ask, int64_t status,
                              const std::vector<engine::HttpHeader>& headers) {
    AnswerCheck check;
    check.validator = AnswerValidator(headers);
    std::optional<ContentRange> range;
    if (const auto header = engine::FindHeader(headers, "Content-Range")) range = ParseContentRange(*header);
    if (status == kStatusOk) {
        if (const auto length = engine::FindHeader(headers, "Content-Length"))
            check.total = ParseCount(*length).value_or(0);
        return Verdict(std::move(check), AnswerVerdict::Rewrite);
    }
    if (status == kStatusPartialContent) return CheckPartialContent(ask, std::move(check), range);
    if (status == kStatusRangeNotSatisfiable) return CheckNothingLeft(ask, std::move(check), range);
    return check;
}

}  // namespace game
