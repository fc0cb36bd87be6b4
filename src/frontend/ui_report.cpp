/*
 * Describes the UI as data: the path, box, touch behaviour and text of the items that count,
 * measured in the pixels of a picture of the screen, plus the names of the scenes' objects.
 * CaptureUiReport builds the report from a draw state, WriteUiReport saves it as JSON and
 * ReadUiReport loads it again. Writer and reader share one layout in which some keys are left out
 * when they hold nothing, so a change to one needs its match in the other.
 */
#include "frontend/ui_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_placement.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_state.h"
#include "frontend/text_outline.h"

namespace frontend {
namespace {

// Climbs from the object to its root, putting each parent's name in front, as in
// Root/Panel/Button. Siblings with the same name share a path.
std::string ObjectPathOf(const engine::Transform& transform) {
    std::string path = transform.gameObject()->name();
    for (const engine::Transform* up = transform.parent(); up != nullptr; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

// A control on the graphic's object that takes touches now.
bool IsInteractiveObject(const engine::GameObject& object) {
    const auto* control = object.GetComponent<engine::Selectable>();
    return control != nullptr && control->enabled() && control->IsInteractable();
}

// The screen's rectangle (pixels, y up) in the picture's pixels (from the top-left).
PixelRect ToPicture(const engine::Rect& screen, const PixelRect& letterbox, float scale) {
    const float left = static_cast<float>(letterbox.x) + screen.x * scale;
    // Picture rows grow downwards, so the top is counted up from the letterbox's lower edge. With
    // a letterbox at y = 60, 540 high, and scale 0.5, a rectangle at y = 200 and 80 high has its
    // top at 600 - 280 * 0.5 = 460.
    const float top = static_cast<float>(letterbox.y + letterbox.height) - (screen.y + screen.height) * scale;
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(screen.width * scale)),
            static_cast<int>(std::lround(screen.height * scale))};
}

// Walks the whole subtree without checking whether objects are active. An instance named
// Row(Clone) is listed as Row, and the set keeps each name once, sorted.
void CollectObjectNames(const engine::GameObject& object, std::set<std::string, std::less<>>& names) {
    std::string_view name = object.name();
    constexpr std::string_view kCloneMark = "(Clone)";
    if (name.ends_with(kCloneMark)) name.remove_suffix(kCloneMark.size());
    names.emplace(name);
    const engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        CollectObjectNames(*transform->GetChild(i)->gameObject(), names);
}

// Wholly outside the rectangle its mask leaves (a scroll list's row beyond the viewport): none of it is
// drawn.
bool IsClippedAway(const engine::Rect& bounds, const std::optional<engine::Rect>& clip) {
    if (!clip) return false;
    // Rectangles that merely touch count as outside: with a clip from 0 to 100, bounds starting at
    // x = 100 are dropped.
    return bounds.x >= clip->x + clip->width || bounds.x + bounds.width <= clip->x ||
           bounds.y >= clip->y + clip->height || bounds.y + bounds.height <= clip->y;
}

nlohmann::json BoxJson(const PixelRect& box) {
    return nlohmann::json::array({box.x, box.y, box.width, box.height});
}

// Expects the order BoxJson writes. A missing element or a wrong type throws, and ReadUiReport
// catches it.
PixelRect BoxFromJson(const nlohmann::json& json) {
    return {json.at(0).get<int>(), json.at(1).get<int>(), json.at(2).get<int>(), json.at(3).get<int>()};
}

engine::Color32 ColorFromJson(const nlohmann::json& c) {
    return {c.at(0).get<uint8_t>(), c.at(1).get<uint8_t>(), c.at(2).get<uint8_t>(), c.at(3).get<uint8_t>()};
}

}  // namespace

// Takes the state's items as they stand, without rebuilding them, and reports them in the same
// order.
UiReport CaptureUiReport(const engine::UiDrawState& state, int pictureWidth, int pictureHeight) {
    UiReport report;
    report.width = pictureWidth;
    report.height = pictureHeight;
    const engine::Vector2 screen = engine::Screen::size();
    const PixelRect letterbox = Letterbox(pictureWidth, pictureHeight, screen);
    const float scale = LetterboxScale(letterbox, screen);
    report.safeArea = ToPicture(engine::Screen::safeArea(), letterbox, scale);
    for (const engine::UiDrawItem& item : state.items()) {
        // Drawn with no alpha (a hidden tab's group) and taking no touch: nothing shows of it.
        if (!(item.color.a > 0) && !item.raycastable) continue;
        const engine::Rect bounds = engine::CornersBounds(item.corners);
        if (IsClippedAway(bounds, item.clip)) continue;
        const engine::GameObject& object = *item.graphic->gameObject();
        UiReportElement element;
        element.path = ObjectPathOf(*object.transform());
        element.box = ToPicture(bounds, letterbox, scale);
        element.interactive = item.raycastable && IsInteractiveObject(object);
        const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
        // A label is not reported as blocking, even when it is raycastable.
        element.blocksTouches = item.raycastable && text == nullptr;
        if (text != nullptr) {
            // An empty label is dropped here, before the element is added, even if it takes
            // touches.
            if (text->text().empty()) continue;
            element.isText = true;
            element.text = text->text();
            // Sizes follow the picture: a drawn size of 24 at scale 0.5 is 12 picture pixels.
            element.textPixels = text->drawnFontSize() * scale;
            element.textColor = engine::Color32::From(item.color);
            element.outlinePixels = OutlinePixels(item, scale);
            if (element.outlinePixels > 0) {
                // Drawn with the label's alpha, as its glyphs.
                element.outlineColor = item.outlineColor;
                // An outline alpha of 200 under an item alpha of 0.5 becomes 100. The clamp keeps
                // the product within a byte.
                element.outlineColor.a = static_cast<uint8_t>(
                    std::lround(element.outlineColor.a * std::clamp(item.color.a, 0.0f, 1.0f)));
            }
        }
        report.elements.push_back(std::move(element));
    }
    // Gathered from the scenes themselves, so objects that draw nothing are named too.
    std::set<std::string, std::less<>> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        for (const engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            CollectObjectNames(*root, names);
    }
    report.objectNames.assign(names.begin(), names.end());
    return report;
}

bool WriteUiReport(const UiReport& report, const std::filesystem::path& file) {
    nlohmann::json elements = nlohmann::json::array();
    for (const UiReportElement& element : report.elements) {
        nlohmann::json entry = {
            {"path", element.path}, {"box", BoxJson(element.box)}, {"interactive", element.interactive}};
        // Written only when true, as the reader takes a missing key for false. A missing
        // outlinePixels likewise reads as 0.
        if (element.blocksTouches) entry["blocksTouches"] = true;
        // The text key also marks the element as a label: ReadUiReport sets isText from its
        // presence.
        if (element.isText) {
            entry["text"] = element.text;
            entry["textPixels"] = element.textPixels;
            const engine::Color32& c = element.textColor;
            entry["textColor"] = {c.r, c.g, c.b, c.a};
            if (element.outlinePixels > 0) {
                const engine::Color32& o = element.outlineColor;
                entry["outlinePixels"] = element.outlinePixels;
                entry["outlineColor"] = {o.r, o.g, o.b, o.a};
            }
        }
        elements.push_back(std::move(entry));
    }
    const nlohmann::json json = {{"width", report.width},
                                 {"height", report.height},
                                 {"safeArea", BoxJson(report.safeArea)},
                                 {"elements", std::move(elements)},
                                 {"objectNames", report.objectNames}};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json.dump(1) << "\n";
    // Closing before the check matters, since buffered data may fail to be written only at this
    // point. A file that did not open is caught by the same check.
    out.close();
    if (!out) engine::Log::Error("ui report: {} could not be written", file.string());
    return static_cast<bool>(out);
}

// Gives back a complete report or none. On failure the part already read is discarded and error is
// set; on success error is left alone.
std::optional<UiReport> ReadUiReport(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    try {
        const nlohmann::json json = nlohmann::json::parse(in);
        UiReport report;
        report.width = json.at("width").get<int>();
        report.height = json.at("height").get<int>();
        report.safeArea = BoxFromJson(json.at("safeArea"));
        for (const nlohmann::json& entry : json.at("elements")) {
            UiReportElement element;
            element.path = entry.at("path").get<std::string>();
            element.box = BoxFromJson(entry.at("box"));
            element.interactive = entry.at("interactive").get<bool>();
            element.blocksTouches = entry.value("blocksTouches", false);
            if (entry.contains("text")) {
                element.isText = true;
                element.text = entry.at("text").get<std::string>();
                element.textPixels = entry.at("textPixels").get<float>();
                const nlohmann::json& c = entry.at("textColor");
                element.textColor = ColorFromJson(c);
                element.outlinePixels = entry.value("outlinePixels", 0);
                // Once outlinePixels is above 0 the colour is required, as the writer stores both
                // together.
                if (element.outlinePixels > 0) element.outlineColor = ColorFromJson(entry.at("outlineColor"));
            }
            report.elements.push_back(std::move(element));
        }
        report.objectNames = json.at("objectNames").get<std::vector<std::string>>();
        return report;
    } catch (const nlohmann::json::exception& failure) {
        // Parse errors, missing keys and wrong types all derive from this exception, so each ends
        // here with the library's own message.
        error = file.string() + " is not a UI report: " + failure.what();
        return std::nullopt;
    }
}

}  // namespace frontend
