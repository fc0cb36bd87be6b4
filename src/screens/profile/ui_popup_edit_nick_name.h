#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "ui/layers/layer_base.h"

namespace game {

// The nickname editor: OK saves a valid changed name, refuses an invalid one in the feedback popup and
// closes on the unchanged one. Main thread only.
class UIPopupEditNickName final : public LayerBase {
public:
    UIPopupEditNickName() : LayerBase(LayerType::PopupEditNickName) {}

    engine::ObjectLink<engine::InputField> inputField;
    engine::ObjectLink<engine::Button> okButton;
    std::vector<engine::ObjectLink<engine::Button>> closeButtons;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("inputField", self.inputField);
        v.Member("okButton", self.okButton);
        v.Member("closeButtons", self.closeButtons);
    }

    // The field and the remembered name hold the saved nickname.
    void InitData() override;
    void OnOkClicked();
    void OnCloseClicked();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // A frame after the close, the notice that the name changed.
    static engine::Task<> ShowChangedNotice();

    std::string rememberedName_;
};

}  // namespace game
