#include "ui/widgets/buttons/store_page.h"

#include <exception>

#include "engine/platform/log.h"
#include "engine/scene/guarded_call.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/unhandled_task_errors.h"

namespace game {

std::string& StorePage::ApplicationIdentifier() {
    static std::string identifier;
    return identifier;
}

void StorePage::Open(const std::string& applicationIdentifier) {
    const std::shared_ptr<engine::UrlOpener> urls = engine::OutsideServices::Urls();
    if (!urls) return;
    std::string storeApp = "market://details?id=";
    storeApp.append(applicationIdentifier);
    try {
        urls->OpenURL(storeApp);
    } catch (...) {
        engine::Log::Warning("Opening the store app's page {} failed: {}; opening the store's web page",
                             storeApp, engine::DescribeFailure(std::current_exception()));
        std::string webPage = "https://play.google.com/store/apps/details?id=";
        webPage.append(applicationIdentifier);
        engine::GuardedCall("Opening the store's web page after the store app refused",
                            [&] { urls->OpenURL(webPage); });
    }
}

}  // namespace game
