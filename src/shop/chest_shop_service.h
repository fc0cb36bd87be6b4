#pragma once

#include <string_view>
#include <vector>

#include "data/records/key_type.h"
#include "data/reward_transaction.h"
#include "offers/chest_open_result.h"

namespace game {

// How a chest of the shop is paid; its analytics names are "gem", "key", "ads" and "free".
enum class ChestPaymentMethod { Gems = 0, Key = 1, RewardedAd = 2, Free = 3 };

// What a caller adds to one opening: `beforeSave` runs after the grants and before the opening's save,
// so whatever it records is written with them; `onSaved` is told how that save's local write ended.
struct ChestOpenHooks {
    RecordGrant beforeSave{};
    ClaimSaved onSaved{};
};

// The chest shop's rules used by reward claims and the shop's chests.
class ChestShopService {
public:
    ChestShopService() = delete;

    // Whether that many reward chests of the key type can be opened: a positive count, a loaded record and a
    // configured chest of that type.
    static bool CanOpenRewardChests(KeyType keyType, int count);
    // Rolls count reward chests of the key type, grants every result (equipment or rubies) and saves, tracks
    // the opening and emits "ChestOpened" with the count. False with no results when they cannot be opened
    // or their equipment cannot be added; nothing is granted then.
    static bool TryOpenRewardChests(KeyType keyType, int count, std::vector<ChestOpenResult>& results);
    // Opens count chests paid with `method`, as TryOpenRewardChests does (tracked with the method's name).
    // Only the free opening stands so far: one chest, rolled among the equipment drops first; the paid
    // methods are refused (logged). `results` is always emptied first and stays empty on failure.
    static bool TryOpenBatch(KeyType keyType, ChestPaymentMethod method, int count,
                             std::vector<ChestOpenResult>& results, const ChestOpenHooks& hooks = {});

private:
    static bool GrantAndSave(KeyType keyType, int count, std::vector<ChestOpenResult> rolled,
                             std::string_view analyticsName, const ChestOpenHooks& hooks,
                             std::vector<ChestOpenResult>& results);
};

}  // namespace game
