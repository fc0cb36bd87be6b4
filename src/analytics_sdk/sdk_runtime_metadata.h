#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/json/compact_json_writer.h"
#include "engine/json/json_size_counter.h"

namespace game {

// The runtime platforms the SDK tells apart.
enum class RuntimePlatform {
    Unknown,
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    TvOS,
};

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// Where each metadata field comes from; any source may throw, and then its fallback is used.
struct SdkRuntimeSources {
    std::function<std::string()> AppVersion;
    std::function<std::string()> AppId;
    std::function<DeviceType()> DeviceKind;
    std::function<int()> ScreenWidth;
    std::function<int()> ScreenHeight;
    std::function<double()> ScreenDpi;
    std::function<std::string()> DeviceModel;
    std::function<std::string()> DeviceName;
    std::function<std::string()> OperatingSystem;
    // The local zone's offset from UTC at the instant given in Unix milliseconds.
    std::function<double(int64_t unixMillis)> UtcOffsetSeconds;
    std::function<std::string()> CultureName;
    std::function<RuntimePlatform()> Platform;

    // This machine: a desktop build, its zone from the device clock.
    static SdkRuntimeSources ThisDevice();
};

// The app and device description written into every event; captured once per process, then shared.
struct SdkRuntimeMetadata {
    static constexpr std::size_t MaxStringLength = 256;
    static constexpr int32_t MaxTimezoneOffsetSeconds = 50'400;

    std::string AppVersion;
    std::string AppId;
    std::string DeviceCategory;
    std::string DeviceModel;
    std::string DeviceBrandName;
    std::string PlatformVersion;
    int32_t TimezoneOffsetSeconds = 0;
    std::string UserDefaultLanguage;
    std::string Platform;

    // Never throws: a failing source takes its fallback.
    static SdkRuntimeMetadata Capture(int64_t initializationTimestampMillis,
                                      const SdkRuntimeSources& sources);
    static SdkRuntimeMetadata Capture(int64_t initializationTimestampMillis);
    // At the device clock's current time.
    static SdkRuntimeMetadata Capture();

    // Writes "sdk_version", "platform", "app_version", "app_id" and the "device" object into the open object.
    // JsonSink: engine::json::CompactJsonWriter or engine::json::JsonSizeCounter.
    template <class JsonSink>
    void AddReservedProperties(JsonSink& writer) const;

    static std::string MapPlatform(RuntimePlatform platform);
    // "tablet" from a 7-inch diagonal up, "mobile" below, for a handheld with a known screen; else "unknown".
    static std::string MapDeviceCategory(DeviceType type, int widthPixels, int heightPixels, double dpi);
    // Whole seconds, truncated; 0 when not finite or beyond 14 hours either way.
    static int32_t NormalizeTimezoneOffsetSeconds(double offsetSeconds);
};

// The SDK's own version, written into every event.
struct SdkInfo {
    static constexpr std::string_view Version = "2.1.3";
};

}  // namespace game
