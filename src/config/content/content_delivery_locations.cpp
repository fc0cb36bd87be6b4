#include "config/content/content_delivery_locations.h"

#include <utility>

#include "engine/content/content_delivery.h"

namespace game {

engine::Task<ContentLookup> ContentDeliveryLocations::LoadResourceLocations(std::string key) {
    ContentLookup lookup;
    engine::ContentDelivery* delivery = engine::ContentDelivery::Get();
    if (delivery == nullptr) co_return lookup;
    auto locating = delivery->LoadResourceLocations(std::move(key));
    auto operation = co_await std::move(locating);
    lookup.succeeded = operation.Succeeded();
    for (const engine::ResourceLocation& location : operation.Result()) {
        lookup.internalIds.push_back(location.internalId);
    }
    operation.Release();
    co_return lookup;
}

}  // namespace game
