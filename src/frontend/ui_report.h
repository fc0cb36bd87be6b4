#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/fx/color32.h"
#include "frontend/viewport.h"

namespace engine {
class UiDrawState;
}

namespace frontend {

// One drawn UI element as a picture of the frame shows it: its object's path from its root ("Root/Child"),
// its box in the picture's pixels (from the top-left), and for a label its text, drawn size in picture
// pixels and colour, and the width its outline is drawn in the picture (whole pixels, 0 for none) and its
// colour. Interactive: an enabled, interactable control takes touches on it. Blocks touches: a
// picture (not a label) that takes the touches on its box, so what was drawn under it gets none (a popup's
// dimmer, a screen's background).
struct UiReportElement {
    std::string path;
    PixelRect box;
    bool interactive = false;
    bool blocksTouches = false;
    bool isText = false;
    std::string text;
    float textPixels = 0.0f;
    engine::Color32 textColor;
    int outlinePixels = 0;
    engine::Color32 outlineColor;
};

// What a frame's UI shows, for the screen checks (ui_check): the elements in drawing order, the picture's
// size and safe area, and the names of every object of the scenes (a label equal to one is a leak of a
// name, not text).
struct UiReport {
    int width = 0;
    int height = 0;
    PixelRect safeArea;
    std::vector<UiReportElement> elements;
    std::vector<std::string> objectNames;
};

// The UI as it stands, for a picture of that size letterboxing the screen; an element drawn with no alpha
// that takes no touch is left out. Main thread.
UiReport CaptureUiReport(const engine::UiDrawState& state, int pictureWidth, int pictureHeight);

// As JSON ({"width", "height", "safeArea": [x, y, w, h], "elements": [...], "objectNames": [...]}).
bool WriteUiReport(const UiReport& report, const std::filesystem::path& file);
// None (the reason in error) for a file that cannot be read or is not such a report.
std::optional<UiReport> ReadUiReport(const std::filesystem::path& file, std::string& error);

}  // namespace frontend
