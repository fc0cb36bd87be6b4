#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace game {

// The main menu's avatar and frame, with the profile badge on while a new avatar or frame is owned.
class UIProfileMainMenu final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Image> avatarImage;
    engine::ObjectLink<engine::Image> frameImage;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("avatarImage", self.avatarImage);
        v.Member("frameImage", self.frameImage);
    }

    void RefreshAvatar();
    void RefreshFrame();
    void RefreshNotify();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
