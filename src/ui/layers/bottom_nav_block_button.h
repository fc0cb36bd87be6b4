#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "ui/widgets/animations/toggle_effector.h"

namespace game {

// The covers over the navigation tabs while the shop shows a last-chance offer: a covered tab's press asks
// first whether to leave the offer. Main thread only.
class BottomNavBlockButton : public MonoSingleton<BottomNavBlockButton> {
public:
    // A tab's toggle and the button laid over it.
    struct BlockToggle {
        engine::ObjectLink<ToggleEffector> Toggle;
        engine::ObjectLink<engine::Button> Button;

        template <typename V, typename Self>
        static void Describe(V& v, Self& self) {
            v.Member("Toggle", self.Toggle);
            v.Member("Button", self.Button);
        }
    };

    std::vector<BlockToggle> _blockToggles;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("_blockToggles", self._blockToggles);
    }

    // Each cover takes the presses of its tab exactly while blocked.
    void SetBlocked(bool isBlock);
    // The confirmation: OK switches the tab on (it navigates) and ignores every last-chance pack; Cancel
    // keeps the covers and tells the shop.
    void OpenBlockToggle(ToggleEffector* toggle);
    // Uncovers every tab and marks every shop pack's last chance as seen.
    void IgnoreAllPack();

    void Start() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
