#pragma once

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "offers/passes/pet_card_visual.h"
#include "ui/layers/layer_base.h"

namespace game {

// The pet card pass popup of the pet screen: its card redrawn when the popup is set up and whenever a
// pass changes; the close button closes the top group. Every reference is optional. Main thread only.
class UIPopupPetCardLayer : public LayerBase {
public:
    UIPopupPetCardLayer() : LayerBase(LayerType::PopupPetCardLayer) {}

    engine::ObjectLink<PetCardVisual> petCardVisual;
    engine::ObjectLink<engine::Button> closeButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("petCardVisual", self.petCardVisual);
        v.Member("closeButton", self.closeButton);
    }

    using LayerBase::InitData;
    void InitData() override;
    void Refresh();
    void Close();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
