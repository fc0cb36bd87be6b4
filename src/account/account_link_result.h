#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/record_types.h"

namespace game {

enum class AccountLinkStatus : int32_t {
    Success = 0,
    // The server already holds progress for the external account; its save is in the result.
    Conflict = 1,
    // No external account id was obtained.
    AuthCanceled = 2,
    // The provider cannot sign in on this device.
    AuthUnavailable = 3,
    // No answer from the server, or the final upload of a link did not reach it.
    NetworkError = 4,
    // An unexpected status, a refused unlink, or a server save that could not be applied.
    ServerError = 5,
};

// "Success", "Conflict", ... as the enumeration names them.
std::string_view AccountLinkStatusName(AccountLinkStatus status);

// The outcome of an account operation; expected failures come back here, never as exceptions.
struct AccountLinkResult {
    AccountLinkStatus Status = AccountLinkStatus::Success;
    // The server's save as JSON; only with Conflict.
    Text ConflictRemotePlayerJson;
    Text ExternalId;
    // The status of the server request the operation names; 0 where none.
    int32_t HttpStatusCode = 0;
};

// The short form of a save shown on the account cards.
struct RemotePlayerSummary {
    int32_t Level = 0;
    int32_t Gold = 0;
    int32_t Gem = 0;
    int32_t PurchaseCount = 0;
    Text NickName;
    Text LastLoginTimeString;
    bool RemovedAds = false;
    int64_t UpdatedAtUnixMs = 0;
};

}  // namespace game
