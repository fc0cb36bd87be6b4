#pragma once

#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/loading/ads_loading_overlay.h"
#include "ui/widgets/loading/spinner_motion.h"

namespace game {

// The overlay shown while an advert loads: a spinning sign over a canvas group. Once shown it hides
// itself after `timeout` seconds of scaled time unless another SetActive came in between.
class LoadingAdsPanel final : public AdsLoadingOverlay {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> loadingSign;
    float rotateSpeed = 360;  // degrees per second
    float timeout = 10;       // seconds

    LoadingAdsPanel() = default;
    // The copy starts hidden, without a spinner or a pending hide.
    LoadingAdsPanel(const LoadingAdsPanel& other)
        : AdsLoadingOverlay(other),
          canvasGroup(other.canvasGroup),
          loadingSign(other.loadingSign),
          rotateSpeed(other.rotateSpeed),
          timeout(other.timeout) {}

    // Cancels a pending auto-hide, then shows (spinner on) or hides (spinner off) the overlay; shown
    // again, it restarts the auto-hide.
    void SetActive(bool active) override;
    // Starts or stops the spin to match IsActive; a running spin goes on undisturbed.
    void OnUpdate();
    bool IsSpinning() const { return spinner_.IsActive(); }

    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    SpinnerMotion spinner_;
    engine::Tween autoHide_;
};

}  // namespace game
