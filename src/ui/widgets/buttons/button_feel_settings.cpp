/*
 * Holds one shared source of button timings and asks it on each Current call, with the struct's
 * defaults as the fallback.
 */
#include "ui/widgets/buttons/button_feel_settings.h"

#include <utility>

namespace game {
namespace {

ButtonFeelSettings::Source& SourceSlot() {
    // Built on first use, so the slot exists whenever SetSource runs.
    static ButtonFeelSettings::Source source;
    return source;
}

}  // namespace

void ButtonFeelSettings::SetSource(Source source) {
    SourceSlot() = std::move(source);
}

ButtonFeelSettings ButtonFeelSettings::Current() {
    if (const Source& source = SourceSlot()) {
        if (std::optional<ButtonFeelSettings> settings = source()) return *settings;
    }
    return {};
}

}  // namespace game
