#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/external_auth_provider.h"
#include "support/loopback_http_server.h"

namespace game::testing {

// A game server on 127.0.0.1 for tests. It decodes the binary request records, checks the API key, and
// keeps saves per device id and per linked account. It can be told to answer every request another way.
class LoopbackGameServer {
public:
    enum class Answer { Normal, NoContent204, NotFound404, ServerError500, HoldPastTimeOut, MalformedBody };

    struct ReceivedRequest {
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
        std::vector<uint8_t> body;
        std::optional<std::string> Header(const std::string& name) const;
    };

    struct AccountSave {
        std::string json;
        std::string uploadedBy;  // the linked device id of the upload
    };

    LoopbackGameServer(std::string apiKey, std::string removalKey);

    std::string BaseUrl() const { return http_.BaseUrl(); }
    int RequestCount() const { return http_.RequestCount(); }

    void SetAnswer(Answer answer);
    // Every request is held this long (at most LoopbackHttpServer::kMaxHold) before it is answered.
    void SetAnswerDelay(std::chrono::milliseconds delay);
    void PutDeviceSave(const std::string& deviceId, std::string json);
    void PutAccountSave(ExternalAuthProvider provider, const std::string& externalId, AccountSave save);
    std::optional<std::string> DeviceSave(const std::string& deviceId) const;
    std::optional<AccountSave> AccountSaveOf(ExternalAuthProvider provider,
                                             const std::string& externalId) const;
    std::optional<ReceivedRequest> LastRequest() const;

private:
    using AccountKey = std::pair<int32_t, std::string>;
    struct Reply {
        int status = 200;
        std::string body;
    };

    void Route(const std::string& path, Reply (LoopbackGameServer::*handle)(const httplib::Request&));
    Reply DeviceSaveRoute(const httplib::Request& request);
    Reply DeviceFetchRoute(const httplib::Request& request);
    Reply SignInRoute(const httplib::Request& request);
    Reply LinkRoute(const httplib::Request& request);
    Reply UnlinkRoute(const httplib::Request& request);
    Reply AccountSaveRoute(const httplib::Request& request);
    Reply AccountGetRoute(const httplib::Request& request);
    Reply RemoveRoute(const httplib::Request& request);

    const std::string apiKey_;
    const std::string removalKey_;
    mutable std::mutex mutex_;
    Answer answer_ = Answer::Normal;
    std::chrono::milliseconds answerDelay_{0};
    std::map<std::string, std::string> deviceSaves_;
    std::map<AccountKey, AccountSave> accountSaves_;
    std::map<std::string, AccountKey> deviceLinks_;
    std::optional<ReceivedRequest> lastRequest_;
    LoopbackHttpServer http_;  // last: it stops before the state above goes
};

}  // namespace game::testing
