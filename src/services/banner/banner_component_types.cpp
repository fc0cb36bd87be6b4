/*
 * Registers the banner components by name; each string is the lookup key for its class, so it must
 * stay stable when a class is renamed.
 */
#include "services/banner/banner_component_types.h"

#include "services/banner/ui_ads_banner_resize.h"
#include "services/banner/ui_banner_ads_layer.h"
#include "services/banner/ui_banner_separate_ads.h"

namespace game {

void RegisterBannerComponentTypes(engine::ComponentTypes& types) {
    types.Register<UIAdsBannerResize>("UIAdsBannerResize");
    types.Register<UIBannerAdsLayer>("UIBannerAdsLayer");
    types.Register<UIBannerSeparateAds>("UIBannerSeparateAds");
}

}  // namespace game
