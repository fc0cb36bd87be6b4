#include "config/content/content_services.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"

namespace game {

engine::ContentDeliverySettings ContentServices::LoadSettings(const std::filesystem::path& contentFolder) {
    engine::ContentDeliverySettings settings;
    const std::filesystem::path path = contentFolder / "ContentDelivery.json";
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warning("Content delivery settings missing: {}; no remote catalogue is used",
                             path.string());
        return settings;
    }
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    try {
        if (json.is_discarded() || !json.is_object()) throw std::runtime_error("not a JSON object");
        settings.remoteCatalogUrls = json.value("RemoteCatalogUrls", std::vector<std::string>{});
        settings.requestTimeoutSeconds = json.value("RequestTimeoutSeconds", settings.requestTimeoutSeconds);
    } catch (const std::exception& failure) {
        engine::Log::Error("Content delivery settings {} are malformed ({}); no remote catalogue is used",
                           path.string(), failure.what());
        return {};
    }
    return settings;
}

void ContentServices::Awake() {
    downloads_ = DownloadManager::Create(locations_);
}

void ContentServices::OnDestroy() {
    downloads_.reset();
}

}  // namespace game
