#include "frontend/ad_placeholder.h"

#include <algorithm>
#include <memory>

#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/tasks/task_scheduler.h"
#include "frontend/overlay_shapes.h"

namespace frontend {

namespace {

// Over every UI layer, under the display's notches.
constexpr SortKey kPlaceholderKey{DrawLayer::Ui, 1 << 30};

std::shared_ptr<engine::SandboxAdMediation> SandboxAds() {
    return std::dynamic_pointer_cast<engine::SandboxAdMediation>(engine::OutsideServices::Ads());
}

// The close button's square in the top right corner, and the length the placeholder is laid out in.
struct CloseButton {
    engine::Vector2 min;
    engine::Vector2 max;
    float unit = 0;
};

CloseButton CloseButtonOn(engine::Vector2 size) {
    const float unit = std::min(size.x, size.y) / 20;
    return {{size.x - unit * 3, size.y - unit * 3}, {size.x - unit, size.y - unit}, unit};
}

}  // namespace

void AddAdPlaceholder(DrawList& list) {
    const auto sandbox = SandboxAds();
    if (!sandbox) return;
    const std::optional<engine::SandboxAdMediation::OnScreen> ad = sandbox->ShowingAd();
    if (!ad) return;
    const engine::TaskScheduler* scheduler = engine::TaskScheduler::Current();
    const int64_t now = scheduler ? scheduler->FrameCount() : ad->shownAtFrame;
    const auto length = static_cast<float>(std::max<int64_t>(1, ad->closesAtFrame - ad->shownAtFrame));
    const float left = std::clamp(static_cast<float>(ad->closesAtFrame - now) / length, 0.0f, 1.0f);

    const engine::Vector2 size = list.screenSize();
    const CloseButton close = CloseButtonOn(size);
    const float unit = close.unit;
    list.SetState(kPlaceholderKey, kNoTexture, std::nullopt);
    AddBox(list, {0, 0}, size, {24, 26, 34, 255});
    // The advert's own panel.
    AddBox(list, {unit * 2, size.y * 0.3f}, {size.x - unit * 2, size.y * 0.7f}, {70, 96, 160, 255});
    // The countdown: a bar along the bottom that empties as the ad plays.
    AddBox(list, {unit * 2, unit * 2}, {size.x - unit * 2, unit * 3}, {50, 52, 60, 255});
    AddBox(list, {unit * 2, unit * 2}, {unit * 2 + (size.x - unit * 4) * left, unit * 3},
           {240, 200, 60, 255});
    // The close button: a light square with a dark cross.
    AddBox(list, close.min, close.max, {220, 220, 220, 255});
    AddCross(list, close.min, close.max, unit, {30, 30, 30, 255});
}

bool AdPlaceholderTakesPress(engine::Vector2 screenPoint, engine::Vector2 screenSize, bool released) {
    const auto sandbox = SandboxAds();
    if (!sandbox || !sandbox->ShowingAd()) return false;
    const CloseButton close = CloseButtonOn(screenSize);
    if (released && BoxHolds(close.min, close.max, screenPoint)) sandbox->CloseShowingAd();
    return true;
}

}  // namespace frontend
