/*
 * Sends log lines through one spdlog logger whose only sink is a distributor, which passes them on
 * to stderr and to each living LogCapture. The level is checked by the logger before the
 * distributor, so captures see just what the current level lets through. Levels are translated to
 * and from spdlog's at this border.
 */
#include "engine/platform/log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>

namespace engine {
namespace {

// Names are compared exactly, so "Info" or "warn" is unknown.
constexpr std::array<std::pair<std::string_view, LogLevel>, 5> kLevelNames{{
    {"debug", LogLevel::Debug},
    {"info", LogLevel::Info},
    {"warning", LogLevel::Warning},
    {"error", LogLevel::Error},
    {"off", LogLevel::Off},
}};

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            break;
    }
    return spdlog::level::off;
}

// Several spdlog levels share one of ours: trace reads back as Debug and critical as Error.
LogLevel FromSpdlog(spdlog::level::level_enum level) {
    switch (level) {
        case spdlog::level::trace:
        case spdlog::level::debug:
            return LogLevel::Debug;
        case spdlog::level::info:
            return LogLevel::Info;
        case spdlog::level::warn:
            return LogLevel::Warning;
        case spdlog::level::err:
        case spdlog::level::critical:
            return LogLevel::Error;
        default:
            return LogLevel::Off;
    }
}

// One logger for the process; its sinks can be added and removed while it runs.
struct LoggerHolder {
    // The distributor has its own lock, so sinks can come and go while other threads log.
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;

    LoggerHolder() {
        sinks->add_sink(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger = std::make_shared<spdlog::logger>("ostiv", sinks);
        // Gives lines like "[14:03:07.125] [info] text". It must follow add_sink, because the
        // distributor hands the pattern to the sinks it holds at that moment.
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::info);
    }
};

// Never destroyed, so objects torn down at exit can still log.
LoggerHolder& Holder() {
    static LoggerHolder* holder = new LoggerHolder;
    return *holder;
}

}  // namespace

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    for (const auto& [text, level] : kLevelNames) {
        if (text == name) return level;
    }
    return std::nullopt;
}

void Log::Write(LogLevel level, std::string_view text) {
    // Off is a threshold and not a level for lines. In spdlog it ranks above all others, so
    // without this check such a line would pass the filter.
    if (level == LogLevel::Off) return;
    // The text goes in as an argument, so braces in it are printed and not read as a format.
    Holder().logger->log(ToSpdlog(level), "{}", text);
}

bool Log::SetLevel(std::string_view name) {
    auto level = ParseLogLevel(name);
    if (!level) return false;
    SetLevel(*level);
    return true;
}

void Log::SetLevel(LogLevel level) {
    Holder().logger->set_level(ToSpdlog(level));
}

LogLevel Log::Level() {
    return FromSpdlog(Holder().logger->level());
}

bool Log::Enabled(LogLevel level) {
    // Off is refused for the same reason as in Write.
    return level != LogLevel::Off && Holder().logger->should_log(ToSpdlog(level));
}

// Keeps captured lines in memory. The spdlog base class calls sink_it_ with mutex_ held, so the
// other methods take the same mutex, while sink_it_ must not lock it again.
class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<LogLine> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is the bare text without time or level prefix. It is copied because the
        // message only points into a buffer that does not outlive the call.
        lines_.push_back({FromSpdlog(msg.level), std::string(msg.payload.begin(), msg.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<LogLine> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Holder().sinks->add_sink(sink_);
}

LogCapture::~LogCapture() {
    // The distributor shares ownership of the sink, so without this it would go on collecting
    // after the capture is gone.
    Holder().sinks->remove_sink(sink_);
}

std::vector<LogLine> LogCapture::Lines() const {
    return sink_->Lines();
}

bool LogCapture::Contains(std::string_view text) const {
    return Find(std::nullopt, text);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return Find(level, text);
}

// No level means any level. The search runs on a copy of the lines, so logging can go on
// meanwhile; an empty text matches as soon as one line exists.
bool LogCapture::Find(std::optional<LogLevel> level, std::string_view text) const {
    for (const auto& line : sink_->Lines()) {
        if ((!level || line.level == *level) && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::Clear() {
    sink_->Clear();
}

}  // namespace engine
