/*
 * Turns a GrowthTooltipData into the texts and picture of the tooltip and leaves placing and
 * visibility to the box. Show keeps a copy of the data, fills the parts and then shows the box; a
 * language change takes the same path with a relocalized copy. The language handler is registered
 * only between OnEnable and OnDisable. The part references are optional: a missing label or item
 * is skipped, while a missing box stops the whole request.
 */
#include "tooltips/ui_growth_tooltip.h"

#include <optional>
#include <string_view>

#include "config/config_holder.h"
#include "core/game_event_bus.h"
#include "core/text/text_utility.h"
#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/culture.h"
#include "engine/text/format_error.h"
#include "engine/text/string_format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {
namespace {

// The amount put into the format; none, logged, when the format is malformed.
std::optional<std::string> TryFormatAmount(std::string_view format, int32_t amount, std::string_view source) {
    // Only a format error leads to the fall-back; any other exception passes through to the
    // caller.
    try {
        return engine::Format(engine::Culture::Current(), format, amount);
    } catch (const engine::FormatError&) {
        std::string what("UIGrowthTooltip: the owned-amount format of ");
        what.append(source).append(" (the next fall-back is used)");
        engine::LogCaughtFailure(what);
        return std::nullopt;
    }
}

void SetLabelActive(engine::Text* label, bool active) {
    if (label != nullptr) label->gameObject()->SetActive(active);
}

}  // namespace

void UIGrowthTooltip::Show(const GrowthTooltipData& data, engine::RectTransform* target,
                           TooltipDirection direction) {
    UITooltip* box = tooltip.Get();
    if (target == nullptr || box == nullptr) return;
    // A copy, because OnLanguageChanged needs the data long after the caller's object may be gone.
    data_ = data;
    hasData_ = true;
    // Filled before the box is shown, so the box comes up with the new contents already in place.
    Fill();
    box->Show(target, direction);
}

void UIGrowthTooltip::Hide() {
    if (UITooltip* box = tooltip.Get()) box->Hide();
}

bool UIGrowthTooltip::IsShowingFor(const engine::RectTransform* target) const {
    const UITooltip* box = tooltip.Get();
    return box != nullptr && box->IsShowing() && box->Target() == target;
}

std::string UIGrowthTooltip::FormatOwn(int32_t amount) const {
    // The translation is content: it is formatted only through the validating formatter.
    const std::string translated = TextUtility::GetI2(ownTerm);
    // Getting the term itself back counts as having no translation. An amount of 5 then goes
    // through ownFormat and reads "You own: " followed by a coloured 5.
    if (translated != ownTerm) {
        std::string source("the translation of ");
        source.append(ownTerm);
        if (std::optional<std::string> shown = TryFormatAmount(translated, amount, source)) return *shown;
    }
    if (std::optional<std::string> shown = TryFormatAmount(ownFormat, amount, "ownFormat")) return *shown;
    // Reached only when the earlier formats fail. This literal is well formed, so it needs no
    // guard.
    return engine::Format(engine::Culture::Current(), "{0}", amount);
}

void UIGrowthTooltip::Fill() {
    if (!hasData_) return;
    if (engine::Text* title = titleText.Get()) title->SetText(data_.Name);
    UIItemTemplate* item = itemTemplate.Get();
    if (item != nullptr && data_.Reward) {
        item->SetShowQuantity(false);
        const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
        // Without a configuration holder the item is set up with a null reward table.
        item->SetupData(&*data_.Reward, holder ? holder->RewardItemSO.get() : nullptr, false);
        // Applied after SetupData, so a background named in the data has the last word.
        if (!data_.Background.empty()) item->SetBackground(data_.Background);
    }
    engine::Text* own = ownText.Get();
    // A negative balance means there is none to show: -1 hides the line, while 0 is a real balance
    // and is shown.
    SetLabelActive(own, data_.Own >= 0);
    if (own != nullptr && data_.Own >= 0) own->SetText(FormatOwn(data_.Own));
    engine::Text* detail = detailText.Get();
    SetLabelActive(detail, !data_.Detail.empty());
    if (detail != nullptr && !data_.Detail.empty()) detail->SetText(data_.Detail);
}

void UIGrowthTooltip::OnLanguageChanged(std::string /*language*/) {
    UITooltip* box = tooltip.Get();
    // A hidden tooltip is left alone, since the next Show fills it anyway.
    if (box == nullptr || !box->IsShowing() || !hasData_) return;
    data_ = data_.Relocalize();
    Fill();
    box->Show(box->Target(), box->CurrentDirection);
}

void UIGrowthTooltip::Reset() {
    // Only an unset reference is looked up, so a box wired by hand is kept and repeated calls
    // change nothing.
    if (!tooltip) tooltip = gameObject()->GetComponent<UITooltip>();
}

void UIGrowthTooltip::Awake() {
    Reset();
}

void UIGrowthTooltip::OnEnable() {
    GameEventBus::OnLanguageChanged.Register(
        ActionSealed<std::string>::Handler::Bind<&UIGrowthTooltip::OnLanguageChanged>(this));
}

void UIGrowthTooltip::OnDisable() {
    // Must bind the same method and object as OnEnable, because the registry finds the entry by
    // the handler's hash. Left registered, the handler would still be called on a disabled
    // tooltip.
    GameEventBus::OnLanguageChanged.UnRegister(
        ActionSealed<std::string>::Handler::Bind<&UIGrowthTooltip::OnLanguageChanged>(this));
}

// Points the copy at its own parts instead of the template's. A new reference to a part of the
// tooltip has to be added here too, or the copy would go on changing the template.
void UIGrowthTooltip::OnCloned(const engine::CloneMap& clones) {
    tooltip = clones.Remap(tooltip);
    titleText = clones.Remap(titleText);
    itemTemplate = clones.Remap(itemTemplate);
    ownText = clones.Remap(ownText);
    detailText = clones.Remap(detailText);
}

}  // namespace game
