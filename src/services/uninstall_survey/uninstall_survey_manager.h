#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/mono_singleton.h"
#include "core/multicast_delegate.h"

namespace game {

// The game's end of the uninstall survey, a screen of the Android side outside the game that asks why the
// player wants to remove it. It starts the survey and takes its three outcomes, which the native side
// sends as messages to this object's name ("OnSurveyShown", "OnSurveySubmitted", "OnSurveyCancelled",
// each with one text); each is reported to analytics and raised as an event. One live instance, kept
// across scene loads. Main thread, except adding and removing event handlers.
class UninstallSurveyManager final : public MonoSingleton<UninstallSurveyManager> {
public:
    static constexpr const char* kSurveyActivityClass = "com.velmora.uninstallsurvey.UninstallSurveyActivity";
    static constexpr const char* kShowMethod = "show";
    // The longest note the analytics event carries; the event of the class gets it whole.
    static constexpr std::size_t kMaxTrackedNoteLength = 100;

    static inline MulticastDelegate<> OnSurveyShownEvent;
    // The reason and the whole note.
    static inline MulticastDelegate<std::string, std::string> OnSurveySubmittedEvent;
    static inline MulticastDelegate<> OnSurveyCancelledEvent;

    // The survey's answer: the reason before the first "|", the note after it (either empty when absent).
    struct SurveyAnswer {
        std::string reason;
        std::string note;
    };
    static SurveyAnswer SplitSurveyPayload(std::string_view payload);
    // The note's first kMaxTrackedNoteLength characters (whole UTF-8 sequences).
    static std::string CutTrackedNote(std::string_view note);

    // Starts the survey screen with the current activity; where there is none (the desktop) nothing
    // happens and the game goes on.
    void ShowUninstallSurvey();
    // "uninstall_survey_show" without parameters, then OnSurveyShownEvent; the text is not used.
    void OnSurveyShown(const std::string& text);
    // "uninstall_survey_submit" with "reason" and the cut "note", then OnSurveySubmittedEvent.
    void OnSurveySubmitted(const std::string& payload);
    // "uninstall_survey_cancel" without parameters, then OnSurveyCancelledEvent; the text is not used.
    void OnSurveyCancelled(const std::string& text);

    // A second manager destroys itself; the first becomes Instance, stays across scene loads (a root
    // object) and receives the native messages under its object's name.
    void Awake() override;
    void OnDestroy() override;

private:
    void ReceiveNativeMessage(std::string method, std::string text);
};

}  // namespace game
