#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/image.h"
#include "ui/widgets/state_handles/animation_state_base.h"

namespace game {

struct ImageStateData {
    bool Enabled = true;
    int Index = 0;
    std::string Sprite;
    engine::Vector4 Color{1.0f};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("Enabled", self.Enabled);
        v.Member("Index", self.Index);
        v.Member("Sprite", self.Sprite);
        v.Member("Color", self.Color);
    }
};

// States of an image: sprite, colour and enabled switch, and optionally a secondary image's colour taken
// by the position of the chosen record. Never animates.
class ImageStateHandle final : public AnimationStateBase {
public:
    engine::Ref<engine::Image> image;
    std::vector<ImageStateData> imageStateDataList;
    engine::Ref<engine::Image> secondaryImage;
    std::vector<engine::Vector4> secondaryColors;

    // Nothing when no record has that Index.
    void SetupState(int stateIndex) override;
    void PlayStateSmooth() override { SetupState(defaultIndex); }
    // The secondary image takes secondaryColors[position] when both exist.
    void SetupSecondaryColor(size_t position);

    // The authoring reset: the image of its own object; one record 0 with its current look.
    void Reset();
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
