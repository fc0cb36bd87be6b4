/*
 * Adds up frame time and writes the next dot count whenever the duration is reached.
 */
#include "ui/widgets/loading/dot_update.h"

#include <string>

#include "engine/time.h"

namespace game {
namespace {

constexpr int kMostDots = 3;

}  // namespace

void DotUpdate::Update() {
    const engine::CanvasGroup* group = canvasGroup.Get();
    engine::Text* label = loadingDot.Get();
    // Leaving before the addition keeps the elapsed time, so the cycle resumes where it stopped.
    if ((group && group->alpha() == 0) || !label) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < duration) return;
    // Any excess is dropped, so a long frame still advances only one step.
    elapsed_ = 0;
    if (nextDots_ > kMostDots) nextDots_ = 0;
    label->SetText(std::string(static_cast<size_t>(nextDots_), '.'));
    ++nextDots_;
}

void DotUpdate::OnCloned(const engine::CloneMap& clones) {
    canvasGroup = clones.Remap(canvasGroup);
    loadingDot = clones.Remap(loadingDot);
}

}  // namespace game
