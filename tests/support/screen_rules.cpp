/*
 * Reads a frame's report and picture, runs the screen check on them and joins the violations into
 * text.
 */
#include "support/screen_rules.h"

#include <optional>

#include "frontend/pixel_image.h"
#include "frontend/ui_check.h"
#include "frontend/ui_report.h"

namespace game::testing {

std::string BrokenScreenRules(const std::filesystem::path& report, const std::filesystem::path& picture) {
    std::string error;
    const std::optional<frontend::UiReport> read = frontend::ReadUiReport(report, error);
    const std::optional<frontend::PixelImage> pixels = frontend::ReadPng(picture);
    // An unreadable file also gives a line, so it cannot pass for a clean frame. When both fail,
    // the report's error is the one told.
    if (!read || !pixels) return "unreadable frame: " + (read ? picture.string() : error) + "\n";
    std::string lines;
    for (const frontend::UiViolation& violation : frontend::CheckUi(*read, *pixels))
        lines += violation.path + ": " + violation.rule + ": " + violation.detail + "\n";
    return lines;
}

}  // namespace game::testing
