#pragma once

#include <string>
#include <vector>

#include "engine/content/object_link.h"
#include "engine/tween/ramp.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/layers/layer_base.h"

namespace game {

struct PopupFeedbackData {
    std::string Title{};
    std::string Content{};
};

// The transient feedback notice: a message with an optional title over a dim that takes every touch; a
// tap on the dim or the message (`dismissButtons`) hides it. Hidden, it fades out on unscaled time and takes
// no touch meanwhile; the fade is stepped by the notice's own frame update, so a notice that goes away is
// never written afterwards. Main thread only.
class UIPopupFeedbackLayer : public LayerBase {
public:
    UIPopupFeedbackLayer() : LayerBase(LayerType::PopupFeedbackLayer) {}

    engine::ObjectLink<engine::Text> titleTxt;
    engine::ObjectLink<engine::Text> contentTxt;
    std::vector<engine::ObjectLink<engine::Button>> dismissButtons;
    float fadeOutDuration = 0.2f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleTxt", self.titleTxt);
        v.Member("contentTxt", self.contentTxt);
        v.Member("dismissButtons", self.dismissButtons);
        v.Member("fadeOutDuration", self.fadeOutDuration);
    }

    using LayerBase::InitData;
    // The title's node is shown, with the title, only when there is one.
    void InitData(PopupFeedbackData data);
    const PopupFeedbackData& data() const { return data_; }
    bool fading() const { return fade_.running(); }

    // Stops a running fade, then shows as any layer.
    void ShowLayerAsync() override;
    // Ignored while fading; at once without a canvas group or a fade duration, else after the fade.
    void HideLayerAsync() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void WireDismissButtons(bool wire);

    PopupFeedbackData data_;
    // The canvas group's alpha while hiding.
    engine::Ramp fade_;
};

}  // namespace game
