#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "screens/main_menu/ui_main_menu_layer.h"

namespace game {

// A side item of the main menu whose node shows only while its requirement holds; checked each time the
// menu is shown. Main thread only.
class MMItemBase : public engine::Behaviour {
public:
    engine::ObjectLink<UIMainMenuLayer> mUIMainMenuLayer;
    engine::ObjectLink<engine::GameObject> mainItem;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("mUIMainMenuLayer", self.mUIMainMenuLayer);
        v.Member("mainItem", self.mainItem);
    }

    virtual bool CheckRequire() = 0;
    virtual void SetShow(bool shown);
    void CheckShow() { SetShow(CheckRequire()); }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    MMItemBase() = default;
    MMItemBase(const MMItemBase&) = default;
};

}  // namespace game
