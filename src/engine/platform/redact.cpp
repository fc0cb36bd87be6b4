/*
 * Replaces text with a fixed marker that hides its length too.
 */
#include "engine/platform/redact.h"

namespace engine {

std::string Redact(std::string_view secret) {
    return secret.empty() ? std::string() : std::string("[redacted]");
}

}  // namespace engine
