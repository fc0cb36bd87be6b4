#include "frontend/ad_placeholder.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/services/outside_services.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/tasks/task_scheduler.h"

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

void AddBox(DrawList& list, engine::Vector2 min, engine::Vector2 max, engine::Color32 color) {
    const std::array<engine::Vector2, 4> corners{min, engine::Vector2{min.x, max.y}, max,
                                                 engine::Vector2{max.x, min.y}};
    list.AddConvexPolygon(corners, color);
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
    const engine::Vector2 closeMin = close.min;
    const engine::Vector2 closeMax = close.max;
    AddBox(list, closeMin, closeMax, {220, 220, 220, 255});
    const float inset = unit * 0.4f;
    const float half = unit * 0.12f;
    const engine::Vector2 a{closeMin.x + inset, closeMin.y + inset};
    const engine::Vector2 b{closeMax.x - inset, closeMax.y - inset};
    const std::array<engine::Vector2, 4> rising{
        engine::Vector2{a.x - half, a.y + half}, engine::Vector2{a.x + half, a.y - half},
        engine::Vector2{b.x + half, b.y - half}, engine::Vector2{b.x - half, b.y + half}};
    const std::array<engine::Vector2, 4> falling{
        engine::Vector2{a.x + half, b.y + half}, engine::Vector2{a.x - half, b.y - half},
        engine::Vector2{b.x - half, a.y - half}, engine::Vector2{b.x + half, a.y + half}};
    list.AddConvexPolygon(rising, {30, 30, 30, 255});
    list.AddConvexPolygon(falling, {30, 30, 30, 255});
}

bool AdPlaceholderTakesPress(engine::Vector2 screenPoint, engine::Vector2 screenSize, bool released) {
    const auto sandbox = SandboxAds();
    if (!sandbox || !sandbox->ShowingAd()) return false;
    const CloseButton close = CloseButtonOn(screenSize);
    const bool onClose = screenPoint.x >= close.min.x && screenPoint.x <= close.max.x &&
                         screenPoint.y >= close.min.y && screenPoint.y <= close.max.y;
    if (released && onClose) sandbox->CloseShowingAd();
    return true;
}

}  // namespace frontend
