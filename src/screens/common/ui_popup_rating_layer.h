#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "ui/layers/layer_base.h"

namespace engine {
class Button;
}

namespace game {

class InAppReviewManager;

// Asks the player to rate the game: the rate button starts the store's review sheet when the popup has a
// review manager, else opens the store app's page; a failure of either opens the store's web page. The
// popup's group closes in every case. Main thread only.
class UIPopupRatingLayer : public LayerBase {
public:
    UIPopupRatingLayer() : LayerBase(LayerType::PopupRatingLayer) {}

    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<InAppReviewManager> inAppReviewManager;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("button", self.button);
        v.Member("inAppReviewManager", self.inAppReviewManager);
    }

    void OnRateButtonClicked();
    const std::string& StoreAppLink() const { return storeAppLink_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::string storeAppLink_;
};

}  // namespace game
