#include "config/content_object.h"

#include <fstream>

namespace game {

std::optional<nlohmann::json> ReadContentJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        Debug::LogError("Configuration file is missing: " + file.string());
        return std::nullopt;
    }
    nlohmann::json json = nlohmann::json::parse(stream, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError("Configuration file is not a JSON object: " + file.string());
        return std::nullopt;
    }
    return json;
}

}  // namespace game
