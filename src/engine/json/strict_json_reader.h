#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// Reads text that must be exactly one JSON object: a leading UTF-8 byte-order mark is skipped, white space
// may surround the object, nothing else may follow it ("Unexpected content after JSON object."). A member
// name twice in one object is an error, and so is nesting deeper than maxDepth objects and arrays (the
// outer object is depth 1). Members keep their order; strings stay strings. Nothing on any failure, with
// the reason in error (which never quotes the text's values).
std::optional<nlohmann::ordered_json> ReadStrictJsonObject(std::string_view text, int maxDepth,
                                                           std::string& error);

}  // namespace engine::json
