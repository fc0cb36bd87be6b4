#include "engine/ui/screen.h"

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace engine {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct Resolution {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

Resolution& Current() {
    static Resolution resolution;
    return resolution;
}

const StaticResetRegistration kReset{"Screen", [] { Current() = Resolution{}; }};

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
    Current() = Resolution{width, height};
}

}  // namespace engine
