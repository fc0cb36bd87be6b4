#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// "file://" + the absolute path with '/' separators, characters outside the URI path set percent-encoded.
std::string FileUriFromAbsolutePath(const std::filesystem::path& path);
// The local path a "file:" URI names ("file:///a/b", "file://localhost/a/b", "file:/a/b"); none for any other
// URI or a bad escape.
std::optional<std::filesystem::path> PathFromFileUri(std::string_view uri);

}  // namespace game
