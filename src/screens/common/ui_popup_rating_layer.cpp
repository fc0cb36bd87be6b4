/*
 * Turns one button click into a rating request and then closes the top layer group. Awake prepares
 * the store link before it adds the click listener, so a click finds the link ready, and OnDestroy
 * removes that listener.
 */
#include "screens/common/ui_popup_rating_layer.h"

#include <exception>

#include "engine/platform/log.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/unhandled_task_errors.h"
#include "engine/ui/button.h"
#include "screens/common/in_app_review_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/widgets/buttons/store_page.h"

namespace game {

void UIPopupRatingLayer::Awake() {
    LayerBase::Awake();
    storeAppLink_ = StorePage::AppPageLink(StorePage::ApplicationIdentifier());
    if (button)
        button->onClick().AddListener(
            engine::Delegate<>::Bind<&UIPopupRatingLayer::OnRateButtonClicked>(this));
}

void UIPopupRatingLayer::OnDestroy() {
    if (button)
        button->onClick().RemoveListener(
            engine::Delegate<>::Bind<&UIPopupRatingLayer::OnRateButtonClicked>(this));
    LayerBase::OnDestroy();
}

void UIPopupRatingLayer::OnRateButtonClicked() {
    try {
        if (InAppReviewManager* reviews = inAppReviewManager.Get()) {
            // Started without waiting, so the group below closes while the review may still be
            // running. With neither a review manager nor a URL opener, the click only closes the
            // group.
            reviews->RequestReview().Forget();
        } else if (const std::shared_ptr<engine::UrlOpener> urls = engine::OutsideServices::Urls()) {
            urls->OpenURL(storeAppLink_);
        }
    } catch (...) {
        engine::Log::Warning("Rating the game failed: {}; opening the store's web page",
                             engine::DescribeFailure(std::current_exception()));
        StorePage::OpenWebPage(StorePage::ApplicationIdentifier());
    }
    // Placed after the try block so that it also runs when the rating attempt threw.
    if (engine::Ref<LayerManager> layers = LayerManager::Instance()) layers->CloseLastLayerGroup();
}

void UIPopupRatingLayer::OnCloned(const engine::CloneMap& clones) {
    LayerBase::OnCloned(clones);
    button.Remap(clones);
    inAppReviewManager.Remap(clones);
}

}  // namespace game
