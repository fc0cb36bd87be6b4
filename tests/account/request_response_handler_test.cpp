/*
 * Checks each server operation of RequestResponseHandler against a loopback game server: how
 * answers, time-outs and being offline map to results, which inputs are refused before sending,
 * and what a request carries. RunEveryOperation calls all eight operations in turn and gathers
 * their results in one Answers value, which the table tests compare whole. The server's request
 * count shows whether anything was sent at all. Further tests look at stored saves, link
 * conflicts, raw requests, the log and the callbacks.
 */
#include "account/request_response_handler.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "account/game_server_fixture.h"
#include "engine/platform/log.h"

namespace game {

// A stand-in answer type for the device fetch: one member of the save's JSON.
struct SaveProbe {
    std::string NickName;
};
// The JSON library finds this function by the argument's type, so it has to stay in the namespace
// of SaveProbe. at() throws when the member is missing, which makes such a body a failed parse.
void from_json(const nlohmann::json& json, SaveProbe& probe) {
    json.at("NickName").get_to(probe.NickName);
}

namespace {

using testing::LoopbackGameServer;
using Answer = LoopbackGameServer::Answer;

constexpr ExternalAuthProvider kGoogle = ExternalAuthProvider::Google;
const std::string kDeviceJson = R"({"NickName":"device"})";
const std::string kAccountJson = R"({"NickName":"account"})";

// What every operation answered, in one value.
struct Answers {
    bool saveToApi = false;
    std::string fetch;  // "done:<nick>", "fail:<code>" or "none"
    int32_t save = 0;
    ExternalGetResult get;
    ExternalSignInResult signIn;
    ExternalLinkResult link;
    bool unlink = false;
    bool remove = false;
    bool operator==(const Answers&) const = default;
};

// Lets the test framework print both values when a comparison fails. An absent text prints
// differently from an empty one, as the two are different results.
std::ostream& operator<<(std::ostream& out, const Answers& a) {
    auto text = [](const Text& t) { return t ? "\"" + *t + "\"" : std::string("absent"); };
    return out << "{saveToApi " << a.saveToApi << ", fetch " << a.fetch << ", save " << a.save << ", get ("
               << text(a.get.json) << ", " << a.get.status << "), signIn (" << a.signIn.ok << ", "
               << text(a.signIn.body) << ", " << a.signIn.status << "), link (" << a.link.status << ", "
               << text(a.link.body) << "), unlink " << a.unlink << ", remove " << a.remove << "}";
}

class RequestResponseHandlerTest : public testing::GameServerTest {
protected:
    // The order matters with a normally answering server: the device save comes before the fetch
    // that reads it back, the account save before the get and the sign-in, and the removal last.
    Answers RunEveryOperation(const Text& externalId = std::string("ext-1")) {
        Answers answers;
        answers.saveToApi =
            Await(RequestResponseHandler::SaveToApi("api/player/save", kDeviceId, kDeviceJson)).success;
        // Remains if neither callback runs, which sets that outcome apart from a reported failure.
        answers.fetch = "none";
        Await(RequestResponseHandler::MakeApiRequest<SaveProbe>(
            "api/player/get", kDeviceId, "",
            [&](SaveProbe probe) { answers.fetch = "done:" + probe.NickName; },
            [&](int64_t code) { answers.fetch = "fail:" + std::to_string(code); }));
        answers.save = Await(RequestResponseHandler::ExternalSaveAsync(kGoogle, externalId, kAccountJson));
        answers.get = Await(RequestResponseHandler::ExternalGetAsync(kGoogle, externalId));
        answers.signIn = Await(RequestResponseHandler::ExternalSignInAsync(kGoogle, externalId));
        answers.link = Await(RequestResponseHandler::ExternalLinkAsync(kGoogle, externalId, false));
        answers.unlink = Await(RequestResponseHandler::ExternalUnlinkAsync(kGoogle));
        answers.remove = Await(RequestResponseHandler::RemovePlayerOnServer(kDeviceId));
        return answers;
    }
};

TEST_F(RequestResponseHandlerTest, EveryOperationMapsEachKindOfAnswer) {
    const Text none;
    // No answer shows as code 0 throughout, the same for a time-out as for being offline. Only the
    // request count tells the two apart.
    const Answers failedWithNoAnswer{false,     "fail:0", 0,    {none, 0}, {false, none, 0},
                                     {0, none}, false,    false};
    struct Case {
        const char* name;
        Answer answer;
        bool offline;
        Answers expected;
        bool sends;
    };
    // The fetch is the one operation that parses the body. An empty 204 or a malformed 200
    // therefore gives it "fail:400", although the HTTP status was a success. Get and sign-in hand
    // on the malformed text as it came, with status 200. Sign-in also needs a body: at 204 it is
    // not ok, while save, unlink and removal still succeed.
    const Case cases[] = {
        {"200",
         Answer::Normal,
         false,
         {true, "done:device", 200, {kAccountJson, 200}, {true, kAccountJson, 200}, {204, none}, true, true},
         true},
        {"204",
         Answer::NoContent204,
         false,
         {true, "fail:400", 204, {none, 204}, {false, none, 204}, {204, none}, true, true},
         true},
        {"404",
         Answer::NotFound404,
         false,
         {false, "fail:404", 404, {none, 404}, {false, none, 404}, {404, none}, false, false},
         true},
        {"500",
         Answer::ServerError500,
         false,
         {false, "fail:500", 500, {none, 500}, {false, none, 500}, {500, none}, false, false},
         true},
        {"malformed body",
         Answer::MalformedBody,
         false,
         {true, "fail:400", 200, {"{not json", 200}, {true, "{not json", 200}, {204, none}, true, true},
         true},
        {"time-out", Answer::HoldPastTimeOut, false, failedWithNoAnswer, true},
        {"offline", Answer::Normal, true, failedWithNoAnswer, false},
    };
    for (const Case& c : cases) {
        server_.SetAnswer(c.answer);
        engine::DeviceInfo::SetReachabilityOverride(!c.offline);
        // The counter runs on over all cases, so only the difference counts: eight operations send
        // one request each, even when the answer times out, and none when offline.
        const int before = server_.RequestCount();
        EXPECT_EQ(RunEveryOperation(), c.expected) << c.name;
        EXPECT_EQ(server_.RequestCount() - before, c.sends ? 8 : 0) << c.name;
    }
}

// The variable outranks the fixture's override, which still says that the network is up.
TEST_F(RequestResponseHandlerTest, TheEnvironmentCanForceTheGameOffline) {
    setenv(engine::NetworkReachability::kEnvironmentVariable, "offline", 1);
    EXPECT_FALSE(Await(RequestResponseHandler::SaveToApi("api/player/save", kDeviceId, kDeviceJson)).success);
    EXPECT_EQ(Await(RequestResponseHandler::ExternalSaveAsync(kGoogle, std::string("ext-1"), kAccountJson)),
              0);
    unsetenv(engine::NetworkReachability::kEnvironmentVariable);
    EXPECT_EQ(server_.RequestCount(), 0);
}

TEST_F(RequestResponseHandlerTest, RefusedInputsAnswerWithoutARequest) {
    const Text none;
    // Kept so that later cases can put the address back after the first one has installed settings
    // without it.
    const GameServerSettings withAddress = GameServerSettings::Current();
    GameServerSettings noAddress = withAddress;
    noAddress.GameServerBaseUrl.clear();
    struct Case {
        const char* name;
        bool withAddress;
        Text externalId;
        Answers expected;
    };
    // Without an address the fetch calls neither callback, and save and get answer 0 while sign-in
    // and link answer 400. With an address but no usable external id, the four operations that
    // need the id answer 400 and the other four work as usual. Empty and absent ids are treated
    // alike.
    const Case cases[] = {
        {"no address",
         false,
         std::string("ext-1"),
         {false, "none", 0, {none, 0}, {false, none, 400}, {400, none}, false, false}},
        {"empty external id",
         true,
         std::string(),
         {true, "done:device", 400, {none, 400}, {false, none, 400}, {400, none}, true, true}},
        {"absent external id",
         true,
         none,
         {true, "done:device", 400, {none, 400}, {false, none, 400}, {400, none}, true, true}},
    };
    for (const Case& c : cases) {
        GameServerSettings::Install(c.withAddress ? withAddress : noAddress);
        const int before = server_.RequestCount();
        EXPECT_EQ(RunEveryOperation(c.externalId), c.expected) << c.name;
        // Only the device requests and unlink need no external id.
        EXPECT_EQ(server_.RequestCount() - before, c.withAddress ? 4 : 0) << c.name;
    }
}

TEST_F(RequestResponseHandlerTest, SavesAreKeptPerDeviceAndPerAccount) {
    // Bytes beyond ASCII have to arrive unchanged, since the account is looked up by exactly this
    // id.
    const std::string unicodeId = "gamer-\xC3\xA9\xF0\x9F\x98\x80";  // é and an emoji
    EXPECT_TRUE(Await(RequestResponseHandler::SaveToApi("api/player/save", kDeviceId, kDeviceJson)).success);
    EXPECT_EQ(Await(RequestResponseHandler::ExternalSaveAsync(kGoogle, unicodeId, kAccountJson)), 200);

    EXPECT_EQ(server_.DeviceSave(kDeviceId), kDeviceJson);
    auto account = server_.AccountSaveOf(kGoogle, unicodeId);
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->json, kAccountJson);
    // The account save is marked with the device id and the external id joined by "_", not with
    // the plain device id.
    EXPECT_EQ(account->uploadedBy, RequestResponseHandler::BuildLinkedDeviceId(unicodeId));
    EXPECT_EQ(RequestResponseHandler::BuildLinkedDeviceId(unicodeId),
              std::string(kDeviceId) + "_" + unicodeId);
    // The provider is part of the account's key: the same id under Game Center has no save, and
    // fetching it gives 404.
    EXPECT_FALSE(server_.AccountSaveOf(ExternalAuthProvider::GameCenter, unicodeId).has_value());
    EXPECT_EQ(Await(RequestResponseHandler::ExternalGetAsync(ExternalAuthProvider::GameCenter, unicodeId)),
              (ExternalGetResult{std::nullopt, 404}));
}

TEST_F(RequestResponseHandlerTest, LinkConflictCarriesTheOtherSaveUntilForced) {
    // This save was uploaded by "other-device_ext-2", while the device here would be
    // "device-1_ext-2". The unforced link is thus a conflict, answered with 409 and the other
    // save's JSON. The forced one goes through with 204 and no body.
    server_.PutAccountSave(kGoogle, "ext-2", {kAccountJson, "other-device_ext-2"});
    EXPECT_EQ(Await(RequestResponseHandler::ExternalLinkAsync(kGoogle, std::string("ext-2"), false)),
              (ExternalLinkResult{409, kAccountJson}));
    EXPECT_EQ(Await(RequestResponseHandler::ExternalLinkAsync(kGoogle, std::string("ext-2"), true)),
              (ExternalLinkResult{204, std::nullopt}));
    ASSERT_EQ(server_.LastRequest()->body.back(), 0x01);  // the force flag is the last byte
}

TEST_F(RequestResponseHandlerTest, ExternalGetSendsTheRecordBytesAndHeaders) {
    Await(RequestResponseHandler::ExternalGetAsync(kGoogle, std::string("abc")));
    auto request = server_.LastRequest();
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->path, "/api/player/external-get");
    // The body is compared byte for byte, so a change to the order, width or encoding of the
    // record's fields fails here. The external id stands at the end as plain bytes.
    const std::vector<uint8_t> expected = {0x02, 0, 0, 0, 0, 0xFC, 0xFF, 0xFF,
                                           0xFF, 3, 0, 0, 0, 'a',  'b',  'c'};
    EXPECT_EQ(request->body, expected);
    EXPECT_EQ(request->Header("X-API-Key"), kApiKey);
    EXPECT_EQ(request->Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(request->Header("DeviceId"), kDeviceId);
}

TEST_F(RequestResponseHandlerTest, RequestsPutTheKeyFirstAndTheFetchAsksForJson) {
    // The path has no leading slash because the base address already ends in one.
    engine::HttpRequest request = BuildGameServerRequest("api/player/get", {}, "application/octet-stream",
                                                         {{"Accept", "application/json"}, {"DeviceId", "d"}});
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, server_.BaseUrl() + "api/player/get");
    std::vector<std::string> names;
    for (const auto& header : request.headers) names.push_back(header.name);
    // The caller's headers follow the two fixed ones in the order given.
    EXPECT_EQ(names, (std::vector<std::string>{"X-API-Key", "Content-Type", "Accept", "DeviceId"}));
}

TEST_F(RequestResponseHandlerTest, TheApiKeyIsSentButNeverLogged) {
    engine::LogCapture capture;
    // The most detailed level is switched on so that debug lines are searched for the key too. It
    // is set back to Info below because the level is shared by the process.
    engine::Log::SetLevel(engine::LogLevel::Debug);
    // A time-out and a server error take the two failure paths, with and without an answer.
    server_.SetAnswer(Answer::HoldPastTimeOut);
    Await(RequestResponseHandler::ExternalGetAsync(kGoogle, std::string("abc")));
    server_.SetAnswer(Answer::ServerError500);
    Await(RequestResponseHandler::SaveToApi("api/player/save", kDeviceId, kDeviceJson));
    engine::Log::SetLevel(engine::LogLevel::Info);

    EXPECT_EQ(server_.LastRequest()->Header("X-API-Key"), kApiKey);
    // Without this check an empty log would let the next one pass without proving anything.
    EXPECT_FALSE(capture.Lines().empty());
    EXPECT_FALSE(capture.Contains(kApiKey));
}

TEST_F(RequestResponseHandlerTest, DeviceFetchFailureCallbackRules) {
    server_.PutDeviceSave(kDeviceId, kDeviceJson);
    std::vector<std::string> calls;
    // An exception from the success callback does not reach the caller. It is treated like an
    // unreadable body, so the failure callback runs as well, with 400, and both calls are recorded
    // in that order.
    Await(RequestResponseHandler::MakeApiRequest<SaveProbe>(
        "api/player/get", kDeviceId, "",
        [&](SaveProbe) {
            calls.push_back("done");
            throw std::runtime_error("listener failed");
        },
        [&](int64_t code) { calls.push_back("fail:" + std::to_string(code)); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"done", "fail:400"}));

    server_.SetAnswer(Answer::NotFound404);
    calls.clear();
    // The failure callback may be null; a 404 then ends the fetch without any call.
    Await(RequestResponseHandler::MakeApiRequest<SaveProbe>(
        "api/player/get", kDeviceId, "", [&](SaveProbe) { calls.push_back("done"); }, nullptr));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game
