#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/external_auth_provider.h"
#include "account/game_server_post.h"
#include "account/game_server_settings.h"
#include "data/records/record_types.h"
#include "engine/tasks/task.h"

namespace game {

struct ExternalSignInResult {
    bool ok = false;
    Text body;
    int32_t status = 0;
    bool operator==(const ExternalSignInResult&) const = default;
};

struct ExternalLinkResult {
    int32_t status = 0;
    Text body;
    bool operator==(const ExternalLinkResult&) const = default;
};

struct ExternalGetResult {
    Text json;
    int32_t status = 0;
    bool operator==(const ExternalGetResult&) const = default;
};

// The game-server client. Every operation starts and resumes on the main thread; network trouble and
// server failures come back as result values (or the failure callback), never as exceptions.
class RequestResponseHandler {
public:
    static constexpr const char* kExternalSignInPath = "api/player/external-signin";
    static constexpr const char* kExternalLinkPath = "api/player/external-link-v2";
    static constexpr const char* kExternalUnlinkPath = "api/player/external-unlink";
    static constexpr const char* kExternalSavePath = "api/player/external-save";
    static constexpr const char* kExternalGetPath = "api/player/external-get";
    static constexpr const char* kRemovePath = "api/player/remove";

    // Posts the device id and the JSON to `path`; a success only for a 2xx answer.
    static engine::Task<PostResult> SaveToApi(std::string path, std::string deviceId, std::string json);

    // Posts like SaveToApi, asking for JSON. A 2xx answer is read as a T (through nlohmann's
    // from_json) and handed to onDone; any other answer hands its status (0: none) to onFail; a body that
    // is not a T, or an onDone that throws, hands 400 to onFail. No address configured: neither is called.
    template <class T>
    static engine::Task<void> MakeApiRequest(std::string path, std::string deviceId, std::string json,
                                             std::function<void(T)> onDone,
                                             std::function<void(int64_t)> onFail);

    static engine::Task<ExternalSignInResult> ExternalSignInAsync(ExternalAuthProvider provider,
                                                                  Text externalId);
    static engine::Task<ExternalLinkResult> ExternalLinkAsync(ExternalAuthProvider provider, Text externalId,
                                                              bool force);
    static engine::Task<bool> ExternalUnlinkAsync(ExternalAuthProvider provider);
    static engine::Task<int32_t> ExternalSaveAsync(ExternalAuthProvider provider, Text externalId,
                                                   std::string json);
    static engine::Task<ExternalGetResult> ExternalGetAsync(ExternalAuthProvider provider, Text externalId);
    // True for a 2xx answer. Without a configured removal key nothing is sent and the answer is false.
    static engine::Task<bool> RemovePlayerOnServer(std::string deviceId);

    // This device's id, "_", the external id.
    static std::string BuildLinkedDeviceId(const std::string& externalId);

    // The send step of the external requests: the encoded record to `path`, with "DeviceId" = this device.
    static engine::Task<PostResult> PostRecordAsync(std::string path, std::vector<uint8_t> body);

    // Where this device's id comes from (the game configuration wires its own); reset at every boot to
    // the platform's identifier.
    static void SetDeviceIdSource(std::function<std::string()> source);
    static std::string DeviceId();

private:
    static engine::Task<PostResult> PostDeviceRecordAsync(std::string path, std::string deviceId,
                                                          std::string json, bool acceptJson);
};

template <class T>
engine::Task<void> RequestResponseHandler::MakeApiRequest(std::string path, std::string deviceId,
                                                          std::string json, std::function<void(T)> onDone,
                                                          std::function<void(int64_t)> onFail) {
    if (GameServerSettings::Current().GameServerBaseUrl.empty()) co_return;
    std::optional<int64_t> failure;
    try {
        PostResult result =
            co_await PostDeviceRecordAsync(std::move(path), std::move(deviceId), std::move(json), true);
        if (result.success) {
            T value = nlohmann::json::parse(result.body).template get<T>();
            if (onDone) onDone(std::move(value));
        } else {
            failure = result.status;
        }
    } catch (const std::exception&) {
        failure = 400;
    }
    if (failure && onFail) onFail(*failure);
}

}  // namespace game
