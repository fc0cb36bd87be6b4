#pragma once

#include <functional>

#include "core/iap_category.h"

namespace engine {
class GameObject;
}

namespace game {

// What the shop's product rows ask of the offer packs; the app fills these at set-up and a host's boot
// empties them. Unset: no pack may be displayed, none is at its last chance, and no countdown takes a
// last-chance action.
struct ShopRowLinks {
    // The offer-pack rule: the pack of that category may be displayed now.
    std::function<bool(IAPCategory)> CanShowPackBundle;
    // The pack of that category is in its last chance.
    std::function<bool(IAPCategory)> IsShowLastTime;
    // Hands the pack countdown on that object the action it runs when its time runs out; an empty action
    // clears it.
    std::function<void(engine::GameObject& counter, std::function<void()> action)> SetLastTimeAction;

    static ShopRowLinks& Get();
};

}  // namespace game
