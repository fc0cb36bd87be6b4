/*
 * Turns the Fortune layer's static open and close hooks into flushed log lines. The hooks are
 * shared by the whole program and point into this object from its construction until its
 * destructor empties them.
 */
#include "app/fortune_screen_report.h"

#include "core/fortune_type_name.h"
#include "screens/fortune/ui_fortune_layer.h"

namespace app {

using Screen = game::UIFortuneLayer;

FortuneScreenReport::FortuneScreenReport(std::ostream& out) : out_(out) {
    Screen::OnScreenOpened = [this](game::FortuneType type) {
        out_ << "fortune: screen " << game::FortuneTypeName(type) << " opened\n";
        out_.flush();
    };
    Screen::OnScreenClosed = [this](game::FortuneType type) {
        out_ << "fortune: screen " << game::FortuneTypeName(type) << " closed\n";
        out_.flush();
    };
}

FortuneScreenReport::~FortuneScreenReport() {
    Screen::OnScreenOpened = {};
    Screen::OnScreenClosed = {};
}

}  // namespace app
