#pragma once

#include <memory>
#include <string>

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "offers/growth_fund/growth_fund_base.h"

namespace game {

// A card of the growth fund entry popup: one fund's name, description, progress and red dot; pressing it
// closes the popup and opens the fund, unless the fund is locked. Main thread only.
class GrowthFundView : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Text> textName;
    engine::ObjectLink<engine::Text> textDescription;
    engine::ObjectLink<engine::Text> textProgress;
    // {0} reached, {1} total.
    std::string progressFormat = "{0}/{1}";
    engine::ObjectLink<engine::Image> imageBackground;
    Sprite spriteActive;
    Sprite spriteInactive;
    engine::ObjectLink<engine::Image> imageIcon;
    engine::ObjectLink<engine::GameObject> objectNotify;
    engine::ObjectLink<engine::Button> buttonShowFund;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("textName", self.textName);
        v.Member("textDescription", self.textDescription);
        v.Member("textProgress", self.textProgress);
        v.Member("progressFormat", self.progressFormat);
        v.Member("imageBackground", self.imageBackground);
        v.Member("spriteActive", self.spriteActive);
        v.Member("spriteInactive", self.spriteInactive);
        v.Member("imageIcon", self.imageIcon);
        v.Member("objectNotify", self.objectNotify);
        v.Member("buttonShowFund", self.buttonShowFund);
    }

    // The card's fund; none before Setup or for a type without a class.
    const GrowthFundBase* fund() const { return fund_.get(); }

    void Setup(GrowthFundType type, const Sprite& icon);
    void RefreshTexts();
    void Refresh();
    void OnLanguageChanged(std::string language);
    void OnClickShowFund();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    std::shared_ptr<GrowthFundBase> fund_;
};

}  // namespace game
