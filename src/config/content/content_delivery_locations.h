#pragma once

#include <string>

#include "config/content/content_locations.h"

namespace game {

// Location lookups answered by the engine's content-delivery system of the current host.
class ContentDeliveryLocations final : public ContentLocations {
public:
    engine::Task<ContentLookup> LoadResourceLocations(std::string key) override;
};

}  // namespace game
