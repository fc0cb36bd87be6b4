#pragma once

#include <exception>
#include <span>
#include <string_view>

#include "engine/fx/debug_draw.h"
#include "engine/object.h"
#include "engine/platform/log.h"
#include "engine/text/format_arg.h"

namespace game {

namespace debug_detail {

// Composite format ("{0}") in the current culture; a pattern that does not format is written as it stands.
void WriteFormat(engine::LogLevel level, std::string_view format, std::span<const engine::FormatArg> args);
void WriteException(const std::exception& exception);

}  // namespace debug_detail

// The game's logging facade. With `Compiled` false every operation is empty and formats nothing. A context
// object names what a line is about; this logger has no place to show it, so the text goes out unchanged.
// Asserts never fire.
template <bool Compiled>
class BasicDebug {
public:
    static void Log(std::string_view message, const engine::Object* = nullptr) {
        Write(engine::LogLevel::Info, message);
    }
    static void LogWarning(std::string_view message, const engine::Object* = nullptr) {
        Write(engine::LogLevel::Warning, message);
    }
    static void LogError(std::string_view message, const engine::Object* = nullptr) {
        Write(engine::LogLevel::Error, message);
    }

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        WriteFormat(engine::LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void LogFormat(const engine::Object*, std::string_view format, const Args&... args) {
        WriteFormat(engine::LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        WriteFormat(engine::LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void LogWarningFormat(const engine::Object*, std::string_view format, const Args&... args) {
        WriteFormat(engine::LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        WriteFormat(engine::LogLevel::Error, format, args...);
    }
    template <class... Args>
    static void LogErrorFormat(const engine::Object*, std::string_view format, const Args&... args) {
        WriteFormat(engine::LogLevel::Error, format, args...);
    }

    static void LogException(const std::exception& exception, const engine::Object* = nullptr) {
        if constexpr (Compiled) debug_detail::WriteException(exception);
    }

    // Condition with an optional message, format arguments or context: never checked.
    template <class... Args>
    static void Assert(bool, const Args&...) {}
    template <class... Args>
    static void AssertFormat(bool, const Args&...) {}

    // World-space debug lines for the window and pictures to draw for their duration; recorded only.
    static void DrawLine(engine::Vector3 start, engine::Vector3 end,
                         engine::Vector4 color = engine::Vector4(1.0f), float duration = 0.0f,
                         bool depthTest = true) {
        if constexpr (Compiled) engine::DebugDraw::Line(start, end, color, duration, depthTest);
    }
    static void DrawRay(engine::Vector3 start, engine::Vector3 direction,
                        engine::Vector4 color = engine::Vector4(1.0f), float duration = 0.0f,
                        bool depthTest = true) {
        if constexpr (Compiled) engine::DebugDraw::Ray(start, direction, color, duration, depthTest);
    }

    // A development build (assertions of the C++ library on).
    static bool isDebugBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
    // The engine logger writes at some level.
    static bool logEnabled() {
        return engine::Log::Level() != engine::LogLevel::Off;
    }

private:
    static void Write(engine::LogLevel level, std::string_view message) {
        if constexpr (Compiled) engine::Log::Write(level, message);
    }

    template <class... Args>
    static void WriteFormat(engine::LogLevel level, std::string_view format, const Args&... args) {
        if constexpr (Compiled) {
            if (!engine::Log::Enabled(level)) return;
            const engine::FormatArg list[] = {engine::FormatArg(), engine::FormatArg(args)...};
            debug_detail::WriteFormat(level, format, std::span<const engine::FormatArg>(list).subspan(1));
        }
    }
};

// The log switch: on in development builds and wherever ENABLE_LOG is defined.
#if defined(ENABLE_LOG) || !defined(NDEBUG)
inline constexpr bool kDebugLogCompiled = true;
#else
inline constexpr bool kDebugLogCompiled = false;
#endif

using Debug = BasicDebug<kDebugLogCompiled>;

}  // namespace game
