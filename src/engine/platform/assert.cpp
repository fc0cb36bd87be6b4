/*
 * Logs the failed condition with its place and then aborts; the logging comes first because abort
 * does not return.
 */
#include "engine/platform/assert.h"

#include <cstdlib>

#include "engine/platform/log.h"

namespace engine {

void AssertionFailed(std::string_view condition, std::string_view message, const char* file, int line) {
    Log::Error("{}:{}: assertion failed: {} ({})", file, line, message, condition);
    std::abort();
}

}  // namespace engine
