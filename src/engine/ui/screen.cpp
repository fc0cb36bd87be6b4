/*
 * Keeps one process-wide record of the display: its resolution, safe area and cutouts. The setters
 * check their input and either store it whole or log a warning and leave the old value, so the
 * getters hand out the record without checks. The record has no lock.
 */
#include "engine/ui/screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct Display {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    // Empty means not told yet: safeArea() then builds its answer from the current resolution, so
    // it follows SetResolution.
    std::optional<Rect> safeArea;
    std::vector<Rect> cutouts;
};

Display& Current() {
    static Display display;
    return display;
}

const StaticResetRegistration kScreenReset{"Screen", [] { Current() = Display{}; }};

bool IsValidArea(const Rect& area) {
    // Infinity would pass the >= 0 tests, hence isfinite; a width or height of zero is accepted.
    return std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
           std::isfinite(area.height) && area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0;
}

}  // namespace

int Screen::width() {
    return Current().width;
}

int Screen::height() {
    return Current().height;
}

Vector2 Screen::size() {
    return {static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen resolution {} x {} refused", width, height);
        return;
    }
    Current().width = width;
    Current().height = height;
}

Rect Screen::safeArea() {
    const Display& display = Current();
    return display.safeArea.value_or(
        Rect{0, 0, static_cast<float>(display.width), static_cast<float>(display.height)});
}

void Screen::SetSafeArea(Rect area) {
    if (!IsValidArea(area)) {
        Log::Warning("Safe area {} {} {} x {} refused", area.x, area.y, area.width, area.height);
        return;
    }
    Current().safeArea = area;
}

std::span<const Rect> Screen::cutouts() {
    // The span views the stored vector, so it must not be kept across SetCutouts or a reset of the
    // record.
    return Current().cutouts;
}

void Screen::SetCutouts(std::vector<Rect> cutouts) {
    if (!std::all_of(cutouts.begin(), cutouts.end(), IsValidArea)) {
        Log::Warning("Display cutouts refused: a rectangle is negative or not finite");
        return;
    }
    Current().cutouts = std::move(cutouts);
}

}  // namespace engine
