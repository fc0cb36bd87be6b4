#pragma once

#include <string>

namespace game {

// The application's page on the store.
class StorePage {
public:
    StorePage() = delete;

    // The store's identifier of this application; set at set-up, empty until then.
    static std::string& ApplicationIdentifier();

    // Opens the store app's page of the application through the platform's URL opener, or the store's
    // web page when that fails; each refusal is logged, and a failure of both is dropped.
    static void Open(const std::string& applicationIdentifier);
};

}  // namespace game
