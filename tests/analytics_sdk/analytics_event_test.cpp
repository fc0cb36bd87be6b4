#include "analytics_sdk/analytics_event.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sdk_event_fields.h"
#include "analytics_sdk/sdk_state_sample.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"

namespace game {
namespace {

constexpr int64_t kEventDayMillis = 86'400'000;
constexpr int64_t kEventMinuteMillis = 60'000;
// 2023-11-14T22:13:20Z, the sample state's first open.
constexpr int64_t kSampleFirstOpenMillis = 1'700'000'000'000;
// 2023-11-16T00:18:20Z.
constexpr int64_t kSampleEventMillis = kSampleFirstOpenMillis + kEventDayMillis + 125 * kEventMinuteMillis;
constexpr int64_t kSampleSessionStartMillis = 1'700'093'000'000;

SdkRuntimeMetadata SampleRuntimeMetadata() {
    SdkRuntimeMetadata metadata;
    metadata.AppVersion = "1.4.0";
    metadata.AppId = "com.example.game";
    metadata.DeviceCategory = "mobile";
    metadata.DeviceModel = "Pixel 7";
    metadata.DeviceBrandName = "unknown";
    metadata.PlatformVersion = "Android OS 14";
    metadata.TimezoneOffsetSeconds = 7200;
    metadata.UserDefaultLanguage = "en-US";
    metadata.Platform = "android";
    return metadata;
}

class AnalyticsEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdkDiagnostics::Reset();
        engine::DeviceClock::Install(clock_);
    }
    void TearDown() override {
        engine::DeviceClock::Install(nullptr);
        SdkDiagnostics::Reset();
    }

    std::shared_ptr<engine::FakeDeviceClock> clock_ = std::make_shared<engine::FakeDeviceClock>(
        engine::DeviceClock::TimePoint(std::chrono::milliseconds(kSampleEventMillis)));
    SdkStateSnapshot state_ = testing::SampleSdkState();
    SdkRuntimeMetadata metadata_ = SampleRuntimeMetadata();
};

TEST_F(AnalyticsEventTest, WritesTheGoldenEventLine) {
    const PropertyMap properties{{"level", 5}, {"stage", "1-2"}, {"session_id", "mine"}};
    const std::shared_ptr<const AnalyticsEvent> event = AnalyticsEvent::TryCreateNormal(
        "level_start", &properties, &state_, &metadata_, kSampleSessionStartMillis, 1500);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Id().size(), 32u);
    EXPECT_EQ(event->Id().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(event->CreatedAtMillis(), kSampleEventMillis);
    EXPECT_EQ(event->Name(), "level_start");
    EXPECT_EQ(
        event->Json(),
        fmt::format(
            R"json({{"level":5,"name":"Ann \"A\"","ratio":0.5,"tags":["a",null],"stage":"1-2","event_id":"{}","event_name":"level_start","_ts":1700093900000,"user_pseudo_id":"tb-00112233-4455-6677-8899-aabbccddeeff","session_number":3,"country":"__","install_day":20231114,"retention_day":2,"retention_hour":26,"retention_minute":1565,"event_date":20231116,"event_local_day_of_week":"4 - Thursday","event_local_hour":2,"event_local_hour_minute":218,"session_id":"tb-00112233-4455-6677-8899-aabbccddeeff:1700093000000","engagement_time_msec":1500,"sdk_version":"2.1.3","platform":"android","app_version":"1.4.0","app_id":"com.example.game","device":{{"model":"Pixel 7","brand_name":"unknown","platform_version":"Android OS 14","category":"mobile","timezone_offset_seconds":7200,"user_default_language":"en-US"}}}})json",
            event->Id()));
}

TEST_F(AnalyticsEventTest, WithoutStateOrMetadataOnlyTheRecordFieldsAreWritten) {
    const std::shared_ptr<const AnalyticsEvent> event = AnalyticsEvent::Create("tap", {{"x", 1.0}});
    EXPECT_EQ(
        event->Json(),
        fmt::format(
            R"json({{"x":1.0,"event_id":"{}","event_name":"tap","_ts":1700093900000,"engagement_time_msec":0}})json",
            event->Id()));
    const std::shared_ptr<const AnalyticsEvent> stored = AnalyticsEvent::FromStored("id", "{}", 5);
    EXPECT_FALSE(stored->Name());
    EXPECT_FALSE(stored->Properties());
    EXPECT_EQ(stored->Json(), "{}");
}

TEST_F(AnalyticsEventTest, RefusedEventsMakeNoRecord) {
    const PropertyMap tooLong{{"a", std::string(1025, 's')}};
    EXPECT_FALSE(AnalyticsEvent::TryCreateNormal("ok", &tooLong, &state_, &metadata_, 0, 0));
    EXPECT_FALSE(AnalyticsEvent::TryCreateNormal(" ", nullptr, &state_, &metadata_, 0, 0));
    EXPECT_FALSE(AnalyticsEvent::TryCreateNormal("bad\xff", nullptr, &state_, &metadata_, 0, 0));
    AnalyticsPropertyMap notUtf8;
    notUtf8.Set("a", std::string("\xc3"));
    EXPECT_FALSE(
        AnalyticsEvent::TryCreateNormalFromCanonicalProperties("ok", notUtf8, &state_, &metadata_, 0, 0));
    EXPECT_THROW(AnalyticsEvent::Create("", {}), std::invalid_argument);
}

TEST_F(AnalyticsEventTest, ReservedEventPropertiesAreDroppedWithOneWarning) {
    engine::LogCapture log;
    const PropertyMap properties{{"_ts", 1}, {"country", "DE"}, {"level", 2}};
    for (int i = 0; i < 2; ++i) {
        const auto event = AnalyticsEvent::TryCreateNormal("e", &properties, &state_, &metadata_, 0, -20);
        ASSERT_TRUE(event);
        EXPECT_NE(event->Json().find("\"country\":\"__\""), std::string::npos);
        EXPECT_NE(event->Json().find("\"engagement_time_msec\":0"), std::string::npos);
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Tallybin ignored SDK-reserved event-property keys.");
}

struct EventRetentionCase {
    const char* name;
    int64_t firstOpen;
    int64_t event;
    SdkRetentionProperties expected;
};

void PrintTo(const EventRetentionCase& row, std::ostream* out) {
    *out << row.name;
}

class RetentionTest : public ::testing::TestWithParam<EventRetentionCase> {};

TEST_P(RetentionTest, CountsCalendarDaysHoursAndMinutes) {
    const SdkRetentionProperties got = SdkRetentionProperties::Of(GetParam().firstOpen, GetParam().event);
    const SdkRetentionProperties& want = GetParam().expected;
    EXPECT_EQ(got.InstallDay, want.InstallDay);
    EXPECT_EQ(got.RetentionDay, want.RetentionDay);
    EXPECT_EQ(got.RetentionHour, want.RetentionHour);
    EXPECT_EQ(got.RetentionMinute, want.RetentionMinute);
}

// 2024-01-31T23:59:00Z.
constexpr int64_t kMonthEndFirstOpenMillis = 1'706'745'540'000;

INSTANTIATE_TEST_SUITE_P(
    Times, RetentionTest,
    ::testing::Values(EventRetentionCase{"AcrossTheMonthEnd",
                                         kMonthEndFirstOpenMillis,
                                         kMonthEndFirstOpenMillis + 2 * kEventMinuteMillis,
                                         {20240131, 1, 0, 2}},
                      EventRetentionCase{"BeforeTheFirstOpen",
                                         kMonthEndFirstOpenMillis,
                                         kMonthEndFirstOpenMillis - 1,
                                         {20240131, 0, 0, 0}},
                      EventRetentionCase{"At3653Days",
                                         kMonthEndFirstOpenMillis,
                                         kMonthEndFirstOpenMillis + 3653 * kEventDayMillis,
                                         {20240131, 3653, 3653 * 24, 5'260'320}},
                      EventRetentionCase{
                          "PastTheCap",
                          kMonthEndFirstOpenMillis,
                          kMonthEndFirstOpenMillis + 3653 * kEventDayMillis + kEventMinuteMillis,
                          {20240131, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<EventRetentionCase>& row) { return std::string(row.param.name); });

TEST(EventContextTest, TheDateIsUtcAndTheLocalFieldsFollowTheOffset) {
    // 2024-01-31T23:30:00Z, a Wednesday; two hours ahead it is Thursday 01:30.
    const int64_t event = kMonthEndFirstOpenMillis - 29 * kEventMinuteMillis;
    const SdkEventContextProperties context = SdkEventContextProperties::Of("tb-x", 42, event, 7200);
    EXPECT_EQ(context.EventDate, 20240131);
    EXPECT_EQ(context.EventLocalDayOfWeek, "4 - Thursday");
    EXPECT_EQ(context.EventLocalHour, 1);
    EXPECT_EQ(context.EventLocalHourMinute, 130);
    EXPECT_EQ(context.SessionId, "tb-x:42");
    EXPECT_EQ(SdkEventContextProperties::Of("tb-x", 42, event, -7200).EventLocalDayOfWeek, "3 - Wednesday");
}

struct DeviceCategoryCase {
    DeviceType type;
    int width;
    int height;
    double dpi;
    const char* category;
};

TEST(SdkRuntimeMetadataTest, DeviceCategoriesFollowTheDiagonal) {
    const DeviceCategoryCase kCases[] = {
        {DeviceType::Handheld, 1080, 2400, 420, "mobile"},
        {DeviceType::Handheld, 1600, 2560, 320, "tablet"},
        {DeviceType::Handheld, 1344, 1792, 320, "tablet"},
        {DeviceType::Handheld, 1343, 1792, 320, "mobile"},
        {DeviceType::Handheld, 1080, 2400, 0, "unknown"},
        {DeviceType::Handheld, 0, 2400, 420, "unknown"},
        {DeviceType::Handheld, 1080, 2400, std::nan(""), "unknown"},
        {DeviceType::Desktop, 1600, 2560, 320, "unknown"},
    };
    for (const DeviceCategoryCase& c : kCases) {
        EXPECT_EQ(SdkRuntimeMetadata::MapDeviceCategory(c.type, c.width, c.height, c.dpi), c.category)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST(SdkRuntimeMetadataTest, TimeZoneOffsetsBeyondFourteenHoursAreZero) {
    const std::pair<double, int32_t> kCases[] = {{50'400, 50'400}, {-50'400, -50'400}, {50'401, 0},
                                                 {52'200, 0},      {3600.9, 3600},     {std::nan(""), 0},
                                                 {-1e300, 0}};
    for (const auto& [offset, written] : kCases)
        EXPECT_EQ(SdkRuntimeMetadata::NormalizeTimezoneOffsetSeconds(offset), written) << offset;
}

TEST(SdkRuntimeMetadataTest, SourcesAreNormalizedAndAFailingSourceTakesItsFallback) {
    SdkRuntimeSources sources;
    sources.AppVersion = [] { return std::string("n/a"); };
    sources.AppId = [] { return std::string("  "); };
    sources.DeviceModel = [] { return std::string("n/a"); };
    sources.DeviceName = [] { return std::string("<UNKNOWN>"); };
    sources.OperatingSystem = []() -> std::string { throw std::runtime_error("no system"); };
    sources.CultureName = [] { return std::string(257, 'x'); };
    sources.DeviceKind = [] { return DeviceType::Handheld; };
    sources.ScreenWidth = [] { return 1600; };
    sources.ScreenHeight = [] { return 2560; };
    sources.ScreenDpi = [] { return 320.0; };
    sources.UtcOffsetSeconds = [](int64_t) { return 50'401.0; };
    sources.Platform = [] { return RuntimePlatform::IPhonePlayer; };
    const SdkRuntimeMetadata metadata = SdkRuntimeMetadata::Capture(kSampleEventMillis, sources);
    EXPECT_EQ(metadata.AppVersion, "n/a");
    EXPECT_EQ(metadata.AppId, "unknown");
    EXPECT_EQ(metadata.DeviceModel, "unknown");
    EXPECT_EQ(metadata.DeviceBrandName, "unknown");
    EXPECT_EQ(metadata.PlatformVersion, "unknown");
    EXPECT_EQ(metadata.UserDefaultLanguage, "unknown");
    EXPECT_EQ(metadata.DeviceCategory, "tablet");
    EXPECT_EQ(metadata.TimezoneOffsetSeconds, 0);
    EXPECT_EQ(metadata.Platform, "ios");
    EXPECT_EQ(SdkRuntimeMetadata::Capture(kSampleEventMillis).Platform, "linux");
}

}  // namespace
}  // namespace game
