#pragma once

#include <vector>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "screens/main_menu/ui_campaign_element.h"

namespace game {

// The main menu's campaign strip: element i shows the stage i after the current one. It rebuilds whenever
// a main menu initialises. Main thread only.
class UICampaignManager : public engine::Behaviour {
public:
    std::vector<engine::ObjectLink<UICampaignElement>> uiCampaignElement;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("uiCampaignElement", self.uiCampaignElement);
    }

    // Nothing without a save.
    void SetupCampaign();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
