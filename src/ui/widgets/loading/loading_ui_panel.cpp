/*
 * Drives the spinner and the dots loop from one flag, IsActive. OnUpdate can be called repeatedly
 * while shown, since it starts only what is not running. The dots run as a detached task that
 * carries a version number, and raising dotsVersion_ makes an older loop end at its next check.
 */
#include "ui/widgets/loading/loading_ui_panel.h"

#include <array>
#include <string_view>

#include "engine/tasks/frame_waits.h"
#include "ui/widgets/ui_utility.h"

namespace game {

void LoadingUIPanel::SetActive(bool active) {
    IsActive = active;
    UI_Utility::SetActive(canvasGroup.Get(), active);
    OnUpdate();
}

void LoadingUIPanel::OnUpdate() {
    if (!IsActive) {
        StopAnimations();
        return;
    }
    if (!spinnerMotion.IsActive()) spinnerMotion.Start(loadingSign.Get(), rotateSpeed);
    if (!dotsRunning_) {
        dotsRunning_ = true;
        // After a quick hide and show, the old loop wakes from its delay with a stale version and
        // leaves, while the new one carries on.
        RunDots(++dotsVersion_).Forget();
    }
}

void LoadingUIPanel::StopAnimations() {
    spinnerMotion.Stop();
    dotsRunning_ = false;
    ++dotsVersion_;
    if (engine::Text* label = loadingText.Get()) label->SetText("");
}

void LoadingUIPanel::OnCloned(const engine::CloneMap& clones) {
    loadingText = clones.Remap(loadingText);
    loadingSign = clones.Remap(loadingSign);
    canvasGroup = clones.Remap(canvasGroup);
}

engine::Task<> LoadingUIPanel::RunDots(int version) {
    static constexpr std::array<std::string_view, 4> kStages{"", ".", "..", "..."};
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    while (true) {
        for (std::string_view stage : kStages) {
            if (!IsCurrent(version)) {
                // Only the current loop may clear the flag; a stale one would mark its successor
                // as stopped, and OnUpdate would start another.
                if (version == dotsVersion_) dotsRunning_ = false;
                co_return;
            }
            if (engine::Text* label = loadingText.Get()) label->SetText(std::string(stage));
            co_await engine::Delay(loadingTxtSpeed, engine::DelayType::Scaled, token);
        }
    }
}

}  // namespace game
