/*
 * Builds the two tooltip templates in code and stores them in the configuration holder, from which
 * TooltipService copies them. Small helpers each create one child object, with a text or image
 * where needed, and the two build functions wire the results into the public fields of the tooltip
 * components. Box comes first in both, because its panel is the parent of the title and of the
 * rest of the content. The fields set here are the ones the tooltips' Fill methods read later.
 */
#include "tooltips/tooltip_templates.h"

#include <string>

#include "config/config_holder.h"
#include "engine/scene/game_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "reward_views/ui_item_template.h"
#include "tooltips/ui_growth_tooltip.h"
#include "tooltips/ui_skill_tooltip.h"
#include "tooltips/ui_tooltip_stat_row.h"
#include "ui/tooltip/ui_tooltip.h"

namespace game {
namespace {

// Shared by the panel and what stands in it: labels and rows are 32 narrower, so 420 gives them
// 388.
constexpr float kWidth = 420;

// Returns the rect rather than the object, so callers can go on to gameObject() and add their
// component. The pointer is borrowed; nothing here deletes the child.
engine::RectTransform* Child(engine::GameObject& parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->SetParent(&parent, false);
    auto* rect = child->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
}

// The height follows the font size: a 34 title gets 34 * 1.4 = 47.6 and a 28 label gets 39.2.
// Wrapping is on because names and descriptions vary in length.
engine::Text* Label(engine::GameObject& parent, const std::string& name, float fontSize) {
    auto* text =
        Child(parent, name, {kWidth - 32, fontSize * 1.4f})->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetWrap(true);
    return text;
}

engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 size) {
    auto* image = Child(parent, name, size)->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
}

// The box on root: a panel that sizes itself around its column and one arrow per side.
UITooltip* Box(engine::GameObject& root) {
    auto* tooltip = root.AddComponent<UITooltip>();
    // The height starts at 0 because the fitter added below determines it from the content.
    engine::RectTransform* panel = Child(root, "Panel", {kWidth, 0});
    panel->gameObject()->AddComponent<engine::Image>()->SetSprite("UI/Tooltip/Panel");
    panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    panel->gameObject()->AddComponent<engine::ContentSizeFitter>();
    tooltip->panel = panel;
    // The up and down arrows are 32 wide and 16 high; the left and right ones swap the two
    // numbers.
    tooltip->arrowDown =
        Picture(*panel->gameObject(), "ArrowDown", "UI/Tooltip/ArrowDown", {32, 16})->rectTransform();
    tooltip->arrowUp =
        Picture(*panel->gameObject(), "ArrowUp", "UI/Tooltip/ArrowUp", {32, 16})->rectTransform();
    tooltip->arrowRight =
        Picture(*panel->gameObject(), "ArrowRight", "UI/Tooltip/ArrowRight", {16, 32})->rectTransform();
    tooltip->arrowLeft =
        Picture(*panel->gameObject(), "ArrowLeft", "UI/Tooltip/ArrowLeft", {16, 32})->rectTransform();
    return tooltip;
}

// The root gets no size of its own; the visible size belongs to the panel that Box puts below it.
// The tooltip component and its box both sit on this object, which is where their Reset looks for
// the box.
engine::GameObject* Root(engine::GameObject& holder, const std::string& name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->SetParent(&holder, false);
    root->AddComponent<engine::RectTransform>();
    return root;
}

UISkillTooltip* BuildSkillTooltip(engine::GameObject& holder) {
    engine::GameObject* root = Root(holder, "UISkillTooltip");
    UITooltip* box = Box(*root);
    auto* tooltip = root->AddComponent<UISkillTooltip>();
    // Wired explicitly, so Reset finds the reference set and has nothing to look up.
    tooltip->tooltip = box;
    engine::GameObject& panel = *box->panel->gameObject();
    tooltip->titleText = Label(panel, "Title", 34);
    // The rows have a layout group and fitter of their own, so they stack separately from the
    // title and the container grows with their number.
    engine::RectTransform* rows = Child(panel, "Rows", {kWidth - 32, 0});
    rows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->gameObject()->AddComponent<engine::ContentSizeFitter>();
    tooltip->rowContainer = rows;
    // The row template waits, asleep, beside the rows it is copied into.
    engine::RectTransform* rowRoot = Child(panel, "RowTemplate", {kWidth - 32, 40});
    // Turned off before the row component and its children are added. Copies are switched on one
    // by one in ShowRows.
    rowRoot->gameObject()->SetActive(false);
    auto* row = rowRoot->gameObject()->AddComponent<UITooltipStatRow>();
    row->icon = Picture(*rowRoot->gameObject(), "Icon", "", {36, 36});
    row->text = Label(*rowRoot->gameObject(), "Text", 28);
    tooltip->rowPrefab = row;
    // Replaces the default list, whose entries carry no sprites. None needs no entry, since
    // GetIcon answers it before searching.
    tooltip->statIcons = {{TooltipStatType::Damage, "UI/Tooltip/StatDamage"},
                          {TooltipStatType::Cooldown, "UI/Tooltip/StatCooldown"},
                          {TooltipStatType::Count, "UI/Tooltip/StatCount"}};
    return tooltip;
}

UIGrowthTooltip* BuildGrowthTooltip(engine::GameObject& holder) {
    engine::GameObject* root = Root(holder, "UIGrowthTooltip");
    UITooltip* box = Box(*root);
    auto* tooltip = root->AddComponent<UIGrowthTooltip>();
    tooltip->tooltip = box;
    engine::GameObject& panel = *box->panel->gameObject();
    tooltip->titleText = Label(panel, "Title", 34);
    engine::RectTransform* itemRoot = Child(panel, "Item", {120, 120});
    auto* item = itemRoot->gameObject()->AddComponent<UIItemTemplate>();
    // The background, icon and quantity all go under this object; its sibling for the slot form
    // gets no children here.
    item->objrewardthuong = Child(*itemRoot->gameObject(), "Normal", {120, 120})->gameObject();
    item->objrewardslot = Child(*itemRoot->gameObject(), "Slot", {120, 120})->gameObject();
    item->backgroundImages.emplace_back(
        Picture(*item->objrewardthuong, "Background", "UI/Item/Background", {120, 120}));
    item->iconImage = Picture(*item->objrewardthuong, "Icon", "", {96, 96});
    // The label is wired into the item although the growth tooltip switches the quantity off
    // whenever it fills the item.
    item->quantityText = Label(*item->objrewardthuong, "Quantity", 26);
    tooltip->itemTemplate = item;
    // Fill switches this label and the next one on or off separately, depending on whether the
    // data has a balance and a description.
    tooltip->ownText = Label(panel, "Own", 28);
    tooltip->detailText = Label(panel, "Detail", 26);
    return tooltip;
}

}  // namespace

// Until these fields are set, TooltipService has no template to copy and shows nothing. Each call
// builds a new pair and repoints both references; an earlier pair stays under holder.
void BuildTooltipTemplates(engine::GameObject& holder, ConfigHolder& config) {
    config.SkillTooltipTemplate = BuildSkillTooltip(holder);
    config.GrowthTooltipTemplate = BuildGrowthTooltip(holder);
}

}  // namespace game
