#pragma once

namespace engine {
class Image;
}

namespace game {

// How the profile draws an avatar and a frame wherever it shows them.
class ProfileImages {
public:
    ProfileImages() = delete;

    // The avatar's icon; an unknown id leaves the image as it was.
    static void ShowAvatar(engine::Image* image, int avatarId);
    // The frame's icon, the image enabled only for a configured frame above 0 (0 is no frame).
    static void ShowFrame(engine::Image* image, int frameId);
};

}  // namespace game
