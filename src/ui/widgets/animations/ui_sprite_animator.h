#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace game {

// A looping frame-by-frame animation on the image of its object, shown as the image's override sprite
// (its own sprite is left as it was), on the unscaled clock. It restarts at frame 0 when enabled.
class UISpriteAnimator final : public engine::Behaviour {
public:
    std::vector<std::string> frames;
    // Frames per second; a negative rate plays the frames backwards.
    float fps = 30;

    // Shows frame n modulo the number of frames, always an index of frames.
    void ShowFrame(int n);
    int shownFrame() const { return shownFrame_; }

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Image> image_;
    float elapsed_ = 0;
    int shownFrame_ = -1;
};

}  // namespace game
