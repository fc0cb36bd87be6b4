/*
 * Checks the clock behind the double-speed fund: reading HTTP dates, asking time sources, deciding
 * when to refresh, and keeping the fund right when the device's date is changed. The fixture joins
 * a fake device clock to a real loopback HTTP server, so two kinds of time are in play. Fund time
 * moves when a test steps or jumps the fake clock, while network waits pass in wall time with
 * frames of zero length. A refresh runs in the background, so a test has to wait for its end
 * before reading the result or the request count.
 */
#include "offers/x2_speed/x2_speed_clock.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/time/time_service.h"
#include "offers/x2_speed/x2_speed_service.h"
#include "progression/progression_bar_fixture.h"
#include "support/await_on_host.h"
#include "support/loopback_http_server.h"

namespace game {
namespace {

struct HttpDateCase {
    const char* text;
    int64_t unixSeconds;
};

TEST(X2SpeedClockDateTest, OnlyTheThreeHttpDateFormsAreRead) {
    // The first three entries spell one instant in the three forms, so they share a result. Zero
    // stands for "not readable", which is why midnight on 1 January 1970 also gives 0 while one
    // second later gives 1. The rest are near misses: a missing or extended zone, a one-digit day,
    // lower-case names, a day that does not exist, hour 24 and trailing text.
    const HttpDateCase cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Tue, 05 Jan 2027 08:00:00 GMT", 1799136000},
        {"Thu Jan 01 00:00:01 1970", 1},
        {"", 0},
        {"2027-01-05T08:00:00Z", 0},
        {"Tue, 05 Jan 2027 08:00:00", 0},
        {"Tue, 05 Jan 2027 08:00:00 GMT+7", 0},
        {"Tue, 5 Jan 2027 08:00:00 GMT", 0},
        {"tue, 05 jan 2027 08:00:00 GMT", 0},
        {"Tue, 31 Feb 2027 08:00:00 GMT", 0},
        {"Tue, 05 Jan 2027 24:00:00 GMT", 0},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Tue, 05 Jan 2027 08:00:00 GMT junk", 0},
    };
    for (const HttpDateCase& c : cases) {
        EXPECT_EQ(X2SpeedClock::ParseHttpDate(c.text), c.unixSeconds) << c.text;
    }
}

TEST(X2SpeedClockDateTest, TheTimeRequestIsAHeadBoundToFiveSeconds) {
    const engine::HttpRequest request = X2SpeedClock::ServerTimeRequest("https://time.example/");
    EXPECT_EQ(request.method, "HEAD");
    EXPECT_EQ(request.timeoutSeconds, 5);
    EXPECT_TRUE(request.headersOnly);
}

// A port on 127.0.0.1 that takes connections and never answers.
class SilentTimeSource {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back. Nothing
    // calls accept: the listen backlog completes the connection, and the client then waits for an
    // answer that never comes. If a step fails, port_ stays -1, which the test checks before using
    // the address.
    SilentTimeSource() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(socket_, 4) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentTimeSource() {
        if (socket_ >= 0) ::close(socket_);
    }
    // The object owns the socket, and a copy would close the same descriptor twice.
    SilentTimeSource(const SilentTimeSource&) = delete;
    SilentTimeSource& operator=(const SilentTimeSource&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = -1;
};

// A new account; the time source, when set, is a loopback server answering with a set "Date" header (none
// when empty).
class X2SpeedClockTest : public testing::ProgressionBarFixture {
protected:
    X2SpeedClockTest() {
        // The handler runs on the server's thread while tests change the date from their own,
        // hence the lock here and in Answer.
        server.server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(dateMutex);
            if (!answeredDate.empty()) response.set_header("Date", answeredDate);
        });
        server.Start();
        X2SpeedService::OnChanged += engine::Action::Closure([this] { ++changes; });
    }
    ~X2SpeedClockTest() override { X2SpeedService::ResetOnPlay(); }

    void UseLoopbackSource() { X2SpeedClock::SetTimeSources({server.BaseUrl()}); }
    void Answer(std::string date) {
        std::lock_guard lock(dateMutex);
        answeredDate = std::move(date);
    }
    // Refreshes and waits for the refresh to end.
    void RefreshAndWait() {
        X2SpeedClock::Refresh();
        WaitForRefreshEnd();
    }
    // Frames of no time, so the fake clock stands still, until the refresh ended (bounded in wall time).
    void WaitForRefreshEnd() {
        // The deadline uses the real steady clock, because the fake one stands still in this loop
        // and would never reach it. The ASSERT at the end leaves just this helper on failure, and
        // the calling test goes on.
        const auto deadline = std::chrono::steady_clock::now() + testing::kWallClockPatience;
        while (X2SpeedClock::IsRefreshing() && std::chrono::steady_clock::now() < deadline) {
            host.host().Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(X2SpeedClock::IsRefreshing());
    }
    // `count` seconds of real time, a tick after each.
    void TickSeconds(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick, so a tick sees one second of device time and one of
            // monotonic time gone by, plus any jump made in between.
            host.clock().Step(std::chrono::seconds(1));
            X2SpeedClock::OnSecondTick();
        }
    }

    std::mutex dateMutex;
    std::string answeredDate;
    testing::LoopbackHttpServer server;
    int changes = 0;
};

TEST_F(X2SpeedClockTest, ADeviceClockSetBackWithNoSourceLeavesTheFundAsItWas) {
    X2SpeedService::AddSeconds(1800, "ad");
    X2SpeedClock::OnSecondTick();
    host.clock().Step(std::chrono::seconds(1));
    X2SpeedClock::OnSecondTick();

    // Going back one hour and then forward three leaves the device two hours ahead, yet the
    // balance stays at 1799, since a jump is not elapsed time. Only the 600 real seconds below are
    // taken off, which leaves 1199.
    host.clock().JumpDevice(-std::chrono::hours(1));
    X2SpeedClock::OnSecondTick();
    EXPECT_FALSE(X2SpeedClock::HasNetworkTime());
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 1799);
    host.clock().JumpDevice(std::chrono::hours(3));
    X2SpeedClock::OnSecondTick();
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 1799);

    host.clock().Step(std::chrono::seconds(600));
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 1199) << "real time still runs the fund down";
}

TEST_F(X2SpeedClockTest, AJumpOrTenMinutesOfRealTimeRefreshesTheClock) {
    UseLoopbackSource();
    X2SpeedClock::OnSecondTick();  // the first check refreshes
    WaitForRefreshEnd();
    EXPECT_EQ(server.RequestCount(), 1);

    TickSeconds(1);
    // With the jump, the device moves 6 s while 1 s of real time passes, so it is 5 s off. The
    // later jump of -6 s makes the next tick 6 s off. Over both jumps the device is just 1 s
    // behind, so the comparison has to be with the previous tick and not with the last refresh.
    host.clock().JumpDevice(std::chrono::seconds(5));
    TickSeconds(1);
    EXPECT_FALSE(X2SpeedClock::IsRefreshing()) << "a tick 5 s off is within the tolerance";
    host.clock().JumpDevice(-std::chrono::seconds(6));
    TickSeconds(1);
    ASSERT_TRUE(X2SpeedClock::IsRefreshing()) << "the device's date set back 6 s";
    WaitForRefreshEnd();
    EXPECT_EQ(server.RequestCount(), 2);

    // Waiting for a refresh adds no fake time, so the count starts exactly where the last refresh
    // began: 599 ticks are too few and the 600th is enough. No date was set for the server, so the
    // interval restarts even after an answer that brings no time.
    TickSeconds(599);
    EXPECT_FALSE(X2SpeedClock::IsRefreshing());
    TickSeconds(1);
    ASSERT_TRUE(X2SpeedClock::IsRefreshing()) << "600 s of monotonic time since the last refresh began";
    WaitForRefreshEnd();
    EXPECT_EQ(server.RequestCount(), 3);
}

TEST_F(X2SpeedClockTest, ALoopbackDateSetsTheClockAndTheFundRunsOnIt) {
    UseLoopbackSource();
    X2SpeedService::AddSeconds(1800, "ad");
    const int changesBefore = changes;
    const int64_t server2027 = 1799136000;  // Tue, 05 Jan 2027 08:00:00 GMT
    Answer("Tue, 05 Jan 2027 08:00:00 GMT");
    RefreshAndWait();

    ASSERT_TRUE(X2SpeedClock::HasNetworkTime());
    EXPECT_EQ(X2SpeedClock::NowSeconds(), server2027);
    // The offset is network time minus device time, so adding it to the device's clock gives the
    // network's.
    EXPECT_EQ(X2SpeedClock::OffsetSeconds(), X2SpeedClock::NowSeconds() - TimeService::NowSeconds());
    EXPECT_EQ(changes, changesBefore + 1) << "a changed clock syncs and tells the fund's listeners";
    // The fund's end was on the device's clock of 2026: on network time it has run out.
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 0);

    X2SpeedService::AddSeconds(600, "ad");
    // With network time known, setting the device back two days must not lengthen the fund's 600
    // seconds.
    host.clock().JumpDevice(-std::chrono::hours(48));
    EXPECT_EQ(X2SpeedService::BalanceSeconds(), 600);
}

TEST_F(X2SpeedClockTest, AnswersWithoutAReadableDateOrFromRefusedAddressesLeaveTheClock) {
    UseLoopbackSource();
    Answer("");
    RefreshAndWait();
    Answer("2027-01-05 08:00:00");
    RefreshAndWait();
    // Both requests did reach the server, so it was the missing and the unreadable date that left
    // the clock unset.
    EXPECT_EQ(server.RequestCount(), 2);
    EXPECT_FALSE(X2SpeedClock::HasNetworkTime());

    // A refused address gives 0, the same value as an unreadable date, so callers have one failure
    // value to handle.
    EXPECT_EQ(testing::AwaitOnHost(host, X2SpeedClock::GetServerTimeAsync("http://time.example/")), 0);
    EXPECT_EQ(testing::AwaitOnHost(host, X2SpeedClock::GetServerTimeAsync("ftp://127.0.0.1/")), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(X2SpeedClockTest, ASilentSourceGivesUpAndTheNextOneAnswers) {
    SilentTimeSource silent;
    ASSERT_GT(silent.port(), 0);
    // Order matters: the silent source comes first, so the server's single request shows that the
    // refresh moved on after the time-out.
    X2SpeedClock::SetTimeSources({silent.Url(), server.BaseUrl()});
    Answer("Tue, 05 Jan 2027 08:00:00 GMT");
    RefreshAndWait();  // about 5 s of wall time: the silent source's time-out
    EXPECT_TRUE(X2SpeedClock::HasNetworkTime());
    EXPECT_EQ(server.RequestCount(), 1);
}

}  // namespace
}  // namespace game
