/*
 * Looks up an id in the avatar or frame catalogue at each call and puts the configured icon on the
 * given image.
 */
#include "screens/profile/profile_images.h"

#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "screens/profile/profile_catalogue.h"

namespace game {

void ProfileImages::ShowAvatar(engine::Image* image, int avatarId) {
    if (image == nullptr) return;
    if (const std::optional<ProfileEntry> entry = ProfileCatalogue::Avatars().Find(avatarId))
        image->SetSprite(entry->Icon);
}

void ProfileImages::ShowFrame(engine::Image* image, int frameId) {
    if (image == nullptr) return;
    // Ids of 0 and below skip the lookup and end like an unknown id: sprite cleared, image
    // disabled.
    const std::optional<ProfileEntry> entry =
        frameId > 0 ? ProfileCatalogue::Frames().Find(frameId) : std::nullopt;
    image->SetSprite(entry ? entry->Icon : std::string());
    image->SetEnabled(entry.has_value());
}

}  // namespace game
