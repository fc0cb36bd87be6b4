#pragma once

#include <string>

namespace game {

// The application's page on the store.
class StorePage {
public:
    StorePage() = delete;

    // The store's identifier of this application; set at set-up, empty until then.
    static std::string& ApplicationIdentifier();

    // The store app's page and the store's web page of an application.
    static std::string AppPageLink(const std::string& applicationIdentifier);
    static std::string WebPageLink(const std::string& applicationIdentifier);

    // Opens the store app's page of the application through the platform's URL opener, or the store's
    // web page when that fails; each refusal is logged, and a failure of both is dropped.
    static void Open(const std::string& applicationIdentifier);
    // Opens the store's web page; a refusal is logged and dropped.
    static void OpenWebPage(const std::string& applicationIdentifier);
};

}  // namespace game
