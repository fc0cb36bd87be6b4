// ui_check REPORT PICTURE: the screen checks over a frame's UI report (ostiv --ui-report) and its picture
// (ostiv --screenshot). Prints each violation as "PATH: RULE: DETAIL"; exits 0 when there is none, 1 when
// there are some, 2 when an input cannot be read.
#include <iostream>
#include <optional>
#include <string>

#include "frontend/pixel_image.h"
#include "frontend/ui_check.h"
#include "frontend/ui_report.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ui_check REPORT.json PICTURE.png\n";
        return 2;
    }
    std::string error;
    const std::optional<frontend::UiReport> report = frontend::ReadUiReport(argv[1], error);
    if (!report) {
        std::cerr << "ui_check: " << error << "\n";
        return 2;
    }
    const std::optional<frontend::PixelImage> picture = frontend::ReadPng(argv[2]);
    if (!picture) {
        std::cerr << "ui_check: cannot read the picture " << argv[2] << "\n";
        return 2;
    }
    const std::vector<frontend::UiViolation> violations = frontend::CheckUi(*report, *picture);
    for (const frontend::UiViolation& violation : violations)
        std::cout << violation.path << ": " << violation.rule << ": " << violation.detail << "\n";
    std::cout << "ui_check: " << violations.size() << " violations in " << report->elements.size()
              << " elements\n";
    return violations.empty() ? 0 : 1;
}
