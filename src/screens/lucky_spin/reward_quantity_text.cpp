/*
 * Turns a reward list into one short count, by entries or by quantity depending on the list's
 * size.
 */
#include "screens/lucky_spin/reward_quantity_text.h"

#include <cstdint>

#include "engine/text/string_format.h"

namespace game {

std::string RewardQuantityText(const RewardList* rewards) {
    int64_t shown = 0;
    if (rewards != nullptr && rewards->size() >= 2) {
        // Entries are counted, not quantities: rewards of 50 and 10 give "x2", not "x60".
        shown = static_cast<int64_t>(rewards->size());
    } else if (rewards != nullptr) {
        for (const RewardItemPtr& reward : *rewards)
            if (reward) shown += reward->Quantity;
    }
    return engine::Format("x{0:N0}", shown);
}

}  // namespace game
