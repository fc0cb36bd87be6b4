// ui_check REPORT PICTURE: the screen checks over a frame's UI report (ostiv --ui-report) and its picture
// (ostiv --screenshot). Prints each violation as "PATH: RULE: DETAIL"; exits 0 when there is none, 1 when
// there are some, 2 when an input cannot be read.
#include <iostream>
#include <optional>
#include <string>

#include "frontend/pixel_image.h"
#include "frontend/ui_check.h"
#include "frontend/ui_report.h"

namespace {

// One text serves two cases: it goes to standard output when asked for, and to standard error when
// the argument count is wrong.
constexpr const char* kHelp =
    "usage: ui_check REPORT.json PICTURE.png\n"
    "The screen rules over a frame's UI report (ostiv --ui-report) and its picture (ostiv --screenshot):\n"
    "  contrast    a label against the colour most of its box shows, by the WCAG formula: 4.5 : 1, or\n"
    "              3 : 1 from 24 pixels; an outlined label whose outline is drawn 1 pixel wide or more\n"
    "              counts against its outline's colour (over that background) instead\n"
    "  text-size   no label under 12 pixels\n"
    "  touch-size  every control at least 44 x 44 pixels\n"
    "  overlap     no two controls sharing pixels (one nested in or drawn wholly over the other aside)\n"
    "  name-label  no label equal to an object's name\n"
    "  safe-area   labels and controls inside the safe area (a backdrop over the whole screen aside)\n"
    "What lies wholly under a later picture that takes touches (a popup's dimmer) is not checked.\n"
    "Prints each violation as PATH: RULE: DETAIL; exits 0 without any, 1 with some, 2 when an input\n"
    "cannot be read.\n";

}  // namespace

int main(int argc, char** argv) {
    // Tested before the argument count, since a lone --help gives an argc of 2 and would otherwise
    // be rejected as wrong usage with exit code 2.
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kHelp;
        return 0;
    }
    if (argc != 3) {
        std::cerr << kHelp;
        return 2;
    }
    std::string error;
    // The reader explains a failure through the error string, which is printed only when no report
    // comes back.
    const std::optional<frontend::UiReport> report = frontend::ReadUiReport(argv[1], error);
    if (!report) {
        std::cerr << "ui_check: " << error << "\n";
        return 2;
    }
    // ReadPng returns no reason for a failure, so the message can only name the path.
    const std::optional<frontend::PixelImage> picture = frontend::ReadPng(argv[2]);
    if (!picture) {
        std::cerr << "ui_check: cannot read the picture " << argv[2] << "\n";
        return 2;
    }
    // Both optionals are dereferenced here, which is valid only because each empty one has already
    // returned 2 above.
    const std::vector<frontend::UiViolation> violations = frontend::CheckUi(*report, *picture);
    for (const frontend::UiViolation& violation : violations)
        std::cout << violation.path << ": " << violation.rule << ": " << violation.detail << "\n";
    // The summary is printed even when nothing was found, and it goes to standard output after the
    // violations. A script that reads the output line by line must therefore expect a last line
    // such as "ui_check: 0 violations in 12 elements", which does not have the PATH: RULE: DETAIL
    // form.
    std::cout << "ui_check: " << violations.size() << " violations in " << report->elements.size()
              << " elements\n";
    // One violation is enough for exit code 1; the number found appears only in the summary.
    return violations.empty() ? 0 : 1;
}
