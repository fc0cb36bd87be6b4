/*
 * Formats log text for the templates in the header and passes it to the engine log.
 */
#include "core/debug.h"

#include "engine/text/format_error.h"
#include "engine/text/string_format.h"

namespace game::debug_detail {

void WriteFormat(engine::LogLevel level, std::string_view format, std::span<const engine::FormatArg> args) {
    try {
        engine::Log::Write(level, engine::FormatComposite(engine::Culture::Current(), format, args));
    } catch (const engine::FormatError&) {
        // Only FormatError is absorbed here; anything else thrown while formatting reaches the
        // caller.
        engine::Log::Write(level, format);
    }
}

void WriteException(const std::exception& exception) {
    engine::Log::Write(engine::LogLevel::Error, exception.what());
}

}  // namespace game::debug_detail
