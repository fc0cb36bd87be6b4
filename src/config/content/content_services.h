#pragma once

#include <filesystem>
#include <memory>

#include "config/content/content_delivery_locations.h"
#include "config/content/download_manager.h"
#include "engine/content/content_delivery.h"
#include "engine/scene/behaviour.h"

namespace game {

// The downloadable-content side kept for the whole game: the download manager (which picks up the tasks
// left from the last run) over the content-delivery system's locations.
class ContentServices final : public engine::Behaviour {
public:
    // "ContentDelivery.json" of the content folder; defaults (no remote catalogue) when it is missing or
    // unreadable (logged).
    static engine::ContentDeliverySettings LoadSettings(const std::filesystem::path& contentFolder);

    void Awake() override;
    void OnDestroy() override;

private:
    ContentDeliveryLocations locations_;
    std::unique_ptr<DownloadManager> downloads_;
};

}  // namespace game
