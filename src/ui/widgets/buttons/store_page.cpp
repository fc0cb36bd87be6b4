/*
 * Builds two store links from an application identifier and hands them to the platform's URL
 * opener. Open tries the market link first and turns to the web link only when that call throws,
 * while OpenWebPage goes straight to the web link. Without an opener both return silently.
 */
#include "ui/widgets/buttons/store_page.h"

#include <exception>

#include "engine/platform/log.h"
#include "engine/scene/guarded_call.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/unhandled_task_errors.h"

namespace game {

// Returned by reference so that set-up code can assign it; later readers see the same string.
std::string& StorePage::ApplicationIdentifier() {
    static std::string identifier;
    return identifier;
}

std::string StorePage::AppPageLink(const std::string& applicationIdentifier) {
    std::string link = "market://details?id=";
    link.append(applicationIdentifier);
    return link;
}

std::string StorePage::WebPageLink(const std::string& applicationIdentifier) {
    std::string link = "https://play.google.com/store/apps/details?id=";
    link.append(applicationIdentifier);
    return link;
}

void StorePage::Open(const std::string& applicationIdentifier) {
    const std::shared_ptr<engine::UrlOpener> urls = engine::OutsideServices::Urls();
    if (!urls) return;
    const std::string storeApp = AppPageLink(applicationIdentifier);
    try {
        // Only an exception counts as a refusal; a normal return ends the attempt without the web
        // page.
        urls->OpenURL(storeApp);
    } catch (...) {
        engine::Log::Warning("Opening the store app's page {} failed: {}; opening the store's web page",
                             storeApp, engine::DescribeFailure(std::current_exception()));
        // Guarded because a second throw, from inside this handler, would otherwise leave Open.
        engine::GuardedCall("Opening the store's web page after the store app refused",
                            [&] { urls->OpenURL(WebPageLink(applicationIdentifier)); });
    }
}

void StorePage::OpenWebPage(const std::string& applicationIdentifier) {
    const std::shared_ptr<engine::UrlOpener> urls = engine::OutsideServices::Urls();
    if (!urls) return;
    engine::GuardedCall("Opening the store's web page",
                        [&] { urls->OpenURL(WebPageLink(applicationIdentifier)); });
}

}  // namespace game
