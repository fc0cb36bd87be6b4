/*
 * Keeps one shared set of callbacks, built on first use; the registered reset assigns a
 * default-constructed value, unsetting them all.
 */
#include "ui/layers/layer_opener_links.h"

#include "engine/platform/static_resets.h"

namespace game {

LayerOpenerLinks& LayerOpenerLinks::Get() {
    static LayerOpenerLinks links;
    return links;
}

namespace {
const engine::StaticResetRegistration kResetLinks{"LayerOpenerLinks", [] { LayerOpenerLinks::Get() = {}; }};
}  // namespace

}  // namespace game
