#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "screens/main_menu/offers/mm_pack_bundle_base.h"

namespace game {

// Refreshes the main menu's pack-bundle buttons together, in list order, at each main-menu initialisation
// and after each dismissal of a pack's last chance. On the main menu. Main thread only.
class MMOfferManager : public engine::Behaviour {
public:
    std::vector<engine::ObjectLink<MMPackBundleBase>> packMainMenuBundles;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("packMainMenuBundles", self.packMainMenuBundles);
    }

    void OnMainMenuLayerInit();
    // Editing: the list becomes the pack-bundle buttons of this object and its active children.
    void GetAllPackMenuBundle();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
