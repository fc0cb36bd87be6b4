/*
 * Checks how an analytics event becomes one line of JSON, and when it is refused instead. The
 * event tests share a fixture that freezes the device clock at a sample time and supplies a sample
 * SDK state and device metadata, so the exact text can be compared once the event's random id is
 * filled in. Two ways of building an event are held against each other: the eager one, and the
 * captured one that goes through the SQLite store. The later tests need no fixture, because they
 * pass times, offsets and device sources straight to the functions that compute retention, local
 * time and metadata fields.
 */
#include "analytics_sdk/analytics_event.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analytics_sdk/analytics_property_contract.h"
#include "analytics_sdk/sdk_diagnostics.h"
#include "analytics_sdk/sdk_event_fields.h"
#include "analytics_sdk/sdk_state_sample.h"
#include "analytics_sdk/sqlite_store.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"
#include "engine/platform/scratch_folder.h"

namespace game {
namespace {

constexpr int64_t kEventDayMillis = 86'400'000;
constexpr int64_t kEventMinuteMillis = 60'000;
// 2023-11-14T22:13:20Z, the sample state's first open.
constexpr int64_t kSampleFirstOpenMillis = 1'700'000'000'000;
// 2023-11-16T00:18:20Z.
constexpr int64_t kSampleEventMillis = kSampleFirstOpenMillis + kEventDayMillis + 125 * kEventMinuteMillis;
// 2023-11-16T00:03:20Z, 900 seconds before the sample event. It comes back in the golden line as
// the part of session_id after the colon.
constexpr int64_t kSampleSessionStartMillis = 1'700'093'000'000;

// Values are distinct enough to be recognised in the golden line. The offset of 7200 seconds is
// two hours ahead of UTC, so the sample event at 00:18 UTC has local hour 2 and local hour-minute
// 218.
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

// The leading :: is needed. Inside namespace game, plain testing finds the project's own
// namespace, the one SampleSdkState comes from, before GoogleTest's.
class AnalyticsEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Warnings are remembered per process, so a code already logged by an earlier test would
        // stay silent here and break the count of log lines.
        SdkDiagnostics::Reset();
        engine::DeviceClock::Install(clock_);
    }
    void TearDown() override {
        // The clock and the remembered warnings outlive the fixture object, so both are put back
        // here to keep the frozen time out of later tests.
        engine::DeviceClock::Install(nullptr);
        SdkDiagnostics::Reset();
    }

    // Built with the fixture object, before SetUp installs it. It starts at the sample event time,
    // which is why the tests expect _ts to be exactly 1700093900000.
    std::shared_ptr<engine::FakeDeviceClock> clock_ = std::make_shared<engine::FakeDeviceClock>(
        engine::DeviceClock::TimePoint(std::chrono::milliseconds(kSampleEventMillis)));
    SdkStateSnapshot state_ = testing::SampleSdkState();
    SdkRuntimeMetadata metadata_ = SampleRuntimeMetadata();
};

// Pins field order, number format and escaping of a full event. The name, ratio and tags fields
// come from the sample state, and the event's own stage follows them. The caller's session_id
// "mine" is dropped in favour of the one built from user id and session start. Retention runs from
// 14 to 16 November: 2 calendar days, but 1440 + 125 = 1565 minutes, which is 26 whole hours.
TEST_F(AnalyticsEventTest, WritesTheGoldenEventLine) {
    const PropertyMap properties{{"level", 5}, {"stage", "1-2"}, {"session_id", "mine"}};
    const std::shared_ptr<const AnalyticsEvent> event = AnalyticsEvent::TryCreateNormal(
        "level_start", &properties, &state_, &metadata_, kSampleSessionStartMillis, 1500);
    ASSERT_TRUE(event);
    // The id differs from run to run, so only its form is checked: 32 lowercase hexadecimal
    // digits. The same id is then put into the expected text.
    EXPECT_EQ(event->Id().size(), 32u);
    EXPECT_EQ(event->Id().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(event->CreatedAtMillis(), kSampleEventMillis);
    EXPECT_EQ(event->Name(), "level_start");
    // In the format string a doubled brace stands for one literal brace, and the single {} takes
    // the id. A field added to the text needs the same doubling.
    EXPECT_EQ(
        event->Json(),
        fmt::format(
            R"json({{"level":5,"name":"Ann \"A\"","ratio":0.5,"tags":["a",null],"stage":"1-2","event_id":"{}","event_name":"level_start","_ts":1700093900000,"user_pseudo_id":"tb-00112233-4455-6677-8899-aabbccddeeff","session_number":3,"country":"__","install_day":20231114,"retention_day":2,"retention_hour":26,"retention_minute":1565,"event_date":20231116,"event_local_day_of_week":"4 - Thursday","event_local_hour":2,"event_local_hour_minute":218,"session_id":"tb-00112233-4455-6677-8899-aabbccddeeff:1700093000000","engagement_time_msec":1500,"sdk_version":"2.1.3","platform":"android","app_version":"1.4.0","app_id":"com.example.game","device":{{"model":"Pixel 7","brand_name":"unknown","platform_version":"Android OS 14","category":"mobile","timezone_offset_seconds":7200,"user_default_language":"en-US"}}}})json",
            event->Id()));
}

// Fields that depend on state or metadata are left out entirely, not written as null or empty. The
// double 1.0 keeps its fraction in the text, so a reader can tell it from the integer 1.
TEST_F(AnalyticsEventTest, WithoutStateOrMetadataOnlyTheRecordFieldsAreWritten) {
    const std::shared_ptr<const AnalyticsEvent> event = AnalyticsEvent::Create("tap", {{"x", 1.0}});
    EXPECT_EQ(
        event->Json(),
        fmt::format(
            R"json({{"x":1.0,"event_id":"{}","event_name":"tap","_ts":1700093900000,"engagement_time_msec":0}})json",
            event->Id()));
    // A record rebuilt from storage carries only its id, text and time. Name and properties are
    // not parsed back out of the JSON, so callers must be ready for both to be absent.
    const std::shared_ptr<const AnalyticsEvent> stored = AnalyticsEvent::FromStored("id", "{}", 5);
    EXPECT_FALSE(stored->Name());
    EXPECT_FALSE(stored->Properties());
    EXPECT_EQ(stored->Json(), "{}");
}

// The Try functions report a refusal by returning an empty pointer, while Create throws. The names
// tried are blank, empty or not UTF-8.
TEST_F(AnalyticsEventTest, RefusedEventsMakeNoRecord) {
    // One character over the 1024 that event properties allow.
    const PropertyMap tooLong{{"a", std::string(1025, 's')}};
    EXPECT_FALSE(AnalyticsEvent::TryCreateNormal("ok", &tooLong, &state_, &metadata_, 0, 0));
    EXPECT_FALSE(AnalyticsEvent::TryCreateNormal(" ", nullptr, &state_, &metadata_, 0, 0));
    EXPECT_FALSE(AnalyticsEvent::TryCreateNormal("bad\xff", nullptr, &state_, &metadata_, 0, 0));
    // An AnalyticsPropertyMap can be filled without going through the property contract, so bad
    // bytes can reach the writer. Here \xc3 opens a two-byte sequence that never ends, and the
    // event is refused at that later point.
    AnalyticsPropertyMap notUtf8;
    notUtf8.Set("a", std::string("\xc3"));
    EXPECT_FALSE(
        AnalyticsEvent::TryCreateNormalFromCanonicalProperties("ok", notUtf8, &state_, &metadata_, 0, 0));
    EXPECT_THROW(AnalyticsEvent::Create("", {}), std::invalid_argument);
}

// Reserved keys do not make the event fail: _ts and country are left out and the SDK's own values
// are written. The country stays "__" although the caller passed "DE". The engagement of -20 is
// written as 0.
TEST_F(AnalyticsEventTest, ReservedEventPropertiesAreDroppedWithOneWarning) {
    engine::LogCapture log;
    const PropertyMap properties{{"_ts", 1}, {"country", "DE"}, {"level", 2}};
    // Two events with the same offending keys are needed to show that the second adds no log line.
    for (int i = 0; i < 2; ++i) {
        const auto event = AnalyticsEvent::TryCreateNormal("e", &properties, &state_, &metadata_, 0, -20);
        ASSERT_TRUE(event);
        EXPECT_NE(event->Json().find("\"country\":\"__\""), std::string::npos);
        EXPECT_NE(event->Json().find("\"engagement_time_msec\":0"), std::string::npos);
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Tallybin ignored SDK-reserved event-property keys.");
}

// One row of the comparison between eager and captured events. The common map becomes the
// snapshot's CommonProperties, so it has an effect only when withState is true; own is passed with
// the event itself.
struct CapturedEventCase {
    // Serves as the event name as well as the trace label, so it has to be a valid event name.
    const char* name;
    AnalyticsPropertyMap common;
    AnalyticsPropertyMap own;
    bool withState = true;
    bool withMetadata = true;
    int64_t engagement = 1500;
};

// Fills the map directly, without the contract's checks. The refusal test depends on this to get
// NaN and broken UTF-8 into a map.
AnalyticsPropertyMap CapturedProperties(std::vector<AnalyticsPropertyMap::Entry> entries) {
    AnalyticsPropertyMap map;
    for (auto& [key, value] : entries) map.Set(key, std::move(value));
    return map;
}

// The rows aim at places where a size worked out in advance could differ from the written text:
// the extreme integers, very large and very small doubles, negative zero, empty lists, characters
// that grow when escaped, and UTF-8 characters of two, three and four bytes. One row has the
// event's level 5 meet a common level 3, and the last two leave out metadata, or state and
// metadata.
std::vector<CapturedEventCase> CapturedEventCases() {
    return {
        {"EveryKind",
         {},
         CapturedProperties({{"text", std::string("knight")},
                             {"yes", true},
                             {"no", false},
                             {"zero", int64_t{0}},
                             {"lowest", std::numeric_limits<int64_t>::min()},
                             {"highest", std::numeric_limits<int64_t>::max()},
                             {"half", 183.5},
                             {"whole", 1.0},
                             {"huge", 1e300},
                             {"tiny", 5e-324},
                             {"tenth", 0.1},
                             {"negative_zero", -0.0},
                             {"nothing", nullptr},
                             {"numbers", AnalyticsList{int64_t{1}, 2.5, nullptr}},
                             {"texts", AnalyticsList{std::string("a"), std::string("")}},
                             {"flags", AnalyticsList{true, false}},
                             {"empty", AnalyticsList{}}})},
        {"Escapes",
         {},
         CapturedProperties({{"quote\"key", std::string("say \"hi\" \\ back/slash")},
                             {"controls", std::string("\b\f\n\r\t\x01\x1f\x7f")},
                             {"in_list", AnalyticsList{std::string("a\"b"), std::string("\n")}}})},
        {"Unicode",
         {},
         CapturedProperties({{"accents", std::string("h\xc3\xa9llo")},
                             {"\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87", std::string("\xe6\x97\xa5\xe6\x9c\xac")},
                             {"emoji", std::string("\xf0\x9f\x98\x80 and \xe2\x82\xac")}})},
        {"CommonPropertiesMerged",
         CapturedProperties({{"level", int64_t{3}},
                             {"country", std::string("XX")},
                             {"mode", AnalyticsList{std::string("normal")}},
                             {"name", std::string("Ann \"A\"")}}),
         CapturedProperties({{"extra", 2.25}, {"level", int64_t{5}}})},
        {"NoStateNorMetadata", {}, CapturedProperties({{"x", 1.0}}), false, false, -20},
        {"StateWithoutMetadata", CapturedProperties({{"c", true}}), {}, true, false, 0},
    };
}

// The tracker's events are captured and written on the worker: the size known at capture is the text's,
// and the text (as the store keeps it) is the one the eager path writes for the same record.
TEST_F(AnalyticsEventTest, ACapturedEventIsSizedExactlyAndStoredByteForByteAsTheEagerOne) {
    // Declared before the store. Locals are destroyed in reverse order, so the store is gone
    // before the folder that holds its database file.
    engine::testing::ScratchFolder folder;
    SQLiteStore store;
    store.Open(folder.Path() / SQLiteStore::DatabaseFileName);
    auto metadata = std::make_shared<const SdkRuntimeMetadata>(metadata_);
    for (const CapturedEventCase& c : CapturedEventCases()) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, since the next line overwrites its common properties. The
        // capture takes shared pointers, where the eager call takes plain ones.
        auto snapshot = std::make_shared<SdkStateSnapshot>(state_);
        snapshot->CommonProperties = c.common;
        std::shared_ptr<const SdkStateSnapshot> state = c.withState ? snapshot : nullptr;
        std::shared_ptr<const SdkRuntimeMetadata> device = c.withMetadata ? metadata : nullptr;
        const auto eager = AnalyticsEvent::TryCreateNormalFromCanonicalProperties(
            c.name, c.own, state.get(), device.get(), kSampleSessionStartMillis, c.engagement);
        const auto captured = AnalyticsEvent::TryCaptureNormal(c.name, c.own, state, device,
                                                               kSampleSessionStartMillis, c.engagement);
        ASSERT_TRUE(eager);
        ASSERT_TRUE(captured);
        // Checked before the captured event is asked for its text. The two ids differ but should
        // have equal length, so the byte counts can be compared directly.
        EXPECT_EQ(captured->JsonBytes(), static_cast<int64_t>(eager->Json().size()));

        // The two events have ids of their own, and this is the one permitted difference. Swapping
        // the captured id into the eager text makes the rest comparable byte for byte.
        std::string expected = eager->Json();
        expected.replace(expected.find(eager->Id()), eager->Id().size(), captured->Id());
        ASSERT_TRUE(store.TryInsertEvents(std::vector<AnalyticsEventPtr>{captured}, 0, 67'108'864, true));
        const std::vector<SQLiteEventRow> rows = store.ReadOldestEvents(1);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Payload, expected);
        EXPECT_EQ(rows[0].EventId, captured->Id());
        // Asked for after the insert, so the event must still give its text once the store has
        // written it.
        EXPECT_EQ(captured->Json(), expected);
        EXPECT_TRUE(
            AnalyticsPropertyContract::DictionariesEqual(*captured->Properties(), *eager->Properties()));
        // ReadOldestEvents(1) returns the oldest row, so a row left behind would be read again in
        // the next case and compared with the wrong text.
        store.DeleteEvents(std::vector<std::string>{captured->Id()});
    }
}

// A captured event is written later, when the caller can no longer be told of a failure, so
// capture must turn away what the writer would. Each map goes through both paths, which have to
// agree. The bytes \xed\xa0\x80 encode the surrogate U+D800, which UTF-8 forbids, and JSON has no
// notation for NaN or infinity.
TEST_F(AnalyticsEventTest, WhatTheWriterRefusesIsRefusedAtCapture) {
    auto snapshot = std::make_shared<const SdkStateSnapshot>(state_);
    const std::vector<std::pair<const char*, AnalyticsPropertyMap>> refused{
        {"not UTF-8", CapturedProperties({{"a", std::string("\xc3")}})},
        {"a surrogate", CapturedProperties({{"a", std::string("\xed\xa0\x80")}})},
        {"a key not UTF-8", CapturedProperties({{"\xff", true}})},
        {"NaN", CapturedProperties({{"a", std::numeric_limits<double>::quiet_NaN()}})},
        {"infinity in a list",
         CapturedProperties({{"a", AnalyticsList{std::numeric_limits<double>::infinity()}}})},
    };
    for (const auto& [name, properties] : refused) {
        EXPECT_FALSE(AnalyticsEvent::TryCaptureNormal("ok", properties, snapshot, nullptr, 0, 0)) << name;
        EXPECT_FALSE(AnalyticsEvent::TryCreateNormalFromCanonicalProperties("ok", properties, snapshot.get(),
                                                                            nullptr, 0, 0))
            << name;
    }
    EXPECT_FALSE(AnalyticsEvent::TryCaptureNormal("bad\xff", {}, snapshot, nullptr, 0, 0));
}

// Both times are in milliseconds. The expected values are given in the order install day,
// retention day, hour, minute.
struct EventRetentionCase {
    const char* name;
    int64_t firstOpen;
    int64_t event;
    SdkRetentionProperties expected;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in failures in
// place of its raw bytes.
void PrintTo(const EventRetentionCase& row, std::ostream* out) {
    *out << row.name;
}

class RetentionTest : public ::testing::TestWithParam<EventRetentionCase> {};

// Days count calendar dates crossed, while hours and minutes count elapsed time. From 23:59 to
// 00:01 is therefore day 1, hour 0, minute 2.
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

// The limit is tried from both sides. At 3653 days the minutes are 3653 * 1440 = 5,260,320; one
// minute more passes midnight into calendar day 3654, and the three counters drop to 0 while the
// install day stays. An event one millisecond before the first open gives zeros too, not negative
// numbers. The lambda's names must be unique and made of letters, digits or underscores.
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
    // Hour times 100 plus minute: 1 * 100 + 30.
    EXPECT_EQ(context.EventLocalHourMinute, 130);
    EXPECT_EQ(context.SessionId, "tb-x:42");
    // Two hours behind UTC it is still 21:30 on Wednesday, so the sign of the offset matters.
    EXPECT_EQ(SdkEventContextProperties::Of("tb-x", 42, event, -7200).EventLocalDayOfWeek, "3 - Wednesday");
}

struct DeviceCategoryCase {
    DeviceType type;
    int width;
    int height;
    double dpi;
    const char* category;
};

// The diagonal in inches is the pixel diagonal divided by dpi, and 7 inches is where a tablet
// begins. 1344 by 1792 is a 3:4:5 shape with a diagonal of 2240 pixels, and 2240 / 320 is exactly
// 7. One pixel less in width gives a phone. 1080 by 2400 at 420 dpi is about 6.3 inches. A zero or
// NaN measure, or a device that is not handheld, gives "unknown".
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

// 50,400 seconds is 14 hours, still accepted in both directions. One second more becomes 0 and is
// not clamped to the limit. A fraction is cut off, so 3600.9 gives 3600. NaN and -1e300 must be
// caught before the conversion to int32_t, which is undefined for values that do not fit.
TEST(SdkRuntimeMetadataTest, TimeZoneOffsetsBeyondFourteenHoursAreZero) {
    const std::pair<double, int32_t> kCases[] = {{50'400, 50'400}, {-50'400, -50'400}, {50'401, 0},
                                                 {52'200, 0},      {3600.9, 3600},     {std::nan(""), 0},
                                                 {-1e300, 0}};
    for (const auto& [offset, written] : kCases)
        EXPECT_EQ(SdkRuntimeMetadata::NormalizeTimezoneOffsetSeconds(offset), written) << offset;
}

// Each source is handled on its own, so the one that throws costs only its own field. The text
// "n/a" is kept as an app version but counts as unknown for a device model. Blank text,
// "<UNKNOWN>" in capitals and a 257-character culture name become "unknown" as well.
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
    // 1600 by 2560 pixels at 320 dpi is about 9.4 inches, above the tablet limit.
    EXPECT_EQ(metadata.DeviceCategory, "tablet");
    EXPECT_EQ(metadata.TimezoneOffsetSeconds, 0);
    EXPECT_EQ(metadata.Platform, "ios");
    // No sources are passed here, so the platform is the one Capture finds by itself, and the test
    // expects a build that reports linux.
    EXPECT_EQ(SdkRuntimeMetadata::Capture(kSampleEventMillis).Platform, "linux");
}

}  // namespace
}  // namespace game
