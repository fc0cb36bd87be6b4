#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

class LuckySpinService;

// The main menu's entry to the Lucky Spin event: shown exactly while the event can run, with the current
// wheel's name and menu icon and a red dot while something can be claimed. It listens for its whole life,
// not only while shown, so it comes back by itself when the event does. Main thread only.
class MMLuckySpinButton final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Button> button;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Image> iconImage;
    engine::ObjectLink<engine::GameObject> notification;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("button", self.button);
        v.Member("titleText", self.titleText);
        v.Member("iconImage", self.iconImage);
        v.Member("notification", self.notification);
    }

    void Refresh();
    // A daily free token left, else a reached and unclaimed milestone, else a claimable quest; false
    // without a current wheel or session.
    static bool HasClaimable(LuckySpinService& service);
    // The event's main screen, when there is a layer manager.
    static void Open();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override {
        engine::Behaviour::OnCloned(clones);
        button.Remap(clones);
        titleText.Remap(clones);
        iconImage.Remap(clones);
        notification.Remap(clones);
    }

private:
    void OnLanguageChanged(std::string language);
};

}  // namespace game
