#pragma once

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/widgets/loading/spinner_motion.h"

namespace game {

// The general loading overlay: while shown, a spinning sign and a label of dots growing from none to three,
// each stage loadingTxtSpeed seconds of scaled time. Hiding (or disabling) stops both and clears the label.
class LoadingUIPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::RectTransform> loadingSign;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float rotateSpeed = 1;      // degrees per second
    float loadingTxtSpeed = 1;  // seconds per dot stage
    bool IsActive = false;

    LoadingUIPanel() = default;
    // The copy starts without animations.
    LoadingUIPanel(const LoadingUIPanel& other)
        : engine::Behaviour(other),
          loadingText(other.loadingText),
          loadingSign(other.loadingSign),
          canvasGroup(other.canvasGroup),
          rotateSpeed(other.rotateSpeed),
          loadingTxtSpeed(other.loadingTxtSpeed),
          IsActive(other.IsActive) {}

    // Sets IsActive, shows or hides the canvas group and runs OnUpdate.
    void SetActive(bool active);
    // Starts what is not running yet while shown; stops everything while hidden.
    void OnUpdate();
    void StopAnimations();

    bool IsSpinning() const { return spinnerMotion.IsActive(); }
    bool dotsRunning() const { return dotsRunning_; }

    void OnDisable() override { StopAnimations(); }
    void OnCloned(const engine::CloneMap& clones) override;

private:
    engine::Task<> RunDots(int version);
    // The loop of that version may go on.
    bool IsCurrent(int version) const { return IsActive && version == dotsVersion_; }

    SpinnerMotion spinnerMotion;
    int dotsVersion_ = 0;
    bool dotsRunning_ = false;
};

}  // namespace game
