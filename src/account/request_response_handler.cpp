/*
 * Turns account and save operations into posts to the game server and the answers into small
 * result values. The external-account operations fill a payload, encode it and send it through
 * PostRecordAsync, while saves and MakeApiRequest share PostDeviceRecordAsync; account removal
 * builds a plain JSON body of its own. Both shared senders add a DeviceId header and take the
 * media type from the installed settings. The external operations answer without sending when no
 * address is configured, and turn a standard exception into status 0 or false.
 */
#include "account/request_response_handler.h"

#include "account/game_server_records.h"
#include "data/records/record_codec.h"
#include "engine/platform/device_info.h"
#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"

namespace game {
namespace {

// The replaceable source behind DeviceId. It starts as the platform's identifier and is shared by
// every caller.
std::function<std::string()>& DeviceIdSource() {
    static std::function<std::string()> source = &engine::DeviceInfo::UniqueIdentifier;
    return source;
}

// Passing null restores the platform's identifier, so a source wired earlier does not outlast a
// reset.
const engine::StaticResetRegistration kRequestResponseHandlerReset{
    "RequestResponseHandler.DeviceId", [] { RequestResponseHandler::SetDeviceIdSource(nullptr); }};

// A missing text and an empty one are treated alike.
bool HasText(const Text& text) {
    return text.has_value() && !text->empty();
}

// Asked before a payload is built. Sign-in and link then report 400, save and get report 0, and
// unlink reports false.
bool NoAddress() {
    return GameServerSettings::Current().GameServerBaseUrl.empty();
}

// HTTP status codes have three digits, so the narrower type loses nothing of them.
int32_t Narrow(int64_t status) {
    return static_cast<int32_t>(status);
}

}  // namespace

void RequestResponseHandler::SetDeviceIdSource(std::function<std::string()> source) {
    // A null source is replaced here, so the stored function is never empty and DeviceId can call
    // it unchecked.
    DeviceIdSource() = source ? std::move(source) : &engine::DeviceInfo::UniqueIdentifier;
}

std::string RequestResponseHandler::DeviceId() {
    return DeviceIdSource()();
}

// Device "abc" with external id "42" gives "abc_42". Sign-in and save send this joined form; link
// and unlink send the bare device id.
std::string RequestResponseHandler::BuildLinkedDeviceId(const std::string& externalId) {
    return DeviceId() + "_" + externalId;
}

// Reads the settings and the device id at the time of the call. The header carries the bare device
// id even when the payload holds the joined form.
engine::Task<PostResult> RequestResponseHandler::PostRecordAsync(std::string path,
                                                                 std::vector<uint8_t> body) {
    return PostToGameServer(std::move(path), std::move(body), GameServerSettings::Current().RecordMediaType,
                            {{"DeviceId", DeviceId()}});
}

// An ordinary function rather than a coroutine: the payload is encoded before it returns, so the
// local record need not outlive the call.
engine::Task<PostResult> RequestResponseHandler::PostDeviceRecordAsync(std::string path, std::string deviceId,
                                                                       std::string json, bool acceptJson) {
    PayloadData payload;
    // Copied, not moved, because the header below still needs the id; the move there is its last
    // use.
    payload.DeviceId = deviceId;
    payload.Json = std::move(json);
    std::vector<engine::HttpHeader> headers;
    if (acceptJson) headers.push_back({"Accept", "application/json"});
    headers.push_back({"DeviceId", std::move(deviceId)});
    return PostToGameServer(std::move(path), Encode(payload), GameServerSettings::Current().RecordMediaType,
                            std::move(headers));
}

engine::Task<PostResult> RequestResponseHandler::SaveToApi(std::string path, std::string deviceId,
                                                           std::string json) {
    // The false leaves out the Accept header; the result goes back unchanged for the caller to
    // judge.
    PostResult result =
        co_await PostDeviceRecordAsync(std::move(path), std::move(deviceId), std::move(json), false);
    co_return result;
}

engine::Task<ExternalSignInResult> RequestResponseHandler::ExternalSignInAsync(ExternalAuthProvider provider,
                                                                               Text externalId) {
    // Nothing is sent in this case; the caller sees the same 400 a server could answer with.
    if (NoAddress() || !HasText(externalId)) co_return ExternalSignInResult{false, std::nullopt, 400};
    // Building the payload is inside the try as well, so an exception from the device id source
    // ends as a status too.
    try {
        ExternalSignInPayload payload;
        payload.Provider = provider;
        payload.ExternalId = externalId;
        payload.DeviceId = BuildLinkedDeviceId(*externalId);
        PostResult result = co_await PostRecordAsync(kExternalSignInPath, Encode(payload));
        // Only exactly 200 signs in and passes the body on. Another status, 204 included, comes
        // back with ok false and no body.
        if (result.status == 200) co_return ExternalSignInResult{true, std::move(result.body), 200};
        co_return ExternalSignInResult{false, std::nullopt, Narrow(result.status)};
    } catch (const std::exception&) {
        co_return ExternalSignInResult{false, std::nullopt, 0};
    }
}

engine::Task<ExternalLinkResult> RequestResponseHandler::ExternalLinkAsync(ExternalAuthProvider provider,
                                                                           Text externalId, bool force) {
    if (NoAddress() || !HasText(externalId)) co_return ExternalLinkResult{400, std::nullopt};
    try {
        ExternalLinkPayload payload;
        payload.Provider = provider;
        // The bare device id goes out beside the external id, not joined with it as in sign-in.
        payload.DeviceId = DeviceId();
        payload.ExternalId = externalId;
        payload.Force = force;
        PostResult result = co_await PostRecordAsync(kExternalLinkPath, Encode(payload));
        // Both success codes are folded into 204, so callers have one value to test for a
        // completed link.
        if (result.status == 200 || result.status == 204) co_return ExternalLinkResult{204, std::nullopt};
        // The conflict answer is the one case whose body is kept for the caller; other failures
        // carry only their status.
        if (result.status == 409) co_return ExternalLinkResult{409, std::move(result.body)};
        co_return ExternalLinkResult{Narrow(result.status), std::nullopt};
    } catch (const std::exception&) {
        co_return ExternalLinkResult{0, std::nullopt};
    }
}

// The bool does not tell a missing address from a refusal or a network failure. No external id is
// needed, since the payload names only the provider and this device.
engine::Task<bool> RequestResponseHandler::ExternalUnlinkAsync(ExternalAuthProvider provider) {
    if (NoAddress()) co_return false;
    try {
        ExternalUnlinkPayload payload;
        payload.Provider = provider;
        payload.DeviceId = DeviceId();
        PostResult result = co_await PostRecordAsync(kExternalUnlinkPath, Encode(payload));
        co_return result.status == 200 || result.status == 204;
    } catch (const std::exception&) {
        co_return false;
    }
}

engine::Task<int32_t> RequestResponseHandler::ExternalSaveAsync(ExternalAuthProvider provider,
                                                                Text externalId, std::string json) {
    // The address is tested first, so with both the address and the id missing the answer is 0,
    // not 400.
    if (NoAddress()) co_return 0;
    if (!HasText(externalId)) co_return 400;
    try {
        ExternalSavePayload payload;
        payload.Provider = provider;
        payload.ExternalId = externalId;
        // The same joined id as in sign-in, so both operations name the device alike.
        payload.DeviceId = BuildLinkedDeviceId(*externalId);
        payload.Json = std::move(json);
        PostResult result = co_await PostRecordAsync(kExternalSavePath, Encode(payload));
        // Passes the status on as it came; the caller decides which codes count as saved.
        co_return Narrow(result.status);
    } catch (const std::exception&) {
        co_return 0;
    }
}

// The payload carries no device id; this device appears only in the request header. The json is
// set for a 200 alone, so a missing json goes with any other status.
engine::Task<ExternalGetResult> RequestResponseHandler::ExternalGetAsync(ExternalAuthProvider provider,
                                                                         Text externalId) {
    if (NoAddress()) co_return ExternalGetResult{std::nullopt, 0};
    if (!HasText(externalId)) co_return ExternalGetResult{std::nullopt, 400};
    try {
        ExternalGetPayload payload;
        payload.Provider = provider;
        payload.ExternalId = externalId;
        PostResult result = co_await PostRecordAsync(kExternalGetPath, Encode(payload));
        if (result.status == 200) co_return ExternalGetResult{std::move(result.body), 200};
        co_return ExternalGetResult{std::nullopt, Narrow(result.status)};
    } catch (const std::exception&) {
        co_return ExternalGetResult{std::nullopt, 0};
    }
}

engine::Task<bool> RequestResponseHandler::RemovePlayerOnServer(std::string deviceId) {
    // Refers into the installed settings, which an Install may change, so it is copied into the
    // body before the await suspends.
    const std::string& removalKey = GameServerSettings::Current().AccountRemovalKey;
    if (removalKey.empty()) {
        engine::Log::Error("Account removal refused: no removal key is configured ({} or the user's {})",
                           GameServerSettings::kRemovalKeyVariable, GameServerSettings::kSettingsFileName);
        co_return false;
    }
    try {
        // The ordered type keeps the members as inserted: DeviceId, then Json, which here carries
        // the removal key rather than a document.
        nlohmann::ordered_json body;
        body["DeviceId"] = deviceId;
        body["Json"] = removalKey;
        // The library's dump throws on text that is not valid UTF-8; the catch below turns that
        // into false.
        const std::string text = body.dump();
        const std::string json = "application/json";
        std::vector<engine::HttpHeader> headers{{"Accept", json}};
        // Sent with the JSON media type instead of the configured record type, and without a
        // DeviceId header, since the id is in the body.
        PostResult result = co_await PostToGameServer(
            kRemovePath, std::vector<uint8_t>(text.begin(), text.end()), json, std::move(headers));
        co_return result.success;
    } catch (const std::exception&) {
        co_return false;
    }
}

}  // namespace game
