/*
 * Holds the one shared set of links and registers a reset that replaces it with unset ones.
 */
#include "ui/events/entry_check_links.h"

#include "engine/platform/static_resets.h"

namespace game {

EntryCheckLinks& EntryCheckLinks::Get() {
    static EntryCheckLinks links;
    return links;
}

namespace {
const engine::StaticResetRegistration kResetLinks{"EntryCheckLinks", [] { EntryCheckLinks::Get() = {}; }};
}  // namespace

}  // namespace game
