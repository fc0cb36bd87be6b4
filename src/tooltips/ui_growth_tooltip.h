#pragma once

#include <string>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "tooltips/growth_tooltip_data.h"
#include "ui/tooltip/tooltip_direction.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class UIItemTemplate;
class UITooltip;

// A reward's name, picture, the player's balance of it and a description in a tooltip box. It re-fills
// (with fresh texts and balance) and re-shows itself at the same target when the language changes.
// Main thread only.
class UIGrowthTooltip : public engine::Behaviour {
public:
    // Unset: the box on the same object.
    engine::Ref<UITooltip> tooltip;
    engine::Ref<engine::Text> titleText;
    // Its quantity is always hidden here.
    engine::Ref<UIItemTemplate> itemTemplate;
    engine::Ref<engine::Text> ownText;
    // Content: a composite format whose argument 0 is the balance.
    std::string ownTerm = "ui_own_number";
    std::string ownFormat = "You own: <color=#FFD21F>{0}</color>";
    engine::Ref<engine::Text> detailText;

    // Nothing without a target or a box.
    void Show(const GrowthTooltipData& data, engine::RectTransform* target, TooltipDirection direction);
    void Hide();
    bool IsShowingFor(const engine::RectTransform* target) const;
    UITooltip* Tooltip() const { return tooltip.Get(); }
    const GrowthTooltipData& Data() const { return data_; }
    // The owned line for the amount: the translation of ownTerm, else ownFormat, else the bare number.
    std::string FormatOwn(int32_t amount) const;

    void Reset();
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void Fill();
    void OnLanguageChanged(std::string language);

    GrowthTooltipData data_;
    bool hasData_ = false;
};

}  // namespace game
