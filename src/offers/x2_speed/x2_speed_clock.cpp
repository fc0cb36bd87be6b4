/*
 * Keeps a clock for the double-speed offer that a change of the device's time doesn't shift while
 * it runs. It stores an anchor, a Unix time paired with a monotonic reading, and adds the
 * monotonic time passed since. The second tick starts a refresh when one is due or the device
 * clock jumps; the refresh asks the sources in turn, reads the Date header of the answer and moves
 * the anchor. All state is static, and a generation number makes a refresh begun before a reset
 * end without effect.
 */
#include "offers/x2_speed/x2_speed_clock.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <utility>

#include "account/game_server_settings.h"
#include "core/time/time_service.h"
#include "engine/net/http_client.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "offers/x2_speed/x2_speed_service.h"

namespace game {
namespace {

const engine::StaticResetRegistration kX2SpeedClockReset{"X2SpeedClock", &X2SpeedClock::ResetOnPlay};

// Read through the current device clock rather than from steady_clock itself, so an installed
// replacement clock governs the elapsed time too.
std::chrono::steady_clock::time_point X2MonotonicNow() {
    return engine::DeviceClock::Current()->MonotonicNow();
}

constexpr std::array<std::string_view, 7> kHttpShortDays{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kHttpLongDays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                        "Friday", "Saturday", "Sunday"};
// The order is significant: the index plus 1 is the month number. For the weekday tables the index
// is ignored and the name just has to match.
constexpr std::array<std::string_view, 12> kHttpMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Reads the HTTP date grammar left to right; any mismatch marks it failed.
class HttpDateReader {
public:
    explicit HttpDateReader(std::string_view text) : text_(text) {}

    bool Failed() const { return failed_; }
    bool AtEnd() const { return !failed_ && at_ == text_.size(); }

    // Once failed, a reader stays failed and stops moving, so callers can run all steps in a row
    // and check once at the end. The position doesn't pass the end of the text, so substr can't
    // throw; near the end it returns a shorter piece, which doesn't match.
    void Literal(std::string_view expected) {
        if (failed_ || text_.substr(at_, expected.size()) != expected) {
            failed_ = true;
            return;
        }
        at_ += expected.size();
    }
    // Exactly `count` decimal digits.
    int Digits(size_t count) {
        if (failed_ || at_ + count > text_.size()) return Fail();
        int value = 0;
        const char* begin = text_.data() + at_;
        const auto [end, error] = std::from_chars(begin, begin + count, value);
        // Comparing the end pointer rejects short numbers: for 4 digits, "12 3" stops after two.
        // The sign test is needed because from_chars accepts a minus, so "-5" would otherwise pass
        // as two digits.
        if (error != std::errc() || end != begin + count || *begin == '+' || *begin == '-') return Fail();
        at_ += count;
        return value;
    }
    // One of the names, matched case-sensitively; its index.
    template <size_t N>
    int OneOf(const std::array<std::string_view, N>& names) {
        if (failed_) return -1;
        for (size_t i = 0; i < N; ++i) {
            // The first match wins, which is sound as long as no name in a table is the beginning
            // of a later one.
            if (text_.substr(at_, names[i].size()) == names[i]) {
                at_ += names[i].size();
                return static_cast<int>(i);
            }
        }
        failed_ = true;
        return -1;
    }
    // "hh:mm:ss"
    void Time(int& hour, int& minute, int& second) {
        hour = Digits(2);
        Literal(":");
        minute = Digits(2);
        Literal(":");
        second = Digits(2);
    }
    bool Peek(char c) const { return !failed_ && at_ < text_.size() && text_[at_] == c; }

private:
    int Fail() {
        failed_ = true;
        return 0;
    }

    std::string_view text_;
    size_t at_ = 0;
    bool failed_ = false;
};

struct HttpDateFields {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

std::optional<HttpDateFields> ReadImfFixdate(std::string_view text) {
    HttpDateReader reader(text);
    HttpDateFields f;
    reader.OneOf(kHttpShortDays);
    reader.Literal(", ");
    f.day = reader.Digits(2);
    reader.Literal(" ");
    // A failed match gives -1 + 1 = 0 here, but such a value isn't returned, as AtEnd is false
    // after any failure.
    f.month = reader.OneOf(kHttpMonths) + 1;
    reader.Literal(" ");
    f.year = reader.Digits(4);
    reader.Literal(" ");
    reader.Time(f.hour, f.minute, f.second);
    reader.Literal(" GMT");
    return reader.AtEnd() ? std::optional(f) : std::nullopt;
}

std::optional<HttpDateFields> ReadRfc850Date(std::string_view text) {
    HttpDateReader reader(text);
    HttpDateFields f;
    reader.OneOf(kHttpLongDays);
    reader.Literal(", ");
    f.day = reader.Digits(2);
    reader.Literal("-");
    f.month = reader.OneOf(kHttpMonths) + 1;
    reader.Literal("-");
    const int twoDigitYear = reader.Digits(2);
    reader.Literal(" ");
    reader.Time(f.hour, f.minute, f.second);
    reader.Literal(" GMT");
    if (!reader.AtEnd()) return std::nullopt;
    // A year more than 50 years ahead is the latest past year with those last two digits.
    const auto today = std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(engine::DeviceClock::Current()->UtcNow()));
    const int thisYear = static_cast<int>(today.year());
    // With 2030 as this year, 85 first becomes 2085, which is past 2080, and so ends as 1985; 80
    // gives 2080, which is not past it and stays.
    f.year = thisYear - thisYear % 100 + twoDigitYear;
    if (f.year > thisYear + 50) f.year -= 100;
    return f;
}

std::optional<HttpDateFields> ReadAsctimeDate(std::string_view text) {
    HttpDateReader reader(text);
    HttpDateFields f;
    reader.OneOf(kHttpShortDays);
    reader.Literal(" ");
    f.month = reader.OneOf(kHttpMonths) + 1;
    reader.Literal(" ");
    // This format pads a one-digit day with a second space: "Mar  5" takes the extra space and one
    // digit, "Mar 15" takes two digits.
    if (reader.Peek(' ')) {
        reader.Literal(" ");
        f.day = reader.Digits(1);
    } else {
        f.day = reader.Digits(2);
    }
    reader.Literal(" ");
    reader.Time(f.hour, f.minute, f.second);
    reader.Literal(" ");
    f.year = reader.Digits(4);
    return reader.AtEnd() ? std::optional(f) : std::nullopt;
}

// Zero stands for no usable time, so a date at or before the Unix epoch also gives 0. One day and
// one second after the epoch is 1 * 86400 + 1 = 86401.
int64_t HttpDateUnixSeconds(const HttpDateFields& f) {
    const std::chrono::year_month_day date{std::chrono::year{f.year}, std::chrono::month{unsigned(f.month)},
                                           std::chrono::day{unsigned(f.day)}};
    // A leap second (60) is allowed by the grammar.
    if (!date.ok() || f.hour > 23 || f.minute > 59 || f.second > 60) return 0;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    const int64_t seconds = days * 86400 + f.hour * 3600 + f.minute * 60 + f.second;
    return seconds >= 1 ? seconds : 0;
}

// Time sources are public sites: only HTTPS goes out (the transport checks certificates); plain HTTP only
// to this machine.
bool IsAllowedTimeSource(std::string_view url) {
    return GameServerSettings::IsAllowedAddress(url);
}

}  // namespace

bool X2SpeedClock::HasNetworkTime() {
    return hasNetworkTime_;
}

// An anchor of 1000 taken at monotonic second 50 gives 1007 at 57.9, as the cast cuts off the
// fraction. The device's time is read just when a new anchor is needed, so a later change to it
// doesn't move the result.
int64_t X2SpeedClock::NowSeconds() {
    const auto monotonic = X2MonotonicNow();
    // No reading yet, or a clock was installed whose monotonic reading lies before it.
    if (!anchorMonotonic_ || monotonic < *anchorMonotonic_) {
        anchorSeconds_ = TimeService::NowSeconds();
        anchorMonotonic_ = monotonic;
    }
    return anchorSeconds_ +
           std::chrono::duration_cast<std::chrono::seconds>(monotonic - *anchorMonotonic_).count();
}

// Positive when this clock is ahead of the device's; adding it to the device time gives this
// clock's time.
int64_t X2SpeedClock::OffsetSeconds() {
    return NowSeconds() - TimeService::NowSeconds();
}

void X2SpeedClock::Anchor(int64_t seconds) {
    anchorSeconds_ = seconds;
    anchorMonotonic_ = X2MonotonicNow();
}

void X2SpeedClock::Refresh() {
    if (refreshing_) return;
    // Noted even when there is nothing to ask, so with an empty source list the next periodic
    // attempt also waits a full period.
    lastRefreshStart_ = X2MonotonicNow();
    if (timeSources_.empty()) return;
    refreshing_ = true;
    // The task gets its own copy of the list, so SetTimeSources can replace the original while
    // requests are under way.
    RefreshAsync(timeSources_, generation_).Forget();
}

bool X2SpeedClock::IsRefreshing() {
    return refreshing_;
}

engine::Task<> X2SpeedClock::RefreshAsync(std::vector<std::string> sources, uint64_t generation) {
    int64_t server = 0;
    for (std::string& source : sources) {
        engine::Task<int64_t> asked = GetServerTimeAsync(std::move(source));
        server = co_await std::move(asked);
        // A reset happened during the wait. The flag and anchor now belong to the new generation,
        // whose own refresh may be running, so nothing may be written from here on.
        if (generation != generation_) co_return;
        if (server >= 1) break;
    }
    // Cleared before the result is looked at, so a failed round doesn't block later refreshes.
    refreshing_ = false;
    if (server < 1) {
        engine::Log::Warning("x2 clock: no time source answered; the clock runs on");
        co_return;
    }
    // Must be worked out before Anchor, after which NowSeconds would match the server time. The
    // first network reading counts as a change even when the seconds agree, because HasNetworkTime
    // turns true.
    const bool changed = !hasNetworkTime_ || server != NowSeconds();
    Anchor(server);
    hasNetworkTime_ = true;
    if (changed) X2SpeedService::NotifyClockChanged();
}

// Expects to be called once a second, hence the 1 subtracted: device times 100 and then 101 give a
// drift of 0, while 100 and then 161 give 60. The sign is dropped, so a jump in either direction
// counts. A last value of 0 means no earlier tick to compare with.
void X2SpeedClock::OnSecondTick() {
    const int64_t device = TimeService::NowSeconds();
    const bool jumped = lastTickDeviceSeconds_ != 0 &&
                        std::llabs(device - lastTickDeviceSeconds_ - 1) > DriftToleranceSeconds;
    lastTickDeviceSeconds_ = device;
    const bool due = !lastRefreshStart_ || X2MonotonicNow() - *lastRefreshStart_ >= RefreshPeriod;
    if (jumped || due) Refresh();
}

// Each format is tried on the whole text from the start, and a reader accepts it only if nothing
// is left over. Text that fits none gives 0, the same answer as an invalid date.
int64_t X2SpeedClock::ParseHttpDate(std::string_view text) {
    std::optional<HttpDateFields> fields = ReadImfFixdate(text);
    if (!fields) fields = ReadRfc850Date(text);
    if (!fields) fields = ReadAsctimeDate(text);
    return fields ? HttpDateUnixSeconds(*fields) : 0;
}

engine::HttpRequest X2SpeedClock::ServerTimeRequest(std::string url) {
    engine::HttpRequest request;
    // HEAD is enough because the time is taken from a response header and no body is read.
    request.method = "HEAD";
    request.url = std::move(url);
    request.timeoutSeconds = RequestTimeoutSeconds;
    request.connectTimeoutSeconds = RequestTimeoutSeconds;
    request.headersOnly = true;
    return request;
}

engine::Task<int64_t> X2SpeedClock::GetServerTimeAsync(std::string url) {
    if (!IsAllowedTimeSource(url)) {
        engine::Log::Warning("x2 clock: a time source that is neither HTTPS nor this machine is not asked");
        co_return 0;
    }
    engine::HttpResponse response;
    try {
        response = co_await engine::HttpClient::SendAsync(ServerTimeRequest(std::move(url)));
    } catch (const std::exception& error) {
        engine::Log::Warning("x2 clock: the time request failed ({}); no time from it", error.what());
        co_return 0;
    }
    // Redirect statuses pass as well, since just the Date header is used and not the content of
    // the answer.
    if (response.status < 200 || response.status >= 400) co_return 0;
    const std::optional<std::string> date = response.Header("Date");
    co_return date ? ParseHttpDate(*date) : 0;
}

const std::vector<std::string>& X2SpeedClock::TimeSources() {
    return timeSources_;
}

void X2SpeedClock::SetTimeSources(std::vector<std::string> sources) {
    timeSources_ = std::move(sources);
}

void X2SpeedClock::ResetOnPlay() {
    timeSources_.clear();
    anchorSeconds_ = 0;
    anchorMonotonic_.reset();
    hasNetworkTime_ = false;
    refreshing_ = false;
    lastRefreshStart_.reset();
    lastTickDeviceSeconds_ = 0;
    // Makes any refresh still waiting see a different number and stop. The source list was emptied
    // too, so it has to be set again before network time can return.
    ++generation_;
}

}  // namespace game
