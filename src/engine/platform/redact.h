#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a log line shows in place of an identifier, receipt or token: "" stays "", anything else
// becomes "[redacted]".
std::string Redact(std::string_view secret);

}  // namespace engine
