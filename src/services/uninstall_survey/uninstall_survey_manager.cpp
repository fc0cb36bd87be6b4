/*
 * Starts the native survey screen and turns the messages that come back into analytics events and
 * static C++ events. Awake binds ReceiveNativeMessage to the object's name and OnDestroy unbinds
 * it under the name read then, so the object must keep its name in between. ReceiveNativeMessage
 * picks the handler by method name, and each handler reports to analytics before it raises its
 * event.
 */
#include "services/uninstall_survey/uninstall_survey_manager.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label_layout.h"
#include "services/tracking_event.h"

namespace game {

namespace {

// The events are static and outlive the manager, so handlers from an earlier run in the same
// process would stay attached without this.
const engine::StaticResetRegistration kUninstallSurveyEventsReset{
    "UninstallSurveyManager", [] {
        UninstallSurveyManager::OnSurveyShownEvent.Clear();
        UninstallSurveyManager::OnSurveySubmittedEvent.Clear();
        UninstallSurveyManager::OnSurveyCancelledEvent.Clear();
    }};

}  // namespace

UninstallSurveyManager::SurveyAnswer UninstallSurveyManager::SplitSurveyPayload(std::string_view payload) {
    // Only the first separator splits: "price|too high|now" gives the reason "price" and the note
    // "too high|now". Without a separator the whole text is the reason.
    const std::size_t separator = payload.find('|');
    if (separator == std::string_view::npos) return {std::string(payload), {}};
    return {std::string(payload.substr(0, separator)), std::string(payload.substr(separator + 1))};
}

std::string UninstallSurveyManager::CutTrackedNote(std::string_view note) {
    // Bytes bound the characters from above: a short note needs no decoding.
    if (note.size() <= kMaxTrackedNoteLength) return std::string(note);
    // Counted and cut in code points, so a multi-byte character is not split. A note of 60
    // two-byte characters has 120 bytes, fails the byte test above and is still returned whole.
    std::u32string characters = engine::DecodeUtf8(note);
    if (characters.size() <= kMaxTrackedNoteLength) return std::string(note);
    characters.resize(kMaxTrackedNoteLength);
    return engine::EncodeUtf8(characters);
}

void UninstallSurveyManager::ShowUninstallSurvey() {
    try {
        if (!engine::NativeBridge::Current().CallStaticWithActivity(kSurveyActivityClass, kShowMethod))
            engine::Log::Info("uninstall survey: not available on this platform");
    } catch (...) {
        // A false result above means no survey exists here; an exception means starting it failed.
        // Neither reaches the caller.
        engine::LogCaughtFailure("UninstallSurveyManager: starting the survey; the game goes on without it");
    }
}

void UninstallSurveyManager::OnSurveyShown(const std::string& /*text*/) {
    TrackingEvent("uninstall_survey_show").TrackEventWithoutParam();
    OnSurveyShownEvent.Invoke();
}

void UninstallSurveyManager::OnSurveySubmitted(const std::string& payload) {
    SurveyAnswer answer = SplitSurveyPayload(payload);
    TrackingEvent event("uninstall_survey_submit");
    event.AddParameter("reason", answer.reason);
    // Works on a copy, so answer.note is still whole when it is moved into the event below.
    event.AddParameter("note", CutTrackedNote(answer.note));
    event.TrackEventAnalytics();
    OnSurveySubmittedEvent.Invoke(std::move(answer.reason), std::move(answer.note));
}

void UninstallSurveyManager::OnSurveyCancelled(const std::string& /*text*/) {
    TrackingEvent("uninstall_survey_cancel").TrackEventWithoutParam();
    OnSurveyCancelledEvent.Invoke();
}

void UninstallSurveyManager::Awake() {
    MonoSingleton::Awake();
    // A second manager must not bind the name, or it would compete with the first for the
    // messages.
    if (!IsInstance()) return;
    // Applied to a root object only; a child lives and dies with its parent.
    if (transform()->parent() == nullptr) engine::SceneManager::DontDestroyOnLoad(gameObject());
    engine::NativeBridge::BindReceiver(
        gameObject()->name(),
        engine::NativeBridge::Receiver::Bind<&UninstallSurveyManager::ReceiveNativeMessage>(this));
}

void UninstallSurveyManager::OnDestroy() {
    // Binds the same method and object as Awake did, so the receiver named here is this manager's
    // own, also when a duplicate that did not bind one is destroyed.
    engine::NativeBridge::UnbindReceiver(
        gameObject()->name(),
        engine::NativeBridge::Receiver::Bind<&UninstallSurveyManager::ReceiveNativeMessage>(this));
}

void UninstallSurveyManager::ReceiveNativeMessage(std::string method, std::string text) {
    // The names are compared exactly, including case, and have to match what the native side
    // sends.
    if (method == "OnSurveyShown") {
        OnSurveyShown(text);
    } else if (method == "OnSurveySubmitted") {
        OnSurveySubmitted(text);
    } else if (method == "OnSurveyCancelled") {
        OnSurveyCancelled(text);
    } else {
        engine::Log::Warning("UninstallSurveyManager: no message '{}'; ignored", method);
    }
}

}  // namespace game
