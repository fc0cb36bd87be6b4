/*
 * Checks the path of an uninstall survey in both directions: the manager asks the native bridge to
 * open the survey, and messages sent back to its game object become tracked events and static C++
 * events. The fixture creates the manager, subscribes to its three events and counts or stores
 * what they raise. The payload tests call the static split and cut helpers directly and need no
 * scene. Messages are delivered on the main loop, so tests that send them must step the host
 * before looking at results.
 */
#include "services/uninstall_survey/uninstall_survey_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/delegate.h"
#include "engine/platform/native_bridge.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "services/user_behavior_tracker_fixture.h"

namespace game {
namespace {

// A native side that starts whatever it is asked to, as a phone with the survey screen would.
class RecordingNativeBridge final : public engine::NativeBridge {
public:
    bool CallStaticWithActivity(std::string_view className, std::string_view method) override {
        // Class and method are joined with a dot, so one string comparison checks both.
        calls.push_back(std::string(className) + "." + std::string(method));
        return true;
    }
    std::vector<std::string> calls;
};

class UninstallSurveyManagerTest : public testing::UserBehaviorTrackerFixture {
protected:
    UninstallSurveyManagerTest() {
        // The object's name is the address that native messages are sent to, so it has to match
        // the name used in SendMessage.
        engine::GameObject* object = engine::GameObject::Create("UninstallSurveyManager");
        manager = object->AddComponent<UninstallSurveyManager>();
        // These events are static while the closures capture this fixture, which is why the
        // destructor has to clear them.
        UninstallSurveyManager::OnSurveySubmittedEvent +=
            engine::Delegate<std::string, std::string>::Closure([this](std::string reason, std::string note) {
                submitted.push_back({reason, note});
            });
        UninstallSurveyManager::OnSurveyShownEvent += engine::Action::Closure([this] { ++shown; });
        UninstallSurveyManager::OnSurveyCancelledEvent += engine::Action::Closure([this] { ++cancelled; });
    }
    ~UninstallSurveyManagerTest() override {
        // A closure left here would write into a destroyed fixture the next time the event is
        // raised.
        UninstallSurveyManager::OnSurveySubmittedEvent.Clear();
        UninstallSurveyManager::OnSurveyShownEvent.Clear();
        UninstallSurveyManager::OnSurveyCancelledEvent.Clear();
        // The current bridge is static too, so a recording bridge installed by a test is taken out
        // again.
        engine::NativeBridge::Install(nullptr);
    }

    // A plain pointer to the component made on the game object; the fixture does not delete it.
    UninstallSurveyManager* manager = nullptr;
    std::vector<UninstallSurveyManager::SurveyAnswer> submitted;
    int shown = 0;
    int cancelled = 0;
};

TEST(UninstallSurveyPayloadTest, TheReasonEndsAtTheFirstSeparatorAndTheNoteKeepsTheRest) {
    const struct {
        const char* payload;
        const char* reason;
        const char* note;
    } cases[] = {{"too_hard|bosses are unfair", "too_hard", "bosses are unfair"},
                 {"other|a|b", "other", "a|b"},
                 {"no_time", "no_time", ""},
                 {"|only a note", "", "only a note"},
                 {"", "", ""}};
    for (const auto& expected : cases) {
        // Adds the payload to a failure message, since the checks in the loop are the same for
        // each case.
        SCOPED_TRACE(expected.payload);
        const UninstallSurveyManager::SurveyAnswer answer =
            UninstallSurveyManager::SplitSurveyPayload(expected.payload);
        EXPECT_EQ(answer.reason, expected.reason);
        EXPECT_EQ(answer.note, expected.note);
    }
}

TEST(UninstallSurveyPayloadTest, TheTrackedNoteKeepsItsFirstHundredCharacters) {
    // The lengths sit on the limit, one past it and well past it: 100 stays as it is, 101 and 150
    // come back as 100.
    const std::string hundred(100, 'n');
    EXPECT_EQ(UninstallSurveyManager::CutTrackedNote(hundred), hundred);
    EXPECT_EQ(UninstallSurveyManager::CutTrackedNote(hundred + "x"), hundred);
    EXPECT_EQ(UninstallSurveyManager::CutTrackedNote(std::string(150, 'n')), hundred);
    // Characters, not bytes: 60 two-byte letters stay whole, 120 are cut to 100 of them.
    std::string sixty;
    std::string hundredAccents;
    for (int i = 0; i < 60; ++i) sixty += "\xC3\xA9";
    for (int i = 0; i < 100; ++i) hundredAccents += "\xC3\xA9";
    // Sixty letters take 120 bytes, so a limit counted in bytes would shorten this text; it must
    // come back unchanged.
    EXPECT_EQ(UninstallSurveyManager::CutTrackedNote(sixty), sixty);
    // Here 160 letters, or 320 bytes, go in and the first 100 letters, or 200 bytes, come out,
    // with no letter split in half.
    EXPECT_EQ(UninstallSurveyManager::CutTrackedNote(hundredAccents + sixty), hundredAccents);
}

TEST_F(UninstallSurveyManagerTest, ASubmissionIsTrackedWithItsNoteCutAndRaisedWithItWhole) {
    const std::string note(150, 'n');
    // The note of 150 characters is cut to 100 in the tracked event only; listeners of the
    // submitted event get all 150.
    manager->OnSurveySubmitted("too_hard|" + note);
    const auto events = EventsNamed("uninstall_survey_submit");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters.at("reason"), "too_hard");
    EXPECT_EQ(events[0].parameters.at("note"), note.substr(0, 100));
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].reason, "too_hard");
    EXPECT_EQ(submitted[0].note, note);
}

// The native side's three messages reach the manager by its object's name in the next frame; shown and
// cancelled carry no parameters of their own.
TEST_F(UninstallSurveyManagerTest, TheNativeMessagesReachTheManagerByItsNameInTheNextFrame) {
    ASSERT_TRUE(engine::NativeBridge::SendMessage("UninstallSurveyManager", "OnSurveyShown", "ignored"));
    ASSERT_TRUE(engine::NativeBridge::SendMessage("UninstallSurveyManager", "OnSurveySubmitted", "no_time"));
    ASSERT_TRUE(engine::NativeBridge::SendMessage("UninstallSurveyManager", "OnSurveyCancelled", ""));
    // Sending to a name that no object has still returns true, so the result says the message was
    // accepted, not that somebody received it.
    ASSERT_TRUE(engine::NativeBridge::SendMessage("Elsewhere", "OnSurveyCancelled", ""));
    EXPECT_EQ(shown, 0) << "delivered on the main loop, not at once";
    // One frame delivers the queued messages. The cancelled count of 1 afterwards comes from the
    // manager's own message.
    host.Step(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cancelled, 1) << "the message to another name is dropped";
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].reason, "no_time");
    EXPECT_EQ(submitted[0].note, "");
    EXPECT_EQ(EventsNamed("uninstall_survey_show").size(), 1u);
    EXPECT_EQ(EventsNamed("uninstall_survey_cancel").size(), 1u);
    // An empty note is still sent as a parameter: at() would throw if the key were missing.
    EXPECT_EQ(EventsNamed("uninstall_survey_submit").at(0).parameters.at("note"), "");
}

TEST_F(UninstallSurveyManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsTheMessages) {
    // Both objects carry the same name, so a surviving second manager could also answer messages
    // sent to it.
    engine::GameObject* later = engine::GameObject::Create("UninstallSurveyManager");
    later->AddComponent<UninstallSurveyManager>();
    // The frame lets the second manager's destruction take effect before the instance is checked
    // and the next message is sent.
    host.Step(1);
    EXPECT_EQ(UninstallSurveyManager::Instance().Raw(), manager);
    engine::NativeBridge::SendMessage("UninstallSurveyManager", "OnSurveyCancelled", "");
    host.Step(1);
    // A count of 1 shows that the message was neither lost with the second manager nor handled
    // twice.
    EXPECT_EQ(cancelled, 1);
}

TEST_F(UninstallSurveyManagerTest, TheSurveyStartsOnTheNativeSideAndIsANoOpOnTheDesktop) {
    manager->ShowUninstallSurvey();
    EXPECT_EQ(shown + cancelled, 0) << "nothing on the desktop";
    // The cast confirms that the desktop bridge is the current one, and its call count shows that
    // the request reached it even though no survey event followed.
    const auto* desktop = dynamic_cast<const engine::DesktopNativeBridge*>(&engine::NativeBridge::Current());
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->Calls(), 1);

    const auto phone = std::make_shared<RecordingNativeBridge>();
    // The bridge is swapped while the manager is alive, so the second request shows that the
    // manager uses the bridge current at the time of the call.
    engine::NativeBridge::Install(phone);
    manager->ShowUninstallSurvey();
    EXPECT_EQ(phone->calls,
              std::vector<std::string>{"com.velmora.uninstallsurvey.UninstallSurveyActivity.show"});
}

}  // namespace
}  // namespace game
