/*
 * Passes a link to the platform's URL opener and reports by its result whether that worked. The
 * connection is checked first, then the address and the opener, and a failure while opening is
 * logged instead of thrown.
 */
#include "screens/settings/settings_link_opener.h"

#include <exception>
#include <memory>

#include "config/game_config.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/unhandled_task_errors.h"
#include "ui/layers/layer_manager.h"

namespace game {

bool SettingsLinkOpener::Open(const std::string& url) {
    if (GameConfig::NoInternet()) {
        ShowNoInternet();
        return false;
    }
    const std::shared_ptr<engine::UrlOpener> urls = engine::OutsideServices::Urls();
    // An empty address and a missing opener share one log line and both return false.
    if (url.empty() || !urls) {
        engine::Log::Error("Settings: no address to open (the build's settings content lacks it)");
        return false;
    }
    try {
        urls->OpenURL(url);
        return true;
    } catch (...) {
        // Nothing thrown by the opener gets past here, so button handlers can call Open without a
        // try of their own.
        engine::Log::Error("Settings: the system could not open a link: {}",
                           engine::DescribeFailure(std::current_exception()));
        return false;
    }
}

void SettingsLinkOpener::ShowNoInternet() {
    if (const engine::Ref<LayerManager> layers = LayerManager::Instance())
        layers->ShowPopupFeedbackLayer(TextUtility::GetI2("ui_no_internet"), "");
}

}  // namespace game
