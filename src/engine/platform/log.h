#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

// Parses "debug", "info", "warning", "error" or "off"; nothing for any other name.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

// The process-wide logger. A text passed alone is written as it stands; with arguments it is a fmt format.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... Args>
    requires(sizeof...(Args) > 0) static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Debug))
            Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Warning))
            Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    requires(sizeof...(Args) > 0) static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (Enabled(LogLevel::Error))
            Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // False, with the level unchanged, for an unknown name.
    static bool SetLevel(std::string_view name);
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line written while it lives (at the logger's current level), for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

    class Sink;

private:
    bool Find(std::optional<LogLevel> level, std::string_view text) const;

    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
