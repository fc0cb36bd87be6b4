#pragma once

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/button.h"

namespace game {

// The restore-purchases button. It hides its own object when created, so it shows only where something
// else shows it. A click asks for a restore (the no-internet popup when offline) and holds the button
// until the restore has answered; main thread.
class RestorePurchaseButton final : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Button> restoreButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("restoreButton", self.restoreButton);
    }

    void OnRestorePurchasedClicked();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void OnRestoreAnswered();

    bool listening_ = false;
};

}  // namespace game
