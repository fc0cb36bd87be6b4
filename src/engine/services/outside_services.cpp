/*
 * Holds one process-wide instance of each outside service and hands it out as a shared_ptr. A
 * getter goes through Installed to its slot, which builds a sandbox when it is empty; Install
 * replaces one slot and ResetToSandboxes empties them together. Code that kept an earlier pointer
 * goes on using the old instance, so ask again after an install or a reset. Nothing here takes a
 * lock.
 */
#include "engine/services/outside_services.h"

#include <utility>

#include "engine/platform/static_resets.h"
#include "engine/services/sandbox_ad_mediation.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/services/sandbox_attribution.h"
#include "engine/services/sandbox_in_app_review.h"
#include "engine/services/sandbox_local_notifications.h"
#include "engine/services/sandbox_services_core.h"
#include "engine/services/sandbox_sign_in.h"
#include "engine/services/sandbox_store.h"

namespace engine {

namespace {

// One installed service, a fresh sandbox until something else is installed.
template <class Interface, class Sandbox>
class Slot {
public:
    // Building on demand means that a service installed before the first Get never has a sandbox
    // made beside it. Later calls give the same instance until the slot is set or reset.
    std::shared_ptr<Interface> Get() {
        if (!service_) service_ = std::make_shared<Sandbox>();
        return service_;
    }
    void Set(std::shared_ptr<Interface> service) { service_ = std::move(service); }

private:
    // Null means only that nothing has been asked for or installed yet; Get never returns it.
    std::shared_ptr<Interface> service_;
};

struct Slots {
    Slot<AdMediationService, SandboxAdMediation> ads;
    Slot<AnalyticsService, SandboxAnalytics> analytics;
    Slot<AttributionService, SandboxAttribution> attribution;
    Slot<StoreService, SandboxStore> store;
    Slot<SignInService, SandboxSignIn> signIn;
    Slot<SocialSdkService, SandboxSocialSdk> socialSdk;
    Slot<ServicesCore, SandboxServicesCore> core;
    Slot<UrlOpener, SandboxUrlOpener> urls;
    Slot<InAppReviewService, SandboxInAppReview> review;
    Slot<LocalNotificationService, SandboxLocalNotifications> notifications;
};

// The function-local static is built on first use, so the slots exist even if another file's
// static initializer calls in early.
Slots& Installed() {
    static Slots slots;
    return slots;
}

// Constructed with the program's statics, so no caller has to register the reset.
const StaticResetRegistration kOutsideServicesReset{"OutsideServices", &OutsideServices::ResetToSandboxes};

}  // namespace

std::shared_ptr<AdMediationService> OutsideServices::Ads() {
    return Installed().ads.Get();
}
std::shared_ptr<AnalyticsService> OutsideServices::Analytics() {
    return Installed().analytics.Get();
}
std::shared_ptr<AttributionService> OutsideServices::Attribution() {
    return Installed().attribution.Get();
}
std::shared_ptr<StoreService> OutsideServices::Store() {
    return Installed().store.Get();
}
std::shared_ptr<SignInService> OutsideServices::SignIn() {
    return Installed().signIn.Get();
}
std::shared_ptr<SocialSdkService> OutsideServices::SocialSdk() {
    return Installed().socialSdk.Get();
}
std::shared_ptr<ServicesCore> OutsideServices::Core() {
    return Installed().core.Get();
}
std::shared_ptr<UrlOpener> OutsideServices::Urls() {
    return Installed().urls.Get();
}
std::shared_ptr<InAppReviewService> OutsideServices::Review() {
    return Installed().review.Get();
}
std::shared_ptr<LocalNotificationService> OutsideServices::Notifications() {
    return Installed().notifications.Get();
}

// The pointer's interface type picks the slot. A bare nullptr converts to each overload's
// parameter and is ambiguous, so clear a slot with a typed empty pointer such as
// std::shared_ptr<StoreService>().
void OutsideServices::Install(std::shared_ptr<AdMediationService> s) {
    Installed().ads.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<AnalyticsService> s) {
    Installed().analytics.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<AttributionService> s) {
    Installed().attribution.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<StoreService> s) {
    Installed().store.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<SignInService> s) {
    Installed().signIn.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<SocialSdkService> s) {
    Installed().socialSdk.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<ServicesCore> s) {
    Installed().core.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<UrlOpener> s) {
    Installed().urls.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<InAppReviewService> s) {
    Installed().review.Set(std::move(s));
}
void OutsideServices::Install(std::shared_ptr<LocalNotificationService> s) {
    Installed().notifications.Set(std::move(s));
}

// Drops the slots' references at once; a service with no other owner is destroyed here, and its
// sandbox is built only at the next Get.
void OutsideServices::ResetToSandboxes() {
    Installed() = Slots{};
}

}  // namespace engine
