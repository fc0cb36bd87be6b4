/*
 * Holds the one CardPassLinks instance, built on the first Get.
 */
#include "offers/passes/card_pass_links.h"

namespace game {

CardPassLinks& CardPassLinks::Get() {
    static CardPassLinks links;
    return links;
}

}  // namespace game
