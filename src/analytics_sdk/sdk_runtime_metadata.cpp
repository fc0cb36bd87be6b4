/*
 * Builds the app and device description by reading each field through its own replaceable source
 * and then normalizing the answer, so a source that throws costs only its own field. The shorter
 * Capture overloads supply the current time or this machine's sources and end in the full one.
 * Mapping helpers turn enums, screen sizes and offsets into fixed texts or bounded numbers, with
 * "unknown" or 0 for unusable input. The finished description is then written as members of a JSON
 * object that the caller has opened.
 */
#include "analytics_sdk/sdk_runtime_metadata.h"

#include <fmt/format.h>

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/json/utf8_text.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/log.h"
#include "engine/text/culture.h"
#include "engine/ui/screen.h"

namespace game {
namespace {

// Says how a literal "n/a" is treated: Kept leaves it as a real value for the app version, app id
// and language, Unknown turns it into "unknown" for the device model, device name and operating
// system.
enum class NotAvailableText { Kept, Unknown };

// One source read through a guard: its fallback when it is missing or throws.
template <class T>
T ReadMetadataSource(const std::function<T()>& source, T fallback, std::string_view field) {
    // A source that was not set falls back silently; without this check the call would throw
    // std::bad_function_call and log a warning for a field that was simply left out.
    if (!source) return fallback;
    try {
        return source();
    } catch (const std::exception& failure) {
        engine::Log::Warning("SDK metadata {} unavailable ({}); using its fallback", field, failure.what());
    } catch (...) {
        engine::Log::Warning("SDK metadata {} unavailable; using its fallback", field);
    }
    return fallback;
}

bool MetadataEqualsIgnoringCase(std::string_view left, std::string_view right) {
    // The four-iterator form also compares lengths, so "n/a2" does not match "n/a". The casts are
    // needed because tolower is undefined for negative char values, which UTF-8 bytes can be.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string NormalizedMetadataText(const std::string& text, NotAvailableText notAvailable) {
    // The limit of 256 counts UTF-16 units, not bytes: 200 Cyrillic letters pass although they
    // take 400 bytes in UTF-8. A text for which no length comes back is replaced as well.
    const std::optional<std::size_t> length = engine::json::Utf16LengthOf(text);
    // An empty text counts as blank, since the search finds nothing in it; this is how the empty
    // fallback of a missing source becomes "unknown".
    const bool blank = text.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    if (!length || blank || *length > SdkRuntimeMetadata::MaxStringLength ||
        MetadataEqualsIgnoringCase(text, "<unknown>") ||
        (notAvailable == NotAvailableText::Unknown && MetadataEqualsIgnoringCase(text, "n/a"))) {
        return "unknown";
    }
    return text;
}

std::string ThisOperatingSystem() {
    utsname names{};
    // A failed call returns an empty text, which Capture later normalizes to "unknown".
    if (uname(&names) != 0) return {};
    return fmt::format("{} {}", names.sysname, names.release);
}

}  // namespace

// The app version, app id, screen density, device model and device name stay unset here, so
// Capture uses their fallbacks and the four texts among them become "unknown". The device category
// is "unknown" too, because a desktop is not a handheld, whatever its screen size.
SdkRuntimeSources SdkRuntimeSources::ThisDevice() {
    SdkRuntimeSources sources;
    sources.DeviceKind = [] { return DeviceType::Desktop; };
    sources.ScreenWidth = [] { return engine::Screen::width(); };
    sources.ScreenHeight = [] { return engine::Screen::height(); };
    sources.OperatingSystem = &ThisOperatingSystem;
    // The instant passed in is ignored: the answer is the device clock's offset at the time of the
    // call.
    sources.UtcOffsetSeconds = [](int64_t) {
        return static_cast<double>(
            std::chrono::duration_cast<std::chrono::seconds>(engine::DeviceClock::Current()->UtcOffset())
                .count());
    };
    sources.CultureName = [] { return engine::Culture::Current().name; };
    sources.Platform = [] { return RuntimePlatform::LinuxPlayer; };
    return sources;
}

SdkRuntimeMetadata SdkRuntimeMetadata::Capture(int64_t initializationTimestampMillis,
                                               const SdkRuntimeSources& sources) {
    SdkRuntimeMetadata metadata;
    metadata.AppVersion = NormalizedMetadataText(
        ReadMetadataSource(sources.AppVersion, std::string(), "app version"), NotAvailableText::Kept);
    metadata.AppId = NormalizedMetadataText(ReadMetadataSource(sources.AppId, std::string(), "app id"),
                                            NotAvailableText::Kept);
    metadata.DeviceCategory =
        MapDeviceCategory(ReadMetadataSource(sources.DeviceKind, DeviceType::Unknown, "device type"),
                          ReadMetadataSource(sources.ScreenWidth, 0, "screen width"),
                          ReadMetadataSource(sources.ScreenHeight, 0, "screen height"),
                          ReadMetadataSource(sources.ScreenDpi, 0.0, "screen density"));
    metadata.DeviceModel = NormalizedMetadataText(
        ReadMetadataSource(sources.DeviceModel, std::string(), "device model"), NotAvailableText::Unknown);
    metadata.DeviceBrandName = NormalizedMetadataText(
        ReadMetadataSource(sources.DeviceName, std::string(), "device name"), NotAvailableText::Unknown);
    metadata.PlatformVersion =
        NormalizedMetadataText(ReadMetadataSource(sources.OperatingSystem, std::string(), "operating system"),
                               NotAvailableText::Unknown);
    // Wraps the one source that takes an argument so that it fits ReadMetadataSource. The wrapper
    // itself is never empty, so a missing source has to be checked inside it. Capturing sources by
    // reference is enough because the wrapper is called before Capture returns.
    const std::function<double()> offsetAtStart = [&sources, initializationTimestampMillis] {
        return sources.UtcOffsetSeconds ? sources.UtcOffsetSeconds(initializationTimestampMillis) : 0.0;
    };
    metadata.TimezoneOffsetSeconds =
        NormalizeTimezoneOffsetSeconds(ReadMetadataSource(offsetAtStart, 0.0, "time zone offset"));
    metadata.UserDefaultLanguage = NormalizedMetadataText(
        ReadMetadataSource(sources.CultureName, std::string(), "language"), NotAvailableText::Kept);
    metadata.Platform =
        MapPlatform(ReadMetadataSource(sources.Platform, RuntimePlatform::Unknown, "platform"));
    return metadata;
}

SdkRuntimeMetadata SdkRuntimeMetadata::Capture(int64_t initializationTimestampMillis) {
    return Capture(initializationTimestampMillis, SdkRuntimeSources::ThisDevice());
}

SdkRuntimeMetadata SdkRuntimeMetadata::Capture() {
    const auto now = engine::DeviceClock::Current()->UtcNow();
    return Capture(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

template <class JsonSink>
void SdkRuntimeMetadata::AddReservedProperties(JsonSink& writer) const {
    writer.Key("sdk_version");
    writer.String(SdkInfo::Version);
    writer.Key("platform");
    writer.String(Platform);
    writer.Key("app_version");
    writer.String(AppVersion);
    writer.Key("app_id");
    writer.String(AppId);
    writer.Key("device");
    // Only this nested object is opened and closed here; the outer one stays open, so the caller
    // can add more members and must close it.
    writer.BeginObject();
    writer.Key("model");
    writer.String(DeviceModel);
    writer.Key("brand_name");
    writer.String(DeviceBrandName);
    writer.Key("platform_version");
    writer.String(PlatformVersion);
    writer.Key("category");
    writer.String(DeviceCategory);
    writer.Key("timezone_offset_seconds");
    writer.Integer(TimezoneOffsetSeconds);
    writer.Key("user_default_language");
    writer.String(UserDefaultLanguage);
    writer.EndObject();
}

// Both sink types used with this template are instantiated here, where its body is visible;
// another type would fail to link without a line of its own.
template void SdkRuntimeMetadata::AddReservedProperties(engine::json::CompactJsonWriter&) const;
template void SdkRuntimeMetadata::AddReservedProperties(engine::json::JsonSizeCounter&) const;

std::string SdkRuntimeMetadata::MapPlatform(RuntimePlatform platform) {
    // Editor and player builds of one system share a name. There is no default label, so a
    // compiler that warns about unhandled enum values can point here when a platform is added.
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
            return "macos";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return "windows";
        case RuntimePlatform::IPhonePlayer:
            return "ios";
        case RuntimePlatform::Android:
            return "android";
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
            return "linux";
        case RuntimePlatform::TvOS:
            return "tvos";
        case RuntimePlatform::Unknown:
            break;
    }
    return "unknown";
}

std::string SdkRuntimeMetadata::MapDeviceCategory(DeviceType type, int widthPixels, int heightPixels,
                                                  double dpi) {
    // A missing density arrives as 0.0 and ends here, which also keeps the divisions below from
    // dividing by zero.
    if (type != DeviceType::Handheld || widthPixels < 1 || heightPixels < 1 || !std::isfinite(dpi) ||
        dpi <= 0)
        return "unknown";
    // 1080 x 2400 pixels at 400 dpi are 2.7 x 6 inches with a diagonal of about 6.6, so "mobile";
    // 1600 x 2560 at 320 dpi are 5 x 8 inches, about 9.4, so "tablet".
    const double diagonalInches = std::hypot(widthPixels / dpi, heightPixels / dpi);
    return diagonalInches >= 7.0 ? "tablet" : "mobile";
}

int32_t SdkRuntimeMetadata::NormalizeTimezoneOffsetSeconds(double offsetSeconds) {
    if (!std::isfinite(offsetSeconds)) return 0;
    // Truncation comes before the range check, so 50400.9 is accepted as 50400 while 50401 gives
    // 0. The check has to precede the cast, which is undefined for a double outside the int32_t
    // range.
    const double whole = std::trunc(offsetSeconds);
    if (whole < -MaxTimezoneOffsetSeconds || whole > MaxTimezoneOffsetSeconds) return 0;
    return static_cast<int32_t>(whole);
}

}  // namespace game
