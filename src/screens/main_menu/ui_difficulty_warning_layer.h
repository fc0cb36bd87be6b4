#pragma once

#include "engine/content/object_link.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "screens/main_menu/difficult_warning_animation.h"
#include "ui/layers/layer_base.h"

namespace game {

// The banner before a hard stage: the hard banner for Hard stages, the extreme one for harder ones. It
// becomes visible after TimeDelayShow and closes its own group after TimeShowDuration; a group stacked
// over it meanwhile stays, and the warning closes once it is on top again. Main thread only.
class UIDifficultyWarningLayer : public LayerBase {
public:
    UIDifficultyWarningLayer() : LayerBase(LayerType::DifficultyWarningLayer) {}
    // A copy starts with no pending wait.
    UIDifficultyWarningLayer(const UIDifficultyWarningLayer& other)
        : LayerBase(other),
          TimeDelayShow(other.TimeDelayShow),
          TimeShowDuration(other.TimeShowDuration),
          hardAnimation(other.hardAnimation),
          extremeAnimation(other.extremeAnimation) {}

    float TimeDelayShow = 1.0f;
    float TimeShowDuration = 3.0f;
    engine::ObjectLink<DifficultWarningAnimation> hardAnimation;
    engine::ObjectLink<DifficultWarningAnimation> extremeAnimation;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("TimeDelayShow", self.TimeDelayShow);
        v.Member("TimeShowDuration", self.TimeShowDuration);
        v.Member("hardAnimation", self.hardAnimation);
        v.Member("extremeAnimation", self.extremeAnimation);
    }

    // The banner of the current stage's level type, hidden for TimeDelayShow, then the auto-hide. Nothing
    // without a level entry for the stage.
    void InitData() override;
    // Cancels the waits and fades both banners out.
    void CloseLayerAsync(bool force) override;
    // After TimeShowDuration, closes the group that holds this layer once it is the top one.
    engine::Task<> AutoHideLayer(engine::CancellationToken token);

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<> ShowWarningAsync(engine::CancellationToken token);

    engine::CancellationTokenSource autoHideCancellation_;
};

}  // namespace game
