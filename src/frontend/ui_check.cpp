#include "frontend/ui_check.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace frontend {
namespace {

double LinearChannel(uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(engine::Color32 color) {
    return 0.2126 * LinearChannel(color.r) + 0.7152 * LinearChannel(color.g) +
           0.0722 * LinearChannel(color.b);
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool IsNestedIn(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.starts_with(ancestor) && path[ancestor.size()] == '/';
}

// The colour most of the box's pixels show (grouped in steps of 8 a channel, then averaged), the text's own
// strokes being few.
engine::Color32 DominantColor(const PixelImage& picture, const PixelRect& box) {
    struct Bucket {
        int count = 0;
        long long r = 0;
        long long g = 0;
        long long b = 0;
    };
    std::map<uint32_t, Bucket> buckets;
    for (int y = box.y; y < box.y + box.height; ++y) {
        for (int x = box.x; x < box.x + box.width; ++x) {
            const engine::Color32 pixel = picture.At(x, y);
            Bucket& bucket = buckets[(uint32_t{pixel.r} >> 3) << 10 | (uint32_t{pixel.g} >> 3) << 5 |
                                     (uint32_t{pixel.b} >> 3)];
            ++bucket.count;
            bucket.r += pixel.r;
            bucket.g += pixel.g;
            bucket.b += pixel.b;
        }
    }
    const Bucket* best = nullptr;
    for (const auto& [key, bucket] : buckets)
        if (best == nullptr || bucket.count > best->count) best = &bucket;
    if (best == nullptr) return {0, 0, 0, 255};
    const auto mean = [count = best->count](long long sum) { return static_cast<uint8_t>(sum / count); };
    return {mean(best->r), mean(best->g), mean(best->b), 255};
}

// The label's colour as drawn over the background (its alpha blended in).
engine::Color32 Over(engine::Color32 text, engine::Color32 background) {
    const auto mix = [alpha = text.a / 255.0](uint8_t front, uint8_t back) {
        return static_cast<uint8_t>(std::lround(front * alpha + back * (1.0 - alpha)));
    };
    return {mix(text.r, background.r), mix(text.g, background.g), mix(text.b, background.b), 255};
}

void CheckText(const UiReportElement& element, const UiReport& report, const PixelImage& picture,
               const std::set<std::string, std::less<>>& names, std::vector<UiViolation>& found) {
    if (element.textPixels < kUiMinTextPixels)
        found.push_back({element.path, "text-size", fmt::format("{:.1f} px", element.textPixels)});
    if (names.contains(element.text))
        found.push_back(
            {element.path, "name-label", fmt::format("\"{}\" is an object's name", element.text)});
    const PixelRect box = Intersection(element.box, {0, 0, report.width, report.height});
    if (box.width == 0 || picture.width != report.width || picture.height != report.height) return;
    // An outline of a pixel or more stands between the strokes and what lies behind them.
    engine::Color32 background = DominantColor(picture, box);
    if (element.outlinePixels >= 1) background = Over(element.outlineColor, background);
    const double ratio = ContrastRatio(Over(element.textColor, background), background);
    const double needed = element.textPixels >= kUiLargeTextPixels ? kUiLargeTextContrast : kUiBodyContrast;
    if (ratio < needed)
        found.push_back(
            {element.path, "contrast", fmt::format("{:.2f} : 1, needs {:.1f} : 1", ratio, needed)});
}

// Whether each element lies wholly under a picture drawn after it that takes its touches (not one of its own
// children): the screen a popup or another screen covers is not read or touched, so it is not checked.
std::vector<bool> CoveredElements(const std::vector<UiReportElement>& elements) {
    std::vector<bool> covered(elements.size(), false);
    for (size_t below = 0; below < elements.size(); ++below) {
        for (size_t above = below + 1; above < elements.size() && !covered[below]; ++above) {
            const UiReportElement& cover = elements[above];
            covered[below] = cover.blocksTouches && Inside(elements[below].box, cover.box) &&
                             !IsNestedIn(cover.path, elements[below].path);
        }
    }
    return covered;
}

}  // namespace

double ContrastRatio(engine::Color32 a, engine::Color32 b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::vector<UiViolation> CheckUi(const UiReport& report, const PixelImage& picture) {
    std::vector<UiViolation> found;
    const std::set<std::string, std::less<>> names(report.objectNames.begin(), report.objectNames.end());
    std::vector<const UiReportElement*> controls;
    const std::vector<bool> covered = CoveredElements(report.elements);
    for (size_t at = 0; at < report.elements.size(); ++at) {
        if (covered[at]) continue;
        const UiReportElement& element = report.elements[at];
        if (element.isText) CheckText(element, report, picture, names, found);
        if (element.interactive) {
            if (element.box.width < kUiMinTouchPixels || element.box.height < kUiMinTouchPixels)
                found.push_back({element.path, "touch-size",
                                 fmt::format("{} x {} px", element.box.width, element.box.height)});
            for (const UiReportElement* other : controls) {
                if (IsNestedIn(element.path, other->path) || IsNestedIn(other->path, element.path)) continue;
                // A control drawn wholly over a larger one (a backdrop that closes a popup) takes its own
                // touches and leaves the backdrop the rest.
                if (Inside(element.box, other->box)) continue;
                const PixelRect shared = Intersection(element.box, other->box);
                if (shared.width > 0)
                    found.push_back(
                        {element.path, "overlap",
                         fmt::format("shares {} x {} px with {}", shared.width, shared.height, other->path)});
            }
            controls.push_back(&element);
        }
        // A backdrop over the whole screen takes stray touches anywhere by design; what it holds is checked
        // on its own.
        const bool screenBackdrop = element.interactive && !element.isText &&
                                    Inside({0, 0, report.width, report.height}, element.box);
        if ((element.isText || element.interactive) && !screenBackdrop &&
            !Inside(element.box, report.safeArea))
            found.push_back({element.path, "safe-area",
                             fmt::format("box {},{} {} x {} outside the safe area", element.box.x,
                                         element.box.y, element.box.width, element.box.height)});
    }
    return found;
}

}  // namespace frontend
