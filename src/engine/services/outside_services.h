#pragma once

#include <memory>

#include "engine/services/ad_mediation_service.h"
#include "engine/services/analytics_service.h"
#include "engine/services/attribution_service.h"
#include "engine/services/in_app_review_service.h"
#include "engine/services/local_notification_service.h"
#include "engine/services/services_core.h"
#include "engine/services/sign_in_service.h"
#include "engine/services/store_service.h"
#include "engine/services/url_opener.h"

namespace engine {

// Where the game finds its outside services. Each starts as a local sandbox; a platform back-end or a
// test installs its own. Every host boot goes back to fresh sandboxes. Main thread.
class OutsideServices {
public:
    static std::shared_ptr<AdMediationService> Ads();
    static std::shared_ptr<AnalyticsService> Analytics();
    static std::shared_ptr<AttributionService> Attribution();
    static std::shared_ptr<StoreService> Store();
    static std::shared_ptr<SignInService> SignIn();
    static std::shared_ptr<SocialSdkService> SocialSdk();
    static std::shared_ptr<ServicesCore> Core();
    static std::shared_ptr<UrlOpener> Urls();
    static std::shared_ptr<InAppReviewService> Review();
    static std::shared_ptr<LocalNotificationService> Notifications();

    // nullptr puts a fresh sandbox back.
    static void Install(std::shared_ptr<AdMediationService> service);
    static void Install(std::shared_ptr<AnalyticsService> service);
    static void Install(std::shared_ptr<AttributionService> service);
    static void Install(std::shared_ptr<StoreService> service);
    static void Install(std::shared_ptr<SignInService> service);
    static void Install(std::shared_ptr<SocialSdkService> service);
    static void Install(std::shared_ptr<ServicesCore> service);
    static void Install(std::shared_ptr<UrlOpener> service);
    static void Install(std::shared_ptr<InAppReviewService> service);
    static void Install(std::shared_ptr<LocalNotificationService> service);

    static void ResetToSandboxes();
};

}  // namespace engine
