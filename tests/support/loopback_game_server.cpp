/*
 * Plays the game's account server in memory: it takes POST requests, decodes their records and
 * keeps device saves and account saves in maps. Each path goes through the one wrapper made by
 * Route, which records the request, applies the answer and delay set by the test, checks the API
 * key and only then calls the path's handler. Handlers and test-side methods share the maps under
 * mutex_.
 */
#include "support/loopback_game_server.h"

#include <nlohmann/json.hpp>

#include <span>

#include "account/game_server_records.h"
#include "data/records/record_codec.h"

namespace game::testing {
namespace {

constexpr const char* kRecordMediaType = "application/octet-stream";

// A request body that is not a record of type R: the request is refused with 400.
struct BadRequest {};

// Throws BadRequest for a wrong media type or an undecodable body; the wrapper in Route turns that
// into 400. The media type must match exactly, with no parameters after it.
template <class R>
R DecodeBody(const httplib::Request& request) {
    const auto* data = reinterpret_cast<const uint8_t*>(request.body.data());
    if (request.get_header_value("Content-Type") != kRecordMediaType) throw BadRequest{};
    DecodeResult<R> decoded = Decode<R>(std::span<const uint8_t>(data, request.body.size()));
    if (!decoded.Ok() || !decoded.record) throw BadRequest{};
    return std::move(*decoded.record);
}

// Makes a text field required: a null one refuses the whole request, while an empty string passes.
std::string TextOf(const Text& text) {
    if (!text) throw BadRequest{};
    return *text;
}

}  // namespace

// The name is compared exactly, letter case included, and the first of several equal names wins.
std::optional<std::string> LoopbackGameServer::ReceivedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

LoopbackGameServer::LoopbackGameServer(std::string apiKey, std::string removalKey)
    : apiKey_(std::move(apiKey)), removalKey_(std::move(removalKey)) {
    Route("/api/player/save", &LoopbackGameServer::DeviceSaveRoute);
    Route("/api/player/get", &LoopbackGameServer::DeviceFetchRoute);
    Route("/api/player/external-signin", &LoopbackGameServer::SignInRoute);
    Route("/api/player/external-link-v2", &LoopbackGameServer::LinkRoute);
    Route("/api/player/external-unlink", &LoopbackGameServer::UnlinkRoute);
    Route("/api/player/external-save", &LoopbackGameServer::AccountSaveRoute);
    Route("/api/player/external-get", &LoopbackGameServer::AccountGetRoute);
    Route("/api/player/remove", &LoopbackGameServer::RemoveRoute);
    http_.Start();
}

// The handler runs with mutex_ already held, so handlers must not lock it again or call the public
// methods that do.
void LoopbackGameServer::Route(const std::string& path,
                               Reply (LoopbackGameServer::*handle)(const httplib::Request&)) {
    http_.server().Post(path, [this, handle](const httplib::Request& request, httplib::Response& response) {
        Answer answer;
        std::chrono::milliseconds delay{0};
        {
            // Recorded before any check, so LastRequest also shows requests that are refused
            // later. The answer and delay are copied here, so a change made during the hold
            // doesn't affect this request.
            std::lock_guard lock(mutex_);
            ReceivedRequest received{request.path, {}, {request.body.begin(), request.body.end()}};
            // httplib keeps headers sorted; the client's order is checked on the client side.
            for (const auto& [key, value] : request.headers) received.headers.emplace_back(key, value);
            lastRequest_ = std::move(received);
            answer = answer_;
            delay = answerDelay_;
        }
        if (delay.count() > 0) http_.Hold(delay);
        // The scripted statuses come before the key check and reach no handler, so they leave the
        // saves unchanged.
        switch (answer) {
            case Answer::NoContent204:
                response.status = 204;
                return;
            case Answer::NotFound404:
                response.status = 404;
                return;
            case Answer::ServerError500:
                response.status = 500;
                return;
            case Answer::MalformedBody:
                response.set_content("{not json", "application/json");
                return;
            case Answer::HoldPastTimeOut:
                // After the hold the request goes on as a normal one, so a save can still take
                // effect although the client may have given up waiting.
                http_.Hold(std::chrono::seconds(3));
                break;
            case Answer::Normal:
                break;
        }
        if (request.get_header_value("X-API-Key") != apiKey_) {
            response.status = 401;
            return;
        }
        Reply reply;
        try {
            // The lock is taken only now, after the holds, so a delayed request doesn't block the
            // test or other requests.
            std::lock_guard lock(mutex_);
            reply = (this->*handle)(request);
        } catch (const BadRequest&) {
            reply = {400, ""};
        }
        response.status = reply.status;
        if (!reply.body.empty()) response.set_content(reply.body, "application/json");
    });
}

LoopbackGameServer::Reply LoopbackGameServer::DeviceSaveRoute(const httplib::Request& request) {
    auto payload = DecodeBody<PayloadData>(request);
    // A missing text throws before the map is touched, so a refused request leaves no empty entry
    // behind.
    deviceSaves_[TextOf(payload.DeviceId)] = TextOf(payload.Json);
    return {200, ""};
}

LoopbackGameServer::Reply LoopbackGameServer::DeviceFetchRoute(const httplib::Request& request) {
    auto payload = DecodeBody<PayloadData>(request);
    auto found = deviceSaves_.find(TextOf(payload.DeviceId));
    // An unknown device gets 404, but a save stored as an empty string gets 200 without a body.
    if (found == deviceSaves_.end()) return {404, ""};
    return {200, found->second};
}

LoopbackGameServer::Reply LoopbackGameServer::SignInRoute(const httplib::Request& request) {
    auto payload = DecodeBody<ExternalSignInPayload>(request);
    // The key pairs the provider's number with the external id, so the same id at two providers
    // means two accounts.
    auto found = accountSaves_.find({static_cast<int32_t>(payload.Provider), TextOf(payload.ExternalId)});
    if (found == accountSaves_.end()) return {404, ""};
    return {200, found->second.json};
}

LoopbackGameServer::Reply LoopbackGameServer::LinkRoute(const httplib::Request& request) {
    auto payload = DecodeBody<ExternalLinkPayload>(request);
    const std::string deviceId = TextOf(payload.DeviceId);
    const AccountKey key{static_cast<int32_t>(payload.Provider), TextOf(payload.ExternalId)};
    // The uploader is remembered per device and account: device "d1" linking account "x" is stored
    // as "d1_x".
    const std::string linkedDeviceId = deviceId + "_" + key.second;
    auto found = accountSaves_.find(key);
    // If "d1_x" uploaded the save, a link from "d2" compares "d2_x", differs, and gets 409 with
    // the stored save so the client can choose. Force skips this, and linking again from "d1"
    // passes.
    if (found != accountSaves_.end() && found->second.uploadedBy != linkedDeviceId && !payload.Force)
        return {409, found->second.json};
    auto deviceSave = deviceSaves_.find(deviceId);
    // The device's save replaces the account's; a device without one links with an empty save.
    accountSaves_[key] = {deviceSave == deviceSaves_.end() ? "" : deviceSave->second, linkedDeviceId};
    deviceLinks_[deviceId] = key;
    return {200, ""};
}

LoopbackGameServer::Reply LoopbackGameServer::UnlinkRoute(const httplib::Request& request) {
    auto payload = DecodeBody<ExternalUnlinkPayload>(request);
    // Only the link goes; the account's save stays. Unlinking a device that has no link also gets
    // 200.
    deviceLinks_.erase(TextOf(payload.DeviceId));
    return {200, ""};
}

LoopbackGameServer::Reply LoopbackGameServer::AccountSaveRoute(const httplib::Request& request) {
    auto payload = DecodeBody<ExternalSavePayload>(request);
    // The device id is stored as sent. A later LinkRoute finds the same uploader only if it was
    // sent in the joined form, such as "d1_x".
    accountSaves_[{static_cast<int32_t>(payload.Provider), TextOf(payload.ExternalId)}] = {
        TextOf(payload.Json), TextOf(payload.DeviceId)};
    return {200, ""};
}

LoopbackGameServer::Reply LoopbackGameServer::AccountGetRoute(const httplib::Request& request) {
    auto payload = DecodeBody<ExternalGetPayload>(request);
    auto found = accountSaves_.find({static_cast<int32_t>(payload.Provider), TextOf(payload.ExternalId)});
    if (found == accountSaves_.end()) return {404, ""};
    return {200, found->second.json};
}

LoopbackGameServer::Reply LoopbackGameServer::RemoveRoute(const httplib::Request& request) {
    // This route takes JSON instead of a binary record, and parses without exceptions, so
    // malformed text ends in 400.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("DeviceId") || !body["DeviceId"].is_string()) return {400, ""};
    // The removal key travels in the "Json" field and is checked on top of the API key, before
    // anything is erased.
    if (body.value("Json", "") != removalKey_) return {403, ""};
    // Account saves are left alone, and removing an unknown device still gets 200.
    deviceSaves_.erase(body["DeviceId"].get<std::string>());
    return {200, ""};
}

// Holds for all later requests until it is set again; it isn't used up by one answer.
void LoopbackGameServer::SetAnswer(Answer answer) {
    std::lock_guard lock(mutex_);
    answer_ = answer;
}

void LoopbackGameServer::SetAnswerDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    answerDelay_ = delay;
}

void LoopbackGameServer::PutDeviceSave(const std::string& deviceId, std::string json) {
    std::lock_guard lock(mutex_);
    deviceSaves_[deviceId] = std::move(json);
}

// Replaces any earlier save. Its uploadedBy decides whether a later link meets a conflict, so give
// it the joined form to match a device.
void LoopbackGameServer::PutAccountSave(ExternalAuthProvider provider, const std::string& externalId,
                                        AccountSave save) {
    std::lock_guard lock(mutex_);
    accountSaves_[{static_cast<int32_t>(provider), externalId}] = std::move(save);
}

std::optional<std::string> LoopbackGameServer::DeviceSave(const std::string& deviceId) const {
    std::lock_guard lock(mutex_);
    auto found = deviceSaves_.find(deviceId);
    if (found == deviceSaves_.end()) return std::nullopt;
    return found->second;
}

std::optional<LoopbackGameServer::AccountSave> LoopbackGameServer::AccountSaveOf(
    ExternalAuthProvider provider, const std::string& externalId) const {
    std::lock_guard lock(mutex_);
    auto found = accountSaves_.find({static_cast<int32_t>(provider), externalId});
    if (found == accountSaves_.end()) return std::nullopt;
    return found->second;
}

// Empty until the first request has arrived.
std::optional<LoopbackGameServer::ReceivedRequest> LoopbackGameServer::LastRequest() const {
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

}  // namespace game::testing
