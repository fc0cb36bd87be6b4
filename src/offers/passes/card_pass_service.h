#pragma once

#include <set>

#include "core/iap_category.h"
#include "core/multicast_delegate.h"
#include "data/records/card_type.h"

namespace game {

// The pass cards' purchase rules used by the data manager.
class CardPassService {
public:
    CardPassService() = delete;

    // True when the category's card is a challenge, pet or speed card: its rewards come without the popup.
    static bool IsSilentRewardPurchase(IAPCategory category);

    // Raised once after a check that found expired passes.
    static inline MulticastDelegate<> OnCardPassChanged;

    // Dispose, then check for expired passes now and on every second tick.
    static void Init();
    // Stops the checks and forgets the kinds seen active and the record seen.
    static void Dispose();
    // The first check after a start or a record replacement only learns the active passes; later checks
    // announce each pass that ended since with "CardPassExpired", then raise OnCardPassChanged once.
    static void CheckExpiredCards();

private:
    static void ForgetRecord();

    static inline std::set<CardType> activeSeen_;
    static inline bool recordSeen_ = false;
};

}  // namespace game
